/*
 * Keeps a chosen index, its caption and a pop-up list in step. Both setters go through Apply,
 * which checks the index, refreshes the caption and tells the listeners. Show builds the entry
 * buttons afresh from the options, a tapped entry feeds its index back through SetValue, and Hide
 * destroys the entries.
 */
#include "engine/ui/Dropdown.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWidgets.h"

namespace engine {

Dropdown::Dropdown() {
  // Its own response to a tap; the listener lives and dies with this component.
  AddListener([this] { expanded ? Hide() : Show(); });
}

void Dropdown::ClearOptions() {
  // Open entries hold indexes into the options about to go.
  Hide();
  options.clear();
  value = 0;
  ShowCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& added) {
  options.insert(options.end(), added.begin(), added.end());
  // The value may now name an option: after ClearOptions, the first one added appears in the
  // caption.
  ShowCaption();
}

bool Dropdown::SetValue(int index) { return Apply(index, true); }

bool Dropdown::SetValueWithoutNotify(int index) { return Apply(index, false); }

bool Dropdown::Apply(int index, bool notify) {
  // With three options, 2 is accepted and 3 or -1 leaves everything as it was.
  if (index < 0 || static_cast<std::size_t>(index) >= options.size()) return false;
  const bool changed = index != value;
  value = index;
  ShowCaption();
  if (!changed || !notify) return true;
  auto calls = valueListeners;  // a listener may close the screen that holds the list
  // Passes the member, so if a listener sets another value, the later ones get that newer value.
  for (auto& call : calls) call(value);
  return true;
}

void Dropdown::AddValueChangedListener(std::function<void(int)> listener) {
  if (listener) valueListeners.push_back(std::move(listener));
}

void Dropdown::SetCaption(Text* text) {
  caption = text;
  ShowCaption();
}

void Dropdown::SetList(RectTransform* value_) {
  list = value_;
  if (value_) value_->GetGameObject()->SetActive(expanded);
}

void Dropdown::ShowCaption() {
  Text* text = caption.Get();
  if (!text) return;
  text->SetText(static_cast<std::size_t>(value) < options.size() ? options[static_cast<std::size_t>(value)] : "");
}

void Dropdown::Show() {
  RectTransform* holder = list.Get();
  if (!holder) return;
  // Clears the entries of an earlier Show; it also resets the expanded flag and deactivates the
  // holder, so it must come first.
  Hide();
  expanded = true;
  holder->GetGameObject()->SetActive(true);
  const float width = holder->Size().x;
  holder->SetSizeDelta({holder->SizeDelta().x, kEntryHeight * static_cast<float>(options.size())});
  Ref<Dropdown> self(this);
  for (std::size_t i = 0; i < options.size(); ++i) {
    // Entries stack downwards: the third (i = 2) sits at y = -160 in a list 240 high for three
    // options.
    GameObject* entry = ui_widgets::Box("Option_" + options[i], holder, {0.f, 1.f},
                                        {0.f, -kEntryHeight * static_cast<float>(i)}, {width, kEntryHeight});
    ui_widgets::Fill(entry, static_cast<int>(i) == value ? Color{0.85f, 0.85f, 1.f, 1.f} : Color::White());
    Text* label = ui_widgets::Label("Label", entry->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {width, kEntryHeight},
                                    "", ui_widgets::kMinFontSize + 8, Color::Black());
    label->SetText(options[i]);
    const int index = static_cast<int>(i);
    entry->AddComponent<Button>()->AddListener([self, index] {
      if (Dropdown* d = self.Get()) {
        // Closed before the value changes, so listeners already find the list collapsed.
        d->Hide();
        d->SetValue(index);
      }
    });
  }
}

void Dropdown::Hide() {
  expanded = false;
  RectTransform* holder = list.Get();
  if (!holder) return;
  for (int i = holder->ChildCount() - 1; i >= 0; --i) Destroy(holder->GetChild(i)->GetGameObject());
  holder->GetGameObject()->SetActive(false);
}

}  // namespace engine

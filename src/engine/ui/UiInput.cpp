/*
 * Routes taps, presses and scrolls to elements by walking a draw list from its end, so the
 * top-most element is tried first. Each query builds its own list, so it sees the UI as it stands
 * at that moment. The one thing kept between calls is the pressed button, which Press stores and
 * Release clears.
 */
#include "engine/ui/UiInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiKinds.h"

namespace engine {
namespace {

// The element as a T when it is one, by the cached kinds of its type.
template <class T>
T* As(UiElement* element, UiKind kind) {
  // The cast is unchecked, so `kind` must be the one that stands for T. A null element gives null,
  // which lets Tap and Press pass on a pick that found nothing.
  return element && UiKinds::Is(*element, kind) ? static_cast<T*>(element) : nullptr;
}

bool Under(const UiDrawEntry& entry, Vector2 point) {
  if (entry.clipped && !entry.clip.Contains(point)) return false;
  return entry.element->GetRect().Contains(point);
}

UiElement* PickIn(const UiDrawList& list, Vector2 point) {
  const auto& entries = list.Entries();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (!Under(*it, point)) continue;
    UiElement* element = it->element;
    // A selectable that is not interactable ends in this branch without returning, so the walk
    // goes on to whatever lies below it.
    if (auto* selectable = As<Selectable>(element, UiKind::Selectable)) {
      if (selectable->IsInteractable()) return element;
    } else if (auto* blocker = As<BlockingPanel>(element, UiKind::BlockingPanel)) {
      if (blocker->Blocking()) return element;
    }
  }
  return nullptr;
}

// The button under a held pointer; one pointer at a time.
Ref<Button>& PressedButton() {
  static Ref<Button> pressed;
  return pressed;
}

}  // namespace

UiElement* UiInput::Pick(Vector2 point) {
  UiDrawList list;
  list.Build();
  return PickIn(list, point);
}

UiElement* UiInput::Tap(Vector2 point) {
  UiDrawList list;
  list.Build();
  UiElement* target = PickIn(list, point);
  // Other fields lose focus before the click, so the button's listeners run with the edit already
  // ended. This happens even when nothing takes the tap; the tapped field itself is skipped and
  // keeps its edit.
  for (const UiDrawEntry& entry : list.Entries()) {
    auto* field = As<InputField>(entry.element, UiKind::InputField);
    if (field && field != target && field->Focused()) field->SetFocused(false);
  }
  if (auto* button = As<Button>(target, UiKind::Button)) {
    button->Click();
  } else if (auto* field = As<InputField>(target, UiKind::InputField)) {
    field->SetFocused(true);
  }
  return target;
}

Button* UiInput::Press(Vector2 point) {
  Release(point);  // a press without its release (a lost pointer) ends before the next one
  auto* button = As<Button>(Pick(point), UiKind::Button);
  // A button that refuses the press is not remembered, so no release will reach it.
  if (!button || !button->Press()) return nullptr;
  PressedButton() = button;
  return button;
}

void UiInput::Release(Vector2 /*point*/) {
  Button* button = PressedButton().Get();
  // Emptied before the listeners run, so a press started from one of them is not wiped afterwards.
  PressedButton().Reset();
  if (button) button->Release();
}

ScrollView* UiInput::Scroll(Vector2 point, Vector2 delta) {
  UiDrawList list;
  list.Build();
  const auto& entries = list.Entries();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (!Under(*it, point)) continue;
    // Buttons, images and texts are passed over, so a drag that starts on a list's row still
    // reaches the scroll view, which is listed before its children.
    if (auto* blocker = As<BlockingPanel>(it->element, UiKind::BlockingPanel); blocker && blocker->Blocking())
      return nullptr;
    if (auto* scroll = As<ScrollView>(it->element, UiKind::ScrollView)) {
      scroll->ScrollBy(delta);
      return scroll;
    }
  }
  return nullptr;
}

Button* UiInput::FindButton(std::string_view objectName) {
  UiDrawList list;
  list.Build();
  const auto& entries = list.Entries();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    auto* button = dynamic_cast<Button*>(it->element);
    // Interactability is not asked for, so a greyed-out button is found as well.
    if (!button || !button->IsActiveAndEnabled() || button->GetGameObject()->Name() != objectName) continue;
    // A tap at the centre of a button scrolled out of view would reach whatever lies there.
    if (it->clipped && !it->clip.Contains(button->GetRect().Center())) continue;
    return button;
  }
  return nullptr;
}

InputField* UiInput::FocusedField() {
  UiDrawList list;
  list.Build();
  // The list holds enabled elements of active objects, so a field on a hidden screen is not
  // reported even if it still has focus.
  for (const UiDrawEntry& entry : list.Entries()) {
    auto* field = As<InputField>(entry.element, UiKind::InputField);
    if (field && field->Focused()) return field;
  }
  return nullptr;
}

}  // namespace engine

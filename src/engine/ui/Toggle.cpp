#include "engine/ui/Toggle.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::Toggle() {
  // The toggle's own response to a tap. It holds no other object, so capturing this is safe: the
  // listener lives and dies with this component.
  AddListener([this] { Tapped(); });
}

void Toggle::Tapped() {
  ToggleGroup* g = group.Get();
  if (isOn && g && !g->AllowSwitchOff()) return;
  SetIsOn(!isOn);
}

void Toggle::SetIsOn(bool value) { Apply(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Apply(value, false); }

void Toggle::Apply(bool value, bool notify) {
  if (GameObject* mark = checkmark.Get()) mark->SetActive(value);
  if (value == isOn) return;
  isOn = value;
  if (value) {
    if (ToggleGroup* g = group.Get()) {
      if (notify) {
        g->SwitchOthersOff(this);
      } else {
        for (Toggle* other : g->Toggles()) {
          if (other != this) other->Apply(false, false);
        }
      }
    }
  }
  if (!notify) return;
  auto calls = valueListeners;  // a listener may add listeners or close the screen
  for (auto& call : calls) call(isOn);
}

void Toggle::AddValueChangedListener(std::function<void(bool)> listener) {
  if (listener) valueListeners.push_back(std::move(listener));
}

ToggleGroup* Toggle::Group() const { return group.Get(); }

void Toggle::SetGroup(ToggleGroup* value) {
  if (ToggleGroup* old = group.Get()) old->Leave(this);
  group = value;
  if (!value) return;
  value->Join(this);
  if (isOn) value->SwitchOthersOff(this);
}

void Toggle::SetCheckmark(GameObject* mark) {
  checkmark = mark;
  if (mark) mark->SetActive(isOn);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group.Get()) g->Leave(this);
}

}  // namespace engine

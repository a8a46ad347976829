#pragma once
// An on/off control: a Button whose tap switches it. Alone, a tap flips it; in a ToggleGroup that
// does not allow switching off, a tap switches it on and the group switches every other member
// off, so exactly one stays on, and a tap on the one that is on changes nothing. The value-changed
// listeners hear each change (the others' "off" before this one's "on"); SetIsOnWithoutNotify
// changes nothing but the value and the mark. Main thread, like the rest of the UI.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {

class GameObject;
class ToggleGroup;

class Toggle : public Button {
 public:
  Toggle();

  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  void AddValueChangedListener(std::function<void(bool)> listener);

  ToggleGroup* Group() const;
  // Joins `value` (null leaves the group). Joining while on switches the group's others off.
  void SetGroup(ToggleGroup* value);
  // The object shown while on (the check mark); optional.
  void SetCheckmark(GameObject* mark);

  void OnDestroy() override;

 private:
  void Tapped();
  void Apply(bool value, bool notify);

  bool isOn = false;
  Ref<ToggleGroup> group;
  Ref<GameObject> checkmark;
  std::vector<std::function<void(bool)>> valueListeners;
};

}  // namespace engine

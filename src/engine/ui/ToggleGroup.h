#pragma once
// Keeps at most one of its toggles on (exactly one once any is on, unless switching off is
// allowed). Toggles join with Toggle::SetGroup and leave when destroyed.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool AllowSwitchOff() const { return allowSwitchOff; }
  void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }
  // The members, in joining order (destroyed ones left out).
  std::vector<Toggle*> Toggles() const;
  // The member that is on, or nullptr.
  Toggle* ActiveToggle() const;

 private:
  friend class Toggle;
  void Join(Toggle* toggle);
  void Leave(Toggle* toggle);
  // `on` has just been switched on: every other member goes off, notified.
  void SwitchOthersOff(Toggle* on);

  bool allowSwitchOff = false;
  std::vector<Ref<Toggle>> members;
};

}  // namespace engine

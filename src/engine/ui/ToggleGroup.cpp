/*
 * Membership list behind the toggles' mutual exclusion: Toggle::SetGroup and Toggle::OnDestroy
 * drive joining and leaving, and walks over the members use a fresh list of live pointers.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> live;
  for (const Ref<Toggle>& member : members) {
    if (Toggle* t = member.Get()) live.push_back(t);
  }
  return live;
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : Toggles()) {
    if (t->IsOn()) return t;
  }
  return nullptr;
}

void ToggleGroup::Join(Toggle* toggle) {
  if (std::find(members.begin(), members.end(), Ref<Toggle>(toggle)) == members.end()) members.emplace_back(toggle);
}

void ToggleGroup::Leave(Toggle* toggle) {
  // Dead references are swept out here too.
  std::erase_if(members, [toggle](const Ref<Toggle>& member) { return !member || member.Get() == toggle; });
}

void ToggleGroup::SwitchOthersOff(Toggle* on) {
  // Toggles() returns a copy, so listeners run by SetIsOn may change the membership mid-loop.
  for (Toggle* other : Toggles()) {
    if (other != on && other->IsOn()) other->SetIsOn(false);
  }
}

}  // namespace engine

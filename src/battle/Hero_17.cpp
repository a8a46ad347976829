#include "battle/Hero_17.h"

void Hero_17::DelayEnableBox(engine::GameObject* /*temp*/) {
  // Switching the object's trigger on after its delay is still to be written.
}

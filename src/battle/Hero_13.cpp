#include "battle/Hero_13.h"

void Hero_13::SpawnShape() {
  // The summon and its effect are still to be written.
}

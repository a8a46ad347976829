#include "battle/Hero_22.h"

void Hero_22::SpawnShape() {
  // The effect and the allies' rage are still to be written.
}

#include "battle/Hero_14.h"

void Hero_14::BuffArmor() {
  // The armour buff of every ally is still to be written.
}

#include "battle/Hero_12.h"

void Hero_12::BuffDamage() {
  // The damage buff of every ally is still to be written.
}

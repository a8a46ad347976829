#include "battle/Hero_11.h"

void Hero_11::Healing() {
  // The heal of every ally is still to be written.
}

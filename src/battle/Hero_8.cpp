#include "battle/Hero_8.h"

void Hero_8::SpawnStun() {
  // The stun of every foe is still to be written.
}

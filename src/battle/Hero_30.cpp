#include "battle/Hero_30.h"

void Hero_30::SpawnShape() {
  // The striking summon is still to be written.
}

void Hero_30::FeedTrooper() {
  // Feeding the striker is still to be written.
}

#include "battle/Hero_24.h"

engine::Coroutine Hero_24::DelaySpawnSkill() {
  // The series of skill objects is still to be written: nothing is released yet.
  co_return;
}

#include "battle/Hero_21.h"

engine::Coroutine Hero_21::DelaySpawnSkill() {
  // The series of skill objects is still to be written: nothing is released yet.
  co_return;
}

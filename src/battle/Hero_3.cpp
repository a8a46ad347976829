#include "battle/Hero_3.h"

engine::Coroutine Hero_3::DelaySpawnSkill() {
  // The series of skill objects is still to be written: nothing is released yet.
  co_return;
}

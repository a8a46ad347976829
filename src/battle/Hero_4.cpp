#include "battle/Hero_4.h"

engine::Coroutine Hero_4::DelaySpawnSkill() {
  // The series of skill objects is still to be written: nothing is released yet.
  co_return;
}

#include "battle/Hero_6.h"

engine::Coroutine Hero_6::DelaySpawnSkill() {
  // The series of skill objects is still to be written: nothing is released yet.
  co_return;
}

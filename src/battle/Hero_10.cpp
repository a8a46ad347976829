#include "battle/Hero_10.h"

engine::Coroutine Hero_10::DelaySpawnSkill() {
  // The series of skill objects is still to be written: nothing is released yet.
  co_return;
}

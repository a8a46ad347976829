#pragma once
// The 7-day sign-in under "SignReward": the day of the week (raised by each new day), whether
// today's reward was taken, and the weeks completed.
#include "engine/json/JsonFields.h"

struct SignReward_Save {
  int tickDay = 0;
  bool isTicked = false;
  int numberWeek = 0;

  SignReward_Save() = default;
  SignReward_Save(int tickDay_, bool isTicked_, int numberWeek_)
      : tickDay(tickDay_), isTicked(isTicked_), numberWeek(numberWeek_) {}
};
CATS_JSON_FIELDS(SignReward_Save, tickDay, isTicked, numberWeek)

#pragma once
// The daily missions under "Mission": progress of missions 0 to 5 and whether each reward was taken.
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"

struct Mission_Save {
  static constexpr int kMissions = 6;

  std::vector<int> mission = std::vector<int>(kMissions, 0);
  std::vector<bool> isReceived = std::vector<bool>(kMissions, false);

  Mission_Save() = default;
  Mission_Save(std::vector<int> mission_, std::vector<bool> isReceived_)
      : mission(std::move(mission_)), isReceived(std::move(isReceived_)) {}
};
CATS_JSON_FIELDS(Mission_Save, CATS_FIXED(mission, 6), CATS_FIXED(isReceived, 6))

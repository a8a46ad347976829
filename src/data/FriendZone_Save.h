#pragma once
// Hero-collection rewards taken under "FriendZone": reward 0 to 4. The flags also raise hero stats
// in the stat formula (HeroRecipe).
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"

struct FriendZone_Save {
  static constexpr int kRewards = 5;

  std::vector<bool> isReceive = std::vector<bool>(kRewards, false);

  FriendZone_Save() = default;
  explicit FriendZone_Save(std::vector<bool> isReceive_) : isReceive(std::move(isReceive_)) {}
};
CATS_JSON_FIELDS(FriendZone_Save, CATS_FIXED(isReceive, 5))

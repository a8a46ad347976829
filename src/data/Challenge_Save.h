#pragma once
// Boss-challenge plays today under "Challenge": entry challenge - 1 for challenges 1 to 6.
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"

struct Challenge_Save {
  static constexpr int kChallenges = 6;

  std::vector<int> challenge = std::vector<int>(kChallenges, 0);

  Challenge_Save() = default;
  explicit Challenge_Save(std::vector<int> challenge_) : challenge(std::move(challenge_)) {}
};
CATS_JSON_FIELDS(Challenge_Save, CATS_FIXED(challenge, 6))

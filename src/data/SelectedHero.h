#pragma once
// The team under "Selected_Hero": the hero id in each of the three team slots, 0 for empty. PvP
// teams of other players use the same record.
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"

struct SelectedHero {
  static constexpr int kSlots = 3;

  std::vector<int> selected = std::vector<int>(kSlots, 0);

  SelectedHero() = default;
  explicit SelectedHero(std::vector<int> selected_) : selected(std::move(selected_)) {}
};
CATS_JSON_FIELDS(SelectedHero, CATS_FIXED(selected, 3))

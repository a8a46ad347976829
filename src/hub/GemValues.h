#pragma once
// Gems as the hero screen's bag and merge tabs show them: the bag list of a kind and a gem's icon.
#include <string>
#include <vector>

#include "data/ItemBags_Save.h"

namespace gem_values {

inline constexpr int kKinds = 3;
inline constexpr int kEntries = ItemBags_Save::kMaxPerKind;  // one entry per place in a kind list
inline constexpr int kFirstGem = 8;
inline constexpr int kLastGem = 16;

// The store's bag list of kind index `typeItem` (0 health, 1 damage, 2 crit), or null (one log line)
// for another index or without a store.
std::vector<Item>* KindList(int typeItem);
// The gem's icon from the items table (row id - 1), or "" with one log line for an id outside
// 8..16 or a missing row.
std::string Sprite(int idGem);

}  // namespace gem_values

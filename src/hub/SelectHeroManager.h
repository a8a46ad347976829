#pragma once
// The team selection's hand-over to the battle: the battle mode and the chosen boss challenge.
// Its screen is still to be written.
#include <array>

#include "engine/core/GameStatic.h"

class SelectHeroManager {
 public:
  static inline engine::GameStatic<int> idMode{0};  // 0 campaign stage, 1 boss challenge
  static inline engine::GameStatic<int> idBoss{0};  // boss enemy id 15 to 20
  static inline engine::GameStatic<int> idMapChallenge{0};  // challenge 1 to 6
  // The challenge's rewards: two gem item ids, then 2 (gold).
  static inline engine::GameStatic<std::array<int, 3>> idItemChallenge{std::array<int, 3>{0, 0, 0}};
  static inline engine::GameStatic<int> numberGoldReward{0};
};

#pragma once
// The level list's hand-over to the battle (the chosen level's rewards) and back (the next level).
// Its screen is still to be written.
#include "engine/core/GameStatic.h"

class SelectMapManager {
 public:
  static inline engine::GameStatic<int> fragmentReward{0};  // hero id of the first-clear fragment; 0 paid
  static inline engine::GameStatic<int> goldReward{0};
  static inline engine::GameStatic<int> cookiesReward{0};  // cookies of item 5
  static inline engine::GameStatic<int> nextLevel{0};      // the level after the one last left
  static inline engine::GameStatic<int> nextStage{-1};     // the map shown when nextLevel was set
};

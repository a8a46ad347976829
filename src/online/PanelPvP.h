#pragma once
// The PvP lobby. Only the chosen opponent's index exists so far; the lobby is still to be written.
#include "engine/core/GameStatic.h"

class PanelPvP {
 public:
  // Index in DataManager's enemyPvP_Get.listCompetitor of the opponent chosen in the lobby.
  static inline engine::GameStatic<int> countEnemy{0};
};

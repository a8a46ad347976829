#pragma once
// The loading screen between hub and battle. Only the scene index exists so far; the screen comes
// with the scene chain, still to be written.
#include "engine/core/GameStatic.h"

class LoadingControl {
 public:
  static inline engine::GameStatic<int> indexLoading{0};  // scene after the loading screen: 3 battle, 2 hub
};

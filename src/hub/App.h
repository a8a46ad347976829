#pragma once
// The service start-up. Only its battle counters and the rating flag exist so far; the services
// (and the references to the ads, purchase and rating wrappers) are still to be written.
#include "engine/core/GameStatic.h"

class App {
 public:
  static inline engine::GameStatic<int> timeLevelStart{0};  // battles started since the hub's cat last spoke
  static inline engine::GameStatic<int> TimesLevelComplete{0};
  static inline engine::GameStatic<int> TimesLevelFailure{0};
  static inline engine::GameStatic<bool> IsRateUs{false};  // loaded from "RateUs"
};

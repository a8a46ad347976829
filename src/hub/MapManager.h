#pragma once
// The world map. Only the hand-over fields exist so far; the map and its level list come with the
// world map, still to be written.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameStatic.h"

class MapManager : public engine::Behaviour {
 public:
  // The chosen level, 1 to 60.
  static inline engine::GameStatic<int> LevelNow{0};
  // The world map of the last hub scene; strong, so the battle's result buttons can still read it.
  static inline engine::GameStatic<std::shared_ptr<MapManager>> Instance;

  int StageNow = 0;  // the map whose level list is shown, 1 to 6
};

#pragma once
// The world map: six map buttons, each opening the level list of its map once the player has
// reached it. The chosen level travels to the battle through LevelNow; the battle's next-level and
// hero buttons read StageNow through Instance (kept strong, so it stays readable after the hub
// scene has closed).
//
// The map sits on the hub's hidden map panel, so its creation hook runs at the panel's first
// opening. The hub's builder registers it as Instance when it creates it, so the new hub never
// reads the closed hub's map in between.
#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Ref.h"

class SelectMapManager;
namespace engine {
class Button;
}

class MapManager : public engine::Behaviour {
 public:
  static constexpr int kMaps = 6;
  static constexpr int kLevelsPerMap = 10;
  static constexpr int kLevels = kMaps * kLevelsPerMap;

  // The chosen level, 1 to 60.
  static inline engine::GameStatic<int> LevelNow{0};
  // The world map of the last hub scene; strong, so the battle's result buttons can still read it.
  static inline engine::GameStatic<std::shared_ptr<MapManager>> Instance;

  engine::Ref<SelectMapManager> _SelectMap;                      // set with the scene
  std::array<engine::Ref<engine::GameObject>, kMaps> lockStage;  // lock overlay per map
  std::array<engine::Ref<engine::GameObject>, kMaps> nameBoard;  // name board per map
  std::array<engine::Ref<engine::Button>, kMaps> btnStage;       // the map buttons
  engine::Ref<engine::GameObject> mapObjectTut;                  // what the tutorial raises
  int MaxLevel = 0;                                              // "LevelGamePlay" as read at the last opening
  int StageNow = 0;                                              // the map whose level list is shown, 1 to 6

  // The map holding `level` (levels below 1 count as map 1, above 60 as map 6).
  static int MapOfLevel(int level);

  void Awake() override;
  void OnEnable() override;

  void ActiveStage();
  void ActiveStageNextLevel();
  // Opens the level list of the map that holds LevelNow + 1.
  void SelectMapNextLevel();

  void ButtonStage01() { ButtonStage(1); }
  void ButtonStage02() { ButtonStage(2); }
  void ButtonStage03() { ButtonStage(3); }
  void ButtonStage04() { ButtonStage(4); }
  void ButtonStage05() { ButtonStage(5); }
  void ButtonStage06() { ButtonStage(6); }
  // Map button `map` (1 to 6).
  void ButtonStage(int map);

 private:
  void UnlockStages();
};

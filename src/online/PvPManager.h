#pragma once
// The PvP battle driver, one of the battle's four mode controllers. The registry enables it for a
// PvP battle; before its first frame it counts the PvP mission, starts the PvP music, hides the
// HUD's top parts, fixes the camera, lays out the arena and places both teams: the player's PvP
// team 5 units left of the spawn points, the chosen opponent's 10 units right of them (15 units
// apart per slot), then starts the skill bar. Each frame it tests for the end: no opponent left is
// a victory (also when both sides fall in the same frame), else no hero left a defeat; the test
// fires once.
//
// It reads the lobby's records as they stand and changes none of them. A team without a hero id
// of 1-30 fights as 1, 2, 13; only ids 1-30 are spawned. A battle started without the lobby's
// choice (the chosen index outside the opponent list) spawns nothing and goes back to the hub,
// which reopens the lobby.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

class ObjectGameManager;
class UIGameManager;
class CameraControl;

class PvPManager : public engine::Behaviour {
 public:
  static constexpr int kPvPMission = 2;
  static constexpr float kHeroOffsetX = -5.f;   // the player's heroes, from their spawn point
  static constexpr float kEnemyOffsetX = 10.f;  // the opponent's heroes, from the same spawn point
  static constexpr const char* kPlaylist = "PvPMusic";
  static constexpr const char* kClip = "PVPBGM";

  engine::Ref<UIGameManager> _UIGame;
  engine::Ref<CameraControl> _Cam;
  engine::Ref<ObjectGameManager> _ObjectGame;
  engine::Template mapPrefab;  // the PvP arena
  bool isStart = false;        // both teams stand; the end test runs

  void Start() override;
  void Update() override;

  void SpawnHero();
  void SpawnEnemy();

  // The ids a team fights with: its ids of 1-30 in slot order, or 1, 2, 13 when it has none.
  static std::vector<int> FightingTeam(const std::vector<int>& selected);

 private:
  // Creates hero `id` at `x`, `y`; null (logged) when its template or unit is missing.
  engine::GameObject* SpawnCat(int id, float x, float y);
};

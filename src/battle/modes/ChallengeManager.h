#pragma once
// The boss challenge controller, enabled by the registry for a challenge battle: it counts the
// day's play of the challenge, spawns the team and the challenge's boss into the arena, whose x
// from -3 to 10 both sides keep to, and ends the battle when either side is empty.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

class ObjectGameManager;
class UIGameManager;
class CameraControl;

class ChallengeManager : public engine::Behaviour {
 public:
  static constexpr float kArenaMinX = -3.f;
  static constexpr float kArenaMaxX = 10.f;
  static constexpr int kFirstBoss = 15;
  static constexpr int kLastBoss = 20;

  engine::Ref<ObjectGameManager> _ObjectGame;
  engine::Ref<UIGameManager> _UIGame;
  engine::Ref<CameraControl> _Cam;
  engine::Template mapPrefab;    // the arena
  engine::Template enemyPrefab;  // the boss, loaded at start
  bool isStart = false;          // the boss is on the field; the battle test runs

  // The start sequence, before the first frame once enabled.
  void Start() override;
  // The battle test.
  void Update() override;

  void SpawnHero();
  // The boss template and the arena; false (with a log line) for a boss outside 15 to 20 or one
  // without a template, and the battle is then lost at once.
  bool GetData();
  void SpawnEnemy();
};

#pragma once
// The stage controller of a campaign battle: spawns the player's three heroes, shows the level,
// creates the world's map and starts its music, then spawns the level's waves one after the other
// and decides each frame whether the next wave is due, the battle is won or it is lost.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

class ObjectGameManager;
class UIGameManager;
class CameraControl;
struct Stage_Get;

class GameManager : public engine::Behaviour {
 public:
  static constexpr float kDogMinY = -2.f;  // the band in which dogs appear
  static constexpr float kDogMaxY = -0.8f;
  static constexpr float kAfterDog = 0.3f;    // seconds after each dog of a group
  static constexpr float kAfterGroup = 0.7f;  // seconds after each group

  engine::Ref<ObjectGameManager> _ObjectGame;
  engine::Ref<UIGameManager> _UIGame;
  engine::Ref<CameraControl> _Cam;
  std::vector<engine::Template> mapPrefabs;  // world N's map at N - 1
  engine::Template _effBoss;
  float timeDelaySpawnEnemy = 4.f;
  bool isStartGame = false;  // the first wave has fully spawned
  bool isSpawn = false;      // a later wave's wait and spawning are under way
  int maxWave = 0;
  int curWave = 0;  // waves begun; maxWave + 1 once won

  void Start() override;
  void Update() override;

  void SpawnHero();
  void GetData();
  void PlayAudio(int idMap);
  engine::Coroutine DelaySpawnEnemy();
  void SpawnEnemy(int i, bool isBoss);
  int CheckShowHPBoss();

 private:
  // The row of MapManager.LevelNow, or nullptr (with a log line) when there is none.
  const Stage_Get* LevelRow() const;
  void Lose();
};

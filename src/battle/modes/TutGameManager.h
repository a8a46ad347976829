#pragma once
// The scripted first battle of the tutorial, enabled by the registry at tutorial stage 0. It lays
// out the field, walks hero 1 in and later heroes 2 and 13, spawns the script's dogs and moves the
// waves on while the field is empty. The talk, the highlights and the holds are the HUD's ShowTut
// steps; the step itself is the tutorial state's countTut.
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

class ObjectGameManager;
class UIGameManager;
class CameraControl;

class TutGameManager : public engine::Behaviour {
 public:
  static constexpr float kHeroWalkInFrom = 8.f;  // heroes start this far left of their spawn point
  static constexpr float kFirstHeroDelay = 1.f;
  static constexpr float kWaveDelay = 2.f;
  static constexpr float kAfterDog = 0.5f;
  static constexpr float kDogMinY = -2.f;
  static constexpr float kDogMaxY = -0.8f;
  static constexpr float kDogInFrontOfSpawn = 2.f;
  static constexpr int kSmallDog = 1;
  static constexpr int kBoss = 15;
  static constexpr int kFinalDog = 10;
  static constexpr float kBossEndRun = 200.f;
  static constexpr float kBossEndSeconds = 1.f;

  engine::Ref<UIGameManager> _UIGame;
  engine::Ref<CameraControl> _Cam;
  engine::Ref<ObjectGameManager> _ObjectGame;
  engine::Template mapPrefab;
  engine::Template fallenCatPrefab;
  bool isSpawnEnemy = false;  // a wave is being spawned; the wave progression waits

  // The opening, before the first frame.
  void Start() override;
  // The wave progression.
  void Update() override;

  engine::Coroutine DelaySpawnHero1();
  void SpawnHero_1();
  void SpawnHerox2();
  // Waits, then spawns `round` dogs of kind `idEnemy` one after the other; clears isSpawnEnemy.
  engine::Coroutine SpawnEnemy(int idEnemy, int round);
  void SpawnEnemyWave1();
  void SpawnEnemyWave2();
  void SpawnEnemyWave3();
  void MoveBossEndGame();

 private:
  void SpawnHero(int slot, int idHero);
  engine::GameObject* SpawnDog(int idEnemy, float y);
};

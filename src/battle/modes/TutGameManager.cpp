/*
 * Runs the first battle's field: heroes who walk in, scripted dog waves and the boss's final run.
 * Its progress lives in TutManager's countTut, which Update reads and moves on when the field is
 * empty and no tutorial part is open (TutIndex is 0). isSpawnEnemy holds Update back while a wave
 * is on its way. Heroes and dogs join the same registry lists as in other battles.
 */
#include "battle/modes/TutGameManager.h"

#include <string>

#include "battle/BattleHandOver.h"
#include "battle/CameraControl.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/modes/TutManager.h"
#include "battle/hud/UIGameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace {

constexpr engine::Vector3 kFallenCatAt{-4.f, -2.3f, 0.f};
// One final dog appears at each of these heights.
constexpr float kFinalDogY[] = {-0.8f, -1.4f, -2.f};

// The wave steps of the script: the progression moves on from these while the field is empty.
constexpr int kFirstWaveStep = 11;
// Within Update the steps run 11, 12, 14, 15, 16; the move from 16 to 18 or from 25 to 26 happens
// there when the boss is already dead.
constexpr int kSecondWaveStep = 12;
constexpr int kLessonStep = 14;
constexpr int kBossWaveStep = 15;
constexpr int kBossHoldStep = 16;
constexpr int kBossTalkStep = 18;
constexpr int kBossFightStep = 25;
constexpr int kFinalWaveStep = 26;

engine::GameObject* SpawnUnit(const std::string& path, engine::Vector3 position) {
  if (!engine::Resources::Has(path)) {
    engine::Log::Error("tutorial: no unit template at " + path + "; nothing spawns");
    return nullptr;
  }
  return engine::Instantiate(engine::Resources::Load(path), position);
}

}  // namespace

void TutGameManager::Start() {
  if (auto* hud = _UIGame.Get()) hud->HideTopTut();
  if (auto* cam = _Cam.Get()) cam->SetCameraTarget();
  if (mapPrefab) engine::Instantiate(mapPrefab, engine::Vector3{});
  if (fallenCatPrefab) engine::Instantiate(fallenCatPrefab, kFallenCatAt);
  StartCoroutine(DelaySpawnHero1());
}

engine::Coroutine TutGameManager::DelaySpawnHero1() {
  co_await engine::WaitForSeconds{kFirstHeroDelay};
  SpawnHero_1();
}

// The hero starts kHeroWalkInFrom to the left of its spawn point. slot must be 0 to 2, as it
// indexes the registry's fixed arrays. The unit's index is the list size while its id is stored by
// slot, so the two agree only when heroes are spawned in slot order.
void TutGameManager::SpawnHero(int slot, int idHero) {
  auto* registry = _ObjectGame.Get();
  if (!registry) return;
  const auto& point = registry->heroSpawnPoint[static_cast<std::size_t>(slot)];
  engine::Vector3 at = point ? point->Position() : engine::Vector3{};
  engine::GameObject* hero =
      SpawnUnit(registry->strHero + std::to_string(idHero), {at.x - kHeroWalkInFrom, at.y, 0.f});
  if (!hero) return;
  auto* unit = hero->GetComponent<HeroControl>();
  if (!unit) {
    engine::Log::Error("tutorial: the template of hero " + std::to_string(idHero) + " has no hero unit; removed");
    engine::Destroy(hero);
    return;
  }
  unit->GetObject(registry, _UIGame.Get(), _Cam.Get(), static_cast<int>(registry->lstHero.size()), false);
  registry->lstHero.emplace_back(hero);
  registry->lstHeroDied[static_cast<std::size_t>(slot)] = idHero;
}

void TutGameManager::SpawnHero_1() {
  SpawnHero(0, 1);
  if (auto* hud = _UIGame.Get()) hud->ShowHero();
}

// Fills slots 1 and 2, so it belongs after SpawnHero_1, which takes slot 0 and list index 0.
void TutGameManager::SpawnHerox2() {
  SpawnHero(1, 2);
  SpawnHero(2, 13);
  if (auto* hud = _UIGame.Get()) hud->ShowHero();
}

// Returns nullptr when no dog joined the list, so a caller that changes the dog has to check
// first.
engine::GameObject* TutGameManager::SpawnDog(int idEnemy, float y) {
  auto* registry = _ObjectGame.Get();
  if (!registry) return nullptr;
  float x = registry->enemySpawnPoint ? registry->enemySpawnPoint->Position().x : 0.f;
  engine::GameObject* dog = SpawnUnit(registry->strEnemy + std::to_string(idEnemy), {x - kDogInFrontOfSpawn, y, 0.f});
  if (!dog) return nullptr;
  auto* unit = dog->GetComponent<EnemyControl>();
  if (!unit) {
    engine::Log::Error("tutorial: the template of dog " + std::to_string(idEnemy) + " has no dog unit; removed");
    engine::Destroy(dog);
    return nullptr;
  }
  unit->GetObject(registry, _UIGame.Get());
  registry->lstEnemy.emplace_back(dog);
  return dog;
}

// Spawns round dogs of one kind after a delay. The caller raises isSpawnEnemy and this clears it
// after the last pause; the delay would otherwise look like a cleared wave and Update would move
// to the next step.
engine::Coroutine TutGameManager::SpawnEnemy(int idEnemy, int round) {
  co_await engine::WaitForSeconds{kWaveDelay};
  for (int i = 0; i < round; ++i) {
    SpawnDog(idEnemy, engine::Random::RangeFloat(kDogMinY, kDogMaxY));
    co_await engine::WaitForSeconds{kAfterDog};
  }
  isSpawnEnemy = false;
}

void TutGameManager::SpawnEnemyWave1() { StartCoroutine(SpawnEnemy(kSmallDog, 2)); }

void TutGameManager::SpawnEnemyWave2() {
  // The boss's health bar is shown at once, kWaveDelay seconds before the boss itself appears.
  if (auto* hud = _UIGame.Get()) hud->ShowHPBoss(true, kBoss);
  StartCoroutine(SpawnEnemy(kBoss, 1));
}

void TutGameManager::SpawnEnemyWave3() {
  for (float y : kFinalDogY) {
    engine::GameObject* dog = SpawnDog(kFinalDog, y);
    // Set before the dog's own start, which keeps this health instead of the table's.
    if (auto* unit = dog ? dog->GetComponent<EnemyControl>() : nullptr) {
      unit->maxHealth = EnemyControl::kUnkillableHealth;
      unit->healthNow = EnemyControl::kUnkillableHealth;
    }
  }
  isSpawnEnemy = false;
}

// The target is measured from this controller's position, not from each dog. All living dogs
// therefore end at the same x after kBossEndSeconds, wherever they started; entries whose object
// is gone are skipped.
void TutGameManager::MoveBossEndGame() {
  auto* registry = _ObjectGame.Get();
  if (!registry) return;
  float to = GetTransform()->Position().x + kBossEndRun;
  for (const auto& entry : registry->lstEnemy) {
    if (engine::GameObject* dog = entry.Get()) engine::Tween::MoveX(dog->GetTransform(), to, kBossEndSeconds);
  }
}

// Each case sets countTut to the following step at the moment it starts a wave, so that step is
// acted on only after the new wave has spawned and been beaten.
void TutGameManager::Update() {
  if (isSpawnEnemy) return;
  TutManager* tutorial = TutManager::Instance.Value().get();
  auto* registry = _ObjectGame.Get();
  if (!tutorial || !registry || tutorial->TutIndex != 0 || !registry->NoEnemyLeft()) return;
  switch (tutorial->countTut) {
    case kFirstWaveStep:
      isSpawnEnemy = true;
      SpawnEnemyWave1();
      tutorial->countTut = kSecondWaveStep;
      break;
    case kSecondWaveStep:
      // Straight to the lesson's step: the third wave runs there, and its lesson can still come.
      isSpawnEnemy = true;
      // The second wave is the same as the first: two small dogs.
      SpawnEnemyWave1();
      tutorial->countTut = kLessonStep;
      break;
    case kLessonStep:
      // Spawns nothing itself; the field is still empty on the next frame, and the boss step then
      // starts the boss wave.
      tutorial->countTut = kBossWaveStep;
      break;
    case kBossWaveStep:
      SpawnEnemyWave2();
      isSpawnEnemy = true;
      tutorial->countTut = kBossHoldStep;
      break;
    case kBossHoldStep:
      // The boss fell before its first attack chance would have stopped it for the talk.
      tutorial->countTut = kBossTalkStep;
      if (auto* hud = _UIGame.Get()) hud->ShowTut();
      break;
    case kBossFightStep:
      // The boss fell before its half health: the final wave comes all the same.
      tutorial->countTut = kFinalWaveStep;
      if (auto* hud = _UIGame.Get()) hud->ShowTut();
      break;
    // Other steps are left alone, so an empty field does not move the script on from them.
    default:
      break;
  }
}

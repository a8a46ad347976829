/*
 * Runs a boss challenge from the first frame to its result. Start records the play, places the
 * team, then has GetData check and load the boss before SpawnEnemy puts it on the field and sets
 * isStart. From then on Update watches the registry's two unit lists and asks the HUD for the
 * matching result panel. The HUD marks the result in the same registry, and that mark stops
 * Update. If GetData fails, the HUD shows the loss at once and isStart stays false, so Update
 * never judges the field.
 */
#include "battle/modes/ChallengeManager.h"

#include <string>

#include "battle/CameraControl.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/skills/SkillFrameManager.h"
#include "battle/hud/UIGameManager.h"
#include "data/DataManager.h"
#include "engine/camera/CameraRooms.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/SelectHeroManager.h"

namespace {

constexpr int kChallengeMission = 1;
constexpr engine::Vector3 kBossAt{5.f, -1.5f, 0.f};

// The path is used only for the log line; the caller has already loaded the template. Null means
// that nothing was spawned.
engine::GameObject* SpawnUnit(const engine::Template& source, const std::string& path, engine::Vector3 position) {
  if (!source) {
    engine::Log::Error("battle: no unit template at " + path + "; nothing spawns");
    return nullptr;
  }
  return engine::Instantiate(source, position);
}

}  // namespace

void ChallengeManager::Start() {
  // Counted now: a lost or abandoned challenge still uses the day's turn.
  if (DataManager* store = DataManager::Instance.Value().get()) {
    engine::PlayerPrefs::Batch batch;  // the mission and the day's turn together
    store->SetMission(kChallengeMission);
    store->SetChallenge(SelectHeroManager::idMapChallenge);
  } else {
    engine::Log::Error("battle: no state store; the challenge's play is not counted");
  }
  if (auto* cam = _Cam.Get()) {
    if (auto* rooms = cam->rooms.Get()) rooms->SetEnabled(true);
  }
  SpawnHero();
  auto* hud = _UIGame.Get();
  if (!GetData()) {
    if (hud) hud->ShowLoseChallenge();
    return;
  }
  SpawnEnemy();
  if (hud) {
    hud->ActiveSkillFrame();
    if (auto* bar = hud->_SkillFrame.Get()) {
      bar->SpawnFirstSkill();
      bar->isStartSpawnCart = true;
    }
    if (auto* wave = hud->waveObject.Get()) wave->SetActive(false);
  }
}

void ChallengeManager::SpawnHero() {
  auto* registry = _ObjectGame.Get();
  const auto& store = DataManager::Instance.Value();
  if (!registry || !store) return;
  const std::vector<int>& team = store->selectedHero.selected;
  for (int slot = 0; slot < ObjectGameManager::kSlots; ++slot) {
    // A team shorter than the number of slots gives 0 here, which the range test below turns into
    // a skipped slot.
    int id = slot < static_cast<int>(team.size()) ? team[static_cast<std::size_t>(slot)] : 0;
    if (id < 1 || id > DataManager::kHeroes) {
      engine::Log::Error("battle: team slot " + std::to_string(slot + 1) + " holds hero " + std::to_string(id) +
                         "; nobody spawns there");
      continue;
    }
    const auto& point = registry->heroSpawnPoint[static_cast<std::size_t>(slot)];
    std::string path = registry->strHero + std::to_string(id);
    engine::GameObject* hero =
        SpawnUnit(engine::Resources::Load(path), path, point ? point->Position() : engine::Vector3{});
    if (!hero) continue;
    auto* unit = hero->GetComponent<HeroControl>();
    if (!unit) {
      engine::Log::Error("battle: the template of hero " + std::to_string(id) + " has no hero unit; removed");
      engine::Destroy(hero);
      continue;
    }
    // The size before the hero is added is the index it will get. If the second slot is empty, the
    // third slot's hero stands at the third spawn point but gets index 1, so lstHero and
    // lstHeroDied have no gaps and stay in step.
    int idInList = static_cast<int>(registry->lstHero.size());
    unit->GetObject(registry, _UIGame.Get(), _Cam.Get(), idInList, false);
    unit->maxClampXChallenge = kArenaMaxX;
    unit->minClampXChallenge = kArenaMinX;
    registry->lstHero.emplace_back(hero);
    registry->lstHeroDied[static_cast<std::size_t>(idInList)] = id;
  }
  if (auto* hud = _UIGame.Get()) hud->ShowHero();
}

bool ChallengeManager::GetData() {
  const int boss = SelectHeroManager::idBoss;
  if (boss < kFirstBoss || boss > kLastBoss) {
    engine::Log::Error("battle: challenge boss " + std::to_string(boss) +
                       " is not a boss (15 to 20); the challenge ends at once");
    return false;
  }
  auto* registry = _ObjectGame.Get();
  // Without a registry the default prefix is used, so boss 15 is looked up as
  // "EnemyPrefabs/Dog_15".
  std::string path = (registry ? registry->strEnemy : std::string("EnemyPrefabs/Dog_")) + std::to_string(boss);
  if (!engine::Resources::Has(path)) {
    // Without its boss the empty field would count as a won challenge.
    engine::Log::Error("battle: no boss template at " + path + "; the challenge ends at once");
    return false;
  }
  enemyPrefab = engine::Resources::Load(path);
  if (mapPrefab) engine::Instantiate(mapPrefab, engine::Vector3{});
  return true;
}

// Needs a GetData that returned true, since that call fills enemyPrefab.
void ChallengeManager::SpawnEnemy() {
  const int boss = SelectHeroManager::idBoss;
  auto* hud = _UIGame.Get();
  if (hud) hud->ShowHPBoss(true, boss);
  auto* registry = _ObjectGame.Get();
  if (engine::GameObject* dog = registry ? SpawnUnit(enemyPrefab, "boss " + std::to_string(boss), kBossAt) : nullptr) {
    if (auto* unit = dog->GetComponent<EnemyControl>()) {
      unit->GetObject(registry, hud);
      unit->maxClampXChallenge = kArenaMaxX;
      unit->minClampXChallenge = kArenaMinX;
      registry->lstEnemy.emplace_back(dog);
    } else {
      engine::Log::Error("battle: the template of dog " + std::to_string(boss) + " has no dog unit; removed");
      engine::Destroy(dog);
    }
  }
  // Set after the boss has gone into lstEnemy: a test before that would find no enemy and call the
  // battle won.
  isStart = true;
  if (hud) hud->ActiveSkillFrame();
}

void ChallengeManager::Update() {
  if (!isStart) return;
  auto* registry = _ObjectGame.Get();
  auto* hud = _UIGame.Get();
  if (!registry || !hud || registry->isWin || registry->isLose) return;
  // Enemies are tested first, so when the boss and the last hero fall in the same frame the
  // challenge counts as won.
  if (registry->NoEnemyLeft()) {
    hud->ShowWinChallenge();
  } else if (registry->NoHeroLeft()) {
    hud->ShowLoseChallenge();
  }
}

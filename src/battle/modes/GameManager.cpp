/*
 * Runs a stage battle from the level row that LevelRow looks up. Start puts the heroes on the
 * field, reads the wave count and starts the first DelaySpawnEnemy; from then on Update watches
 * the registry's unit lists and starts the next wave, shows the win or calls Lose. The coroutine
 * and Update share curWave, isSpawn and isStartGame. curWave counts waves already begun, so it is
 * the index of the next wave before a spawn and one more than the current index during it.
 */
#include "battle/modes/GameManager.h"

#include <algorithm>
#include <string>

#include "battle/BattleHandOver.h"
#include "battle/CameraControl.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/skills/SkillFrameManager.h"
#include "battle/hud/UIGameManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "hub/MapManager.h"

namespace {

// Dog ids from 15 to 20, both ends included, count as bosses.
constexpr int kFirstBossId = 15;
constexpr int kLastBossId = 20;
constexpr int kHeroes = 30;

// The entry for world N sits at N - 1, so world 5 reads index 4 and plays "gj_1".
struct MapMusic {
  const char* playlist;
  const char* clip;
};
// Worlds 5 and 6 reuse the music of worlds 1 and 2.
constexpr MapMusic kMapMusic[] = {{"GameMusic_1", "gj_1"}, {"GameMusic_2", "gj_2"}, {"GameMusic_3", "gj_3"},
                                  {"GameMusic_4", "gj_4"}, {"GameMusic_1", "gj_1"}, {"GameMusic_2", "gj_2"}};

// A unit template by path; an unregistered path is one log line, not a spawn.
engine::GameObject* SpawnUnit(const std::string& path, engine::Vector3 position) {
  // Checked before loading, so callers have to handle nullptr as a unit that did not appear.
  if (!engine::Resources::Has(path)) {
    engine::Log::Error("battle: no unit template at " + path + "; nothing spawns");
    return nullptr;
  }
  return engine::Instantiate(engine::Resources::Load(path), position);
}

}  // namespace

// Levels count from 1 and rows from 0, so level 1 is row 0. The level is tested against the loaded
// rows as well as kLevels, because a shorter table would otherwise be read past its end.
const Stage_Get* GameManager::LevelRow() const {
  const auto& store = DataManager::Instance.Value();
  int level = MapManager::LevelNow;
  if (!store) {
    engine::Log::Error("battle: no state store; the stage battle cannot start");
    return nullptr;
  }
  const auto& rows = store->stageDataGet.lstStageGet;
  if (level < 1 || level > DataManager::kLevels || level > static_cast<int>(rows.size())) {
    engine::Log::Error("battle: level " + std::to_string(level) + " is not in the levels table");
    return nullptr;
  }
  return &rows[static_cast<std::size_t>(level - 1)];
}

void GameManager::Lose() {
  if (auto* hud = _UIGame.Get()) hud->ShowLose();
}

// Without a level row the battle is shown as lost at once. isStartGame then stays false, so Update
// does nothing afterwards.
void GameManager::Start() {
  if (!LevelRow()) {
    Lose();
    return;
  }
  DataManager::Instance->SetMission(0);
  SpawnHero();
  // Sets maxWave, which Update compares with curWave, so it has to run before the first wave
  // finishes spawning.
  GetData();
  StartCoroutine(DelaySpawnEnemy());
  if (auto* hud = _UIGame.Get()) {
    hud->ActiveSkillFrame();
    if (auto* bar = hud->_SkillFrame.Get()) {
      bar->SpawnFirstSkill();
      bar->isStartSpawnCart = true;
    }
    int stage = BattleHandOver::TutorialStage();
    // The size test covers index 2, the third part, which is hidden in tutorial stages 1 and 2.
    if ((stage == 1 || stage == 2) && hud->hideTopTut.size() > 2) {
      if (auto* part = hud->hideTopTut[2].Get()) part->SetActive(false);
    }
  }
}

// Fills the registry's hero list from the selected team. A slot with a bad id, no template or no
// HeroControl is logged and skipped, and the remaining slots still spawn. The spawn point follows
// the slot, while the unit's index follows the list: team {4, 0, 9} puts hero 9 at the third point
// with index 1, and lstHeroDied becomes {4, 9, 0}.
void GameManager::SpawnHero() {
  auto* registry = _ObjectGame.Get();
  const auto& store = DataManager::Instance.Value();
  if (!registry || !store) return;
  const std::vector<int>& team = store->selectedHero.selected;
  for (int slot = 0; slot < ObjectGameManager::kSlots; ++slot) {
    int id = slot < static_cast<int>(team.size()) ? team[static_cast<std::size_t>(slot)] : 0;
    if (id < 1 || id > kHeroes) {
      engine::Log::Error("battle: team slot " + std::to_string(slot + 1) + " holds hero " + std::to_string(id) +
                         "; nobody spawns there");
      continue;
    }
    const auto& point = registry->heroSpawnPoint[static_cast<std::size_t>(slot)];
    engine::Vector3 position = point ? point->Position() : engine::Vector3{};
    engine::GameObject* hero = SpawnUnit(registry->strHero + std::to_string(id), position);
    if (!hero) continue;
    auto* unit = hero->GetComponent<HeroControl>();
    if (!unit) {
      engine::Log::Error("battle: the template of hero " + std::to_string(id) + " has no hero unit; removed");
      engine::Destroy(hero);
      continue;
    }
    // With a slot left empty the list index, not the slot, names the hero everywhere after.
    int idInList = static_cast<int>(registry->lstHero.size());
    // The index was taken before the hero joins the list, so it equals the position the next line
    // gives it.
    unit->GetObject(registry, _UIGame.Get(), _Cam.Get(), idInList, false);
    registry->lstHero.emplace_back(hero);
    registry->lstHeroDied[static_cast<std::size_t>(idInList)] = id;
  }
  if (auto* hud = _UIGame.Get()) hud->ShowHero();
}

void GameManager::GetData() {
  const Stage_Get* row = LevelRow();
  if (!row) return;
  auto* hud = _UIGame.Get();
  if (hud) hud->ShowStageNumbber(row->idMap, row->level);
  maxWave = static_cast<int>(row->lstStage.size());
  // No wave has begun yet, so curWave is 0 and the display starts at wave 1.
  if (hud) hud->ShowWaveNumber(curWave + 1, maxWave);
  if (row->idMap >= 1 && row->idMap <= static_cast<int>(mapPrefabs.size())) {
    engine::Instantiate(mapPrefabs[static_cast<std::size_t>(row->idMap - 1)], engine::Vector3{});
  } else {
    engine::Log::Error("battle: no map for world " + std::to_string(row->idMap));
  }
  PlayAudio(row->idMap);
}

// A world outside the music table leaves the current music playing. A clip that is already playing
// is not triggered again, so it does not restart.
void GameManager::PlayAudio(int idMap) {
  if (idMap < 1 || idMap > static_cast<int>(std::size(kMapMusic))) return;
  const MapMusic& music = kMapMusic[idMap - 1];
  engine::AudioManager::ChangePlaylistByName(music.playlist);
  if (!engine::AudioManager::IsClipPlaying(music.clip)) engine::AudioManager::TriggerPlaylistClip(music.clip);
}

// Spawns one wave after a pause. curWave goes up only after the pause, and from then on
// CheckShowHPBoss and SpawnEnemy read the new wave at curWave - 1. Both flags change at the very
// end, so a field that is briefly empty between two dogs does not count as a cleared wave.
engine::Coroutine GameManager::DelaySpawnEnemy() {
  co_await engine::WaitForSeconds{timeDelaySpawnEnemy};
  // Looked up again after the wait instead of keeping a pointer into the table across it.
  const Stage_Get* row = LevelRow();
  std::size_t index = static_cast<std::size_t>(curWave);
  if (!row || index >= row->lstStage.size()) {
    engine::Log::Error("battle: level " + std::to_string(static_cast<int>(MapManager::LevelNow)) + " has no wave " +
                       std::to_string(curWave + 1) + "; nothing spawns");
    isStartGame = true;
    isSpawn = false;
    if (auto* hud = _UIGame.Get()) hud->ActiveSkillFrame();
    co_return;
  }
  curWave += 1;
  if (auto* hud = _UIGame.Get()) hud->ShowWaveNumber(curWave, maxWave);
  int boss = CheckShowHPBoss();
  if (auto* hud = _UIGame.Get()) hud->ShowHPBoss(boss != 0, boss);
  // The wave's lists are shared and immutable, so holding them keeps them valid across the waits.
  auto ids = row->lstStage[index].lstIdEnemy;
  auto counts = row->lstStage[index].lstNumberEnemy;
  // Ids and counts are paired by position; surplus entries in the longer list are ignored.
  std::size_t groups = std::min(ids->size(), counts->size());
  for (std::size_t group = 0; group < groups; ++group) {
    // Both pauses also follow the last dog and the last group. Counts {2, 3} take 5 x 0.3 + 2 x
    // 0.7 = 2.9 seconds before the wave counts as spawned.
    for (int n = 0; n < (*counts)[group]; ++n) {
      SpawnEnemy(static_cast<int>(group), boss != 0);
      co_await engine::WaitForSeconds{kAfterDog};
    }
    co_await engine::WaitForSeconds{kAfterGroup};
  }
  isStartGame = true;
  isSpawn = false;
  if (auto* hud = _UIGame.Get()) hud->ActiveSkillFrame();
}

// Here i is the group's index in the current wave, not a dog id. curWave must already count this
// wave, since the row is read at curWave - 1.
void GameManager::SpawnEnemy(int i, bool isBoss) {
  auto* registry = _ObjectGame.Get();
  const Stage_Get* row = LevelRow();
  if (!registry || !row || curWave < 1 || curWave > static_cast<int>(row->lstStage.size())) return;
  const auto& ids = *row->lstStage[static_cast<std::size_t>(curWave - 1)].lstIdEnemy;
  if (i < 0 || i >= static_cast<int>(ids.size())) return;
  int id = ids[static_cast<std::size_t>(i)];
  float x = registry->enemySpawnPoint ? registry->enemySpawnPoint->Position().x : 0.f;
  float y = engine::Random::RangeFloat(kDogMinY, kDogMaxY);
  engine::GameObject* dog = SpawnUnit(registry->strEnemy + std::to_string(id), {x, y, 0.f});
  if (!dog) return;
  if (isBoss && _effBoss) {
    if (engine::GameObject* effect = engine::Instantiate(_effBoss, dog->GetTransform())) {
      effect->GetTransform()->SetLocalPosition({0.f, 0.f, 0.f});
    }
  }
  auto* unit = dog->GetComponent<EnemyControl>();
  if (!unit) {
    engine::Log::Error("battle: the template of dog " + std::to_string(id) + " has no dog unit; removed");
    engine::Destroy(dog);
    return;
  }
  // The dog gets its registry and HUD before it joins the list that Update counts.
  unit->GetObject(registry, _UIGame.Get());
  registry->lstEnemy.emplace_back(dog);
}

// Returns the boss id of the current wave, or 0 when it has none. With several bosses the last one
// wins: ids {3, 15, 17} give 17.
int GameManager::CheckShowHPBoss() {
  const Stage_Get* row = LevelRow();
  if (!row || curWave < 1 || curWave > static_cast<int>(row->lstStage.size())) return 0;
  int boss = 0;
  for (int id : *row->lstStage[static_cast<std::size_t>(curWave - 1)].lstIdEnemy) {
    if (id >= kFirstBossId && id <= kLastBossId) boss = id;
  }
  return boss;
}

// Decides nothing until the first wave has fully spawned, because the enemy list is empty before
// that and would look like a cleared field.
void GameManager::Update() {
  if (!isStartGame) return;
  auto* registry = _ObjectGame.Get();
  if (!registry) return;
  bool noEnemy = registry->NoEnemyLeft();
  // isSpawn blocks this branch while a wave is waiting or spawning; without it every frame with an
  // empty field would start another coroutine.
  if (noEnemy && curWave < maxWave && !isSpawn) {
    StartCoroutine(DelaySpawnEnemy());
    if (auto* hud = _UIGame.Get()) hud->ShowWaveNumber(curWave, maxWave);
    isSpawn = true;
  } else if (noEnemy && curWave == maxWave && !isSpawn && !registry->isWin && !registry->isLose) {
    if (auto* hud = _UIGame.Get()) hud->ShowWin();
    // Moves curWave past maxWave, for example from 5 to 6, so neither enemy branch matches again
    // and the win is shown once.
    curWave += 1;
  } else if (registry->NoHeroLeft() && !registry->isWin && !registry->isLose) {
    Lose();
  }
}

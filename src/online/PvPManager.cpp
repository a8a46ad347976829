/*
 * Sets up a PvP battle and watches for its end. Start makes sure that the chosen opponent exists,
 * prepares music, camera and arena, then spawns the player's team and the opponent's team. Both
 * pass through FightingTeam and SpawnCat, and end up in the lists of ObjectGameManager. SpawnEnemy
 * sets isStart as its last step but one, and from then on Update asks those lists each frame
 * whether a side is gone and has the HUD show the result once.
 */
#include "online/PvPManager.h"

#include <string>

#include "battle/CameraControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/hud/UIGameManager.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/skills/SkillFrameManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "hub/MainManager.h"
#include "online/PanelPvP.h"
#include "online/PvPReaders.h"

namespace {

const EnemPvP_Get* ChosenOpponent() {
  const DataManager* store = DataManager::Instance.Value().get();
  if (!store) return nullptr;
  const int chosen = PanelPvP::countEnemy;
  const auto& list = store->enemyPvP_Get.listCompetitor;
  // The pointer returned below leads into the store's list, so it is fetched anew for each use and
  // not kept.
  if (chosen < 0 || chosen >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(chosen)];
}

}  // namespace

// Keeps the order and any repeats of the selection. Bad ids are dropped before the cut to kSlots,
// so they use up no place: {0, 5, 31} becomes {5}, while {0, 31} leaves nothing and becomes {1, 2,
// 13}. The result is never empty, and its size lets a slot number index the arrays of
// ObjectGameManager.
std::vector<int> PvPManager::FightingTeam(const std::vector<int>& selected) {
  std::vector<int> team;
  for (int id : selected) {
    if (id >= PvPReaders::kMinHero && id <= PvPReaders::kMaxHero) team.push_back(id);
  }
  if (team.empty()) team = {1, 2, 13};
  if (team.size() > static_cast<std::size_t>(ObjectGameManager::kSlots)) team.resize(ObjectGameManager::kSlots);
  return team;
}

void PvPManager::Start() {
  UIGameManager* hud = _UIGame.Get();
  if (!ChosenOpponent()) {
    // The HUD's result post refuses the same index; without an opponent there is no battle.
    engine::Log::Error("battle: opponent " + std::to_string(static_cast<int>(PanelPvP::countEnemy)) +
                       " is not in the opponent list; the PvP battle does not start");
    if (hud) {
      hud->ButtonOKPvP();
    } else {
      // Without a HUD to leave through, the end of the battle is flagged and the scene changed
      // from here.
      MainManager::isEndPvP = true;
      if (DataManager* store = DataManager::Instance.Value().get()) store->LoadScene(2);
    }
    return;
  }
  if (DataManager* store = DataManager::Instance.Value().get()) store->SetMission(kPvPMission);
  engine::AudioManager::ChangePlaylistByName(kPlaylist);
  // Triggered only when it is not already playing, so a running clip is not started over.
  if (!engine::AudioManager::IsClipPlaying(kClip)) engine::AudioManager::TriggerPlaylistClip(kClip);
  if (hud) hud->HideTopTut();
  if (CameraControl* cam = _Cam.Get()) cam->DisableProCamera();
  if (mapPrefab) {
    engine::Instantiate(mapPrefab, engine::Vector3{});
  } else {
    engine::Log::Error("battle: no PvP arena template; the teams fight on an empty field");
  }
  // The heroes go first because SpawnEnemy also opens the battle, and Update would read an empty
  // lstHero as a defeat.
  SpawnHero();
  SpawnEnemy();
  if (hud) {
    if (SkillFrameManager* bar = hud->_SkillFrame.Get()) {
      bar->SpawnFirstSkill();
      bar->isStartSpawnCart = true;
    }
  }
}

// Whatever comes back non-null carries a HeroControl, which is why both callers use the component
// without a test. They also check _ObjectGame before calling, as it is used here at once.
engine::GameObject* PvPManager::SpawnCat(int id, float x, float y) {
  ObjectGameManager* registry = _ObjectGame.Get();
  const std::string path = registry->strHero + std::to_string(id);
  if (!engine::Resources::Has(path)) {
    engine::Log::Error("battle: no hero template at " + path + "; nobody spawns there");
    return nullptr;
  }
  engine::GameObject* hero = engine::Instantiate(engine::Resources::Load(path), engine::Vector3{x, y, 0.f});
  if (hero && !hero->GetComponent<HeroControl>()) {
    engine::Log::Error("battle: the template of hero " + std::to_string(id) + " has no hero unit; removed");
    engine::Destroy(hero);
    return nullptr;
  }
  return hero;
}

void PvPManager::SpawnHero() {
  ObjectGameManager* registry = _ObjectGame.Get();
  const DataManager* store = DataManager::Instance.Value().get();
  if (!registry || !store) return;
  const std::vector<int> team = FightingTeam(store->heroPvP_Get._pvpData.selected);
  for (std::size_t slot = 0; slot < team.size(); ++slot) {
    const int id = team[slot];
    const auto& point = registry->heroSpawnPoint[slot];
    const engine::Vector3 at = point ? point->Position() : engine::Vector3{};
    engine::GameObject* hero = SpawnCat(id, at.x + kHeroOffsetX, at.y);
    if (!hero) continue;
    // Taken before the hero is added, so it is the hero's own index in lstHero. If slot 1 of three
    // fails to spawn, the hero of slot 2 gets index 1 in a list that began empty, while
    // lstHeroDied still records it under slot 2.
    const int idInList = static_cast<int>(registry->lstHero.size());
    hero->GetComponent<HeroControl>()->GetObject(registry, _UIGame.Get(), _Cam.Get(), idInList, false);
    registry->lstHero.emplace_back(hero);
    registry->lstHeroDied[slot] = id;
  }
  if (UIGameManager* hud = _UIGame.Get()) hud->ShowHeroPvP(team);
}

void PvPManager::SpawnEnemy() {
  ObjectGameManager* registry = _ObjectGame.Get();
  const EnemPvP_Get* opponent = ChosenOpponent();
  if (!registry || !opponent) return;
  const std::vector<int> team = FightingTeam(opponent->_pvpData.selected);
  for (std::size_t slot = 0; slot < team.size(); ++slot) {
    const int id = team[slot];
    const auto& point = registry->heroSpawnPoint[slot];
    // Both teams use the same spawn points and are set apart only by their x offsets. A missing
    // point counts as the origin.
    const engine::Vector3 at = point ? point->Position() : engine::Vector3{};
    engine::GameObject* hero = SpawnCat(id, at.x + kEnemyOffsetX, at.y);
    if (!hero) continue;
    auto* unit = hero->GetComponent<HeroControl>();
    unit->GetObject(registry, _UIGame.Get(), _Cam.Get(), static_cast<int>(slot), true);
    unit->isBoss = true;
    // The opponent's ids stay out of lstHeroDied: it keeps the player's team.
    registry->lstEnemy.emplace_back(hero);
  }
  UIGameManager* hud = _UIGame.Get();
  if (hud) hud->ShowEnemyPvP(team);
  // Set only once the opponents are in lstEnemy; with that list still empty, Update would report a
  // win.
  isStart = true;
  if (hud) hud->ActiveSkillFrame();
}

void PvPManager::Update() {
  if (!isStart) return;
  ObjectGameManager* registry = _ObjectGame.Get();
  UIGameManager* hud = _UIGame.Get();
  if (!registry || !hud) return;
  // Enemies are checked first, so if both sides fall in the same frame the player wins. isStart is
  // cleared before the panel shows, which keeps the next frame from showing it again.
  if (registry->NoEnemyLeft()) {
    isStart = false;
    hud->ShowWinPvP();
  } else if (registry->NoHeroLeft()) {
    isStart = false;
    hud->ShowLosePvP();
  }
}

#pragma once
// The battle scene for the battle benchmarks: a hub's state store on an in-memory save, then
// "GamePlay" loaded with the stage controller held before its first wave.
#include <string>

#include "battle/BattleContent.h"
#include "battle/modes/GameManager.h"
#include "battle/modes/ObjectGameManager.h"
#include "data/CSVReader.h"
#include "data/DataManager.h"
#include "data/HeroRecipe.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/MapManager.h"

namespace battle_bench {

inline constexpr float kFrame = 1.f / 60.f;

// A fresh engine with the battle registered and the hub's data objects (the tables, the state
// store and the stat formula) on an in-memory settings store, at a fixed seed.
inline DataManager& FreshBattleWorld() {
  static bool registered = false;
  if (!registered) {
    registered = true;
    RegisterBattle();
  }
  engine::Engine::Reset();
  engine::GameStatics::ResetAll();
  engine::Log::SetEcho(false, false);
  engine::PlayerPrefs::OpenInMemory();
  engine::Random::InitState(7);
  {
    engine::CreationScope scope;
    auto* object = engine::GameObject::Create("DataManager");
    auto* reader = object->AddComponent<CSVReader>();
    object->AddComponent<DataManager>()->csvReader = reader;
    object->AddComponent<HeroRecipe>();
  }
  return *DataManager::Instance.Value();
}

// `heroPrefix` names the hero templates the stage controller spawns (team 1, 2, 3).
inline ObjectGameManager* LoadBattle(const std::string& heroPrefix) {
  FreshBattleWorld();
  DataManager::Instance->selectedHero.selected = {1, 2, 3};
  MapManager::LevelNow = 1;
  engine::Engine::Get().LoadScene(battle_content::kScene);
  engine::Engine::Get().LoadPendingSceneNow();
  auto* registry = engine::FindObjectOfType<ObjectGameManager>();
  registry->strHero = heroPrefix;
  engine::FindObjectOfType<GameManager>()->timeDelaySpawnEnemy = 1e9f;
  return registry;
}

}  // namespace battle_bench

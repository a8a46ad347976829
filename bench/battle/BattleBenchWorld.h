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

// `heroPrefix` names the hero templates the stage controller spawns (team 1, 2, 3).
inline ObjectGameManager* LoadBattle(const std::string& heroPrefix) {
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

#include "app/DevBattle.h"

#include "battle/BattleContent.h"
#include "data/CSVReader.h"
#include "data/DataManager.h"
#include "data/HeroRecipe.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "hub/MapManager.h"

void DevBattle::Start(int level, const std::vector<int>& team, std::optional<std::uint64_t> seed) {
  {
    engine::CreationScope scope;
    // The parser runs before the store, as in the hub scene.
    auto* object = engine::GameObject::Create("DataManager");
    auto* reader = object->AddComponent<CSVReader>();
    auto* store = object->AddComponent<DataManager>();
    store->csvReader = reader;
    object->AddComponent<HeroRecipe>();
  }
  MapManager::LevelNow = level;
  if (const auto& store = DataManager::Instance.Value()) store->selectedHero.selected = team;
  if (seed) engine::Random::InitState(*seed);
  engine::Engine& engine = engine::Engine::Get();
  engine.LoadScene(battle_content::kScene);
  engine.LoadPendingSceneNow();
}

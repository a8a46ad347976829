// A PvP battle frame: the driver's three heroes a side (the real kinds 4, 5, 6 against 7, 8, 9)
// fighting, with the HUD and the skill bar running (budget: under 20 us in Release, no drawing).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "battle/BattleContent.h"
#include "battle/heroes/HeroControl.h"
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
#include "hub/MainManager.h"
#include "online/PanelPvP.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

std::vector<HeroControl*> StartPvPBattle() {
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
  DataManager& store = *DataManager::Instance.Value();
  store.heroPvP_Get._pvpData.selected = {4, 5, 6};
  EnemPvP_Get opponent;
  opponent._pvpData.selected = {7, 8, 9};
  store.enemyPvP_Get.listCompetitor = {opponent};
  PanelPvP::countEnemy = 0;
  MainManager::Instance = std::make_shared<MainManager>();
  MainManager::Instance->isPvP = 1;
  engine::Engine::Get().LoadScene(battle_content::kScene);
  engine::Engine::Get().LoadPendingSceneNow();
  // Until both sides are at each other.
  for (int i = 0; i < 240; ++i) engine::Engine::Get().Tick(kFrame);
  std::vector<HeroControl*> heroes;
  auto* registry = engine::FindObjectOfType<ObjectGameManager>();
  for (auto* list : {&registry->lstHero, &registry->lstEnemy}) {
    for (auto& entry : *list) {
      if (entry) heroes.push_back(entry->GetComponent<HeroControl>());
    }
  }
  return heroes;
}

void BM_PvPBattleFrame(benchmark::State& state) {
  std::vector<HeroControl*> heroes = StartPvPBattle();
  engine::Engine& engine = engine::Engine::Get();
  for (auto _ : state) {
    for (HeroControl* hero : heroes) hero->healthNow = 1 << 28;  // the fight goes on
    const auto start = std::chrono::steady_clock::now();
    engine.Tick(kFrame);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  int targeting = 0;
  for (HeroControl* hero : heroes) targeting += hero->Target ? 1 : 0;
  state.counters["heroes"] = static_cast<double>(heroes.size());
  state.counters["targeting"] = targeting;  // all six are at each other
  state.counters["ended"] = engine::FindObjectOfType<ObjectGameManager>()->isWin ? 1 : 0;
  engine::Engine::Reset();
}
BENCHMARK(BM_PvPBattleFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

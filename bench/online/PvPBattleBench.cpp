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
#include "battle/BattleBenchWorld.h"

namespace {


std::vector<HeroControl*> StartPvPBattle() {
  DataManager& store = battle_bench::FreshBattleWorld();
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
  for (int i = 0; i < 240; ++i) engine::Engine::Get().Tick(battle_bench::kFrame);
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
    engine.Tick(battle_bench::kFrame);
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

// The world map and team selection, engine only (no drawing), on the full test save in an
// in-memory settings store: a map button to its built list (ten buttons, the preview and the
// heads), opening team selection (30 hero buttons, three filled slots with their powers), and one
// tap that puts a hero into a slot (the team written to the store, the slot shown).
#include <benchmark/benchmark.h>

#include <string>

#include "HubBenchWorld.h"
#include "data/DataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "hub/HubContent.h"
#include "hub/MainManager.h"
#include "hub/MapManager.h"
#include "hub/SelectHero.h"
#include "hub/SelectHeroManager.h"
#include "support/save/FullSave.h"

namespace {

using hub_bench::kFrame;

// Map 3 of "LevelGamePlay" 24: its newest level chosen, five dog kinds in the heads row. The frame
// that ends each round (the old buttons' destruction, the new ones' start) is not timed.
void BM_MapButtonToBuiltList(benchmark::State& state) {
  MainManager& main = hub_bench::HubOfTheFullSave();
  main.ButtonPlayOpenMap();
  MapManager& map = *MapManager::Instance.Value();
  engine::Engine& engine = engine::Engine::Get();
  for (auto _ : state) {
    map.ButtonStage03();
    state.PauseTiming();
    engine.Tick(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MapButtonToBuiltList)->Unit(benchmark::kMicrosecond);

// The same with that frame included.
void BM_MapButtonToBuiltListWithItsFrame(benchmark::State& state) {
  MainManager& main = hub_bench::HubOfTheFullSave();
  main.ButtonPlayOpenMap();
  MapManager& map = *MapManager::Instance.Value();
  engine::Engine& engine = engine::Engine::Get();
  for (auto _ : state) {
    map.ButtonStage03();
    engine.Tick(kFrame);
  }
}
BENCHMARK(BM_MapButtonToBuiltListWithItsFrame)->Unit(benchmark::kMicrosecond);

// The campaign entry: the panel shown and GetObject's list of 30 and three slots.
void BM_OpenTeamSelection(benchmark::State& state) {
  MainManager& main = hub_bench::HubOfTheFullSave();
  engine::Engine& engine = engine::Engine::Get();
  main.ButtonOpenSelectHero();
  engine.Tick(kFrame);  // the start hook's first build
  for (auto _ : state) {
    main.ButtonOpenSelectHero();
    state.PauseTiming();
    engine.Tick(kFrame);
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(main.panelSelectHero->GetComponent<SelectHeroManager>()->lstSelectHero.size()) +
                 " hero buttons");
}
BENCHMARK(BM_OpenTeamSelection)->Unit(benchmark::kMicrosecond);

// Hero 1 into the empty third slot (timed), then out again (not timed).
void BM_TapHeroIntoASlot(benchmark::State& state) {
  MainManager& main = hub_bench::HubOfTheFullSave();
  DataManager::Instance->SetSelectHero(2, 0);
  main.ButtonOpenSelectHero();
  engine::Engine::Get().Tick(kFrame);
  SelectHeroManager& team = *main.panelSelectHero->GetComponent<SelectHeroManager>();
  SelectHero* hero = nullptr;
  for (const auto& entry : team.lstSelectHero) {
    if (auto* b = entry->GetComponent<SelectHero>(); b->idHero == 1) hero = b;
  }
  if (!hero) {
    state.SkipWithError("no button of hero 1");
    return;
  }
  for (auto _ : state) {
    hero->selectHeroButton->Click();
    state.PauseTiming();
    hero->selectHeroButton->Click();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TapHeroIntoASlot)->Unit(benchmark::kMicrosecond);

}  // namespace

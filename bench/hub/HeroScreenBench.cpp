// The hero screens' costs on the full test save in an in-memory settings store, engine only (no
// drawing): opening the hero screen with its 30 cards and both displays, opening the stats tab,
// one arrow press with it open, a level-up press, and opening the collection.
#include <benchmark/benchmark.h>

#include "HubBenchWorld.h"
#include "data/DataManager.h"
#include "data/HeroInfo_Save.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/HubContent.h"
#include "hub/MainManager.h"
#include "hub/PanelHero.h"
#include "hub/PanelStats.h"
#include "support/save/FullSave.h"

namespace {

using hub_bench::kFrame;

PanelHero& OpenedHeroScreen(MainManager& main) {
  main.ButtonOpenPanelHero();
  engine::Engine::Get().Tick(kFrame);
  return *main.TempPanelBot->GetComponent<PanelHero>();
}

// The screen spawned into the main slot and started by the next frame, which also runs the hub.
void BM_HeroScreenOpenWith30Cards(benchmark::State& state) {
  MainManager& main = hub_bench::HubOfTheFullSave();
  engine::Engine& engine = engine::Engine::Get();
  OpenedHeroScreen(main);
  for (auto _ : state) {
    main.SpawnByResource(main.strHero, main.mainParent.Get());
    engine.Tick(kFrame);  // the screen's start; the replaced one goes at the frame's end
  }
  state.SetLabel(std::to_string(main.TempPanelBot->GetComponent<PanelHero>()->lstButtonHero.size()) + " cards");
}
BENCHMARK(BM_HeroScreenOpenWith30Cards)->Unit(benchmark::kMicrosecond);

void BM_HubIdleFrameForComparison(benchmark::State& state) {
  MainManager& main = hub_bench::HubOfTheFullSave();
  OpenedHeroScreen(main);
  engine::Engine& engine = engine::Engine::Get();
  for (auto _ : state) engine.Tick(kFrame);
}
BENCHMARK(BM_HubIdleFrameForComparison)->Unit(benchmark::kMicrosecond);

void BM_StatsTabOpen(benchmark::State& state) {
  MainManager& main = hub_bench::HubOfTheFullSave();
  PanelHero& panel = OpenedHeroScreen(main);
  engine::Engine& engine = engine::Engine::Get();
  panel.idHeroNow = 5;
  for (auto _ : state) {
    panel.ButtonOpenStats();
    state.PauseTiming();
    engine.Tick(kFrame);  // the replaced tab goes at the end of the frame
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StatsTabOpen)->Unit(benchmark::kMicrosecond);

void BM_ArrowWithTheStatsTabOpen(benchmark::State& state) {
  MainManager& main = hub_bench::HubOfTheFullSave();
  PanelHero& panel = OpenedHeroScreen(main);
  panel.ButtonOpenStats();
  engine::Engine::Get().Tick(kFrame);
  for (auto _ : state) panel.ButtonRight();
}
BENCHMARK(BM_ArrowWithTheStatsTabOpen)->Unit(benchmark::kMicrosecond);

// Hero 5 from level 5 to 6 each time, with gold and cookies enough.
void BM_LevelUpPress(benchmark::State& state) {
  MainManager& main = hub_bench::HubOfTheFullSave();
  PanelHero& panel = OpenedHeroScreen(main);
  DataManager& store = *DataManager::Instance.Value();
  panel.idHeroNow = 5;
  panel.ButtonOpenStats();
  engine::Engine::Get().Tick(kFrame);
  PanelStats& stats = *panel.TempResourceObject->GetComponent<PanelStats>();
  int levelled = 0;
  for (auto _ : state) {
    state.PauseTiming();
    HeroInfo_Save roster = store.heroInfoSave;
    roster.heroInfo[4].level = 5;
    SavedRecords::Write(SaveKeys::kHeroInfo, roster);
    store.heroInfoSave = roster;
    engine::PlayerPrefs::SetInt(SaveKeys::kGold, 100000);
    store.itemCookies.cookies = {30, 12, 5};
    stats.ShowUIUpgrade();
    state.ResumeTiming();
    stats.ButtonLevelUp();
    levelled += store.heroInfoSave.heroInfo[4].level == 6;
  }
  state.counters["levelled"] = levelled;
}
BENCHMARK(BM_LevelUpPress)->Unit(benchmark::kMicrosecond);

void BM_CollectionOpen(benchmark::State& state) {
  MainManager& main = hub_bench::HubOfTheFullSave();
  engine::Engine& engine = engine::Engine::Get();
  for (auto _ : state) {
    main.ButtonOpenPanelGroupHero();
    state.PauseTiming();
    engine.Tick(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CollectionOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

// The gem tabs' costs on the full test save in an in-memory settings store, engine only (no
// drawing): opening the gem bag tab (slots and nine entries of the first kind, started by its
// frame), a kind-tab switch, and a merge press (three removals, one add and the rebuild).
#include <benchmark/benchmark.h>

#include "HubBenchWorld.h"
#include "data/DataManager.h"
#include "data/ItemBags_Save.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/ButtonItemMerge.h"
#include "hub/HubContent.h"
#include "hub/MainManager.h"
#include "hub/PanelBag.h"
#include "hub/PanelHero.h"
#include "hub/PanelMerge.h"
#include "support/save/FullSave.h"

namespace {

using hub_bench::kFrame;

PanelHero& HeroScreenOfTheFullSave() {
  MainManager& main = hub_bench::HubOfTheFullSave();
  engine::Engine& engine = engine::Engine::Get();
  main.ButtonOpenPanelHero();
  engine.Tick(kFrame);
  PanelHero& panel = *main.TempPanelBot->GetComponent<PanelHero>();
  panel.idHeroNow = 5;
  return panel;
}

// The tab loaded and started by its first frame, which also runs the hub (see the hero screen's
// idle-frame benchmark for that part).
void BM_GemBagTabOpen(benchmark::State& state) {
  PanelHero& panel = HeroScreenOfTheFullSave();
  engine::Engine& engine = engine::Engine::Get();
  for (auto _ : state) {
    panel.ButtonOpenBag();
    engine.Tick(kFrame);
  }
  state.SetLabel(std::to_string(panel.TempResourceObject->GetComponent<PanelBag>()->lstItem.size()) + " entries");
}
BENCHMARK(BM_GemBagTabOpen)->Unit(benchmark::kMicrosecond);

void BM_GemBagKindTabSwitch(benchmark::State& state) {
  PanelHero& panel = HeroScreenOfTheFullSave();
  engine::Engine& engine = engine::Engine::Get();
  panel.ButtonOpenBag();
  engine.Tick(kFrame);
  PanelBag& bag = *panel.TempResourceObject->GetComponent<PanelBag>();
  int kind = 0;
  for (auto _ : state) {
    kind = (kind + 1) % 3;
    if (kind == 0) bag.ButtonBag1();
    if (kind == 1) bag.ButtonBag2();
    if (kind == 2) bag.ButtonBag3();
    state.PauseTiming();
    engine.Tick(kFrame);  // the replaced entries go at the end of the frame
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GemBagKindTabSwitch)->Unit(benchmark::kMicrosecond);

// Three 8s of the full kind-1 list (positions 0, 3 and 6) into a 9, the full bag restored each time.
void BM_GemMergePress(benchmark::State& state) {
  PanelHero& panel = HeroScreenOfTheFullSave();
  engine::Engine& engine = engine::Engine::Get();
  DataManager& store = *DataManager::Instance.Value();
  const ItemBags_Save full = store.itemBags;
  panel.ButtonOpenBag();
  engine.Tick(kFrame);
  panel.TempResourceObject->GetComponent<PanelBag>()->ButtonMerge();
  engine.Tick(kFrame);
  PanelMerge& merge = *panel.TempResourceObject->GetComponent<PanelMerge>();
  int merged = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SavedRecords::Write(SaveKeys::kItemBags, full);
    store.itemBags = full;
    merge.ButtonBag1();
    engine.Tick(kFrame);
    for (int pos : {0, 3, 6}) merge.lstItem[static_cast<std::size_t>(pos)]->ButtonClick();
    state.ResumeTiming();
    merge.ButtonMerge();
    merged += store.itemBags.lstItem1.size() == 7;
  }
  state.counters["merged"] = merged;
}
BENCHMARK(BM_GemMergePress)->Unit(benchmark::kMicrosecond);

}  // namespace

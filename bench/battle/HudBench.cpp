// The battle HUD: one tick with every bar moving and the banners sliding, drawing excluded; and
// opening the stage win panel on a first clear with every reward written through the state store,
// on a settings file on disk and in memory.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>

#include "battle/BattleContent.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/hud/UIGameManager.h"
#include "data/CSVReader.h"
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "hub/MapManager.h"
#include "hub/SelectMapManager.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// A fresh engine with a hub's store on the current settings store, and the HUD with a registry.
UIGameManager* LoadHud() {
  static bool registered = false;
  if (!registered) {
    registered = true;
    RegisterBattle();
  }
  engine::Engine::Reset();
  engine::GameStatics::ResetAll();
  engine::Log::SetEcho(false, false);
  engine::CreationScope scope;
  auto* object = engine::GameObject::Create("DataManager");
  auto* reader = object->AddComponent<CSVReader>();
  object->AddComponent<DataManager>()->csvReader = reader;
  UIGameManager* hud = battle_content::BuildHud();
  hud->_ObjectGame = engine::GameObject::Create("ObjectGameManager")->AddComponent<ObjectGameManager>();
  return hud;
}

// The units' share of the HUD: health bars tweened after each hit (every 6 frames here, as in a
// busy fight), rage bars set every frame, and a skill banner per slot every 2 s, so all three are
// always sliding.
void BM_HudTickEveryBarMoving(benchmark::State& state) {
  engine::PlayerPrefs::OpenInMemory();
  UIGameManager* hud = LoadHud();
  hud->ShowHPBoss(true, 15);
  std::array<engine::Image*, 4> health{hud->healthBarHeroImage[0].Get(), hud->healthBarHeroImage[1].Get(),
                                       hud->healthBarHeroImage[2].Get(), hud->healthBarBossImage.Get()};
  std::array<engine::Image*, 4> rage{hud->rageBarHeroImage[0].Get(), hud->rageBarHeroImage[1].Get(),
                                     hud->rageBarHeroImage[2].Get(), hud->rageBarBossImage.Get()};
  engine::Engine& engine = engine::Engine::Get();
  for (int warm = 0; warm < 240; ++warm) engine.Tick(kFrame);  // past the boss warning's 3 s
  long frame = 0;
  for (auto _ : state) {
    float phase = static_cast<float>(frame % 600) / 600.f;
    if (frame % 6 == 0) {
      for (engine::Image* bar : health) engine::Tween::FillAmount(bar, 1.f - phase, 0.3f);
    }
    for (engine::Image* bar : rage) bar->SetFillAmount(phase);
    if (frame % 120 == 0) {
      for (int slot = 0; slot < UIGameManager::kSlots; ++slot) hud->MakeLabelSkill(slot, slot, "Ember Swipe");
    }
    engine.Tick(kFrame);
    ++frame;
  }
}
BENCHMARK(BM_HudTickEveryBarMoving);

// ShowWin on a first clear of level 7: level progress, fragment, paid flag, diamonds, gold and
// cookies, each written through the store.
void ShowWinFirstClear(benchmark::State& state) {
  UIGameManager* hud = LoadHud();
  MapManager::LevelNow = 7;
  SelectMapManager::fragmentReward = 2;
  SelectMapManager::goldReward = 25;
  SelectMapManager::cookiesReward = 3;
  for (auto _ : state) {
    hud->ShowWin();
    state.PauseTiming();
    hud->panelWin->SetActive(false);
    state.ResumeTiming();
  }
}

void BM_ShowWinFirstClearInMemory(benchmark::State& state) {
  engine::PlayerPrefs::OpenInMemory();
  ShowWinFirstClear(state);
}
BENCHMARK(BM_ShowWinFirstClearInMemory);

void BM_ShowWinFirstClearOnDisk(benchmark::State& state) {
  std::filesystem::path file = std::filesystem::temp_directory_path() / "cats_bench_hud_win.db";
  std::filesystem::remove(file);
  engine::PlayerPrefs::Open(file);
  ShowWinFirstClear(state);
  engine::PlayerPrefs::OpenInMemory();
  std::filesystem::remove(file);
}
BENCHMARK(BM_ShowWinFirstClearOnDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();

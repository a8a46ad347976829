// The tutorial and the challenge: the first battle played by its scripted taps in simulated time
// (drawing excluded; the counter gives simulated seconds per real second), a stage-1 opening of
// the tutorial state on a settings file on disk, and opening the challenge win panel with its
// icons, two gems and gold on disk.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "battle/BattleContent.h"
#include "battle/skills/ButtonSkillControl.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/modes/PanelWinChallenge.h"
#include "battle/modes/TutManager.h"
#include "battle/hud/UIGameManager.h"
#include "data/CSVReader.h"
#include "data/DataManager.h"
#include "data/HeroRecipe.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Button.h"
#include "hub/SelectHeroManager.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

void Fresh() {
  static bool registered = false;
  if (!registered) {
    registered = true;
    RegisterBattle();
  }
  engine::Engine::Reset();
  engine::GameStatics::ResetAll();
  engine::Log::SetEcho(false, false);
}

DataManager* CreateStore() {
  engine::CreationScope scope;
  auto* object = engine::GameObject::Create("DataManager");
  auto* reader = object->AddComponent<CSVReader>();
  auto* store = object->AddComponent<DataManager>();
  store->csvReader = reader;
  object->AddComponent<HeroRecipe>();
  return store;
}

TutManager* CreateTutorial() {
  engine::CreationScope scope;
  return engine::GameObject::Create("TutManager")->AddComponent<TutManager>();
}

bool PanelTakesTaps(UIGameManager* hud) {
  engine::GameObject* panel = hud->panelTut.Get();
  return panel && panel->ActiveInHierarchy() && panel->GetComponent<engine::BlockingPanel>()->Blocking();
}

engine::Button* FirstCard(UIGameManager* hud, int index) {
  for (auto* card : hud->GetGameObject()->GetComponentsInChildren<ButtonSkillControl>()) {
    if (card->Index == index && !card->GetGameObject()->IsDestroyed())
      return card->GetGameObject()->GetComponent<engine::Button>();
  }
  return nullptr;
}

// One whole first battle from the scene load to step 30; returns its simulated seconds.
double PlayFirstBattle() {
  Fresh();
  engine::PlayerPrefs::OpenInMemory();
  engine::Random::InitState(7);
  DataManager* store = CreateStore();
  TutManager* tutorial = CreateTutorial();
  tutorial->TutIndex = 0;
  for (int id : {1, 2, 13}) store->heroInfoSave.heroInfo[static_cast<std::size_t>(id - 1)].idSkill_Lw = 4;
  store->selectedHero.selected = {1, 2, 13};
  engine::Engine& engine = engine::Engine::Get();
  engine.LoadScene(battle_content::kScene);
  engine.LoadPendingSceneNow();
  UIGameManager* hud = engine::FindObjectOfType<UIGameManager>();
  bool specialCame = false;
  for (int frame = 0; frame < 900 * 60 && tutorial->countTut < 30; ++frame) {
    engine.Tick(kFrame);
    const int step = tutorial->countTut;
    if (PanelTakesTaps(hud)) {
      hud->panelTut->GetComponent<engine::Button>()->Click();
    } else if (step == 10) {
      if (auto* card = hud->curParentTut[2]->GetGameObject()->GetComponentInChildren<engine::Button>()) card->Click();
    } else if (engine::Button* special = FirstCard(hud, ButtonSkillControl::kSpecial)) {
      specialCame = true;
      special->Click();
    } else if (step > 10 && !specialCame && frame % 60 == 0) {
      if (engine::Button* card = FirstCard(hud, ButtonSkillControl::kOrdinary)) card->Click();
    }
  }
  return tutorial->countTut == 30 ? engine.time : 0.0;
}

void BM_FirstBattleScriptedTaps(benchmark::State& state) {
  double simulated = 0.0;
  double real = 0.0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    double seconds = PlayFirstBattle();
    real += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds == 0.0) state.SkipWithError("the first battle did not reach its end");
    simulated += seconds;
  }
  state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
  state.counters["times_real_time"] = real > 0.0 ? simulated / real : 0.0;
}
BENCHMARK(BM_FirstBattleScriptedTaps)->Unit(benchmark::kMillisecond);

struct DiskPrefs {
  std::filesystem::path file;
  explicit DiskPrefs(const char* name) : file(std::filesystem::temp_directory_path() / name) {
    std::filesystem::remove(file);
    engine::PlayerPrefs::Open(file);
  }
  ~DiskPrefs() {
    engine::PlayerPrefs::OpenInMemory();
    std::filesystem::remove(file);
  }
};

// Stage 1's opening at a hub load: energy, the roster reset, four unlocks, three special skills
// cleared, the diamonds and gold, the emptied team, the dimming layer.
void BM_CheckLoadTutStageOneOnDisk(benchmark::State& state) {
  Fresh();
  DiskPrefs prefs("cats_bench_tutorial_stage1.db");
  engine::PlayerPrefs::SetInt(SaveKeys::kTut, 1);
  CreateStore();
  TutManager* tutorial = CreateTutorial();
  tutorial->parentTut = engine::GameObject::Create("parentTut");
  for (auto _ : state) tutorial->CheckLoadTut();
}
BENCHMARK(BM_CheckLoadTutStageOneOnDisk)->Unit(benchmark::kMicrosecond);

// The challenge win panel: created through the HUD, its three icons set, two gems into the bag and
// the gold added, all on disk.
void BM_OpenChallengeWinPanelOnDisk(benchmark::State& state) {
  Fresh();
  DiskPrefs prefs("cats_bench_challenge_win.db");
  CreateStore();
  UIGameManager* hud = nullptr;
  {
    engine::CreationScope scope;
    hud = battle_content::BuildHud();
    hud->_ObjectGame = engine::GameObject::Create("ObjectGameManager")->AddComponent<ObjectGameManager>();
  }
  SelectHeroManager::idItemChallenge = std::array<int, 3>{8, 8, 2};
  SelectHeroManager::numberGoldReward = 1000;
  for (auto _ : state) {
    hud->ShowWinChallenge();
    state.PauseTiming();
    if (auto* panel = engine::FindObjectOfType<PanelWinChallenge>()) engine::Destroy(panel->GetGameObject());
    engine::Engine::Get().Tick(kFrame);
    SavedRecords::Write(SaveKeys::kItemBags, ItemBags_Save{});
    DataManager::Instance->itemBags = ItemBags_Save{};
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenChallengeWinPanelOnDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();

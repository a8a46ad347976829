// The state store's creation on a full save (the hub load's cost before its first frame), and the
// stat formula for every hero at every level (the hero screen and a PvP line-up ask for many).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "data/CSVReader.h"
#include "data/DataManager.h"
#include "data/HeroRecipe.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatic.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// A late-game save: every hero unlocked, levelled, starred and slotted, full bags, every record set.
void WriteFullSave() {
  HeroInfo_Save roster;
  for (int i = 0; i < 30; ++i) {
    HeroInfo& hero = roster.heroInfo[static_cast<std::size_t>(i)];
    hero = HeroInfo(1 + i % 30, i % 4, 1 + i % 15, 5 * i, 20, true, {9, 12, 15}, true, {1, 1, 1, 0, 1});
  }
  roster.nameUser = "Whisker Lord";
  SavedRecords::Write(SaveKeys::kHeroInfo, roster);
  SavedRecords::Write(SaveKeys::kSelectedHero, SelectedHero({4, 17, 23}));
  ItemBags_Save bags;
  for (int i = 0; i < 9; ++i) {
    bags.lstItem1.emplace_back(8 + i % 3, "Health Gem", 100, 0, 0);
    bags.lstItem2.emplace_back(11 + i % 3, "Damage Gem", 0, 10, 0);
    bags.lstItem3.emplace_back(14 + i % 3, "Crit Gem", 0, 0, 2);
  }
  SavedRecords::Write(SaveKeys::kItemBags, bags);
  SavedRecords::Write(SaveKeys::kItemCookies, ItemCookies_Save({120, 45, 7}));
  SavedRecords::Write(SaveKeys::kKitchen, Kitchen_Save({-8584280632854775808LL, 0, 0}, 1));
  SavedRecords::Write(SaveKeys::kSignReward, SignReward_Save(5, true, 12));
  SavedRecords::Write(SaveKeys::kChallenge, Challenge_Save({2, 2, 1, 0, 0, 0}));
  SavedRecords::Write(SaveKeys::kMission, Mission_Save({5, 2, 3, 1, 1, 4}, {true, true, false, true, false, false}));
  SavedRecords::Write(SaveKeys::kUnlockPackage, UnlockPackage_Save({true, false, true, false, false, true, false}));
  SavedRecords::Write(SaveKeys::kFragmentRewardGamePlay, FragmentRewardGamePlay_Save(std::vector<int>(60, 1)));
  SavedRecords::Write(SaveKeys::kFriendZone, FriendZone_Save({true, true, true, false, true}));
  SavedRecords::WriteStamp(SaveKeys::kTimeEnergy, -8584280632854775808LL);
}

// A parsed table parser that outlives the stores made in the loop.
CSVReader* MakeParser() {
  engine::CreationScope scope;
  return engine::GameObject::Create("CSVReader")->AddComponent<CSVReader>();
}

DataManager* CreateStore(CSVReader* parser) {
  engine::CreationScope scope;
  auto* store = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
  store->csvReader = parser;
  return store;  // awakes when the scope closes
}

// Arg 0: the in-memory settings store of the tests; 1: a settings file, as on a device.
void BM_CreateStoreOnFullSave(benchmark::State& state) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "cats_bench_data_store.db";
  std::filesystem::remove(file);
  if (state.range(0) == 1) {
    engine::PlayerPrefs::Open(file);
  } else {
    engine::PlayerPrefs::OpenInMemory();
  }
  engine::Engine::Reset();
  engine::GameStatics::ResetAll();
  WriteFullSave();
  CSVReader* parser = MakeParser();
  for (auto _ : state) {
    DataManager* store = CreateStore(parser);
    benchmark::DoNotOptimize(store->heroInfoSave);
    state.PauseTiming();
    if (store->heroDataGet.lstHeroGet.size() != 30 || !store->heroInfoSave.heroInfo[29].isUnlock) {
      state.SkipWithError("the store did not load the full save");
    }
    DataManager::Instance = nullptr;
    engine::Destroy(store->GetGameObject());
    engine::Engine::Get().Tick(1.f / 60.f);
    state.ResumeTiming();
  }
  engine::Engine::Reset();
  engine::GameStatics::ResetAll();
  engine::PlayerPrefs::OpenInMemory();
  std::filesystem::remove(file);
}
BENCHMARK(BM_CreateStoreOnFullSave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_HeroPropertyAllHeroesAllLevels(benchmark::State& state) {
  engine::PlayerPrefs::OpenInMemory();
  engine::Engine::Reset();
  engine::GameStatics::ResetAll();
  WriteFullSave();
  CSVReader* parser = MakeParser();
  CreateStore(parser);
  HeroRecipe* recipe = nullptr;
  {
    engine::CreationScope scope;
    recipe = engine::GameObject::Create("HeroRecipe")->AddComponent<HeroRecipe>();
  }
  const std::vector<int> slots = {9, 12, 15};
  for (auto _ : state) {
    for (int idHero = 1; idHero <= 30; ++idHero) {
      for (int level = 1; level <= 30; ++level) {
        benchmark::DoNotOptimize(recipe->GetHeroProperty(idHero, level, level % 4, slots));
      }
    }
  }
  engine::Engine::Reset();
  engine::GameStatics::ResetAll();
}
BENCHMARK(BM_HeroPropertyAllHeroesAllLevels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Costs of the settings store and JSON records on the paths the game takes at every change of its
// saved state: write the whole record as JSON, store it, read values back from the cache.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// Shaped like the saved hero roster.
struct BenchHero {
  int level = 1;
  int star = 0;
  int idSkill_Lw = -1;
  int numberFragment = 0;
  int maxFragment = 20;
  bool isUnlock = false;
  std::vector<int> slot = {0, 0, 0};
  bool isUnlockSkill = false;
  std::vector<int> buySkill = {0, 0, 0, 0, 0};
};
CATS_JSON_FIELDS(BenchHero, level, star, idSkill_Lw, numberFragment, maxFragment, isUnlock, CATS_FIXED(slot, 3),
                 isUnlockSkill, CATS_FIXED(buySkill, 5))

struct BenchRoster {
  std::vector<BenchHero> heroInfo = std::vector<BenchHero>(30);
  int idAvatar = 1;
  std::string nameUser;
  int pointPvP = 0;
};
CATS_JSON_FIELDS(BenchRoster, CATS_FIXED(heroInfo, 30), idAvatar, nameUser, pointPvP)

BenchRoster Roster() {
  BenchRoster roster;
  for (int i = 0; i < 30; ++i) {
    BenchHero& hero = roster.heroInfo[static_cast<std::size_t>(i)];
    hero.level = 1 + i % 30;
    hero.star = i % 4;
    hero.idSkill_Lw = i % 15 + 1;
    hero.numberFragment = i * 3;
    hero.isUnlock = i % 2 == 0;
    hero.slot = {8 + i % 9, 0, 14};
    hero.isUnlockSkill = i % 3 == 0;
    hero.buySkill = {1, 1, 0, i % 2, 0};
  }
  roster.nameUser = "Mèo \"Boss\"";
  return roster;
}

// A file-backed store in a fresh temp folder, removed at the end of the benchmark.
class TempStore {
 public:
  TempStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cats-bench-XXXXXX").string();
    folder = mkdtemp(pattern.data()) ? pattern : std::string{};
    engine::PlayerPrefs::Open(folder / "settings.db");
  }
  ~TempStore() {
    engine::PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

 private:
  std::filesystem::path folder;
};

void BM_PrefsWriteText4K(benchmark::State& state) {
  TempStore store;
  std::string text(4096, 'h');
  int n = 0;
  for (auto _ : state) {
    text[static_cast<std::size_t>(n++ % 4096)] ^= 1;  // a changed record at every write, as in play
    engine::PlayerPrefs::SetString("HeroInfo", text);
  }
}
BENCHMARK(BM_PrefsWriteText4K)->Repetitions(5);

void BM_PrefsWriteInt(benchmark::State& state) {
  TempStore store;
  int gold = 0;
  for (auto _ : state) engine::PlayerPrefs::SetInt("Gold", ++gold);
}
BENCHMARK(BM_PrefsWriteInt)->Repetitions(5);

void BM_PrefsReadCachedInt(benchmark::State& state) {
  TempStore store;
  engine::PlayerPrefs::SetInt("Gold", 1234);
  for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt("Gold"));
}
BENCHMARK(BM_PrefsReadCachedInt)->Repetitions(5);

void BM_PrefsReadCachedText4K(benchmark::State& state) {
  TempStore store;
  engine::PlayerPrefs::SetString("HeroInfo", std::string(4096, 'h'));
  for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetString("HeroInfo"));
}
BENCHMARK(BM_PrefsReadCachedText4K)->Repetitions(5);

void BM_JsonWriteRoster(benchmark::State& state) {
  BenchRoster roster = Roster();
  for (auto _ : state) benchmark::DoNotOptimize(engine::Json::Write(roster));
  state.counters["bytes"] = static_cast<double>(engine::Json::Write(roster).size());
}
BENCHMARK(BM_JsonWriteRoster)->Repetitions(5);

void BM_JsonReadRoster(benchmark::State& state) {
  std::string text = engine::Json::Write(Roster());
  for (auto _ : state) benchmark::DoNotOptimize(engine::Json::Read<BenchRoster>(text));
}
BENCHMARK(BM_JsonReadRoster)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  engine::Log::SetEcho(false, true);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

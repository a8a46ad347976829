// Costs of the settings store and JSON records on the paths the game takes at every change of its
// saved state: write the whole record as JSON, store it, read values back from the cache.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SettingsStore.h"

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

// A fresh temp folder, removed with everything in it at the end of the benchmark.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cats-bench-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : std::string{};
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

// A file-backed store in a fresh temp folder.
class TempStore {
 public:
  TempStore() { engine::PlayerPrefs::Open(folder.path / "settings.db"); }
  ~TempStore() { engine::PlayerPrefs::Close(); }

 private:
  BenchFolder folder;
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

// A late-game save: the hero roster, a dozen other records and the game's integer keys.
std::filesystem::path WriteFullSave(const std::filesystem::path& folder) {
  std::filesystem::path file = folder / "full.db";
  engine::SettingsStore store(file);
  store.SetString("HeroInfo", engine::Json::Write(Roster()));
  for (int i = 0; i < 12; ++i) {
    store.SetString("Record" + std::to_string(i), "{\"list\":[" + std::string(static_cast<std::size_t>(300 + 40 * i), '1') + "]}");
  }
  for (int i = 0; i < 80; ++i) store.SetInt("Int" + std::to_string(i), i * 37);
  return file;
}

// The store's whole open on a full save: the integrity check, the set-up and the load of every value.
void BM_PrefsOpenFullSave(benchmark::State& state) {
  BenchFolder folder;
  std::filesystem::path file = WriteFullSave(folder.path);
  std::optional<engine::SettingsStore> store;
  for (auto _ : state) {
    store.emplace(file);
    benchmark::DoNotOptimize(store->GetInt("Int79"));
    state.PauseTiming();
    if (store->GetInt("Int79") != 79 * 37) state.SkipWithError("the save did not load");
    store.reset();  // closing checkpoints the log; not part of the open
    state.ResumeTiming();
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_PrefsOpenFullSave)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// The check's own cost at open, for its share of the open above: a bare connection opens the same
// save and reads its schema (untimed), then the quick check alone is timed.
void BM_PrefsQuickCheckAtOpen(benchmark::State& state) {
  BenchFolder folder;
  std::filesystem::path file = WriteFullSave(folder.path);
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* load = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &load, nullptr);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &check, nullptr);
    auto begin = std::chrono::steady_clock::now();
    int rc = sqlite3_step(check);
    auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    if (rc != SQLITE_ROW) state.SkipWithError("the check failed");
    sqlite3_finalize(check);
    sqlite3_finalize(load);
    sqlite3_close(db);
  }
}
BENCHMARK(BM_PrefsQuickCheckAtOpen)->UseManualTime()->Repetitions(5)->Unit(benchmark::kMicrosecond);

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

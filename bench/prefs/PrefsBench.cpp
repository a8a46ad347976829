// The settings store's write costs on a file on disk: a stage win's six keys in one write scope
// (one transaction) against six lone commits, and the store's share of a frame while writes wait
// behind another process's lock.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/SettingsStore.h"

namespace {

// A scratch folder for one benchmark's settings file, removed afterwards.
class ScratchFile {
 public:
  ScratchFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cats-prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder = pattern;
  }
  ~ScratchFile() {
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
  }
  std::filesystem::path Path() const { return folder / "settings.db"; }

 private:
  std::filesystem::path folder;
};

// A hero roster the size of a late-game save's (about 30 heroes, a few KB).
std::string Roster(int gold) {
  std::string text = "{\"heroInfo\":[";
  for (int i = 0; i < 30; ++i) {
    text += (i ? "," : "") + std::string("{\"level\":") + std::to_string(i + gold % 7) +
            ",\"star\":2,\"idSkill_Lw\":-1,\"numberFragment\":7,\"maxFragment\":20,\"isUnlock\":true,"
            "\"slot\":[8,0,14],\"isUnlockSkill\":false,\"buySkill\":[1,0,0,1,0]}";
  }
  return text + "]}";
}

// A save with the usual keys, so each write lands in a table of realistic size.
void FillSave(engine::SettingsStore& store) {
  store.BeginScope();
  for (int i = 0; i < 60; ++i) store.SetInt("Key" + std::to_string(i), i);
  store.SetString("HeroInfo", Roster(0));
  store.EndScope();
}

// A stage win: the level reached, the hero roster with the fragment, the first-clear flag, diamonds,
// gold and the cookie record.
void PayWin(engine::SettingsStore& store, const std::string& roster, int gold) {
  store.SetInt("LevelGamePlay", 1 + gold % 60);
  store.SetString("HeroInfo", roster);
  store.SetInt("FirstClear12", 1);
  store.SetInt("Diamond", gold / 2);
  store.SetInt("Gold", gold);
  store.SetString("ItemCookies", "{\"cookies\":[" + std::to_string(gold % 100) + ",45,7]}");
}

void BM_WinInOneScope(benchmark::State& state) {
  ScratchFile scratch;
  engine::SettingsStore store(scratch.Path());
  FillSave(store);
  const std::string roster = Roster(1);
  int gold = 0;
  for (auto _ : state) {
    store.BeginScope();
    PayWin(store, roster, ++gold);
    store.EndScope();
  }
  if (store.HasPendingWrites()) state.SkipWithError("writes were left pending");
}
BENCHMARK(BM_WinInOneScope)->Unit(benchmark::kMicrosecond);

// The same six keys committed one by one, as every set was before write scopes.
void BM_WinAsSixCommits(benchmark::State& state) {
  ScratchFile scratch;
  engine::SettingsStore store(scratch.Path());
  FillSave(store);
  const std::string roster = Roster(1);
  int gold = 0;
  for (auto _ : state) PayWin(store, roster, ++gold);
}
BENCHMARK(BM_WinAsSixCommits)->Unit(benchmark::kMicrosecond);

// The store's part of a frame while another connection holds the write lock and a win and two
// later writes wait behind it: the retry must fail fast, not wait for the lock.
void BM_FrameWithWritesPendingBehindALock(benchmark::State& state) {
  ScratchFile scratch;
  engine::SettingsStore store(scratch.Path());
  FillSave(store);
  sqlite3* other = nullptr;
  sqlite3_open(scratch.Path().c_str(), &other);
  if (sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    state.SkipWithError("could not take the lock");
  }
  store.BeginScope();
  PayWin(store, Roster(2), 500);
  store.EndScope();
  store.SetInt("MissionCount", 3);
  store.SetInt("Energy", 20);
  if (!store.HasPendingWrites()) state.SkipWithError("the writes did not wait");
  for (auto _ : state) store.RetryPending();
  if (!store.HasPendingWrites()) state.SkipWithError("the writes went through the lock");
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store.RetryPending();
}
BENCHMARK(BM_FrameWithWritesPendingBehindALock)->Unit(benchmark::kMicrosecond);

// The store's part of an ordinary frame: nothing waits.
void BM_FrameWithNothingPending(benchmark::State& state) {
  ScratchFile scratch;
  engine::SettingsStore store(scratch.Path());
  FillSave(store);
  for (auto _ : state) store.RetryPending();
}
BENCHMARK(BM_FrameWithNothingPending)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();

// The cloud save's costs on the full test save, engine only (no drawing): the bundle built from
// the store, a download's answer read with a full bundle, the bundle written into a file store,
// and the comparison panel opened and filled (with the hub's frame that starts it).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "../hub/HubBenchWorld.h"
#include "online/CloudAnswers.h"
#include "online/SyncController.h"
#include "platform/services/Services.h"

namespace {

using hub_bench::kFrame;

std::string FullRow(const std::string& bundle) {
  nlohmann::ordered_json row;
  row["id"] = "12";
  row["userID"] = "fb-bench";
  row["userName"] = "Captain Whiskers";
  row["platform"] = "Android";
  row["version"] = "1.0";
  row["standardData"] = bundle;
  row["isBlock"] = "0";
  return row.dump();
}

void BM_DataToJsonFullSave(benchmark::State& state) {
  hub_bench::HubOfTheFullSave();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = SyncController::DataToJson();
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetLabel(std::to_string(bytes) + " bytes");
}
BENCHMARK(BM_DataToJsonFullSave)->Unit(benchmark::kMicrosecond);

void BM_ReadDownloadFullBundle(benchmark::State& state) {
  hub_bench::HubOfTheFullSave();
  const std::string row = FullRow(SyncController::DataToJson());
  for (auto _ : state) {
    DownloadAnswer answer = CloudAnswers::ReadDownload(row, "fb-bench");
    if (answer.kind != DownloadAnswer::Kind::Row) state.SkipWithError("the row was refused");
    benchmark::DoNotOptimize(answer);
  }
  state.SetLabel(std::to_string(row.size()) + " bytes");
}
BENCHMARK(BM_ReadDownloadFullBundle)->Unit(benchmark::kMicrosecond);

void BM_SyncToLocalFileStore(benchmark::State& state) {
  hub_bench::HubOfTheFullSave();
  StandardData bundle;
  std::string reason;
  CloudAnswers::ReadBundle(SyncController::DataToJson(), bundle, reason);
  SyncController::standardData = std::optional<StandardData>(bundle);
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("cats_bench_sync_" + std::to_string(::getpid()) + ".db");
  engine::PlayerPrefs::Open(file);
  for (auto _ : state) {
    if (!SyncController::SyncToLocal()) state.SkipWithError("nothing was written");
    platform::Services::Simulated().alerts.Clear();
  }
  engine::PlayerPrefs::OpenInMemory();
  std::filesystem::remove(file);
  std::filesystem::remove(file.string() + "-wal");
  std::filesystem::remove(file.string() + "-shm");
}
BENCHMARK(BM_SyncToLocalFileStore)->Unit(benchmark::kMicrosecond);

// Includes one frame of the hub, which starts the panel and fills its columns.
void BM_ComparisonPanelOpen(benchmark::State& state) {
  MainManager& main = hub_bench::HubOfTheFullSave();
  StandardData bundle;
  std::string reason;
  CloudAnswers::ReadBundle(SyncController::DataToJson(), bundle, reason);
  SyncController::standardData = std::optional<StandardData>(bundle);
  engine::Engine& engine = engine::Engine::Get();
  for (auto _ : state) {
    main.CreatePanelSyncData(1);
    engine.Tick(kFrame);
  }
}
BENCHMARK(BM_ComparisonPanelOpen)->Unit(benchmark::kMicrosecond);

// The hub's frame alone, to tell the panel's share above.
void BM_HubIdleFrame(benchmark::State& state) {
  hub_bench::HubOfTheFullSave();
  engine::Engine& engine = engine::Engine::Get();
  for (auto _ : state) engine.Tick(kFrame);
}
BENCHMARK(BM_HubIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

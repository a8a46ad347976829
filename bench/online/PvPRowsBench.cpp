// Reading the PvP endpoint's rows: the player's own row with its roster embedded (budget: under
// 50 us), and a list of three opponents.
#include <benchmark/benchmark.h>

#include "PvPAnswers.h"
#include "engine/core/Log.h"
#include "online/PvPReaders.h"

namespace {

void BM_OwnRowReadAndValidated(benchmark::State& state) {
  engine::Log::SetEcho(false, false);
  const std::string answer = pvp_bench::Row(51);
  for (auto _ : state) {
    auto row = PvPReaders::ReadHeroPvP(answer);
    benchmark::DoNotOptimize(row);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * answer.size()));
}
BENCHMARK(BM_OwnRowReadAndValidated)->Unit(benchmark::kMicrosecond);

void BM_ThreeOpponentsReadAndValidated(benchmark::State& state) {
  engine::Log::SetEcho(false, false);
  const std::string answer = pvp_bench::Opponents(50, 3);
  for (auto _ : state) {
    auto list = PvPReaders::ReadCompetitors(answer);
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_ThreeOpponentsReadAndValidated)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

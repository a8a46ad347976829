// The ranking, the battle history and the ticket shop on the hub of the full save, their answers
// handed over as they would arrive (the screens' own requests are stopped). Budgets: a 20-entry
// ladder (rosters embedded, about 100 KB) read under 800 us and its 20 rows built under 400 us; a
// 50-battle history read under 300 us with one-hero texts and 2.5 ms with rosters, its 50 rows
// built under 1 ms and 4 ms; the shop opened under 100 us. Flags go to a closed loopback port.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "PvPAnswers.h"
#include "engine/core/Resources.h"
#include "hub/HubBenchWorld.h"
#include "online/PanelHistoryPvP.h"
#include "online/PanelRanking.h"
#include "online/PanelShopPvP.h"
#include "online/PvPHistoryReader.h"
#include "online/PvPReaders.h"
#include "platform/http/Web.h"
#include "platform/settings/GameSettings.h"

namespace {

std::string Ladder(int entries) {
  std::string list = R"({"topRank":[)";
  for (int i = 1; i <= entries; ++i) list += (i > 1 ? "," : "") + pvp_bench::Row(i);
  return list + "]}";
}

std::string Roster(int seed) {
  HeroInfo_Save roster;
  for (int i = 0; i < HeroInfo_Save::kHeroes; ++i) {
    HeroInfo& hero = roster.heroInfo[static_cast<std::size_t>(i)];
    hero.level = 1 + (i + seed) % 30;
    hero.star = i % 4;
    hero.slot = {8 + i % 9, 0, 9};
  }
  return engine::Json::Write(roster);
}

// 50 battles; each side's heroInfo a roster or one hero's record.
std::string History(bool rosters) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><history>";
  for (int i = 1; i <= 50; ++i) {
    const std::string own = rosters ? Roster(i) : R"({"level":7,"star":2})";
    const std::string them = rosters ? Roster(i + 1) : R"({"level":5,"star":1})";
    xml += "<battle><idBattle>" + std::to_string(i) + "</idBattle><idComperit>player_" + std::to_string(i) +
           "</idComperit><userRank>40</userRank><nameComperit>Player " + std::to_string(i) +
           "</nameComperit><rankComperit>" + std::to_string(i) + "</rankComperit><heroInfo>" + own +
           "</heroInfo><pvpData>{\"selected\":[4,5,6]}</pvpData><comHeroInfo>" + them +
           "</comHeroInfo><comPvpData>{\"selected\":[1,2,3]}</comPvpData><countryComperit>JP</countryComperit>"
           "<victory>" + std::to_string(i % 2) + "</victory><isAttack>1</isAttack></battle>";
  }
  return xml + "</history>";
}

void Quiet() {
  platform::GameSettings::Current().flagUrl = "http://127.0.0.1:9";
  engine::Log::SetEcho(false, false);
}

void BM_RankingAnswerRead(benchmark::State& state) {
  Quiet();
  const std::string answer = Ladder(20);
  state.counters["bytes"] = static_cast<double>(answer.size());
  for (auto _ : state) {
    auto list = PvPReaders::ReadTopRank(answer);
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_RankingAnswerRead)->Unit(benchmark::kMicrosecond);

// The ladder read and its 20 rows built and filled (the flags sent), as SpawnFrameRankPvP does.
void BM_RankingReadAndRowsBuilt(benchmark::State& state) {
  MainManager& main = hub_bench::HubOfTheFullSave();
  Quiet();
  engine::GameObject* screen = main.SpawnByResource_2(PanelRanking::kPath, main.mainParent.Get());
  auto* ranking = screen->GetComponent<PanelRanking>();
  ranking->StopAllCoroutines();  // the ladder query it sent at creation
  main.DestroyPanelLoadData_PvP();
  const std::string answer = Ladder(20);
  engine::Engine& engine = engine::Engine::Get();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ranking->SpawnFrameRankPvP(answer));
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    engine.Tick(hub_bench::kFrame);  // the rows built before go at the end of the frame
    platform::Web::Client().CancelAll();
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_RankingReadAndRowsBuilt)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_HistoryRead(benchmark::State& state) {
  Quiet();
  const std::string answer = History(state.range(0) != 0);
  state.counters["bytes"] = static_cast<double>(answer.size());
  for (auto _ : state) {
    auto battles = PvPHistoryReader::Read(answer);
    benchmark::DoNotOptimize(battles);
  }
}
BENCHMARK(BM_HistoryRead)->ArgName("rosters")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_HistoryRowsBuilt(benchmark::State& state) {
  MainManager& main = hub_bench::HubOfTheFullSave();
  Quiet();
  engine::GameObject* screen = main.SpawnByResource_3(PanelHistoryPvP::kPath, main.mainParent.Get());
  auto* history = screen->GetComponent<PanelHistoryPvP>();
  const std::vector<HistoryPvP> battles = *PvPHistoryReader::Read(History(state.range(0) != 0));
  engine::Engine& engine = engine::Engine::Get();
  for (auto _ : state) {
    history->lstHistory = battles;
    const auto start = std::chrono::steady_clock::now();
    history->ShowUI();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    engine.Tick(hub_bench::kFrame);
    platform::Web::Client().CancelAll();
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_HistoryRowsBuilt)->ArgName("rosters")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_TicketShopOpened(benchmark::State& state) {
  MainManager& main = hub_bench::HubOfTheFullSave();
  Quiet();
  engine::Engine& engine = engine::Engine::Get();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine::GameObject* screen = main.SpawnByResource_3(PanelShopPvP::kPath, main.mainParent.Get());
    screen->GetComponent<PanelShopPvP>()->GetObject(nullptr);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    engine::Destroy(screen);
    engine.Tick(hub_bench::kFrame);
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_TicketShopOpened)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

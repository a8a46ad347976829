// The bot uploader: building one bot and encoding its form, reading a long missing-rank answer, and
// opening the tool scene (the names table read and split).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "hub/HubBenchWorld.h"
#include "tools/botupload/BotBand.h"
#include "tools/botupload/BotUploadContent.h"
#include "online/PvPClient.h"
#include "tools/botupload/LoadBot.h"
#include "tools/botupload/MissingRanks.h"

namespace {

void BuildOneBot(benchmark::State& state) {
  hub_bench::HubOfTheFullSave();
  engine::GameObject* object = nullptr;
  {
    engine::CreationScope scope;
    object = engine::GameObject::Create("LoadBot");
  }
  LoadBot* bots = object->AddComponent<LoadBot>();
  for (auto _ : state) {
    // What one bot costs before its post leaves: the draws, the 30-hero roster, the three records
    // written out and the form encoded.
    bots->MakeBot(*BotBand::Of(1500));
    std::string team = engine::Json::Write(bots->teamData);
    std::string roster = engine::Json::Write(bots->heroInfo);
    std::string chosen = engine::Json::Write(bots->pvpData);
    auto post = PvPClient::InsertBot("bot_1500", "Jake", 1500, "us", "", team, roster, chosen);
    benchmark::DoNotOptimize(post.body.data());
  }
}
BENCHMARK(BuildOneBot)->Unit(benchmark::kMicrosecond);

void ReadLongAnswer(benchmark::State& state) {
  std::string answer;
  for (int rank = 1000; rank <= 5000; ++rank) answer += std::to_string(rank) + (rank < 5000 ? "#" : "");
  for (auto _ : state) {
    MissingRanks walk = MissingRanks::Read(answer);
    benchmark::DoNotOptimize(walk.ranks.data());
  }
  state.counters["entries"] = 4001;
}
BENCHMARK(ReadLongAnswer)->Unit(benchmark::kMicrosecond);

void OpenTheToolScene(benchmark::State& state) {
  hub_bench::HubOfTheFullSave();
  RegisterBotUpload();
  engine::Engine& engine = engine::Engine::Get();
  for (auto _ : state) {
    engine.LoadScene(kLoadBotScene);
    engine.LoadPendingSceneNow();
  }
}
BENCHMARK(OpenTheToolScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

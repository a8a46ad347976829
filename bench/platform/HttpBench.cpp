// HTTP client costs: a burst of requests against the loopback server, and the per-frame poll when
// nothing is in flight (what every frame of the game pays).
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/http/HttpClient.h"
#include "platform/http/WebSystem.h"
#include "platform/support/TestHttpServer.h"

namespace {

using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResult;

// 100 GETs, at most 20 in flight at once; the time of one iteration is the whole batch.
void BM_Http100GetsTwentyAtATime(benchmark::State& state) {
  platform::test::TestHttpServer server;
  server.Answer("/bench", 200, "{\"rank\":1000,\"energy\":5}");
  const std::string url = server.BaseUrl() + "/bench";
  constexpr int kTotal = 100;
  constexpr int kParallel = 20;
  for (auto _ : state) {
    HttpClient client;
    int sent = 0;
    int done = 0;
    int failed = 0;
    auto onDone = [&](const HttpResult& result) {
      ++done;
      if (!result.IsOk()) ++failed;
    };
    while (done < kTotal) {
      while (sent < kTotal && sent - done < kParallel) {
        client.Send(HttpRequest::Get(url), onDone);
        ++sent;
      }
      client.Poll();
      client.WaitForActivity(1);
    }
    if (failed > 0) state.SkipWithError("some requests failed");
  }
  state.SetItemsProcessed(state.iterations() * kTotal);
}
BENCHMARK(BM_Http100GetsTwentyAtATime)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_PollWithNothingInFlight(benchmark::State& state) {
  HttpClient client;
  for (auto _ : state) client.Poll();
}
BENCHMARK(BM_PollWithNothingInFlight);

// The same through the engine's web phase step.
void BM_WebPhaseWithNothingInFlight(benchmark::State& state) {
  platform::WebSystem web;
  for (auto _ : state) web.Step(engine::FramePhase::Web);
}
BENCHMARK(BM_WebPhaseWithNothingInFlight);

}  // namespace

BENCHMARK_MAIN();

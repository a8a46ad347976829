#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/http/Web.h"
#include "platform/support/TestHttpServer.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// A screen that asks the server once and keeps what it got.
class Asker : public engine::Behaviour {
 public:
  std::string url;
  std::optional<HttpResult> answer;
  bool before = false;
  std::uint64_t resumedFrame = 0;

  engine::Coroutine Ask() {
    before = true;
    HttpResult result = co_await Web::Fetch(HttpRequest::Get(url));
    resumedFrame = engine::Engine::Get().frameCount;
    answer = std::move(result);
  }
};

class WebTest : public TestWorld {
 protected:
  // Real answers take real time: ticks frames with short real pauses until `done` holds.
  template <class Pred>
  bool TickUntil(Pred done, std::chrono::milliseconds limit = 5s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Get().Tick(kFrame);
      Web::Client().WaitForActivity(5);
    }
    return true;
  }

  Asker* MakeAsker(const std::string& path) {
    auto* object = engine::GameObject::Create("Asker");
    auto* asker = object->AddComponent<Asker>();
    asker->url = server.BaseUrl() + path;
    return asker;
  }

  test::TestHttpServer server;
};

TEST_F(WebTest, SequenceResumesWithTheAnswerInTheFrameItArrives) {
  server.Answer("/q", 200, "hello");
  Asker* asker = MakeAsker("/q");
  asker->StartCoroutine(asker->Ask());
  EXPECT_TRUE(asker->before);
  EXPECT_EQ(Web::Client().InFlight(), 1u);

  std::uint64_t deliveredButNotResumed = 0;
  ASSERT_TRUE(TickUntil([&] {
    if (asker->answer) return true;
    if (Web::Client().InFlight() == 0 && deliveredButNotResumed == 0) deliveredButNotResumed = engine::Engine::Get().frameCount;
    return false;
  }));
  EXPECT_EQ(asker->answer->body, "hello");
  EXPECT_EQ(asker->answer->status, 200);
  // The web phase runs before sequences: the answer never waits a frame.
  EXPECT_EQ(deliveredButNotResumed, 0u);
}

TEST_F(WebTest, DestroyingTheOwnerCancelsTheRequestAndDropsTheAnswer) {
  server.Stall("/slow", 300ms, 200, "late");
  Asker* asker = MakeAsker("/slow");
  engine::Ref<Asker> ref(asker);
  asker->StartCoroutine(asker->Ask());
  ASSERT_TRUE(TickUntil([&] { return server.RequestCount() == 1; }));

  engine::Destroy(asker->GetGameObject());
  engine::Engine::Get().Tick(kFrame);  // the destroy takes effect at the end of this frame
  EXPECT_FALSE(ref);
  EXPECT_EQ(Web::Client().InFlight(), 0u);
  // Frames go on past the moment the answer would have come.
  TickUntil([] { return false; }, 500ms);
  EXPECT_EQ(engine::Engine::Get().RunningSequenceCount(), 0u);
}

TEST_F(WebTest, StoppedSequenceCancelsItsRequest) {
  server.Stall("/slow", 5s);
  Asker* asker = MakeAsker("/slow");
  const engine::CoroutineHandle handle = asker->StartCoroutine(asker->Ask());
  asker->StopCoroutine(handle);
  engine::Engine::Get().Tick(kFrame);
  EXPECT_EQ(Web::Client().InFlight(), 0u);
  EXPECT_FALSE(asker->answer);
}

TEST_F(WebTest, EngineResetWithAWaitingSequenceIsSafe) {
  server.Stall("/slow", 5s);
  Asker* asker = MakeAsker("/slow");
  asker->StartCoroutine(asker->Ask());
  engine::Engine::Reset();
  EXPECT_EQ(Web::Client().InFlight(), 0u);
}

TEST_F(WebTest, OwnerTiedCallbackRunsOnlyWhileTheOwnerLives) {
  server.Answer("/a", 200, "A");
  server.Stall("/b", 200ms, 200, "B");
  auto* alive = engine::GameObject::Create("Alive");
  auto* doomed = engine::GameObject::Create("Doomed");
  std::string aliveGot;
  int doomedCalls = 0;
  Web::Send(alive, HttpRequest::Get(server.BaseUrl() + "/a"), [&](const HttpResult& r) { aliveGot = r.body; });
  Web::Send(doomed, HttpRequest::Get(server.BaseUrl() + "/b"), [&](const HttpResult&) { ++doomedCalls; });
  engine::Destroy(doomed);
  ASSERT_TRUE(TickUntil([&] { return Web::Client().InFlight() == 0; }));
  EXPECT_EQ(aliveGot, "A");
  EXPECT_EQ(doomedCalls, 0);
}

// A sequence stopped in the frame its answer comes in (here by another request's callback, which
// runs in the same web phase) never resumes, and nothing is left behind.
TEST_F(WebTest, SequenceStoppedInTheFrameItsAnswerArrivesNeverResumes) {
  server.Answer("/q", 200, "hello");
  for (int round = 0; round < 5; ++round) {
    Asker* asker = MakeAsker("/q");
    const engine::CoroutineHandle handle = asker->StartCoroutine(asker->Ask());
    auto* other = engine::GameObject::Create("Other");
    bool stopped = false;
    Web::Send(other, HttpRequest::Get(server.BaseUrl() + "/q"), [&](const HttpResult&) {
      asker->StopCoroutine(handle);
      stopped = true;
    });
    ASSERT_TRUE(TickUntil([&] { return stopped || asker->answer.has_value(); }));
    ASSERT_TRUE(TickUntil([&] { return Web::Client().InFlight() == 0; }));
    engine::Engine::Get().Tick(kFrame);
    // Whichever came first (the sequence resuming or being stopped), nothing runs on or waits.
    EXPECT_EQ(engine::Engine::Get().RunningSequenceCount(), 0u);
  }
}

}  // namespace
}  // namespace platform

#pragma once
// The accounts' tests: the hub's scenes on the test world, the game-server double on loopback with
// every host of the settings pointed at it, and helpers that wait for answers in real time while
// the engine ticks. Every case expects the double to have seen no wire violation.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "../hub/MainHubFixture.h"
#include "online/SyncController.h"
#include "platform/http/Web.h"
#include "platform/services/Services.h"
#include "platform/settings/GameSettings.h"
#include "platform/support/LoopbackSettings.h"
#include "server/GameServerDouble.h"

class OnlineTest : public MainHubTest {
 protected:
  void SetUp() override {
    MainHubTest::SetUp();
    server = std::make_unique<server_double::GameServerDouble>();
    platform::test::PointHostsAt(platform::GameSettings::Current(), server->BaseUrl());
    // As the splash scene does: the service object exists before anybody signs in.
    (void)SyncController::Instance.Get();
  }
  void TearDown() override {
    EXPECT_TRUE(server->Violations().empty()) << (server->Violations().empty() ? "" : server->Violations()[0]);
    server->Stop();
    MainHubTest::TearDown();
  }

  // Frames of 1/60 s, each first waiting up to 5 ms of real time for an answer, until `done` holds
  // or `limit` of real time passes.
  template <class Pred>
  bool WaitFor(Pred done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      if (platform::Web::Client().InFlight() != 0) platform::Web::Client().WaitForActivity(5);
      engine::Engine::Get().Tick(kFrame);
    }
    return true;
  }
  // Until no request is in flight and the main-thread queue is drained.
  bool Settle(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    bool ok = WaitFor([] { return platform::Web::Client().InFlight() == 0; }, limit);
    RunFrames(2);
    return ok;
  }

  static std::vector<platform::Alert> Alerts() { return platform::Services::Simulated().alerts.Alerts(); }

  // A completion callback that records its calls.
  std::function<void(bool)> Recorder() {
    return [this](bool handled) { calls.push_back(handled); };
  }

  std::unique_ptr<server_double::GameServerDouble> server;
  std::vector<bool> calls;
};

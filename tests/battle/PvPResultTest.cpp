// The PvP results: the panel's flags and sound, the result post through real HTTP to the loopback
// server, its failures, and OK whatever the server did.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "battle/HudFixture.h"
#include "battle/skills/SkillFrameManager.h"
#include "engine/core/Log.h"
#include "hub/LoadingControl.h"
#include "online/PanelPvP.h"
#include "online/PanelWinPvP.h"
#include "online/SyncController.h"
#include "platform/http/Web.h"
#include "platform/settings/GameSettings.h"
#include "platform/support/LoopbackSettings.h"
#include "platform/support/TestHttpServer.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kPath = "/Tavrell/PVPMode.php";
constexpr const char* kUser = "user-4242";

class PvPResultTest : public HudTest {
 protected:
  // The hosts are redirected after the base set-up and before a HUD exists, so a post from the HUD
  // reaches the loopback server. The fixed user id gives the form and the log check a known value.
  void SetUp() override {
    HudTest::SetUp();
    platform::test::PointHostsAt(platform::GameSettings::Current(), server);
    SyncController::userOnline->userID = kUser;
  }

  // A HUD whose chosen opponent (entry 1) has rank `rank`.
  UIGameManager* PvPHud(int rank) {
    // Entry 0 has rank 9 as a decoy: a post that took the first opponent instead of the chosen one
    // would carry the wrong rank.
    DataManager* store = CreateStore();
    EnemPvP_Get other;
    other.rank = 9;
    EnemPvP_Get opponent;
    opponent.rank = rank;
    store->enemyPvP_Get.listCompetitor = {other, opponent};
    PanelPvP::countEnemy = 1;
    UIGameManager* hud = MakeHud();
    // Switched on by hand so that a test can see the result panel switch it off.
    hud->_SkillFrame->isStartSpawnCart = true;
    return hud;
  }

  // Real answers take real time: frames with short real pauses until `done` holds.
  template <class Pred>
  bool TickUntil(Pred done, std::chrono::milliseconds limit = 5s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Get().Tick(kFrame);
      platform::Web::Client().WaitForActivity(5);
    }
    return true;
  }

  // Used as a negative check: the user id belongs in the posted form but must not reach the log.
  static bool LogMentionsUser() { return engine::Log::Contains(kUser); }

  platform::test::TestHttpServer server;
};

// The overlay exists as soon as ShowWinPvP returns, and its disappearance is the sign that the
// post has ended. That is why the recorded request is read after the wait.
TEST_F(PvPResultTest, AWinPostsTheFormInOrderBehindTheOverlay) {
  server.Answer(kPath, 200, "1");
  UIGameManager* hud = PvPHud(1234);
  engine::AudioManager::ChangePlaylistByName("PvPMusic");
  hud->ShowWinPvP();
  EXPECT_TRUE(hud->_ObjectGame->isWin);
  EXPECT_FALSE(hud->_SkillFrame->isStartSpawnCart);
  EXPECT_EQ(engine::AudioManager::CountSound("Button", "win"), 1u);
  EXPECT_FALSE(engine::AudioManager::IsPaused()) << "the PvP music keeps playing";
  engine::GameObject* panel = engine::Engine::Get().Find("PanelWinPvP");
  ASSERT_NE(panel, nullptr);
  auto* win = panel->GetComponent<PanelWinPvP>();
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->_UIGame.Get(), hud) << "the panel keeps the HUD that showed it";
  ASSERT_TRUE(hud->TempPanelLoadData);
  ASSERT_TRUE(TickUntil([&] { return !hud->TempPanelLoadData; }));
  platform::test::RecordedRequest post = server.Last(kPath);
  EXPECT_EQ(post.method, "POST");
  EXPECT_EQ(post.query, "");
  // The body is compared as one string, so field order counts as well as content. ChangeRank goes
  // out with an empty value, and comperitRank is the chosen opponent's rank.
  EXPECT_EQ(post.body, std::string("ChangeRank=&userID=") + kUser + "&victory=1&comperitRank=1234");
  EXPECT_TRUE(engine::Log::Contains("answered 200: 1"));
  EXPECT_FALSE(LogMentionsUser());
  win->ButtonClick();
  EXPECT_EQ(engine::Engine::Get().timeScale, 1.f);
  EXPECT_TRUE(MainManager::isEndPvP.Value());
  EXPECT_EQ(LoadingControl::indexLoading.Value(), 2);
}

// After a loss isWin is true and isLose stays false, so those flags cannot tell the two results
// apart. The difference lies in the sound and in victory=0.
TEST_F(PvPResultTest, ALossPostsNoVictoryAndStillSetsIsWin) {
  server.Answer(kPath, 200, "1");
  UIGameManager* hud = PvPHud(77);
  hud->ShowLosePvP();
  EXPECT_TRUE(hud->_ObjectGame->isWin);
  EXPECT_FALSE(hud->_ObjectGame->isLose);
  EXPECT_EQ(engine::AudioManager::CountSound("Button", "lose"), 1u);
  // Waits for the request as well as for the overlay's removal, so that there is a recorded
  // request to read.
  ASSERT_TRUE(TickUntil([&] { return server.RequestCount() == 1 && !hud->TempPanelLoadData; }));
  EXPECT_EQ(server.Last(kPath).body, std::string("ChangeRank=&userID=") + kUser + "&victory=0&comperitRank=77");
}

// A failed post only logs: the overlay goes and OK leaves for the lobby. The stall waits out the
// post's 10 s limit.
TEST_F(PvPResultTest, AFailedPostRemovesTheOverlayLogsAndLeavesOKWorking) {
  // Longer than the part of an answer that is logged. Finding 200 x's but not 201 shows that the
  // log keeps exactly the first 200 characters.
  const std::string longAnswer(300, 'x');
  enum class Fault { ServerError, Closed, Stall };
  for (Fault fault : {Fault::ServerError, Fault::Closed, Fault::Stall}) {
    SCOPED_TRACE(static_cast<int>(fault));
    // Ends the set-up made before the body or by the previous round and starts a new one, so no
    // log line or panel carries over between faults. The test framework's own TearDown closes the
    // last round.
    TearDown();
    SetUp();
    if (fault == Fault::ServerError) server.Answer(kPath, 500, longAnswer);
    if (fault == Fault::Closed) server.CloseConnection(kPath);
    // The stall is longer than the 12 s wait below, so the overlay can go in time only through the
    // post's own time limit.
    if (fault == Fault::Stall) server.Stall(kPath, 20s);
    UIGameManager* hud = PvPHud(5);
    hud->ShowWinPvP();
    ASSERT_TRUE(TickUntil([&] { return !hud->TempPanelLoadData; }, 12s));
    RunFrames(1);
    EXPECT_EQ(LiveObjectsNamed("PanelLoadData"), 0);
    if (fault == Fault::ServerError) {
      EXPECT_TRUE(engine::Log::Contains("answered 500: " + std::string(200, 'x')));
      EXPECT_FALSE(engine::Log::Contains(std::string(201, 'x')));
    } else {
      EXPECT_TRUE(engine::Log::Contains("the PvP result post failed: "));
    }
    EXPECT_FALSE(LogMentionsUser());
    hud->ButtonOKPvP();
    EXPECT_TRUE(MainManager::isEndPvP.Value());
    EXPECT_EQ(LoadingControl::indexLoading.Value(), 2);
  }
}

TEST_F(PvPResultTest, WithoutTheChosenOpponentNothingIsPostedAndOKStillWorks) {
  // The list has two entries, 0 and 1, so these are the nearest invalid indexes on either side.
  for (int chosen : {-1, 2}) {
    SCOPED_TRACE(chosen);
    TearDown();
    SetUp();
    server.Answer(kPath, 200, "1");
    UIGameManager* hud = PvPHud(5);
    // Must follow PvPHud, which sets the index to 1.
    PanelPvP::countEnemy = chosen;
    hud->ShowLosePvP();
    EXPECT_TRUE(hud->_ObjectGame->isWin);
    EXPECT_FALSE(hud->TempPanelLoadData);
    EXPECT_TRUE(engine::Log::Contains("the PvP result is not sent"));
    RunFrames(30);
    EXPECT_EQ(server.RequestCount(), 0u);
    hud->ButtonOKPvP();
    EXPECT_TRUE(MainManager::isEndPvP.Value());
  }
}

// Waits until the server has the request, then destroys the HUD while the answer is still held
// back. One frame later no request may be in flight.
TEST_F(PvPResultTest, LeavingTheBattleEndsThePostAndItsAnswerIsDropped) {
  server.Stall(kPath, 400ms, 200, "late");
  UIGameManager* hud = PvPHud(5);
  hud->ShowWinPvP();
  ASSERT_TRUE(TickUntil([&] { return server.RequestCount() == 1; }));
  engine::Destroy(hud->GetGameObject());
  RunFrames(1);
  EXPECT_EQ(platform::Web::Client().InFlight(), 0u);
  // Real time, not frames: 500 ms outlasts the server's 400 ms, so the late answer has had its
  // chance to arrive. The frames after it would deliver the answer if something still listened.
  std::this_thread::sleep_for(500ms);
  RunFrames(5);
  EXPECT_FALSE(engine::Log::Contains("answered 200: late"));
}

}  // namespace

// The walk over the missing ranks against the game-server double, from the hub's state store: what
// is posted for each answer, in which order, and what a failure stops or lets go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "../../online/OnlineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "tools/botupload/BotNames.h"
#include "tools/botupload/BotUploadContent.h"
#include "tools/botupload/LoadBot.h"

namespace {

using server_double::Fault;

// Holds one LoadBot component, made after the hub is loaded. The tests press its button and then
// pump frames with Settle or WaitFor until the double has seen the posts they expect.
class LoadBotWalkTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    RegisterBotUpload();
    LoadHub();
    RunFrames(1);
    engine::CreationScope scope;
    bots = engine::GameObject::Create("LoadBot")->AddComponent<LoadBot>();
  }
  // Counts the InsertBot requests the double has recorded since the test began, failed ones
  // included. The total never starts again between walks, so a test that walks more than once
  // compares it with a count taken before.
  std::size_t Posts() const {
    auto actions = server->Actions();
    return static_cast<std::size_t>(std::count(actions.begin(), actions.end(), "InsertBot"));
  }
  // Presses the button over an answer the double gives verbatim, and waits for the walk's end.
  void WalkOver(const std::string& answer) {
    server->SetFault("missingRank", Fault{.kind = Fault::Kind::Verbatim, .body = answer});
    bots->ButtonRemoveAndAddBot();
    // ASSERT_TRUE returns from this helper only, which is why it must be void. If the walk does
    // not end, the calling test still runs its own checks.
    ASSERT_TRUE(Settle());
  }
  LoadBot* bots = nullptr;
};

// Each row gives the raw answer, the ranks that must be posted and whether the walk must log a
// stop. "5000" shows that the last two are separate: it posts nothing, yet it is a readable rank
// and so no stop. The empty answer is a stop, since its one entry is not a rank.
TEST_F(LoadBotWalkTest, EachAnswerPostsItsRanksInOrderAndStopsAtTheFirstEntryThatIsNotOne) {
  struct Case {
    const char* answer;
    std::vector<int> posted;
    bool stops;
  };
  const Case cases[] = {
      {"1500#1501", {1500, 1501}, false}, {"5000", {}, false},           {"", {}, true},
      {"1500#1500", {1500, 1500}, false}, {"1500#abc#1600", {1500}, true}, {"1500#", {1500}, true},
      {" 1500 \r\n", {1500}, false},      {"+1500", {1500}, false},      {"999#1500", {999, 1500}, false},
      {"99999999999", {}, true},
  };
  for (const Case& c : cases) {
    // The stop line of one row would otherwise satisfy Contains in the next: "" logs a stop, and
    // "1500#1500" right after it must not.
    engine::Log::Clear();
    const std::size_t before = Posts();
    WalkOver(c.answer);
    // Only this count sees a duplicate: both posts of "1500#1500" end in the same bot_1500 record.
    EXPECT_EQ(Posts() - before, c.posted.size()) << '"' << c.answer << '"';
    for (int rank : c.posted) {
      EXPECT_EQ(server->PvPField("bot_" + std::to_string(rank), "rank"), std::to_string(rank)) << c.answer;
      EXPECT_TRUE(engine::Log::Contains("LoadBot: InsertBot of rank " + std::to_string(rank) + " says"));
    }
    EXPECT_EQ(engine::Log::Contains("LoadBot: the walk stops"), c.stops) << '"' << c.answer << '"';
  }
  // 999 is posted with the band of 500 to 999: one star, gems of level 2.
  auto roster = engine::Json::Read<HeroInfo_Save>(server->PvPField("bot_999", "heroInfo"));
  ASSERT_TRUE(roster);
  EXPECT_EQ(roster->heroInfo[0].star, 1);
  EXPECT_EQ(roster->heroInfo[0].slot, (std::vector<int>{9, 12, 15}));
}

// Holds the first post for 600 ms and watches for a second one meanwhile. Posts() reaches 1 during
// the hold, because the double records a request before it answers.
TEST_F(LoadBotWalkTest, TheNextBotIsPostedOnlyAfterThePreviousPostHasEnded) {
  server->SetFault("InsertBot", Fault{.kind = Fault::Kind::Stall, .stall = std::chrono::milliseconds(600)});
  server->SetFault("missingRank", Fault{.kind = Fault::Kind::Verbatim, .body = "1500#1501"});
  bots->ButtonRemoveAndAddBot();
  ASSERT_TRUE(WaitFor([&] { return Posts() == 1; }));
  // 450 ms ends the watch well inside the 600 ms stall. The 150 ms between them absorb the delay
  // in noticing the first post, so keep this the shorter of the two.
  const auto stallEnds = std::chrono::steady_clock::now() + std::chrono::milliseconds(450);
  // WaitFor comes back true for a second post and also when the watch runs out, so Posts() == 2 is
  // asked again to tell them apart. The 1000 ms limit only has to exceed the 450.
  ASSERT_FALSE(WaitFor([&] { return Posts() == 2 || std::chrono::steady_clock::now() > stallEnds; },
                       std::chrono::milliseconds(1000)) &&
               Posts() == 2)
      << "the second post left while the first was held";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Posts(), 2u);
  EXPECT_EQ(server->PvPField("bot_1501", "rank"), "1501");
}

TEST_F(LoadBotWalkTest, AFailedQueryPostsNothingAndAFailedPostLetsTheWalkGoOn) {
  server->SetFault("missingRank", Fault{.kind = Fault::Kind::Status, .status = 500});
  bots->ButtonRemoveAndAddBot();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Posts(), 0u);
  EXPECT_TRUE(engine::Log::Contains("LoadBot: missingRank failed: HTTP 500"));

  const Fault failures[] = {Fault{.kind = Fault::Kind::Status, .status = 500}, Fault{.kind = Fault::Kind::Close}};
  // Each kind of failure gets ranks of its own, 1600 and 1601, then 1700 and 1701. The log is not
  // cleared here, so shared ranks would let the first round's lines and records pass for the
  // second's.
  int rank = 1600;
  for (const Fault& failure : failures) {
    server->SetFault("InsertBot", failure);  // the first post of the walk fails, once
    const std::size_t before = Posts();
    WalkOver(std::to_string(rank) + "#" + std::to_string(rank + 1));
    // Two is one failed post and one good one; a retry would make it three.
    EXPECT_EQ(Posts() - before, 2u) << "nothing is retried";
    EXPECT_EQ(server->PvPField("bot_" + std::to_string(rank + 1), "rank"), std::to_string(rank + 1))
        << "the walk goes on after a failed post";
    EXPECT_TRUE(engine::Log::Contains("LoadBot: InsertBot of rank " + std::to_string(rank) + " failed"));
    rank += 100;
  }
}

TEST_F(LoadBotWalkTest, APressDuringAWalkStartsASecondWalkBesideIt) {
  // With once = false the faults outlast their first use, so both queries get the same answer and
  // all four posts are slowed. The stall keeps the first walk busy when the second press comes.
  server->SetFault("InsertBot", Fault{.kind = Fault::Kind::Stall, .stall = std::chrono::milliseconds(200), .once = false});
  server->SetFault("missingRank", Fault{.kind = Fault::Kind::Verbatim, .body = "1700#1701", .once = false});
  bots->ButtonRemoveAndAddBot();
  ASSERT_TRUE(WaitFor([&] { return Posts() == 1; }));
  bots->ButtonRemoveAndAddBot();
  EXPECT_TRUE(engine::Log::Contains("LoadBot: a walk is running; a second one starts beside it"));
  ASSERT_TRUE(Settle());
  server->ClearFaults();
  // Two walks of two ranks each: the second walk posts 1700 and 1701 again.
  EXPECT_EQ(Posts(), 4u);
  // Both walks' bots are whole: a team of three distinct heroes and the roster's avatar its first.
  auto team = engine::Json::Read<SelectedHero>(server->PvPField("bot_1701", "pvpData"));
  ASSERT_TRUE(team);
  // The set drops repeated ids, so a size of 3 means that no hero is in the team twice.
  EXPECT_EQ(std::set<int>(team->selected.begin(), team->selected.end()).size(), 3u);
}

}  // namespace

// The PvP rank reward against the game-server double: the nine tiers and their bounds, the rank
// line and the claim button, each claim answer (only the integer 1 grants, once, with the popup),
// a second tap while a claim is in flight, and every query answer that cannot be claimed on.
#include <climits>
#include <string>
#include <vector>

#include "PvPFixture.h"
#include "economy/PanelDialogReward.h"
#include "online/PanelRewardPvP.h"

using server_double::Fault;

namespace {

// Drives the reward screen over a started hub and judges it by what the player and the server end
// up with. Open puts the screen up and waits for its query; the tests then call the claim handler,
// wait again with Settle and compare the saved tickets and diamonds with the amounts read before.
// Scripted faults replace one answer by its action name, "RankReward" for the query and
// "UserGetReward" for the claim. The tier test needs no hub or server.
bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }
std::string Label(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }

std::vector<PanelDialogReward*> Popups() { return engine::Engine::Get().FindObjectsOfType<PanelDialogReward>(); }

}  // namespace

class PvPRewardTest : public PvPTest {
 protected:
  // Settle lets the query be answered. The screen is then looked up again instead of taken from
  // the spawned object, because it closes itself on an answer it cannot read; the caller gets null
  // in that case and not a dangling pointer.
  PanelRewardPvP* Open() {
    engine::GameObject* screen = Main().SpawnByResource_3(PanelRewardPvP::kPath, Main().mainParent.Get());
    EXPECT_NE(screen, nullptr);
    if (screen) screen->GetComponent<PanelRewardPvP>()->GetObject(nullptr);
    EXPECT_TRUE(Settle());
    return Reward();
  }
  static PanelRewardPvP* Reward() { return engine::FindObjectOfType<PanelRewardPvP>(); }
  static int Tickets() { return engine::PlayerPrefs::GetInt("Ticket"); }
  static int Diamonds() { return engine::PlayerPrefs::GetInt("Diamond"); }
};

// The cases sit on both sides of each bound: 10 is the last rank of tier 3 and 11 the first of
// tier 4. Ranks of zero or below and INT_MAX land in tier 8, the last, so the result stays a valid
// index into the reward tables.
TEST(PvPRewardTiers, EachRankFallsInItsTierWithItsTicketsAndDiamonds) {
  struct Case {
    int rank;
    int tier;
  };
  const Case cases[] = {{1, 0},     {2, 1},     {3, 2},      {4, 3},      {10, 3},     {11, 4},
                        {100, 4},   {101, 5},   {1000, 5},   {1001, 6},   {5000, 6},   {5001, 7},
                        {10000, 7}, {10001, 8}, {0, 8},      {-5, 8},     {INT_MAX, 8}, {INT_MIN, 8}};
  for (const Case& c : cases) EXPECT_EQ(PanelRewardPvP::ReturnPosReward(c.rank), c.tier) << c.rank;
  const PanelRewardPvP screen;
  EXPECT_EQ(screen.ticketReward[3], 800);
  EXPECT_EQ(screen.diamondReward[3], 170);
  EXPECT_EQ(screen.ticketReward[4], 650);
  EXPECT_EQ(screen.diamondReward[4], 150);
  EXPECT_EQ(screen.ticketReward[8], 100);
  EXPECT_EQ(screen.diamondReward[8], 20);
}

TEST_F(PvPRewardTest, AWaitingRewardIsClaimedOnceWithThePopupAndTheButtonHides) {
  StartHub();
  server->PutReward(kUser, 5);
  PanelRewardPvP* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->rankReward.rankReward, 5);
  EXPECT_EQ(Label(screen->yourRankText), engine::Localization::Get("PvP/pvp_ui_reward_your_rank") + ": 5");
  EXPECT_TRUE(Shown(screen->yourRankText));
  ASSERT_TRUE(Active(screen->btnReceiveObject));
  const int tickets = Tickets();
  const int diamonds = Diamonds();
  const std::size_t before = server->Actions().size();
  // No frame runs between the two calls. If the second were sent as well, the list below would
  // hold two claims.
  screen->ButtonReceiveReward();
  screen->ButtonReceiveReward();  // while the first is in flight
  EXPECT_TRUE(Settle());
  EXPECT_EQ(ActionsSince(before), (std::vector<std::string>{"UserGetReward"})) << "one claim";
  EXPECT_EQ(Tickets(), tickets + 800);
  EXPECT_EQ(Diamonds(), diamonds + 170);
  const std::vector<PanelDialogReward*> popups = Popups();
  ASSERT_EQ(popups.size(), 1u);
  // Ids and amounts pair up by position: item 4 with the 800 tickets, item 3 with the 170
  // diamonds.
  EXPECT_EQ(popups[0]->idItem, (std::vector<int>{4, 3}));
  EXPECT_EQ(popups[0]->numberItem, (std::vector<int>{800, 170}));
  EXPECT_FALSE(Active(screen->btnReceiveObject));
  EXPECT_EQ(server->PvPField(kUser, "isReward"), "0") << "the server took it";
  EXPECT_EQ(Overlays(), 0);
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(PvPRewardTest, OnlyTheIntegerOneGrantsAndAFailedClaimIsOnlyLogged) {
  struct Case {
    const char* name;
    Fault fault;
    bool grants;
  };
  auto text = [](const char* body) { return Fault{.kind = Fault::Kind::Verbatim, .body = body}; };
  // The body must be the integer 1 as a whole: white space and a leading zero pass, trailing
  // letters do not. The status 500 case carries the body 1 too, so a good body does not make up
  // for a failed status.
  const Case cases[] = {
      {"1", text("1"), true},          {"1 with white space", text(" 1\n"), true},
      {"01", text("01"), true},        {"0", text("0"), false},
      {"2", text("2"), false},         {"1abc", text("1abc"), false},
      {"empty", text(""), false},      {"status 500", {.kind = Fault::Kind::Status, .status = 500, .body = "1"}, false},
      {"a closed connection", {.kind = Fault::Kind::Close}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseServer({.ranks = 20});
    StartHub();
    // Rank 11 is the first of tier 4, hence 650 tickets and 150 diamonds for a granted claim.
    server->PutReward(kUser, 11);
    PanelRewardPvP* screen = Open();
    ASSERT_NE(screen, nullptr);
    const int tickets = Tickets();
    const int diamonds = Diamonds();
    server->SetFault("UserGetReward", c.fault);
    screen->ButtonReceiveReward();
    EXPECT_TRUE(Settle());
    ASSERT_EQ(Reward(), screen) << "the screen stays";
    EXPECT_EQ(Tickets(), tickets + (c.grants ? 650 : 0));
    EXPECT_EQ(Diamonds(), diamonds + (c.grants ? 150 : 0));
    EXPECT_EQ(Popups().size(), c.grants ? 1u : 0u);
    EXPECT_EQ(Active(screen->btnReceiveObject), !c.grants) << "the button stays for another try";
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(Overlays(), 0);
  }
}

TEST_F(PvPRewardTest, AQueryAnswerThatCannotBeReadClosesWithTheToastAndNoRewardMeansNoButton) {
  struct Case {
    const char* name;
    Fault fault;
    bool opens;
    bool button;
  };
  auto text = [](const char* body) { return Fault{.kind = Fault::Kind::Verbatim, .body = body}; };
  // An isReward of 3 shows the button, so it is not held to exactly 1 as the claim's answer is.
  // Missing keys read as no reward, while a value of the wrong type, such as "5" or 5.5 for the
  // rank, makes the whole answer unreadable.
  const Case cases[] = {
      {"no reward", text(R"({"rankReward":40,"isReward":0})"), true, false},
      {"a reward", text(R"({"rankReward":40,"isReward":3})"), true, true},
      {"keys missing", text("{}"), true, false},
      {"empty", text(""), false, false},
      {"not JSON", text("<html>"), false, false},
      {"a list", text("[1,2]"), false, false},
      {"a short code", text("0"), false, false},
      {"a text rank", text(R"({"rankReward":"5","isReward":1})"), false, false},
      {"a fraction", text(R"({"rankReward":5.5,"isReward":1})"), false, false},
      {"cut", {.kind = Fault::Kind::Cut}, false, false},
      {"a closed connection", {.kind = Fault::Kind::Close}, false, false},
      {"status 500", {.kind = Fault::Kind::Status, .status = 500}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseServer({.ranks = 20});
    StartHub();
    server->PutReward(kUser, 5);
    server->SetFault("RankReward", c.fault);
    Open();
    EXPECT_EQ(Reward() != nullptr, c.opens);
    if (c.opens) {
      EXPECT_TRUE(Shown(Reward()->yourRankText));
      EXPECT_EQ(Active(Reward()->btnReceiveObject), c.button);
      EXPECT_TRUE(Toasts().empty());
    } else {
      EXPECT_EQ(Toasts(), ToastsOf(PanelPvP::kFailKey));
    }
    EXPECT_EQ(Overlays(), 0);
  }
}

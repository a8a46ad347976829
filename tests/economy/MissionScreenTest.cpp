// The daily missions screen: which mission it opens on and how each state draws, the claim with
// its rewards, the claim chain into mission 5, the refusals, and the go-to buttons.
#include <string>
#include <utility>
#include <vector>

#include "ScreensFixture.h"
#include "data/ItemBags_Save.h"
#include "data/ItemCookies_Save.h"
#include "data/Mission_Save.h"
#include "economy/PanelDialogReward.h"
#include "economy/PanelMission.h"
#include "hub/ButtonBackControl.h"
#include "hub/PanelHero.h"
#include "online/SyncController.h"

namespace {

// Each test starts from a saved mission record that LoadWith puts in place, drives the screen
// through button presses, and then checks both the live panel and the record read back from the
// save.
class MissionScreenTest : public ScreensTest {
 protected:
  // The full save with `missions` as today's record, the hub loaded and started.
  MainManager& LoadWith(const Mission_Save& missions, const full_save::Options& options = {}) {
    // The order matters: the mission record is written after the full save so that it is the one
    // that stands, and both are in place before the hub loads and reads them.
    full_save::Write(options);
    SavedRecords::Write(SaveKeys::kMission, missions);
    LoadNow(hub_content::kMain);
    RunFrames(1);
    return Main();
  }
  PanelMission& Open() {
    EXPECT_TRUE(Press("ButtonMission"));
    RunFrames(1);
    PanelMission* panel = Live<PanelMission>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  // The claim button, then the reward popup's close, as a player would; false when either is missing.
  bool Claim() {
    // Each missing piece returns false at once, so a claim that is refused, and so brings no
    // popup, ends here before any close is tried.
    if (!Press("ButtonReceive")) return false;
    PanelDialogReward* popup = Live<PanelDialogReward>();
    if (!popup) return false;
    // Copied out before the close, because one frame later the popup is expected to be gone.
    lastPopup = {popup->idItem, popup->numberItem};
    if (!Press("ButtonClose")) return false;
    RunFrames(1);
    return Live<PanelDialogReward>() == nullptr;
  }
  // Item ids first, their counts second, in matching order. A Claim that finds no popup leaves the
  // previous values here.
  std::pair<std::vector<int>, std::vector<int>> lastPopup;

  // Missions count from 0 but the text keys from 1: Description(5, 5, 5) is the text of
  // mission_btn_des_6 followed by " (5 / 5)".
  static std::string Description(int mission, int shown, int target) {
    return Translated("Main/mission_btn_des_" + std::to_string(mission + 1)) + " (" + std::to_string(shown) + " / " +
           std::to_string(target) + ")";
  }
  // Reads the saved record and not the live store, so a payment that was not saved fails the test.
  // Cookie ids start at 5, which is slot 0; a smaller id would index out of range.
  static int Cookies(int id) {
    const auto cookies = Saved<ItemCookies_Save>(SaveKeys::kItemCookies);
    return cookies.cookies[static_cast<std::size_t>(id - 5)];
  }
  enum class State { Claimed, Counting, Claimable };
  // Each of the three objects is compared with the one state it belongs to, so a leftover from an
  // earlier state fails as surely as a missing button.
  static void ExpectState(const PanelMission& panel, State state) {
    const engine::Color colour = panel.descriptionText->GetColor();
    const engine::Color expected = state == State::Claimed     ? PanelMission::kClaimedColor
                                   : state == State::Claimable ? PanelMission::kClaimableColor
                                                               : PanelMission::kCountingColor;
    EXPECT_EQ(colour, expected);
    EXPECT_EQ(Shown(panel.receivedObject), state == State::Claimed);
    EXPECT_EQ(Shown(panel.buttonGo), state == State::Counting);
    EXPECT_EQ(Shown(panel.buttonReceive), state == State::Claimable);
  }
};

TEST_F(MissionScreenTest, OpensOnTheFirstClaimableOfMissionsZeroToFourAndDrawsItsState) {
  // `shownCount` is the count as drawn, capped at the target, while `counts` holds the raw
  // progress. `dot` is expected of the screen's red point and the hub's alike.
  struct Case {
    const char* what;
    std::vector<int> counts;
    std::vector<bool> claimed;
    int opensOn;
    int shownCount;
    State state;
    bool dot;
  };
  const std::vector<bool> none(6, false);
  const Case cases[] = {
      {"a fresh day", {0, 0, 0, 0, 0, 0}, none, 0, 0, State::Counting, false},
      {"7 of 5 shows 5", {7, 0, 0, 0, 0, 0}, none, 0, 5, State::Claimable, true},
      {"mission 2 first complete", {4, 1, 3, 0, 0, 0}, none, 2, 3, State::Claimable, true},
      {"mission 5 alone is not searched", {0, 0, 0, 0, 0, 5}, none, 0, 0, State::Counting, true},
      {"all claimed, 5 complete", {5, 2, 3, 1, 1, 5}, {true, true, true, true, true, false}, 0, 5, State::Claimed,
       true},
  };
  // Every pass loads the hub afresh, so no claim or panel carries over; the panel of the last pass
  // stays open for the checks after the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainManager& main = LoadWith(Mission_Save(c.counts, c.claimed));
    PanelMission& panel = Open();
    EXPECT_EQ(panel.count, c.opensOn);
    EXPECT_EQ(panel.descriptionText->GetText(),
              Description(c.opensOn, c.shownCount, panel.maxTimesReward[static_cast<std::size_t>(c.opensOn)]));
    ExpectState(panel, c.state);
    EXPECT_EQ(Shown(panel.redPoint), c.dot);
    EXPECT_EQ(Shown(main.redPointMission), c.dot);
  }
  // The rewards and arrows, from the last case: mission 0 pays gold and cookie 5.
  PanelMission& panel = *Live<PanelMission>();
  // The item table is indexed by id minus one: gold, id 2, is entry 1 and cookie 5 is entry 4.
  EXPECT_EQ(panel.iconImage[0]->SpritePath(), Store().produceDataGet.lstProduce[1].pathAsset);
  EXPECT_EQ(panel.iconImage[1]->SpritePath(), Store().produceDataGet.lstProduce[4].pathAsset);
  EXPECT_EQ(panel.numberText[0]->GetText(), "1000");
  EXPECT_EQ(panel.numberText[1]->GetText(), "10");
  ASSERT_TRUE(Press("ButtonUp"));
  EXPECT_EQ(panel.count, 5) << "up from 0 wraps to 5";
  // In the last case mission 5 has 5 of 5 and is unclaimed, while mission 0 was already claimed,
  // so one arrow press must change the whole drawing.
  ExpectState(panel, State::Claimable);
  EXPECT_EQ(panel.numberText[1]->GetText(), "20");
  ASSERT_TRUE(Press("ButtonDown"));
  EXPECT_EQ(panel.count, 0) << "down from 5 wraps to 0";
}

// Missions 0 to 4 start exactly at their targets and mission 5 at 0, so its progress can come from
// nothing but the claims made here.
TEST_F(MissionScreenTest, TheFifthClaimMakesMissionFiveClaimableAndItsClaimCountsSix) {
  MainManager& main = LoadWith(Mission_Save({5, 2, 3, 1, 1, 0}, std::vector<bool>(6, false)));
  const int gold = Store().GetGold();
  const int diamonds = Store().GetDiamond();
  const int cookie5 = Cookies(5);
  PanelMission& panel = Open();
  for (int mission = 0; mission < 5; ++mission) {
    SCOPED_TRACE(mission);
    // Setting the index and redrawing goes straight to the mission, without depending on the
    // arrows or on which mission the screen opened on.
    panel.count = mission;
    panel.ShowUI();
    if (mission == 1) Store().RemoveItemBag(Store().itemBags.lstItem1.front().id, 0);  // room for gem 8
    ASSERT_TRUE(Claim());
    // The first reward is gold, id 2, for each of these missions; the second differs and is taken
    // from the panel's own table.
    EXPECT_EQ(lastPopup.first, (std::vector<int>{2, panel.idItemReward[static_cast<std::size_t>(mission)][1]}));
    ExpectState(panel, State::Claimed);
    // Each claim must be saved at once: after mission 2 is claimed the record holds 3.
    EXPECT_EQ(Saved<Mission_Save>(SaveKeys::kMission).mission[5], mission + 1);
  }
  // Both dots have to be read before the arrow press below, which redraws the screen and brings
  // its own dot up to date.
  EXPECT_TRUE(Shown(main.redPointMission)) << "the hub's dot: at once";
  EXPECT_FALSE(Shown(panel.redPoint)) << "the screen's: at its next redraw";
  ASSERT_TRUE(Press("ButtonDown"));
  EXPECT_EQ(panel.count, 5);
  EXPECT_TRUE(Shown(panel.redPoint));
  ExpectState(panel, State::Claimable);
  ASSERT_TRUE(Claim());
  EXPECT_EQ(lastPopup, (std::pair<std::vector<int>, std::vector<int>>{{2, 3}, {1000, 20}}));
  const auto saved = Saved<Mission_Save>(SaveKeys::kMission);
  // The stored count runs past the target of 5, while the description checked below still shows 5
  // / 5.
  EXPECT_EQ(saved.mission[5], 6) << "its own claim counts too";
  EXPECT_EQ(saved.isReceived, std::vector<bool>(6, true));
  EXPECT_EQ(panel.descriptionText->GetText(), Description(5, 5, 5));
  ExpectState(panel, State::Claimed);
  EXPECT_FALSE(Shown(main.redPointMission));
  // Six claims of 1000 gold each; the 20 diamonds come from mission 5 alone.
  EXPECT_EQ(Store().GetGold(), gold + 6000);
  EXPECT_EQ(Store().GetDiamond(), diamonds + 20);
  EXPECT_EQ(Cookies(5), cookie5 + 20) << "missions 0 and 3";
}

TEST_F(MissionScreenTest, ADoubleClaimPaysOnceAndAFullGemListRefusesMissionOne) {
  LoadWith(Mission_Save({5, 2, 0, 0, 0, 0}, std::vector<bool>(6, false)));
  const int gold = Store().GetGold();
  PanelMission& panel = Open();
  // Two calls with no frame between them, as in a double tap: the second has to be refused by what
  // the first has already changed.
  panel.ButtonReceive();
  panel.ButtonReceive();
  EXPECT_EQ(LiveNamed("PanelDialogReward"), 1) << "one popup";
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  EXPECT_EQ(Store().GetGold(), gold + 1000);
  EXPECT_EQ(Saved<Mission_Save>(SaveKeys::kMission).mission[5], 1);

  // Mission 1 pays gem 8, whose health list the full save holds full.
  ASSERT_EQ(Store().itemBags.lstItem1.size(), 9u);
  ASSERT_TRUE(Press("ButtonDown"));
  // Pressed directly, since Claim would report a refusal as a plain false and hide the toast and
  // the record checked next.
  ASSERT_TRUE(Press("ButtonReceive"));
  EXPECT_EQ(ToastText(), Translated(PanelMission::kBagFullKey));
  EXPECT_EQ(Store().GetGold(), gold + 1000) << "nothing paid";
  // A refusal must leave no half-done claim: gold, the received flag and mission 5's count all
  // stay as they were, so the player can try again.
  const auto refused = Saved<Mission_Save>(SaveKeys::kMission);
  EXPECT_FALSE(refused.isReceived[1]);
  EXPECT_EQ(refused.mission[5], 1);
  ExpectState(panel, State::Claimable);
  EXPECT_EQ(Live<PanelDialogReward>(), nullptr) << "no popup for a refused claim";

  // One free slot is enough for the same claim to succeed on the screen that is still open.
  Store().RemoveItemBag(Store().itemBags.lstItem1.front().id, 0);
  ASSERT_TRUE(Claim());
  EXPECT_EQ(lastPopup, (std::pair<std::vector<int>, std::vector<int>>{{2, 8}, {1000, 1}}));
  EXPECT_EQ(Store().GetGold(), gold + 2000);
  // A new gem is added at the end of its list, so the last entry is the one just paid.
  EXPECT_EQ(Saved<ItemBags_Save>(SaveKeys::kItemBags).lstItem1.back().id, 8);
  EXPECT_TRUE(Saved<Mission_Save>(SaveKeys::kMission).isReceived[1]);
}

TEST_F(MissionScreenTest, EachGoButtonClosesTheScreenAndOpensItsActivity) {
  struct Case {
    int mission;
    int levelGamePlay;
    const char* opens;  // the object shown after, or null for none
  };
  // Mission 2 appears twice because its activity depends on the level: at 9 it is refused with a
  // toast, at 24 it opens.
  const Case cases[] = {{0, 24, "panelMap"},      {1, 24, "TestChallenge"}, {2, 9, nullptr},
                        {2, 24, "TestPvPLobby"}, {3, 24, "PanelHero"},      {4, 24, "TestKitchen"},
                        {5, 24, "PanelMission"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mission);
    MainManager& main = LoadWith(Mission_Save(), {.levelGamePlay = c.levelGamePlay});
    // The names are replaced after the load, which provides the hub, and before the go button
    // reads them; the opened screen can then be found by a name the test chose.
    main.strKitchen = RegisterScreen("TestKitchen");
    main.strChallenge = RegisterScreen("TestChallenge");
    main.strPanelPvP = RegisterScreen("TestPvPLobby");
    SyncController::userOnline->userID = "user-1";
    PanelMission& panel = Open();
    panel.count = c.mission;
    panel.ShowUI();
    ASSERT_TRUE(Press("ButtonGo"));
    RunFrames(1);
    // Mission 5 has no other activity to go to, so its button leaves the mission screen open.
    EXPECT_EQ(LiveNamed("PanelMission"), c.mission == 5 ? 1 : 0);
    // The refused case still closes the mission screen. It ends here because there is no object
    // name to look up.
    if (!c.opens) {
      EXPECT_EQ(ToastText(), Translated(MainManager::kRequirePvPKey));
      EXPECT_FALSE(main.TempPanelBot) << "the main slot stays empty";
      continue;
    }
    EXPECT_TRUE(ShownObject(c.opens)) << c.opens;
    if (c.mission == 3) {
      PanelHero& hero = *main.TempPanelBot->GetComponent<PanelHero>();
      EXPECT_FALSE(hero.TempResourceObject) << "the stats tab waits 0.1 s";
      // 0.12 s is just past the 0.1 s delay, and the single frame run before it is too short to
      // reach it.
      RunSeconds(0.12f);
      ASSERT_TRUE(hero.TempResourceObject);
      EXPECT_EQ(hero.TempResourceObject->Tag(), PanelHero::kStatsTag);
      EXPECT_EQ(hero.idHeroNow, Store().selectedHero.selected[0]);
    }
  }
}

}  // namespace

// The seven-day sign-in: ticks and today's highlight for each record, the taps accepted, day 7's
// hero, the end of the four weeks and damaged records.
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "data/HeroInfo_Save.h"
#include "data/ItemBags_Save.h"
#include "data/SignReward_Save.h"
#include "economy/PanelDialogReward.h"
#include "economy/PanelRewardDial100.h"
#include "economy/PanelSignReward.h"

namespace {

// Puts a chosen sign-in record into the full save, loads the hub and checks what the seven-day
// screen draws, pays and stores. A record holds the day, whether it is taken, and the week counted
// from 0, so {2, false, 1} is day 2 of week 2, still open. LoadWith has to run before Open, since
// the hub loads from the saved keys. TapDay tells a payment from a refusal by the number of
// popups, and the saved records confirm it.
class SignInScreenTest : public ScreensTest {
 protected:
  // The record is written after the full save so that it is the one in place when the hub loads.
  void LoadWith(const SignReward_Save& record) {
    full_save::Write();
    SavedRecords::Write(SaveKeys::kSignReward, record);
    LoadNow(hub_content::kMain);
    RunFrames(1);
  }
  PanelSignReward* Open() {
    EXPECT_TRUE(Press("ButtonSignReward"));
    RunFrames(1);
    return Live<PanelSignReward>();
  }
  // Turns array positions into day numbers: objects shown at 0 and 2 give {1, 3}.
  static std::vector<int> Days(const std::array<engine::Ref<engine::GameObject>, 7>& objects) {
    std::vector<int> days;
    for (std::size_t d = 0; d < objects.size(); ++d) {
      if (Shown(objects[d])) days.push_back(static_cast<int>(d) + 1);
    }
    return days;
  }
  // Taps day `day`; true when it paid (a popup opened). Closes the popup again.
  bool TapDay(int day) {
    // Both popup kinds are counted because day 7's hero comes in a different one from the other
    // rewards. Comparing with the count before the tap keeps a popup that is already open from
    // passing as a payment.
    const int popups = LiveNamed("PanelDialogReward") + LiveNamed("PanelDialogRewardDial100");
    if (!Press(("ButtonDay" + std::to_string(day)).c_str())) return false;
    const bool paid = LiveNamed("PanelDialogReward") + LiveNamed("PanelDialogRewardDial100") > popups;
    return paid;
  }
  void ClosePopup() {
    ASSERT_TRUE(Press("ButtonClose"));
    RunFrames(1);
  }
  // Read from the saved record, so a gem counts only once it is stored.
  static int DamageGems() { return static_cast<int>(Saved<ItemBags_Save>(SaveKeys::kItemBags).lstItem2.size()); }
};

TEST_F(SignInScreenTest, EachRecordDrawsItsTicksAndTodayAndAcceptsTodayOnly) {
  struct Case {
    const char* what;
    SignReward_Save record;
    std::vector<int> ticks;
    std::vector<int> highlight;
    int hero;  // day 7's
    std::vector<int> refused;
    int accepted;  // 0 none
  };
  // Ticks cover the days before today, and today too once it is taken: day 2 open ticks {1}, day 5
  // taken ticks 1 to 5. Out-of-range records are drawn at the nearest valid value: day 12
  // highlights 7, and week -3 offers hero 4 as week 0 does. Day 0 highlights day 1 but takes any
  // day, here 4.
  const Case cases[] = {
      {"week 2 day 2", {2, false, 1}, {1}, {2}, 5, {1, 3, 7}, 2},
      {"taken today", {5, true, 0}, {1, 2, 3, 4, 5}, {5}, 4, {5, 6}, 0},
      {"before the first reset", {0, false, 0}, {}, {1}, 4, {}, 4},
      {"week below 0", {1, false, -3}, {}, {1}, 4, {2}, 1},
      {"day past 7", {12, false, 2}, {1, 2, 3, 4, 5, 6}, {7}, 7, {6}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadWith(c.record);
    PanelSignReward* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Days(panel->tickedObject), c.ticks);
    EXPECT_EQ(Days(panel->bgMask), c.highlight);
    EXPECT_EQ(panel->nameText[6]->GetText(), Translated("Hero/hero_name_" + std::to_string(c.hero)));
    // Hero ids start at 1 and the list at 0, so hero 5 is at index 4.
    EXPECT_EQ(panel->iconImage[6]->SpritePath(), Store().heroDataGet.lstHeroGet[static_cast<std::size_t>(c.hero - 1)].avatar);
    EXPECT_EQ(panel->nameText[0]->GetText(), Translated("Item/item_name_2") + ":   x500");
    // Refused days are tapped first, while the record is still as loaded; after the accepted tap
    // today is taken and a refusal would no longer show that the day itself was wrong.
    for (int day : c.refused) EXPECT_FALSE(TapDay(day)) << "day " << day;
    EXPECT_EQ(Saved<SignReward_Save>(SaveKeys::kSignReward).isTicked, c.record.isTicked);
    if (c.accepted) {
      EXPECT_TRUE(TapDay(c.accepted));
      EXPECT_TRUE(Shown(panel->tickedObject[static_cast<std::size_t>(c.accepted - 1)]));
      EXPECT_TRUE(Saved<SignReward_Save>(SaveKeys::kSignReward).isTicked);
    }
  }
}

TEST_F(SignInScreenTest, DayThreeWaitsForRoomForItsGemAndPaysOnce) {
  LoadWith({3, false, 1});
  PanelSignReward* panel = Open();
  ASSERT_NE(panel, nullptr);
  // Nine gems fill this part of the bag in the full save, which is what makes the first tap on day
  // 3 fail.
  ASSERT_EQ(DamageGems(), 9);
  EXPECT_FALSE(TapDay(3));
  EXPECT_EQ(ToastText(), Translated(PanelSignReward::kBagFullKey));
  EXPECT_FALSE(Saved<SignReward_Save>(SaveKeys::kSignReward).isTicked) << "today stays open";
  EXPECT_FALSE(Shown(panel->tickedObject[2]));

  // Frees one place. The count goes from 9 to 8 and the reward brings it back to 9, so the size
  // alone would not show the payment; the id 13 at the end of the list does.
  Store().RemoveItemBag(Store().itemBags.lstItem2.front().id, 0);
  ASSERT_TRUE(TapDay(3));
  PanelDialogReward* popup = Live<PanelDialogReward>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->idItem, std::vector<int>{13});
  EXPECT_EQ(popup->numberItem, std::vector<int>{1});
  EXPECT_EQ(DamageGems(), 9);
  EXPECT_EQ(Saved<ItemBags_Save>(SaveKeys::kItemBags).lstItem2.back().id, 13);
  ClosePopup();
  EXPECT_FALSE(TapDay(3)) << "a second tap";
  EXPECT_FALSE(TapDay(4));
  EXPECT_EQ(DamageGems(), 9);
}

TEST_F(SignInScreenTest, ADoubleTapWithinAFramePaysOnce) {
  LoadWith({1, false, 0});
  PanelSignReward* panel = Open();
  ASSERT_NE(panel, nullptr);
  const int gold = Store().GetGold();
  // The handler is called directly, twice with no frame between, so the second call must be
  // stopped by state the first one set at once.
  panel->ButtonDay1();
  panel->ButtonDay1();
  EXPECT_EQ(Store().GetGold(), gold + 500);
  EXPECT_EQ(LiveNamed("PanelDialogReward"), 1);
}

TEST_F(SignInScreenTest, DaySevenGivesTheWeeksHeroThroughItsPopup) {
  struct Case {
    const char* what;
    SignReward_Save record;
    int hero;  // unlocked in the full save: it comes as 5 fragments
  };
  for (const Case& c : {Case{"week 4, hero 8", {7, false, 3}, 8}, Case{"first opening, day 0", {0, false, 0}, 4}}) {
    // Each pass writes the full save again, so the day taken in the first pass does not carry over
    // to the second.
    SCOPED_TRACE(c.what);
    LoadWith(c.record);
    // A copy, taken before the tap, because the payment changes the hero's entry in the store.
    const HeroInfo before = Store().heroInfoSave.heroInfo[static_cast<std::size_t>(c.hero - 1)];
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(TapDay(7));
    PanelRewardDial100* popup = Live<PanelRewardDial100>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->idHero, c.hero);
    EXPECT_EQ(LiveNamed("PanelSignReward"), 1) << "the screen stays under the popup";
    const auto roster = Saved<HeroInfo_Save>(SaveKeys::kHeroInfo);
    EXPECT_EQ(roster.heroInfo[static_cast<std::size_t>(c.hero - 1)].numberFragment, before.numberFragment + 5);
    EXPECT_TRUE(Saved<SignReward_Save>(SaveKeys::kSignReward).isTicked);
    EXPECT_FALSE(TapDay(7));
  }
}

TEST_F(SignInScreenTest, AfterFourWeeksTheScreenSaysSoAndCloses) {
  // Weeks run from 0 to 3, so 4 is the first value past the end.
  LoadWith({2, false, 4});
  ASSERT_TRUE(Press("ButtonSignReward"));
  RunFrames(2);
  EXPECT_EQ(Live<PanelSignReward>(), nullptr);
  EXPECT_EQ(ToastText(), Translated(PanelSignReward::kEndKey));
}

}  // namespace

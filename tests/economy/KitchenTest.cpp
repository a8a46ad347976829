// The kitchen: its timeline from the saved start and the clock (with the hub's red dot reading the
// same), collecting exactly once, the instant finish, the cooking mission, a reload of the hub and
// the stage-3 lesson.
#include <optional>
#include <set>

#include "EconomyFixture.h"
#include "battle/modes/TutManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"

namespace {

enum class Display { Idle, Cooking, Done };

// Stoves count from 1 and the kitchen's lists from 0. The three flags are added as numbers, so a
// sum of 1 means exactly one button is shown, and that button names the state.
Display DisplayOf(PanelKitchen& kitchen, int stove) {
  const auto i = static_cast<std::size_t>(stove - 1);
  const bool cook = kitchen.buttonCookObject[i]->ActiveSelf();
  const bool finish = kitchen.buttonReceiveByDiamondObject[i]->ActiveSelf();
  const bool receive = kitchen.buttonReceiveObject[i]->ActiveSelf();
  EXPECT_EQ(cook + finish + receive, 1) << "stove " << stove << " shows exactly one button";
  return receive ? Display::Done : finish ? Display::Cooking : Display::Idle;
}

std::string Label(PanelKitchen& kitchen, int stove) {
  return kitchen.kitchenTimeText[static_cast<std::size_t>(stove - 1)]->GetText();
}

}  // namespace

class KitchenTest : public EconomyTest {};

TEST_F(KitchenTest, TheStovesFollowTheSavedStartAndTheClockAsTheHubsDotDoes) {
  struct Row {
    const char* name;
    int stove;                           // written by the full save; 0 idle
    // A negative value puts the start in the future, as when the player sets the clock back during
    // a cook.
    double minutesAgo;                   // its start
    std::optional<Kitchen_Save> record;  // replaces the saved record when set
    Display display;                     // of `shownStove` once the kitchen is open
    int shownStove;
    std::string label;
    bool dot;
    const char* log;  // a line the kitchen and the hub write, or empty
  };
  // The label is the cooking time less the time since the start. Stove 2 takes 60 minutes, so 59.5
  // gone leaves 00:30. Stove 3 takes 90, so a start 5 minutes ahead leaves 95:00. Minutes are not
  // carried into hours, which is why a year ahead on stove 1 reads 525630:00. Zero time left
  // already counts as done.
  const Row rows[] = {
      {"opened 30 s before the end", 2, 59.5, {}, Display::Cooking, 2, "00:30", false, ""},
      {"long done", 1, 600., {}, Display::Done, 1, "00:00", true, ""},
      {"exactly at its time", 3, 90., {}, Display::Done, 3, "00:00", true, ""},
      {"clock set back 5 minutes", 3, -5., {}, Display::Cooking, 3, "95:00", false, ""},
      {"clock set back a year", 1, -525600., {}, Display::Cooking, 1, "525630:00", false, ""},
      {"idle", 0, 0., {}, Display::Idle, 2, "60:00", false, ""},
      {"stove 7", 0, 0., Kitchen_Save({1, 2, 3}, 7), Display::Idle, 1, "30:00", false, "is none of 1 to 3"},
      {"a cook without a start", 0, 0., Kitchen_Save({0, 0, 0}, 2), Display::Idle, 2, "60:00", false,
       "cooks with no start time"},
      {"a negative stove", 0, 0., Kitchen_Save({5, 5, 5}, -1), Display::Idle, 3, "90:00", false, "is none of 1 to 3"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row starts from a fresh world, so neither the clock nor the log of the row before
    // reaches it.
    TearDown();
    SetUp();
    full_save::Write({.cookingStove = row.stove, .cookingMinutesAgo = row.minutesAgo});
    if (row.record) SavedRecords::Write(SaveKeys::kKitchen, *row.record);
    LoadNow(hub_content::kMain);
    // Opened before the first frame moves the fixed clock, so the times are exact.
    PanelKitchen& kitchen = OpenKitchen();
    // Only rows with an unusable record name a log line. For them, opening the kitchen must also
    // repair the save, or the same bad record would be met again at the next load.
    if (*row.log) {
      EXPECT_TRUE(engine::Log::Contains(row.log)) << "the kitchen";
      EXPECT_EQ(KitchenRecord().idCooking, 0) << "read as idle and written back idle";
    }
    EXPECT_EQ(DisplayOf(kitchen, row.shownStove), row.display);
    EXPECT_EQ(Label(kitchen, row.shownStove), row.label);
    for (int stove = 1; stove <= 3; ++stove) {
      // Only a row that cooks needs this check: one busy stove must leave the other two showing
      // their cook buttons.
      if (stove != row.shownStove && row.display != Display::Idle) {
        EXPECT_EQ(DisplayOf(kitchen, stove), Display::Idle) << "stove " << stove;
      }
    }
    // The hub's dot, from the record as it was saved.
    full_save::Write({.cookingStove = row.stove, .cookingMinutesAgo = row.minutesAgo});
    // Opening the kitchen has already turned a bad record into an idle one, so it is written again
    // for the hub to meet it unrepaired.
    if (row.record) SavedRecords::Write(SaveKeys::kKitchen, *row.record);
    // The kitchen logged the same line earlier, and without this the check below would pass on
    // that older entry.
    engine::Log::Clear();
    LoadNow(hub_content::kMain);
    RunFrames(1);
    EXPECT_EQ(Shown(Main().redPointKitchen), row.dot);
    if (*row.log) {
      EXPECT_TRUE(engine::Log::Contains(row.log)) << "the hub dot";
    }
  }
}

TEST_F(KitchenTest, AnOpenedStoveCountsDownEachSecondAndOffersItsReceiveAtTheEnd) {
  full_save::Write({.cookingStove = 2, .cookingMinutesAgo = 0.});
  // The start was saved from the clock as it stood a line earlier. Moving the clock only now makes
  // 59 minutes and 30 seconds of the 60 pass while the kitchen is closed.
  engine::Clock::SetFixed(StartTime().AddSeconds(59 * 60 + 30));  // started at 10:00:00, opened at 10:59:30
  LoadNow(hub_content::kMain);
  RunFrames(1);
  PanelKitchen& kitchen = OpenKitchen();
  EXPECT_EQ(Label(kitchen, 2), "00:30") << "the first tick of an opened kitchen runs at once";
  EXPECT_TRUE(kitchen.effectCook[1]->ActiveSelf());
  EXPECT_FALSE(kitchen.effectCook[0]->ActiveSelf());
  RunSeconds(1.f);
  EXPECT_EQ(Label(kitchen, 2), "00:29");
  RunSeconds(28.f);
  // After 29 of the 30 seconds the stove must still be cooking. The receive button may come only
  // with 00:00, one tick later.
  EXPECT_EQ(Label(kitchen, 2), "00:01");
  EXPECT_EQ(DisplayOf(kitchen, 2), Display::Cooking);
  RunSeconds(1.f);  // 11:00:00
  EXPECT_EQ(Label(kitchen, 2), "00:00");
  EXPECT_EQ(DisplayOf(kitchen, 2), Display::Done);
  RunSeconds(3.f);
  EXPECT_EQ(DisplayOf(kitchen, 2), Display::Done) << "a done stove stays done until collected";
}

TEST_F(KitchenTest, ACookKeepsItsFullTimeUntilTheFirstTickAfterOnePointOneSeconds) {
  StartHub({.cookingStove = 0});
  PanelKitchen& kitchen = OpenKitchen();
  for (int stove = 1; stove <= 3; ++stove) EXPECT_EQ(DisplayOf(kitchen, stove), Display::Idle);
  EXPECT_EQ(Label(kitchen, 1), "30:00");
  EXPECT_EQ(Label(kitchen, 2), "60:00");
  EXPECT_EQ(Label(kitchen, 3), "90:00");
  const int mission = Mission(4);
  ASSERT_TRUE(Press("ButtonCook3"));
  EXPECT_EQ(DisplayOf(kitchen, 3), Display::Cooking);
  EXPECT_EQ(KitchenRecord().idCooking, 3);
  // The save holds the moment of the press and not a remaining time, so the countdown can be
  // worked out again after a reload.
  EXPECT_EQ(KitchenRecord().timeKitchen[2], engine::Clock::Now().ToBinary());
  EXPECT_EQ(Mission(4), mission + 1);
  EXPECT_EQ(Label(kitchen, 3), "90:00");
  EXPECT_FALSE(kitchen.effectCook[2]->ActiveSelf()) << "the effect comes with the first tick";
  // The first tick after a cook comes at 1.1 seconds, so 1.05 is still before it and the 0.1 that
  // follows passes it. At that tick 89 minutes and 58.9 seconds remain, shown as 89:59. Later
  // ticks come one second apart.
  RunSeconds(1.05f);
  EXPECT_EQ(Label(kitchen, 3), "90:00");
  RunSeconds(0.1f);
  EXPECT_EQ(Label(kitchen, 3), "89:59");
  EXPECT_TRUE(kitchen.effectCook[2]->ActiveSelf());
  RunSeconds(1.f);
  EXPECT_EQ(Label(kitchen, 3), "89:58");
}

TEST_F(KitchenTest, ACookingOrFinishedStoveBlocksTheOthers) {
  // Stove 2 needs 60 minutes, so 10 leaves it cooking and 75 leaves it done for a quarter of an
  // hour.
  for (double minutesAgo : {10., 75.}) {  // stove 2 cooking, then done and not collected
    SCOPED_TRACE(minutesAgo);
    TearDown();
    SetUp();
    StartHub({.cookingStove = 2, .cookingMinutesAgo = minutesAgo});
    PanelKitchen& kitchen = OpenKitchen();
    const Kitchen_Save before = KitchenRecord();
    const int mission = Mission(4);
    // The handlers are called directly because stove 2 shows no cook button in either state. One
    // call tries another stove and one the busy stove itself.
    kitchen.ButtonCook1();
    kitchen.ButtonCook2();
    EXPECT_EQ(ToastText(), engine::Localization::Get(PanelKitchen::kCookingKey));
    // A changed start time would mean the refused cook had restarted the stove, and the waiting
    // dish would be lost.
    EXPECT_EQ(KitchenRecord().timeKitchen, before.timeKitchen);
    EXPECT_EQ(KitchenRecord().idCooking, 2);
    EXPECT_EQ(Mission(4), mission);
    EXPECT_EQ(DisplayOf(kitchen, 1), Display::Idle);
  }
}

TEST_F(KitchenTest, ACollectPaysOnceOnlyWhenItsStovesTimeIsUp) {
  StartHub({.cookingStove = 2, .cookingMinutesAgo = 75.});
  PanelKitchen& kitchen = OpenKitchen();
  const std::vector<int> before = Cookies();
  engine::Log::Clear();
  // The dish is on stove 2, so the receive of another stove must neither pay nor empty the record,
  // even though the time is up.
  kitchen.ButtonReceive1();  // another stove's receive
  kitchen.ButtonReceive3();
  EXPECT_EQ(Cookies(), before);
  EXPECT_TRUE(Live<PanelDialogReward>().empty());

  kitchen.ButtonReceive2();
  // The first call pays and empties the record at once, so this one finds the stove no longer
  // done, logs that and pays nothing.
  kitchen.ButtonReceive2();  // the second tap of the same frame
  // Stoves 1 to 3 pay cookies 5 to 7, so stove 2 raises cookie 6, held at index 1. The amount is
  // drawn at random, so the popup is compared with this difference and not with a fixed number.
  const int n = Cookie(6) - before[1];
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 9);
  EXPECT_EQ(Cookie(5), before[0]);
  EXPECT_EQ(Cookie(7), before[2]);
  EXPECT_TRUE(engine::Log::Contains("collect on stove 2, which is not done"));
  ASSERT_EQ(Live<PanelDialogReward>().size(), 1u);
  PanelDialogReward& popup = *Live<PanelDialogReward>()[0];
  EXPECT_EQ(popup.idItem, (std::vector<int>{6}));
  EXPECT_EQ(CellTexts(popup), (std::vector<std::string>{"x " + std::to_string(n)}));
  EXPECT_EQ(KitchenRecord().idCooking, 0);
  EXPECT_EQ(KitchenRecord().timeKitchen, (std::vector<std::int64_t>{0, 0, 0}));
  for (int stove = 1; stove <= 3; ++stove) EXPECT_EQ(DisplayOf(kitchen, stove), Display::Idle);
  EXPECT_EQ(Label(kitchen, 2), "60:00");
  // Collecting also stops the repeating countdown. Left running, it would go on ticking for a
  // stove that is idle.
  EXPECT_FALSE(kitchen.IsInvoking("CoolDownTime"));
  EXPECT_EQ(kitchen.idStove, 0);
}

TEST_F(KitchenTest, AReceiveWhileStillCookingPaysNothing) {
  // 29.9 of 30 minutes have passed, which leaves 6 seconds. The 5 run below bring that down to
  // one.
  StartHub({.cookingStove = 1, .cookingMinutesAgo = 29.9});
  PanelKitchen& kitchen = OpenKitchen();
  const std::vector<int> before = Cookies();
  RunSeconds(5.f);  // one second left
  kitchen.ButtonReceive1();
  EXPECT_EQ(Cookie(5), before[0]);
  EXPECT_TRUE(Live<PanelDialogReward>().empty());
  EXPECT_EQ(KitchenRecord().idCooking, 1);
  EXPECT_EQ(DisplayOf(kitchen, 1), Display::Cooking);
  // Time up by the clock before the next tick has shown it: the tap is judged from the clock.
  engine::Clock::Advance(1.5);
  kitchen.ButtonReceive1();
  EXPECT_GT(Cookie(5), before[0]);
  EXPECT_EQ(KitchenRecord().idCooking, 0);
}

TEST_F(KitchenTest, TheInstantFinishTakesItsPriceOrToasts) {
  struct Row {
    int diamonds;
    bool paid;
  };
  // Stove 3 costs 40 diamonds to finish. Exactly 40 must be enough and leave 0, while 39 must
  // change nothing.
  for (const Row& row : {Row{40, true}, Row{39, false}}) {
    SCOPED_TRACE(row.diamonds);
    TearDown();
    SetUp();
    StartHub({.diamond = row.diamonds, .cookingStove = 3, .cookingMinutesAgo = 1.});
    PanelKitchen& kitchen = OpenKitchen();
    const int cookies = Cookie(7);
    ASSERT_TRUE(Press("ButtonReceiveByDiamond3"));
    // After a paid finish the stove is empty, so the second tap may neither charge nor open
    // another popup.
    kitchen.ButtonReceiveByDiamond3();  // again in the same frame
    if (row.paid) {
      EXPECT_EQ(Diamonds(), 0);
      EXPECT_GE(Cookie(7) - cookies, 1);
      EXPECT_LE(Cookie(7) - cookies, 9);
      EXPECT_EQ(KitchenRecord().idCooking, 0);
      EXPECT_EQ(Live<PanelDialogReward>().size(), 1u);
      EXPECT_EQ(DisplayOf(kitchen, 3), Display::Idle);
    } else {
      EXPECT_EQ(ToastText(), engine::Localization::Get(PanelKitchen::kNoDiamondKey));
      EXPECT_EQ(Diamonds(), 39);
      EXPECT_EQ(Cookie(7), cookies);
      EXPECT_EQ(KitchenRecord().idCooking, 3);
      EXPECT_TRUE(Live<PanelDialogReward>().empty());
      EXPECT_EQ(DisplayOf(kitchen, 3), Display::Cooking);
      RunSeconds(1.f);
      // The cook began a minute before the hub loaded, so about 89:00 was left, and a second later
      // a refused finish must not have touched the countdown.
      EXPECT_EQ(Label(kitchen, 3), "88:59") << "cooking goes on";
    }
  }
}

TEST_F(KitchenTest, CollectsPayOneToNineOverSeedsAndEachCookCountsTheMissionOnce) {
  StartHub({.diamond = 100000, .cookingStove = 0});
  PanelKitchen& kitchen = OpenKitchen();
  std::set<int> seen;
  const int mission = Mission(4);
  constexpr int kCooks = 120;
  for (int k = 0; k < kCooks; ++k) {
    // A seed per round makes the draws repeatable while still covering the range.
    engine::Random::InitState(static_cast<std::uint64_t>(k));
    const int before = Cookie(5);
    kitchen.ButtonCook1();
    // Even rounds finish with diamonds and odd rounds wait out stove 1's 1800 seconds, so both
    // ways of collecting are drawn from. No frame runs in the loop, so each tap is judged by the
    // record and the clock alone.
    if (k % 2 == 0) {
      kitchen.ButtonReceiveByDiamond1();
    } else {
      engine::Clock::Advance(1800.);
      kitchen.ButtonReceive1();
    }
    const int n = Cookie(5) - before;
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 9);
    seen.insert(n);
  }
  // The bounds inside the loop allow 1 to 9. These two lines show that both ends are really
  // reached, which a range one too short would fail.
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 9);
  EXPECT_EQ(Mission(4), mission + kCooks);
  // Half of the 120 rounds pay stove 1's price of 15, so 60 times 15 takes 900 and leaves 99100.
  EXPECT_EQ(Diamonds(), 100000 - 15 * kCooks / 2);
}

TEST_F(KitchenTest, ACookSurvivesAReloadAndTheKitchenAndTheDotAgree) {
  StartHub({.cookingStove = 0});
  OpenKitchen();
  ASSERT_TRUE(Press("ButtonCook1"));
  ASSERT_TRUE(Press("ButtonBack"));
  EXPECT_FALSE(Shown(Main().redPointKitchen));
  // The steps add up to stove 1's 30 minutes: 29 leave it cooking and one more finishes it. The
  // hub is loaded anew after each step, so the screen and the dot can agree only through the saved
  // start.
  for (double minutes : {29., 1.}) {
    engine::Clock::Advance(minutes * 60.);
    LoadNow(hub_content::kMain);
    RunFrames(1);
    PanelKitchen& kitchen = OpenKitchen();
    const bool done = minutes == 1.;
    EXPECT_EQ(Shown(Main().redPointKitchen), done);
    EXPECT_EQ(DisplayOf(kitchen, 1), done ? Display::Done : Display::Cooking);
  }
  const int before = Cookie(5);
  ASSERT_TRUE(Press("ButtonReceive1"));
  ASSERT_EQ(Live<PanelDialogReward>().size(), 1u);
  EXPECT_EQ(CellTexts(*Live<PanelDialogReward>()[0]),
            (std::vector<std::string>{"x " + std::to_string(Cookie(5) - before)}));
  ASSERT_TRUE(Press("ButtonClose"));
  ASSERT_TRUE(Press("ButtonBack"));
  // The dot was lit before the collect, so finding it hidden after the return shows that the hub
  // reads the emptied record again.
  EXPECT_FALSE(Shown(Main().redPointKitchen));
}

TEST_F(KitchenTest, TheStageThreeLessonMovesTheArrowFromTheHubToStoveOneAndToTheBackButton) {
  // The save deliberately has stove 2 cooking. Unless the lesson emptied the kitchen, the press on
  // stove 1 would be refused and the player would be stuck at this step.
  StartHub({.tut = 3, .cookingStove = 2});
  TutManager& tut = *TutManager::Instance.Value();
  ASSERT_EQ(tut.TutIndex, 3);
  EXPECT_EQ(KitchenRecord().idCooking, 0) << "the lesson empties the kitchen";
  // The arrow is looked up at every call, because the lesson moves it between the presses. Its
  // parent is the object it points at.
  auto arrowOn = [&] {
    engine::GameObject* arrow = tut.tempArrowTut.Get();
    return arrow ? arrow->GetTransform()->Parent()->GetGameObject()->Name() : std::string("<none>");
  };
  EXPECT_EQ(arrowOn(), "ButtonKitchen");
  ASSERT_TRUE(Press("ButtonKitchen"));
  PanelKitchen& kitchen = *Main().TempPanelBot->GetComponent<PanelKitchen>();
  EXPECT_EQ(arrowOn(), "ButtonCook1");
  // The arrow and the raised object must move together: if only the arrow moved, the dimming layer
  // would cover the button it points at and the press would not get through.
  EXPECT_EQ(tut.tempAddOjectCanvas.Get(), kitchen.buttonCookTut.Get());
  ASSERT_TRUE(Press("ButtonCook1")) << "raised above the dimming layer";
  EXPECT_EQ(arrowOn(), "ButtonBack");
  EXPECT_EQ(tut.tempAddOjectCanvas.Get(), Main().buttonBackObject.Get());
  ASSERT_TRUE(Press("ButtonBack"));
  // The sign-in button is checked first because the next line reads its name through the
  // reference.
  ASSERT_TRUE(Main().buttonSignInRewardTut);
  EXPECT_EQ(arrowOn(), Main().buttonSignInRewardTut->Name()) << "the hub hands on to the sign-in";
}

// The stage results: the win's rewards on the saved records, the loss, the result buttons' ad and
// rating cadence, where the hub reopens, and the once-per-battle rule of the buttons.
#include <string>
#include <vector>

#include "battle/HudFixture.h"
#include "data/ItemCookies_Save.h"
#include "engine/core/Log.h"
#include "hub/LoadingControl.h"
#include "hub/MapManager.h"
#include "hub/SelectMapManager.h"

namespace {

// One win: the state saved before it, the rewards chosen on the map screen, and what the saved
// records and the panel must show afterwards.
struct WinCase {
  const char* name;
  int level;
  int levelGamePlay;  // saved before the win
  // The id of the hero whose fragment is won, counted from 1; 0 stands for no fragment.
  int fragmentReward;
  int gold;
  bool friendZoneGold;
  int cookies;
  // Expected.
  int levelGamePlayAfter;
  // In the first-clear rows this is ten times the level's place in its world of ten levels: level
  // 9 pays 90, level 10 pays 100, and level 11 starts over at 10.
  int diamonds;  // paid and shown; 0: the first-clear lines stay hidden
  int goldPaid;
  bool recordedPaid;  // the level's first-clear reward saved as paid
};

class BattleResultsTest : public HudTest {};

TEST_F(BattleResultsTest, TheWinPaysTheLevelsRewardsThroughTheStore) {
  const std::vector<WinCase> cases = {
      {"first clear of level 1", 1, 1, 2, 50, false, 3, 2, 10, 50, true},
      {"first clear of level 9", 9, 9, 2, 60, false, 0, 10, 90, 60, true},
      {"first clear of level 10, a world's last", 10, 10, 2, 70, false, 2, 11, 100, 70, true},
      {"first clear of level 11, the next world's first", 11, 11, 9, 80, false, 2, 12, 10, 80, true},
      {"first clear of level 60", 60, 60, 30, 500, false, 5, 61, 100, 500, true},
      {"a repeated clear pays gold and cookies only", 5, 12, 0, 40, false, 4, 12, 0, 40, false},
      {"25 gold without the collection reward", 7, 20, 0, 25, false, 1, 20, 0, 25, false},
      {"25 gold with the collection reward adds 7", 7, 20, 0, 25, true, 1, 20, 0, 32, false},
      {"a first clear outside the campaign pays no fragment", 0, 3, 2, 30, false, 1, 3, 0, 30, false},
  };
  for (const WinCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture is rebuilt by hand for each row, because gtest does so only once per test and
    // saved gold, flags and sounds would add up across rows.
    TearDown();
    SetUp();
    DataManager* store = CreateStore();
    engine::PlayerPrefs::SetInt(SaveKeys::kLevelGamePlay, c.levelGamePlay);
    if (c.friendZoneGold) store->SetFriendZone(3);
    MapManager::LevelNow = c.level;
    SelectMapManager::fragmentReward = c.fragmentReward;
    SelectMapManager::goldReward = c.gold;
    SelectMapManager::cookiesReward = c.cookies;
    const int goldBefore = Saved(SaveKeys::kGold);
    const int diamondsBefore = Saved(SaveKeys::kDiamond);
    // Fragment reward 0 names no hero, so there is no saved record to look up.
    const int fragmentsBefore = c.fragmentReward ? SavedHero(c.fragmentReward).numberFragment : 0;
    const int cookiesBefore = SavedRecords::Read<ItemCookies_Save>(SaveKeys::kItemCookies)->cookies[0];

    UIGameManager* hud = MakeHud();
    // Puts an entry in the hero list so that the check for an empty list after the win proves it
    // was cleared.
    hud->_ObjectGame->lstHero.emplace_back(engine::GameObject::Create("hero"));
    hud->ShowWin();

    EXPECT_TRUE(Active(hud->panelWin));
    EXPECT_TRUE(hud->_ObjectGame->isWin);
    EXPECT_TRUE(hud->_ObjectGame->lstHero.empty());
    EXPECT_EQ(Saved(SaveKeys::kLevelGamePlay), c.levelGamePlayAfter);
    EXPECT_EQ(Saved(SaveKeys::kGold) - goldBefore, c.goldPaid);
    // The label shows the level's own gold, not the sum paid: with the collection reward the panel
    // reads 25 while 32 is added.
    EXPECT_EQ(TextOf(hud->goldNumberText), std::to_string(c.gold));
    EXPECT_EQ(SavedRecords::Read<ItemCookies_Save>(SaveKeys::kItemCookies)->cookies[0] - cookiesBefore, c.cookies);
    EXPECT_EQ(TextOf(hud->cookiesNumberText), std::to_string(c.cookies));
    EXPECT_EQ(Saved(SaveKeys::kDiamond) - diamondsBefore, c.diamonds);
    EXPECT_EQ(Active(hud->fragmentGameObject), c.diamonds != 0);
    EXPECT_EQ(Active(hud->diamondGameObject), c.diamonds != 0);
    auto paid = SavedRecords::Read<FragmentRewardGamePlay_Save>(SaveKeys::kFragmentRewardGamePlay);
    // Adding up the flags of all levels shows that no other level was marked as paid; the check on
    // index level - 1 then shows that the right one was.
    int paidLevels = 0;
    for (int flag : paid->fragmentReward) paidLevels += flag;
    EXPECT_EQ(paidLevels, c.recordedPaid ? 1 : 0);
    if (c.recordedPaid) {
      EXPECT_EQ(paid->fragmentReward[static_cast<std::size_t>(c.level - 1)], 1);
      EXPECT_EQ(SavedHero(c.fragmentReward).numberFragment, fragmentsBefore + 1);
      EXPECT_EQ(TextOf(hud->fragmentNumberText), "1");
      EXPECT_EQ(TextOf(hud->diamondNumberText), std::to_string(c.diamonds));
      EXPECT_EQ(hud->fragmentImage->SpritePath(),
                store->heroDataGet.lstHeroGet[static_cast<std::size_t>(c.fragmentReward - 1)].fragment);
    } else if (c.fragmentReward != 0) {
      EXPECT_EQ(SavedHero(c.fragmentReward).numberFragment, fragmentsBefore);
    }
    EXPECT_TRUE(engine::AudioManager::IsPaused());
    // Exactly one win sound, so ShowWin must not start it twice.
    EXPECT_EQ(engine::AudioManager::CountSound("Button", "win"), 1u);
  }
}

TEST_F(BattleResultsTest, AFragmentOfNoHeroShowsNoIconAndIsRefusedWhileTheDiamondsArePaid) {
  CreateStore();
  MapManager::LevelNow = 4;
  // An id with no hero behind it. The bad fragment must not hold back the diamonds, which for
  // level 4 are 4 * 10 = 40.
  SelectMapManager::fragmentReward = 31;
  const int diamondsBefore = Saved(SaveKeys::kDiamond);
  UIGameManager* hud = MakeHud();
  // A sprite set beforehand, so an empty path afterwards means ShowWin cleared the icon and did
  // not merely leave it unset.
  hud->fragmentImage->SetSprite("before");
  hud->ShowWin();
  EXPECT_EQ(hud->fragmentImage->SpritePath(), "");
  EXPECT_EQ(Saved(SaveKeys::kDiamond) - diamondsBefore, 40);
  EXPECT_TRUE(engine::Log::Contains("31"));
}

TEST_F(BattleResultsTest, AWinAtTutorialStagesOneAndTwoSavesTheNextStage) {
  // Stages 1 and 2 move on to 2 and 3 and set the counter from 7 back to 0. Stage 3 is the
  // contrast: the panel stays hidden, nothing is saved and the counter keeps its 7.
  for (int stage : {1, 2, 3}) {
    SCOPED_TRACE(stage);
    TearDown();
    SetUp();
    CreateStore();
    MapManager::LevelNow = 1;
    TutManager* tutorial = InstallTutorial(stage, 7);
    UIGameManager* hud = MakeHud();
    hud->ShowWin();
    bool lesson = stage != 3;
    EXPECT_EQ(Active(hud->panelTut), lesson);
    EXPECT_EQ(Saved(SaveKeys::kTut), lesson ? stage + 1 : 0);
    EXPECT_EQ(tutorial->TutIndex, lesson ? stage + 1 : stage);
    EXPECT_EQ(tutorial->countTut, lesson ? 0 : 7);
  }
}

// CreateStore is left out on purpose. The panel, its labels and the way to the loading screen must
// still work, while the next-level record stays unwritten at 0.
TEST_F(BattleResultsTest, WithoutAStoreThePanelsStillWorkAndOneLineSaysWhatWasSkipped) {
  MapManager::LevelNow = 3;
  SelectMapManager::fragmentReward = 2;
  SelectMapManager::goldReward = 40;
  UIGameManager* hud = MakeHud();
  hud->ShowWin();
  EXPECT_TRUE(Active(hud->panelWin));
  EXPECT_EQ(TextOf(hud->goldNumberText), "40");
  EXPECT_EQ(engine::Log::CountContaining("no state store"), 1u);
  ASSERT_TRUE(ButtonIn(hud->panelWin, "ButtonNextLevel")->Click());
  EXPECT_EQ(LoadingControl::indexLoading.Value(), 2);
  EXPECT_EQ(Saved(SaveKeys::kNextLevel), 0);
}

// Presses 1 to 28 of result buttons, one battle each: which ones ask for the prompt or an ad.
TEST_F(BattleResultsTest, TheResultButtonsCadenceOfPromptsAndInterstitials) {
  struct Run {
    bool rated;
    int level;
  };
  // Covers both conditions that silence the requests: a player who has rated gets no prompt, and
  // level 1 gives neither prompt nor ad.
  for (Run run : {Run{false, 2}, Run{true, 2}, Run{false, 1}, Run{true, 1}}) {
    SCOPED_TRACE(std::string(run.rated ? "rated" : "not rated") + " at level " + std::to_string(run.level));
    TearDown();
    SetUp();
    CreateStore();
    InstallWrappers();
    App::IsRateUs = run.rated;
    MapManager::LevelNow = run.level;
    // Up to 28 so that presses divisible by both 7 and 2 occur twice, at 14 and 28.
    for (int press = 1; press <= 28; ++press) {
      SCOPED_TRACE(press);
      int adsBefore = ads->interstitials, promptsBefore = rate->prompts;
      // A new HUD for each press, since the result buttons work once per battle; the press counter
      // lives in App and runs on across them.
      MakeHud()->ButtonHome();
      bool prompt = run.level > 1 && !run.rated && press % 7 == 0;
      // The prompt takes precedence over the ad. Unrated, press 14 asks for a rating and shows no
      // ad, making 4 prompts and 12 ads in 28 presses; once rated, press 14 shows an ad, making 14
      // ads.
      bool ad = run.level > 1 && !prompt && press % 2 == 0;
      EXPECT_EQ(App::TimesLevelComplete.Value(), press);
      EXPECT_EQ(rate->prompts - promptsBefore, prompt ? 1 : 0);
      EXPECT_EQ(ads->interstitials - adsBefore, ad ? 1 : 0);
    }
  }
}

TEST_F(BattleResultsTest, WithoutWrappersTheCountersStillCountAndTheSkipsAreLogged) {
  CreateStore();
  MapManager::LevelNow = 5;
  for (int press = 1; press <= 7; ++press) MakeHud()->ButtonHero();
  EXPECT_EQ(App::TimesLevelComplete.Value(), 7);
  // Presses 2, 4 and 6 each skip an ad, and press 7 skips the prompt.
  EXPECT_EQ(engine::Log::CountContaining("the interstitial ad is skipped"), 3u);
  EXPECT_EQ(engine::Log::CountContaining("the rating prompt is skipped"), 1u);
  for (int loss = 1; loss <= 2; ++loss) MakeHud()->ShowLose();
  EXPECT_EQ(App::TimesLevelFailure.Value(), 2);
  // The second loss adds one more skipped ad to the three from the wins, because losses are
  // counted separately from completed levels.
  EXPECT_EQ(engine::Log::CountContaining("the interstitial ad is skipped"), 4u);
}

TEST_F(BattleResultsTest, ALossCountsAndAsksForAnInterstitialOnEvenFailuresPastLevelOne) {
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    TearDown();
    SetUp();
    CreateStore();
    InstallWrappers();
    MapManager::LevelNow = level;
    std::vector<int> adsAfter;
    for (int loss = 1; loss <= 6; ++loss) {
      UIGameManager* hud = MakeHud();
      hud->ShowLose();
      EXPECT_TRUE(Active(hud->panelLose));
      EXPECT_TRUE(hud->_ObjectGame->isLose);
      // The running total is recorded after each loss, so the expected list shows when each ad
      // came: at losses 2, 4 and 6 on level 2, and not at all on level 1.
      adsAfter.push_back(ads->interstitials);
    }
    EXPECT_EQ(App::TimesLevelFailure.Value(), 6);
    EXPECT_EQ(adsAfter, level == 1 ? std::vector<int>(6, 0) : std::vector<int>({0, 1, 1, 2, 2, 3}));
    EXPECT_EQ(engine::AudioManager::CountSound("Button", "lose"), 6u);
    EXPECT_TRUE(engine::AudioManager::IsPaused());
  }
}

TEST_F(BattleResultsTest, EachButtonRecordsWhereTheHubReopensAndLeavesThroughTheLoadingScreen) {
  struct Case {
    const char* panel;  // "win", "lose", "challenge", "pvp"
    const char* button;
    int nextLevelSaved;  // 5: left as it was
    bool endPvP;
  };
  const std::vector<Case> cases = {
      {"win", "ButtonHome", 5, false},
      {"win", "ButtonNextLevel", 1, false},
      {"win", "ButtonHero", 2, false},
      {"lose", "ButtonHome", 5, false},
      {"lose", "ButtonHero", 2, false},
      {"challenge", "", 5, false},
      {"pvp", "", 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.panel) + " " + c.button);
    TearDown();
    SetUp();
    CreateStore();
    // 5 is a value that none of the buttons write, so finding it afterwards means the record was
    // left alone.
    engine::PlayerPrefs::SetInt(SaveKeys::kNextLevel, 5);
    MapManager::LevelNow = 14;
    // Starts as the opposite of the expected value, so a button that does not write the flag at
    // all fails the check.
    MainManager::isEndPvP = !c.endPvP;
    UIGameManager* hud = MakeHud();
    // Pausing stops the time scale at 0; leaving by any result must bring it back to 1, or the
    // next scene would start frozen.
    hud->ButtonPause();
    ASSERT_EQ(engine::Engine::Get().timeScale, 0.f);
    std::string panel = c.panel;
    if (panel == "win" || panel == "lose") {
      panel == "win" ? hud->ShowWin() : hud->ShowLose();
      auto& holder = panel == "win" ? hud->panelWin : hud->panelLose;
      engine::Button* button = ButtonIn(holder, c.button);
      ASSERT_NE(button, nullptr);
      EXPECT_TRUE(button->Click());
      EXPECT_FALSE(button->Click()) << "a second tap";
      EXPECT_EQ(App::TimesLevelComplete.Value(), 1);
      // The choice locks the buttons of both panels, not just the one that was tapped.
      EXPECT_FALSE(ButtonIn(hud->panelWin, "ButtonHome")->Interactable());
      EXPECT_FALSE(ButtonIn(hud->panelLose, "ButtonHero")->Interactable());
    } else if (panel == "challenge") {
      hud->ButtonOKChallenge();
    } else {
      hud->ButtonOKPvP();
    }
    EXPECT_EQ(Saved(SaveKeys::kNextLevel), c.nextLevelSaved);
    if (c.nextLevelSaved != 5) {
      // The level after the one just played, 14 + 1, is handed on in the two cases where the hub
      // reopens at a chosen place.
      EXPECT_EQ(SelectMapManager::nextLevel.Value(), 15);
    }
    EXPECT_EQ(MainManager::isEndPvP.Value(), c.endPvP);
    EXPECT_EQ(LoadingControl::indexLoading.Value(), 2);
    EXPECT_EQ(engine::Engine::Get().timeScale, 1.f);
    // A second press of any result, also a different one, changes nothing more.
    int complete = App::TimesLevelComplete;
    // 9 differs from what the buttons write, so a late ButtonHero that still saved its 2 would
    // show.
    engine::PlayerPrefs::SetInt(SaveKeys::kNextLevel, 9);
    hud->ButtonHero();
    hud->ButtonOKPvP();
    EXPECT_EQ(App::TimesLevelComplete.Value(), complete);
    EXPECT_EQ(Saved(SaveKeys::kNextLevel), 9);
    EXPECT_EQ(MainManager::isEndPvP.Value(), c.endPvP);
    // Two lines for the two direct calls above. The second tap on a panel button adds none,
    // because Click already refused it and the handler never ran.
    EXPECT_EQ(engine::Log::CountContaining("pressed after a result was chosen"), 2u);
    // The loading screen is looked for after one frame has run, not straight after the press.
    RunFrames(1);
    EXPECT_NE(engine::FindObjectOfType<LoadingControl>(), nullptr) << "the loading screen is up";
  }
}

}  // namespace

// The hub controller's creation and start sequence, energy countdown, talking cat and free gift,
// on the hub scene loaded from the full save.
#include <string>

#include "MainHubFixture.h"
#include "data/SaveKeys.h"
#include "economy/DialogFreeGift.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RichText.h"
#include "engine/ui/Image.h"
#include "hub/App.h"
#include "hub/ButtonBackControl.h"
#include "online/SyncController.h"
#include "platform/services/Services.h"

namespace {

// Seconds of frames until the first energy tick has run (it comes after 1.1 s).
constexpr float kFirstTick = 1.1f + 1.f / 60.f;

}  // namespace

// Nothing is loaded in advance, because many of these tests have to set save values, statics or ad
// behaviour before the hub wakes.
class HubStartTest : public MainHubTest {};

TEST_F(HubStartTest, TheHubFromAFullSaveShowsLabelsAvatarDotsOffersAndMusic) {
  MainManager& main = LoadHub();
  RunFrames(1);
  DataManager& store = Store();
  EXPECT_EQ(TextOf(store.energyText1), "87 / 100");
  EXPECT_EQ(TextOf(store.energyText2), "87 / 100");
  EXPECT_EQ(TextOf(store.goldText1), "125400");
  EXPECT_EQ(TextOf(store.diamondText1), "940");
  EXPECT_EQ(TextOf(main.pointPvPText), "12");
  EXPECT_EQ(TextOf(main.userNameText), engine::RichText::Literal("Captain Whiskers"));
  EXPECT_EQ(main.avatarImage->SpritePath(), store.heroDataGet.lstHeroGet[6].avatar);
  EXPECT_TRUE(Shown(main.redPointMission)) << "mission 0 reached its target";
  EXPECT_TRUE(Shown(main.redPointKitchen)) << "stove 2 has cooked for 75 of its 60 minutes";
  EXPECT_TRUE(Shown(main.redPointFriend)) << "heroes 18 and 14, fifth reward not taken";
  // The offer with index 2 is the one that stays hidden with this save; the others must show.
  for (int i = 0; i < MainManager::kPackages; ++i) EXPECT_EQ(Shown(main.packageObject[i]), i != 2) << i;
  EXPECT_TRUE(Shown(main._FreeGift)) << "the simulated ads are ready at once";
  EXPECT_FALSE(Shown(main.panelTopMap));
  EXPECT_EQ(main.isPvP, 0);
  EXPECT_TRUE(engine::AudioManager::IsClipPlaying(MainManager::kMusicClip));
  EXPECT_EQ(engine::AudioManager::CurrentPlaylist(), MainManager::kMusicPlaylist);
  EXPECT_FALSE(Shown(main._talkCat));
  // Compares addresses: the controller must hold the shared gray material, not a copy of it.
  EXPECT_EQ(main.grayMaterial, &engine::Material::Gray());
}

TEST_F(HubStartTest, TheReturnFromBattleIsRoutedByNextLevelAndReset) {
  struct Case {
    int nextLevel;
    bool map;
    bool topBar;
    int backId;
  };
  // 0 opens nothing, 1 opens the map with the top bar, and 2 shows the top bar without the map.
  // The last number is the back button's target after the start.
  for (const Case& c : {Case{0, false, false, 0}, Case{1, true, true, 2}, Case{2, false, true, 11}}) {
    SCOPED_TRACE(c.nextLevel);
    // This static outlives a scene load, so a target left by an earlier case could hide a missing
    // or wrong assignment.
    ButtonBackControl::idButton = 0;
    MainManager& main = LoadHub({.nextLevel = c.nextLevel});
    RunFrames(1);
    EXPECT_EQ(Shown(main.panelMap), c.map);
    EXPECT_EQ(Shown(main.panelTopMap), c.topBar);
    EXPECT_EQ(ButtonBackControl::idButton.Value(), c.backId);
    // The stored value is used up by the start; left in place, it would open the same screen again
    // at the next hub load.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kNextLevel), 0);
  }
}

TEST_F(HubStartTest, AReturnFromPvPOpensTheLobbyBeforeTheLabelsAreFilled) {
  std::string goldWhenOpened = "<not opened>";
  engine::Resources::Register("Test/PanelPvP", [&goldWhenOpened](engine::Transform* parent) {
    // Runs while the lobby is being built, so it records what the gold label shows at that very
    // moment. An empty text proves that the labels are filled later.
    goldWhenOpened = TextOf(Store().goldText1);
    return ui_widgets::FullScreen("TestPvP", parent);
  });
  MainManager::isEndPvP = true;
  SyncController::userOnline->userID = "player-1";
  LoadHub();
  // The path can be set no earlier, as the controller exists only after the load, and no later, as
  // the first frame runs the start that opens the lobby.
  Main().strPanelPvP = "Test/PanelPvP";
  RunFrames(1);
  EXPECT_EQ(goldWhenOpened, "") << "the lobby opens first";
  EXPECT_EQ(TextOf(Store().goldText1), "125400");
  ASSERT_TRUE(Main().TempPanelBot);
  EXPECT_EQ(Main().TempPanelBot->Name(), "TestPvP");
  // The mark is cleared once used, so an ordinary hub load afterwards does not open the lobby.
  EXPECT_FALSE(MainManager::isEndPvP.Value());
}

TEST_F(HubStartTest, EnergyCountdown) {
  struct Case {
    const char* what;
    int energy;
    double stampAge;  // seconds before the hub loads; negative: in the future
    int energyAfterFirstTick;
    bool labelsAfterFirstTick;
    const char* textAfterFirstTick;
  };
  // A point takes 180 s. A stamp of 119.4 s is about 120.5 s old at the first tick, and the
  // remaining 59.5 s are shown rounded up as 01:00. A longer absence still gives a single point,
  // even 86460 s, which hold 480 periods, and the countdown then starts again at 03:00. From 99
  // that point reaches the limit of 100.
  const Case cases[] = {
      {"99, ten minutes old: the point fills it", 99, 600., 100, false, nullptr},
      {"50, two minutes old", 50, 119.4, 50, true, "01:00"},
      {"a day and a minute away: one point", 50, 86460., 51, true, "03:00"},
      {"an hour away: one point", 50, 3600., 51, true, "03:00"},
      {"a stamp in the future is taken as now", 50, -600., 50, true, "03:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Log::Clear();
    MainManager& main = LoadHub({.energy = c.energy, .energyStampSecondsAgo = c.stampAge});
    RunFrames(1);
    // The labels are visible from the start; the first tick decides whether they stay.
    EXPECT_TRUE(Shown(main.timeEnergyText[0]));
    RunSeconds(kFirstTick);
    EXPECT_EQ(Store().GetEnergy(), c.energyAfterFirstTick);
    EXPECT_EQ(Shown(main.timeEnergyText[0]), c.labelsAfterFirstTick);
    // The repeating call has to stop together with the labels, or it would go on ticking at full
    // energy.
    EXPECT_EQ(main.IsInvoking("CoolDownTimeEnergy"), c.labelsAfterFirstTick);
    // No text is expected where the point filled the energy, since the labels are hidden then.
    if (c.textAfterFirstTick != nullptr) {
      EXPECT_EQ(TextOf(main.timeEnergyText[0]), c.textAfterFirstTick);
      EXPECT_EQ(TextOf(main.timeEnergyText[1]), c.textAfterFirstTick);
    }
    if (c.stampAge < 0) {
      EXPECT_TRUE(engine::Log::Contains("energy stamp lies in the future"));
    }
  }
}

TEST_F(HubStartTest, ThePointComesAtTheFirstTickAtWhichThePeriodHasPassed) {
  MainManager& main = LoadHub({.energy = 50, .energyStampSecondsAgo = 119.4});
  RunFrames(1);
  // 119.4 + 1.1 + 59 = 179.5 s, so half a second is left, shown as 00:01, and no point is given
  // yet.
  RunSeconds(kFirstTick + 59.f);  // the tick at which 179.5 s have passed
  EXPECT_EQ(Store().GetEnergy(), 50);
  EXPECT_EQ(TextOf(main.timeEnergyText[0]), "00:01");
  // The next tick sees 180.5 s, gives the point and starts a new period at the full 03:00.
  RunSeconds(1.f);
  EXPECT_EQ(Store().GetEnergy(), 51);
  EXPECT_EQ(TextOf(main.timeEnergyText[0]), "03:00");
  RunSeconds(1.1f);
  EXPECT_EQ(TextOf(main.timeEnergyText[0]), "02:59") << "a new full period";
}

TEST_F(HubStartTest, AFullEnergyHidesTheCountdown) {
  // With nothing to refill, the countdown is not started at all, so no tick is needed to hide it.
  MainManager& main = LoadHub({.energy = 100});
  RunFrames(1);
  EXPECT_FALSE(Shown(main.timeEnergyText[0]));
  EXPECT_FALSE(Shown(main.timeEnergyText[1]));
  EXPECT_FALSE(main.IsInvoking("CoolDownTimeEnergy"));
}

TEST_F(HubStartTest, TheCatSpeaksAfterThreeBattlesForThreeSecondsWhateverTheEnergyDoes) {
  // Set before the load because the start reads it; at 3 the cat speaks and the count goes back to
  // 0.
  App::timeLevelStart = 3;
  // At 179 s the first tick comes at about 180.1 s, so a point arrives while the cat is still
  // talking.
  MainManager& main = LoadHub({.energy = 50, .energyStampSecondsAgo = 179.});
  RunFrames(1);
  ASSERT_TRUE(Shown(main._talkCat));
  EXPECT_EQ(App::timeLevelStart.Value(), 0);
  bool known = false;
  // The test does not rely on which line is picked; any of the numbered ones, counted from 1, will
  // do.
  for (int i = 1; i <= MainManager::kCatLines; ++i) {
    known |= TextOf(main._talkContent) ==
             engine::Localization::Get(std::string(MainManager::kCatKeyPrefix) + std::to_string(i));
  }
  EXPECT_TRUE(known) << TextOf(main._talkContent);
  // A key shown in place of its translation would contain this prefix.
  EXPECT_EQ(TextOf(main._talkContent).find("Notification/"), std::string::npos) << "a translated line";
  RunSeconds(kFirstTick);
  EXPECT_EQ(Store().GetEnergy(), 51) << "a point came in between";
  EXPECT_TRUE(Shown(main._talkCat));
  // Brings the total since the start frame to 3 s.
  RunSeconds(3.f - kFirstTick);
  EXPECT_FALSE(Shown(main._talkCat));

  // Below three battles the cat stays silent and the count is kept, so that it can go on growing.
  App::timeLevelStart = 2;
  MainManager& again = LoadHub();
  RunFrames(1);
  EXPECT_FALSE(Shown(again._talkCat));
  EXPECT_EQ(App::timeLevelStart.Value(), 2);
}

TEST_F(HubStartTest, TheFreeGiftShowsOnlyWithARewardedAdAndHandsItsKindsToTheDialog) {
  platform::SimulatedAds& ads = platform::Services::Simulated().ads;
  // Must come before the load, since the first request is already made when the controller is
  // created.
  ads.SetLoadsSucceed(false);
  MainManager& without = LoadHub();
  RunFrames(1);
  EXPECT_FALSE(Shown(without._FreeGift));
  // Creation gets no ad, so the start asks once more; both requests fail and the gift stays
  // hidden.
  EXPECT_EQ(ads.RewardedLoadRequests(), 2) << "at creation and again at start";

  ads.SetLoadsSucceed(true);
  MainManager& main = LoadHub();
  RunFrames(1);
  ASSERT_TRUE(Shown(main._FreeGift));
  // The picture is looked up by the gift's kind, so the test follows the kind chosen and does not
  // expect a fixed one.
  EXPECT_EQ(main._buttonFreeGift->SpritePath(), main._iconFreeGift[main.typeGift]);
  // A test screen replaces the template, so the dialog can be found by a name of its own and its
  // fields read.
  main.freeGiftTemplate = engine::Resources::Load(RegisterScreen<DialogFreeGift>("TestFreeGift"));
  main.ShowGift();
  EXPECT_FALSE(Shown(main._FreeGift));
  engine::GameObject* dialog = Find("TestFreeGift");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetTransform()->Parent(), main.posDialog.Get());
  auto* gift = dialog->GetComponent<DialogFreeGift>();
  // The dialog must offer what the button promised, so both kinds are handed over and not chosen
  // again.
  EXPECT_EQ(gift->type, main.typeGift);
  EXPECT_EQ(gift->typeGem, main.typeGem);
}

TEST_F(HubStartTest, ASecondControllerInTheSceneRemovesItselfAndDoesNothingElse) {
  LoadHub();
  RunFrames(1);
  const std::shared_ptr<MainManager> first = MainManager::Instance;
  platform::SimulatedAds& ads = platform::Services::Simulated().ads;
  // The first controller has already made its requests, so the count is taken as a base; an equal
  // count later shows that the second one asked for nothing.
  const int loads = ads.RewardedLoadRequests();
  engine::GameObject* object = engine::GameObject::Create("SecondMain");
  object->AddComponent<MainManager>();
  // The frames give the duplicate time to be removed, and also time for a start sequence to run if
  // it wrongly had one.
  RunFrames(2);
  EXPECT_EQ(MainManager::Instance.Value(), first);
  EXPECT_EQ(LiveNamed("SecondMain"), 0);
  EXPECT_EQ(ads.RewardedLoadRequests(), loads);
}

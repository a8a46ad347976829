// The hub's buttons, the back button, the red dots, the PvP entry, the end of the tutorial and the
// developer request.
#include <string>

#include "MainHubFixture.h"
#include "battle/modes/TutManager.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "hub/ButtonBackControl.h"
#include "hub/ButtonBinding.h"
#include "hub/HubButtons.h"
#include "online/SyncController.h"
#include "platform/services/Services.h"
#include "platform/settings/GameSettings.h"
#include "platform/support/LoopbackSettings.h"
#include "platform/support/TestHttpServer.h"

class HubButtonsTest : public MainHubTest {
 protected:
  // Runs one frame after loading, so that work done in the hub's first frame is finished before a
  // test reads or presses anything.
  MainManager& Hub(const full_save::Options& options = {}) {
    MainManager& main = LoadHub(options);
    RunFrames(1);
    return main;
  }
  // Calls the click handler directly instead of tapping, so the back logic is tested whether or
  // not the button is reachable on the screen at that moment.
  static void Back() { Main().buttonBackObject->GetComponent<ButtonBackControl>()->ButtonClick(); }
  // The message sits on the dialog's first child. With no dialog a readable marker is returned, so
  // a failed comparison says what was wrong instead of following a null pointer.
  static std::string ToastText() {
    engine::GameObject* toast = Find("DialogNotification");
    return toast ? toast->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>()->GetText()
                 : "<no toast>";
  }
};

// An opening records an id and the back button chooses what to close by that id alone, so the two
// must agree for each screen.
TEST_F(HubButtonsTest, EachOpeningSetsTheBackIdAndBackRunsItsClose) {
  MainManager& main = Hub();
  const std::string screen = RegisterScreen("SlotScreen");
  // The five screen paths share one registered screen, so a single name is enough to count
  // whatever the main slot holds.
  main.strHero = main.strDial = main.strKitchen = main.strMission = main.strGroupHero = screen;
  struct Case {
    const char* what;
    HubButtons::Operation open;
    int id;
    // A pointer to a member of MainManager, which lets one loop check a different panel in each
    // row. Rows with null are checked through the main slot instead.
    engine::Ref<engine::GameObject> MainManager::*hiddenByBack;  // null: the main slot's screen
  };
  // The team and challenge rows open the same panel and differ just in their id, 3 against 20, so
  // that id is what tells the back button which way the player came.
  const Case cases[] = {
      {"map", &MainManager::ButtonPlayOpenMap, 1, &MainManager::panelMap},
      {"level list", &MainManager::ButtonOpenSelectMap, 2, &MainManager::panelSelectMap},
      {"team", &MainManager::ButtonOpenSelectHero, 3, &MainManager::panelSelectHero},
      {"challenge team", &MainManager::ButtonOpenPanelSlectHeroInChallenge, 20, &MainManager::panelSelectHero},
      {"heroes", &MainManager::ButtonOpenPanelHero, 11, nullptr},
      {"collection", &MainManager::ButtonOpenPanelGroupHero, 13, nullptr},
      {"dial", &MainManager::ButtonOpenPanelDial, 16, nullptr},
      {"kitchen", &MainManager::ButtonOpenPanelKitchen, 17, nullptr},
      {"missions", &MainManager::ButtonOpenPanelMission, 18, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    (main.*c.open)();
    EXPECT_EQ(ButtonBackControl::idButton.Value(), c.id);
    if (c.hiddenByBack) {
      EXPECT_TRUE(Shown(main.*c.hiddenByBack));
    }
    // Taken before the back press, since afterwards the slot's screen is gone.
    engine::GameObject* slot = main.TempPanelBot.Get();
    if (!c.hiddenByBack) {
      EXPECT_NE(slot, nullptr);
    }
    Back();
    // Gives the closed screen a frame to disappear before the live objects are counted.
    RunFrames(1);
    if (c.hiddenByBack) {
      EXPECT_FALSE(Shown(main.*c.hiddenByBack));
    }
    if (!c.hiddenByBack) {
      EXPECT_EQ(LiveNamed("SlotScreen"), 0);
    }
  }
  // The chain map -> level list -> team and back, one step at a time.
  main.ButtonPlayOpenMap();
  main.ButtonOpenSelectMap();
  main.ButtonOpenSelectHero();
  Back();
  // Closing a panel in the chain also sets the id of the one beneath it, 3 to 2 to 1, which is
  // what makes the next press close the right panel.
  EXPECT_EQ(ButtonBackControl::idButton.Value(), 2);
  Back();
  EXPECT_EQ(ButtonBackControl::idButton.Value(), 1);
  Back();
  EXPECT_FALSE(Shown(main.panelMap));
  EXPECT_FALSE(Shown(main.panelTopMap));
  Back();  // the second press with id 1 hides the hidden map again
  EXPECT_EQ(ButtonBackControl::idButton.Value(), 1);
  // Neither 0 nor 99 belongs to a screen, and a press with such an id must pass without opening or
  // closing anything.
  ButtonBackControl::SetIDBackButton(0);
  Back();
  ButtonBackControl::SetIDBackButton(99);
  Back();
  EXPECT_FALSE(Shown(main.panelTopMap));
}

// A button counts as coming when the screen it names does not exist. Its tap then raises a toast
// in place of the operation.
TEST_F(HubButtonsTest, ComingButtonsAreGreyAndToastWhileAButtonWithItsScreenOpensIt) {
  engine::Resources::Register("Bot/PanelMission",
                              [](engine::Transform* parent) { return ui_widgets::FullScreen("RealMission", parent); });
  MainManager& main = Hub();
  auto* mission = Find("ButtonMission")->GetComponent<engine::Button>();
  EXPECT_FALSE(ButtonBinding::IsComing(mission));
  // Press taps the button's centre and succeeds just when that very button receives the tap, so it
  // also fails if something covers it.
  ASSERT_TRUE(Press("ButtonMission"));
  ASSERT_TRUE(main.TempPanelBot);
  EXPECT_EQ(main.TempPanelBot->Name(), "RealMission");
  EXPECT_EQ(ButtonBackControl::idButton.Value(), 18);

  // Every screen behind the hub's buttons exists now: none of them is coming any more.
  for (const char* name : {"ButtonGiftCode", "ButtonPlay", "ButtonPvP", "ButtonRanking", "ButtonRate", "ButtonGiftHero_1",
                           "HubShopGold"}) {
    EXPECT_FALSE(ButtonBinding::IsComing(Find(name)->GetComponent<engine::Button>())) << name;
  }
  // A null material means the dot was not given the grey look.
  EXPECT_EQ(main.redPointKitchen->GetComponent<engine::Image>()->GetMaterial(), nullptr)
      << "a dot keeps its red";
  engine::Log::Clear();
  // Leaving the mission screen brings the back id to 0. The check further down needs this: the
  // unbuilt button is bound to the same mission operation, which would set 18 if it ran.
  ASSERT_TRUE(Press("ButtonBack"));
  // A button whose screen is not built is coming: greyed with its badge, and its tap toasts.
  engine::Button* unbuilt = nullptr;
  {
    engine::CreationScope scope;
    unbuilt = ui_widgets::CaptionButton("ButtonUnbuilt", Find("Canvas")->GetTransform(), {0.5f, 0.5f}, {0.f, 300.f},
                                        {200.f, 100.f}, "Main/btn_back", 30, engine::Color::White());
    auto* coming = engine::GameObject::Create("ComingButtons")->AddComponent<HubButtons>();
    coming->_Main = &main;
    // The operation is a working one, so it is the unregistered screen name alone that makes this
    // button coming.
    coming->Add(unbuilt, "Test/NotBuiltYet", &MainManager::ButtonOpenPanelMission);
  }
  EXPECT_TRUE(ButtonBinding::IsComing(unbuilt));
  ASSERT_TRUE(Press("ButtonUnbuilt"));
  EXPECT_EQ(ToastText(), engine::Localization::Get(MainManager::kComingSoonKey));
  EXPECT_TRUE(engine::Log::Contains("'Test/NotBuiltYet' is coming soon"));
  EXPECT_EQ(ButtonBackControl::idButton.Value(), 0) << "the operation did not run";
  EXPECT_FALSE(Shown(main.panelTopMap));

  ASSERT_TRUE(Press("ButtonGiftCode"));
  // The simulated service records the address instead of opening a browser, and it must match the
  // one in the settings.
  EXPECT_EQ(platform::Services::Simulated().urls.OpenedUrls().back(),
            platform::GameSettings::Current().socialPageUrl);
}

// The entry checks the level first, then the user id. Without an id it opens the sign-in screen
// and leaves a handler that runs the entry again on success.
TEST_F(HubButtonsTest, ThePvPEntryIsGatedAtLevelTenAndWaitsForASignIn) {
  const std::string lobby = RegisterScreen("TestLobby");
  const std::string login = RegisterScreen("TestLogin");
  MainManager& main = Hub({.levelGamePlay = 9});
  main.strPanelPvP = lobby;
  main.strPanelLogin = login;
  // Set to true so that both outcomes can be seen: a refused entry leaves it, an accepted one
  // clears it.
  MainManager::isEndPvP = true;
  main.ButtonOpenPanelPvP();
  EXPECT_EQ(ToastText(), engine::Localization::Get(MainManager::kRequirePvPKey));
  EXPECT_EQ(LiveNamed("TestLogin"), 0);
  EXPECT_TRUE(MainManager::isEndPvP.Value()) << "left as it was";

  // Changed while the hub is open, which shows that the level is read at the press and not kept
  // from loading.
  engine::PlayerPrefs::SetInt(SaveKeys::kLevelGamePlay, 10);
  main.ButtonOpenPanelPvP();
  EXPECT_EQ(LiveNamed("TestLogin"), 1);
  EXPECT_EQ(main.PendingLoginHandlers(), 1u);
  EXPECT_FALSE(MainManager::isEndPvP.Value());
  // A failure also uses up the waiting handler; otherwise a later success would open the lobby for
  // a press the player had given up on.
  SyncController::EventLogin(false);
  EXPECT_EQ(LiveNamed("TestLobby"), 0) << "a failed sign-in changes nothing";
  EXPECT_EQ(main.PendingLoginHandlers(), 0u) << "each result is heard once";

  // Two presses before a sign-in: the success runs the entry twice, the second lobby replacing
  // the first.
  main.ButtonOpenPanelPvP();
  main.ButtonOpenPanelPvP();
  EXPECT_EQ(main.PendingLoginHandlers(), 2u);
  // The id is set before the result is announced, because the handlers go through the entry again
  // and without an id would ask for another sign-in.
  SyncController::userOnline->userID = "player-1";
  SyncController::EventLogin(true);
  // Two lobbies were opened in a row, so the replaced one needs a frame to go before exactly one
  // is counted.
  RunFrames(1);
  EXPECT_EQ(LiveNamed("TestLobby"), 1);
  EXPECT_EQ(main.TempPanelBot->Name(), "TestLobby");

  // With a user id the lobby opens at once; the controller's destroy drops its handlers.
  main.ButtonOpenPanelPvP();
  RunFrames(1);
  EXPECT_EQ(LiveNamed("TestLobby"), 1);
  // Without an id the next press leaves a handler waiting, which gives the scene change something
  // to clean up.
  SyncController::userOnline->userID.clear();
  main.ButtonOpenPanelPvP();
  EXPECT_EQ(SyncController::OnLoginResult->Count(), 1u);
  // The login event outlives the scene, so a handler left in it would later call into a destroyed
  // hub.
  LoadNow(hub_content::kGameLoading);
  EXPECT_EQ(SyncController::OnLoginResult->Count(), 0u);
}

// Stove 3 is done at 90 minutes and stove 1 at 30, and reaching the exact time already counts.
// Stove 0 means nothing is cooking, so no waiting time brings up the dot.
TEST_F(HubButtonsTest, TheKitchenDotFollowsTheCookingStove) {
  struct Case {
    int stove;
    double minutes;
    bool dot;
  };
  for (const Case& c : {Case{3, 89., false}, Case{3, 90., true}, Case{1, 29., false}, Case{1, 30., true},
                        Case{0, 500., false}, Case{5, 500., false}}) {
    SCOPED_TRACE(std::to_string(c.stove) + " at " + std::to_string(c.minutes));
    full_save::Options options{.cookingStove = c.stove, .cookingMinutesAgo = c.minutes};
    full_save::Write(options);
    if (c.stove > 3) {
      // Overwrites the kitchen record of the full save just written, and must come before the
      // scene is loaded.
      SavedRecords::Write(SaveKeys::kKitchen, Kitchen_Save({0, 0, 0}, c.stove));
    }
    engine::Log::Clear();
    LoadNow(hub_content::kMain);
    RunFrames(1);
    EXPECT_EQ(Shown(Main().redPointKitchen), c.dot);
    if (c.stove > 3) {
      EXPECT_TRUE(engine::Log::Contains("cooking stove 5 is none of 1 to 3"));
    }
  }
  // A stove that finishes while the kitchen is open shows its dot when the kitchen closes.
  full_save::Write({.cookingStove = 3, .cookingMinutesAgo = 89.9});
  LoadNow(hub_content::kMain);
  RunFrames(1);
  EXPECT_FALSE(Shown(Main().redPointKitchen));
  // Puts the back button in the state it has while the kitchen is open, without needing the screen
  // itself.
  ButtonBackControl::SetIDBackButton(17);
  // 89.9 minutes are 5394 s, so ten more seconds give 5404 s and pass the 5400 s of stove 3. The
  // dot is worked out again when the kitchen closes.
  engine::Clock::Advance(10.);
  Back();
  EXPECT_TRUE(Shown(Main().redPointKitchen));
}

TEST_F(HubButtonsTest, TheFriendDotShowsForAnyCompleteGroupWhoseRewardIsNotTaken) {
  MainManager& main = Hub();
  HeroInfo_Save& roster = Store().heroInfoSave;
  // Starts from a fully locked roster, so that just the five heroes unlocked below can complete a
  // group.
  for (HeroInfo& hero : roster.heroInfo) hero.isUnlock = false;
  for (int id : {1, 2, 3, 18, 14}) roster.heroInfo[static_cast<std::size_t>(id - 1)].isUnlock = true;
  Store().friendZoneSave.isReceive = {false, false, false, false, false};
  main.CheckRewardFriendZone();
  EXPECT_TRUE(Shown(main.redPointFriend)) << "heroes 18 and 14 alone";
  // Entry 4 is the reward for heroes 18 and 14. Taking it clears the dot, which also shows that
  // heroes 1, 2 and 3 complete no other group with an open reward.
  Store().friendZoneSave.isReceive[4] = true;
  main.CheckRewardFriendZone();
  EXPECT_FALSE(Shown(main.redPointFriend));
  EXPECT_TRUE(main.checkUnlockHero({1, 2, 3}));
  // One locked hero, 17, is enough to fail the group even though 2 and 3 are unlocked.
  EXPECT_FALSE(main.checkUnlockHero({2, 3, 17}));
  // Ids start at 1, so 0 and 31 fall outside the roster and must answer false without being used
  // as an index.
  EXPECT_FALSE(main.checkUnlockHero({0, 31}));
}

// Stage 3 moves on to 4, resets the step count and hides the tutorial. Stage 4 is already past
// that point, so opening the same screen must leave its count and its panel alone.
TEST_F(HubButtonsTest, TheSignInScreenEndsTheTutorialAtStageThreeOnly) {
  for (int stage : {3, 4}) {
    SCOPED_TRACE(stage);
    MainManager& main = Hub({.tut = stage});
    TutManager& tut = *TutManager::Instance.Value();
    tut.TutIndex = stage;
    // A count other than 0, so that a reset can be told from a value that was 0 all along.
    tut.countTut = 2;
    tut.parentTut->SetActive(true);
    main.ButtonOpenPanelSignReward();
    EXPECT_EQ(tut.TutIndex, 4);
    EXPECT_EQ(tut.countTut, stage == 3 ? 0 : 2);
    // Holds for both stages by different routes: stage 3 has its advance saved, while stage 4
    // keeps the value it was loaded with.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kTut), 4);
    EXPECT_EQ(tut.parentTut->ActiveSelf(), stage != 3);
  }
}

TEST_F(HubButtonsTest, SavedValuesOutsideTheirRangeFallBackWithALogLine) {
  MainManager& main = Hub({.idAvatar = 44});
  // Avatar 44 names no hero in the roster, so the picture of the first hero is shown in its place
  // and the log says why.
  EXPECT_EQ(main.avatarImage->SpritePath(), Store().heroDataGet.lstHeroGet[0].avatar);
  EXPECT_TRUE(engine::Log::Contains("avatar of hero 44 is outside the roster"));
  // An empty name is shown as the default text; ShowAvatar is called again because the label was
  // filled at loading.
  Store().heroInfoSave.nameUser.clear();
  main.ShowAvatar();
  EXPECT_EQ(TextOf(main.userNameText), "Your Name");
}

TEST_F(HubButtonsTest, TheDeveloperKeysNeedTheirSettingAndPostToTheGameServer) {
  platform::test::TestHttpServer server;
  // Done before the hub loads, so that the requests made from here on reach the local test server.
  platform::test::PointHostsAt(platform::GameSettings::Current(), server);
  server.Answer("/Tavrell/PVPMode.php", 200, "cleared");
  Hub();
  engine::Input::PressKey(engine::KeyCode::Alpha9);
  // The key has to be down while a frame runs, since that is when the hub looks at it; pressing
  // and releasing without a frame between would go unnoticed.
  RunFrames(1);
  engine::Input::ReleaseKey(engine::KeyCode::Alpha9);
  EXPECT_EQ(LiveNamed("PanelLoadData"), 0) << "off by default";

  // Switched on with the hub already running, so the setting is looked up at the time of the key
  // press.
  platform::GameSettings::Current().developerKeys = "on";
  engine::Input::PressKey(engine::KeyCode::Alpha1);
  RunFrames(1);
  engine::Input::ReleaseKey(engine::KeyCode::Alpha1);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "VietNamese");
  engine::Input::PressKey(engine::KeyCode::Alpha2);
  RunFrames(1);
  engine::Input::ReleaseKey(engine::KeyCode::Alpha2);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
  // A digit typed into a name field is the player's, not a key.
  engine::GameObject* fieldObject = engine::GameObject::Create<engine::RectTransform>("NameField", Main().mainParent.Get());
  auto* field = fieldObject->AddComponent<engine::InputField>();
  // With the field focused, key 1 would still switch the language to VietNamese if the hub did not
  // leave it to the field, so staying on English is the proof.
  field->SetFocused(true);
  ASSERT_EQ(engine::UiInput::FocusedField(), field);
  engine::Input::PressKey(engine::KeyCode::Alpha1);
  RunFrames(1);
  engine::Input::ReleaseKey(engine::KeyCode::Alpha1);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
  field->SetFocused(false);

  engine::Log::Clear();
  engine::Input::PressKey(engine::KeyCode::Alpha9);
  RunFrames(1);
  engine::Input::ReleaseKey(engine::KeyCode::Alpha9);
  // The loading panel covers the wait for the server. It must be there right after the key and
  // gone once the reply is in.
  EXPECT_EQ(LiveNamed("PanelLoadData"), 1);
  ASSERT_TRUE(RunUntil([] { return engine::Log::Contains("PvP server says: cleared"); }, 5.f));
  RunFrames(1);
  EXPECT_EQ(LiveNamed("PanelLoadData"), 0);
  EXPECT_EQ(server.Last("/Tavrell/PVPMode.php").method, "POST");
  EXPECT_EQ(server.Last("/Tavrell/PVPMode.php").body, "");

  // Dropping the connection gives an error and no reply. The loading panel must close on this path
  // too, or the player would be left behind it.
  server.CloseConnection("/Tavrell/PVPMode.php");
  // Starts the request directly, so the failure is tested apart from the key handling.
  Main().StartCoroutine(Main().ClearData());
  ASSERT_TRUE(RunUntil([] { return engine::Log::Contains("PvP server request failed"); }, 5.f));
  RunFrames(1);
  EXPECT_EQ(LiveNamed("PanelLoadData"), 0);
  EXPECT_EQ(Store().GetGold(), 125400) << "nothing else changes";
}

// Team selection: the hero list, taps, slots, the start button in every mode and the PvP uploads
// against the loopback test server.
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "MainHubFixture.h"
#include "data/HeroRecipe.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/l10n/Localization.h"
#include "hub/LoadingControl.h"
#include "hub/SelectHero.h"
#include "hub/SelectHeroManager.h"
#include "online/SyncController.h"
#include "platform/http/UrlForm.h"
#include "platform/settings/GameSettings.h"
#include "platform/support/LoopbackSettings.h"
#include "platform/support/TestHttpServer.h"

namespace {

// All three uploads post to this one path, so a single route answers them; their order and the
// start of their bodies tell them apart.
constexpr const char* kPvPPath = "/Tavrell/PVPMode.php";

}  // namespace

// Opens the panel through the hub's own entries and checks each change twice, in the saved record
// and in the widgets.
class TeamSelectionTest : public MainHubTest {
 protected:
  // The hub of the full save (team 4, 7, 12; heroes 1 to 20 and 24 unlocked) with `team` saved.
  SelectHeroManager& Team(std::vector<int> team, bool pvp = false) {
    // This writes a team of its own, so the wanted team is saved after it, and both come before
    // the hub loads.
    full_save::Write();
    // The vector is in slot order, and 0 stands for an empty slot.
    SavedRecords::Write(SaveKeys::kSelectedHero, SelectedHero(std::move(team)));
    LoadNow(hub_content::kMain);
    // Lets the hub's objects start before the panel is opened.
    RunFrames(1);
    if (pvp) {
      Main().ButtonOpenSelectHeroPvP();
    } else {
      Main().ButtonOpenSelectHero();
    }
    // The panel belongs to the hub just loaded, so the reference is good only until the next call
    // of Team.
    return *Main().panelSelectHero->GetComponent<SelectHeroManager>();
  }
  static std::vector<int> Saved() {
    // With no record to read, the default team is returned, so a test fails on its comparison and
    // not on an empty optional.
    return SavedRecords::Read<SelectedHero>(SaveKeys::kSelectedHero).value_or(SelectedHero{}).selected;
  }
  // Looks a button up by hero id, because its place in the list depends on which heroes are
  // unlocked. Null when the list has no button for the hero.
  static SelectHero* ButtonOf(SelectHeroManager& team, int idHero) {
    for (const auto& entry : team.lstSelectHero) {
      auto* b = entry->GetComponent<SelectHero>();
      if (b->idHero == idHero) return b;
    }
    return nullptr;
  }
  // False when the hero has no button and also when the button refuses the click, as a locked one
  // does.
  static bool Tap(SelectHeroManager& team, int idHero) {
    SelectHero* b = ButtonOf(team, idHero);
    return b && b->selectHeroButton->Click();
  }
  // Returns the text of each live toast, so comparing with a vector of one also proves that no
  // second toast came up.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (const auto& object : engine::Engine::Get().Objects()) {
      if (object->IsDestroyed() || object->Name() != "DialogNotification") continue;
      texts.push_back(object->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>()->GetText());
    }
    return texts;
  }
  // Frames with a little real time between them, for answers of a real server.
  template <class Pred>
  bool RunUntilAnswered(Pred done, double seconds = 10.) {
    // The deadline uses the steady clock, which changes of the system time do not move.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
      // Answers are handled during frames, while the short sleep leaves the server's threads time
      // to work.
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks once more, so an answer that came in with the last frame still counts.
    return done();
  }
};

TEST_F(TeamSelectionTest, TheListShowsTheUnlockedHeroesFirstAndTheLockedGreyAndClosed) {
  SelectHeroManager& team = Team({4, 7, 12});
  const Sort& unlocked = Store().sortHero.lstIDHero[0];
  const Sort& locked = Store().sortHero.lstIDHero[1];
  ASSERT_EQ(team.lstSelectHero.size(), 30u);
  for (std::size_t i = 0; i < team.lstSelectHero.size(); ++i) {
    const bool isUnlocked = i < unlocked.lstAllHero.size();
    // The list runs through the unlocked heroes and then the locked ones. With 21 unlocked, entry
    // 21 takes locked hero 21 - 21 = 0, the first of the second group.
    const int id = isUnlocked ? unlocked.lstAllHero[i] : locked.lstAllHero[i - unlocked.lstAllHero.size()];
    auto* b = team.lstSelectHero[i]->GetComponent<SelectHero>();
    SCOPED_TRACE(id);
    EXPECT_EQ(b->idHero, id);
    // Hero ids start at 1 and table rows at 0, so hero 7 is row 6.
    EXPECT_EQ(b->headImage->SpritePath(), Store().heroDataGet.lstHeroGet[static_cast<std::size_t>(id - 1)].avatar);
    EXPECT_EQ(b->selectHeroButton->IsInteractable(), isUnlocked);
    // Compares with the hub's shared grey material: the border must wear it exactly when the hero
    // is locked.
    EXPECT_EQ(b->border->GetMaterial() == Main().grayMaterial, !isUnlocked);
    EXPECT_EQ(b->chooseObject->ActiveSelf(), id == 4 || id == 7 || id == 12);
  }
  EXPECT_FALSE(Tap(team, 25)) << "a locked hero cannot be pressed";
  EXPECT_EQ(Saved(), (std::vector<int>{4, 7, 12}));
  // The list was already filled when the panel opened; this frame runs the start hook, which
  // builds it again.
  RunFrames(1);
  EXPECT_EQ(LiveNamed("SelectHero_4"), 1) << "the start hook rebuilt the list without doubling it";
}

TEST_F(TeamSelectionTest, TapsFillTheFirstEmptySlotAndEmptyTheirOwn) {
  // Slots are named from 1 and indexed from 0, so the empty second slot is heroObject[1].
  SelectHeroManager& team = Team({4, 0, 12});
  EXPECT_FALSE(team.heroObject[1]->ActiveSelf());
  ASSERT_TRUE(Tap(team, 2));
  EXPECT_EQ(Saved(), (std::vector<int>{4, 2, 12}));
  EXPECT_TRUE(team.heroObject[1]->ActiveSelf());
  EXPECT_TRUE(ButtonOf(team, 2)->chooseObject->ActiveSelf());
  ASSERT_TRUE(Tap(team, 2));  // the hero already in slot 2 leaves it
  EXPECT_EQ(Saved(), (std::vector<int>{4, 0, 12}));
  EXPECT_FALSE(team.heroObject[1]->ActiveSelf());
  ASSERT_TRUE(Tap(team, 4));  // slot 1 empties; the next new hero goes there
  ASSERT_TRUE(Tap(team, 9));
  EXPECT_EQ(Saved(), (std::vector<int>{9, 0, 12}));
  ASSERT_TRUE(Tap(team, 5));
  // Tap is true because the button takes the click; the refusal shows only in the unchanged team.
  ASSERT_TRUE(Tap(team, 6));  // all full: nothing changes
  EXPECT_EQ(Saved(), (std::vector<int>{9, 5, 12}));
  EXPECT_FALSE(ButtonOf(team, 6)->chooseObject->ActiveSelf());

  // Slot buttons take their hero out; an empty slot's saves nothing.
  ASSERT_TRUE(Press("ButtonHero3"));
  EXPECT_EQ(Saved(), (std::vector<int>{9, 5, 0}));
  EXPECT_FALSE(ButtonOf(team, 12)->chooseObject->ActiveSelf());
  // Keeps the raw stored string, so a change to any saved field would show, not just one to the
  // three ids.
  const std::string before = engine::PlayerPrefs::GetString(SaveKeys::kSelectedHero);
  ASSERT_TRUE(Press("ButtonHero3"));
  EXPECT_EQ(engine::PlayerPrefs::GetString(SaveKeys::kSelectedHero), before);
  EXPECT_FALSE(team.heroObject[2]->ActiveSelf());
  EXPECT_FALSE(team.CheckFullSlot());
}

TEST_F(TeamSelectionTest, ASlotShowsTheFigureNamePowerTypeAndStars) {
  full_save::Write();
  LoadNow(hub_content::kMain);
  RunFrames(1);
  // Set before the panel opens, since the slot takes its stars when it is filled. Index 6 is hero
  // 7, who stands in the second slot of the full save's team.
  Store().heroInfoSave.heroInfo[6].star = 2;
  Main().ButtonOpenSelectHero();
  SelectHeroManager& team = *Main().panelSelectHero->GetComponent<SelectHeroManager>();
  const Hero_Get& row = Store().heroDataGet.lstHeroGet[6];
  const HeroInfo& info = Store().heroInfoSave.heroInfo[6];
  EXPECT_EQ(team.animHero[1]->DataName(), row.asset + "_SkeletonData");
  EXPECT_EQ(team.animHero[1]->AnimationName(), "hero_daiji");
  // The slot draws the figure at 1.6 times the scale in the hero's row.
  EXPECT_FLOAT_EQ(team.animHero[1]->GetTransform()->LocalScale().x, row.scale * 1.6f);
  EXPECT_EQ(TextOf(team.nameText[1]), engine::Localization::Get("Hero/hero_name_7"));
  // Uses the star count set above, so a slot that showed the power for the saved stars would not
  // match.
  const int power = HeroRecipe::Instance->ReturnPowerHero(7, info.level, 2, info.slot);
  EXPECT_EQ(TextOf(team.powerText[1]), engine::Localization::Get("Main/hero_ui_power") + " " + std::to_string(power));
  // Pins the translated word: without this, both sides of the check above could agree on a key
  // that has no translation.
  EXPECT_EQ(TextOf(team.powerText[1]).rfind("Power ", 0), 0u);
  EXPECT_EQ(team.typeImage[1]->SpritePath(), row.typeImage);
  int stars = 0;
  for (const auto& star : team.starHero2) stars += star->ActiveSelf();
  EXPECT_EQ(stars, 2);
  EXPECT_EQ(TextOf(team.btnStartText), "Start");
}

TEST_F(TeamSelectionTest, ADamagedSlotIsEmptiedWithOneLine) {
  // Cleared before the hub loads, because the line about the damaged slot is written on the way to
  // the open panel.
  engine::Log::Clear();
  // The list holds 30 heroes, so 45 matches none of them; its neighbours 4 and 12 must stay in
  // their slots.
  SelectHeroManager& team = Team({4, 45, 12});
  EXPECT_EQ(Saved(), (std::vector<int>{4, 0, 12}));
  EXPECT_FALSE(team.heroObject[1]->ActiveSelf());
  EXPECT_GE(engine::Log::CountContaining("holds hero 45"), 1u);
  // The emptied slot takes the next hero like any other empty slot.
  ASSERT_TRUE(Tap(team, 3));
  EXPECT_EQ(Saved(), (std::vector<int>{4, 3, 12}));
}

TEST_F(TeamSelectionTest, StartWithTwoHeroesOnlyToastsInEveryMode) {
  for (int mode : {0, 1, 2}) {  // campaign, challenge, PvP
    SCOPED_TRACE(mode);
    // Each turn writes the save and loads the hub anew, so a toast from the mode before is not
    // counted.
    SelectHeroManager& team = Team({4, 0, 12}, mode == 2);
    // Team has opened the campaign panel by now; the challenge entry then opens it again with the
    // mode already set.
    if (mode == 1) {
      SelectHeroManager::idMode = 1;
      Main().ButtonOpenPanelSlectHeroInChallenge();
    }
    ASSERT_TRUE(Press("ButtonPlayGame"));
    EXPECT_EQ(Toasts(), std::vector<std::string>{engine::Localization::Get(SelectHeroManager::kFullSlotKey)});
    EXPECT_EQ(team.isSelectPVP, mode == 2 ? 1 : 0);
    // A scene change needs a frame, so a battle started by mistake would show only after this one.
    RunFrames(1);
    EXPECT_EQ(Scene(), hub_content::kMain);
  }
}

TEST_F(TeamSelectionTest, StartLoadsTheBattleAndTheChallengeEntryAfterAPvPEditStartsTheChallenge) {
  SelectHeroManager& team = Team({4, 7, 12}, true);
  EXPECT_EQ(TextOf(team.btnStartText), "Confirm");
  // Leaves the PvP edit without confirming. The challenge entry below must clear the PvP flag, or
  // Start would upload the team and load no battle.
  Main().ButtonBackPvP();
  SelectHeroManager::idMode = 1;
  SelectHeroManager::idBoss = 16;
  Main().ButtonOpenPanelSlectHeroInChallenge();
  EXPECT_EQ(team.isSelectPVP, 0);
  ASSERT_TRUE(Press("ButtonPlayGame"));
  // The press sets the index at once, while the scene follows in the next frame.
  EXPECT_EQ(LoadingControl::indexLoading.Value(), 3);
  RunFrames(1);
  EXPECT_EQ(Scene(), hub_content::kGameLoading);
  EXPECT_EQ(SelectHeroManager::idMode.Value(), 1) << "the challenge entry keeps the mode";
}

TEST_F(TeamSelectionTest, ThePvPUploadPostsThreeFormsEachAfterThePreviousAnswer) {
  platform::test::TestHttpServer server;
  // Sends the game's requests to the local server for this test.
  platform::test::PointHostsAt(platform::GameSettings::Current(), server);
  // The route's handler runs on a server thread while the test waits, so arrivals is shared and
  // this lock guards it.
  std::mutex lock;
  std::vector<std::chrono::steady_clock::time_point> arrivals;
  server.Route(kPvPPath, [&](const platform::test::RecordedRequest&) {
    std::lock_guard<std::mutex> guard(lock);
    arrivals.push_back(std::chrono::steady_clock::now());
    // The first answer is slow: the second post must wait for it.
    if (arrivals.size() == 1) std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // The body numbers the answers, so the log line with "ok 3" must come from the third one.
    return platform::test::ScriptedAnswer{.body = "ok " + std::to_string(arrivals.size())};
  });
  // A distinctive id, so that finding it in the log could not be chance.
  SyncController::userOnline->userID = "secret-user-7";
  const std::string lobby = RegisterScreen("TestLobby");
  Team({4, 7, 12}, true);
  // Set after Team, because that call loads the hub whose field this is.
  Main().strPanelPvP = lobby;
  engine::Log::Clear();
  ASSERT_TRUE(Press("ButtonPlayGame"));
  EXPECT_TRUE(Main().TempPanelLoadData) << "the overlay covers the panel while the posts run";
  EXPECT_FALSE(Press("ButtonPlayGame")) << "a second chain cannot start";
  // The first toast marks the end of the chain, whether it succeeded or failed.
  ASSERT_TRUE(RunUntilAnswered([&] { return !Toasts().empty(); }));

  const std::vector<platform::test::RecordedRequest> requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  const std::string user = "userID=secret-user-7";
  // The expected bodies are built from the store after the chain has ended, so they match only if
  // the uploads leave these records unchanged.
  const std::string team1 = platform::UrlForm().Add("pvpData", engine::Json::Write(Store().selectedHero)).Encode();
  const std::string roster = platform::UrlForm().Add("heroInfo", engine::Json::Write(Store().heroInfoSave)).Encode();
  const std::string zone = platform::UrlForm().Add("pvpData", engine::Json::Write(Store().friendZoneSave)).Encode();
  // Each body names its action as a key with an empty value, then the user, then the record as
  // encoded JSON. The first and third posts share the key pvpData, so the action name is what
  // separates them.
  EXPECT_EQ(requests[0].body, "UpdatePvPData=&" + user + "&" + team1);
  EXPECT_EQ(requests[1].body, "UpdateHeroInfo=&" + user + "&" + roster);
  EXPECT_EQ(requests[2].body, "UpdateTeamInfo=&" + user + "&" + zone);
  {
    std::lock_guard<std::mutex> guard(lock);
    // The first arrival is stamped before the 150 ms sleep, so a second post that waits for the
    // answer cannot arrive sooner than that.
    EXPECT_GE(arrivals[1] - arrivals[0], std::chrono::milliseconds(150));
  }
  EXPECT_EQ(Toasts(), std::vector<std::string>{engine::Localization::Get(SelectHeroManager::kSuccessKey)});
  EXPECT_FALSE(Shown(Main().panelSelectHero));
  EXPECT_EQ(LiveNamed("TestLobby"), 1) << "a fresh lobby";
  EXPECT_TRUE(engine::Log::Contains("UpdateTeamInfo says: ok 3"));
  EXPECT_FALSE(engine::Log::Contains("secret-user-7")) << "the user id never reaches the log";
  // Gives the overlay's removal a frame to take effect.
  RunFrames(1);
  EXPECT_EQ(LiveNamed("PanelLoadData"), 0);
}

TEST_F(TeamSelectionTest, AFailedPostStopsTheChainAndRoutesByItsStep) {
  struct Case {
    int failingPost;  // 1 to 3
    bool transport;   // a closed connection, else status 500
    // Whether a fresh lobby opens after the failure.
    bool lobby;
  };
  // The step decides the route and the kind of failure does not: a failed second post opens no
  // lobby, while a failed first or third one does.
  const Case cases[] = {{1, true, true},   {1, false, true}, {2, true, false},
                        {2, false, false}, {3, true, true},  {3, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.failingPost) + (c.transport ? " transport" : " 500"));
    // A new server for each case, so its request count starts at zero.
    platform::test::TestHttpServer server;
    platform::test::PointHostsAt(platform::GameSettings::Current(), server);
    int count = 0;
    server.Route(kPvPPath, [&](const platform::test::RecordedRequest&) {
      ++count;
      // Posts before the failing one succeed. With failingPost 2, the first is stored, the second
      // fails, and the total must stay at 2.
      if (count != c.failingPost) return platform::test::ScriptedAnswer{.body = "stored"};
      if (c.transport)
        return platform::test::ScriptedAnswer{.kind = platform::test::ScriptedAnswer::Kind::CloseConnection};
      // The body is longer than the log's limit, so the cut can be measured below.
      return platform::test::ScriptedAnswer{.status = 500, .body = std::string(500, 'x')};
    });
    SyncController::userOnline->userID = "u-1";
    const std::string lobby = RegisterScreen("TestLobby");
    Team({4, 7, 12}, true);
    Main().strPanelPvP = lobby;
    engine::Log::Clear();
    ASSERT_TRUE(Press("ButtonPlayGame"));
    ASSERT_TRUE(RunUntilAnswered([&] { return !Toasts().empty(); }));
    RunFrames(1);
    EXPECT_EQ(server.RequestCount(), static_cast<std::size_t>(c.failingPost)) << "the chain stops there";
    EXPECT_EQ(Toasts(), std::vector<std::string>{engine::Localization::Get(SelectHeroManager::kFailKey)});
    EXPECT_FALSE(Shown(Main().panelSelectHero));
    EXPECT_EQ(LiveNamed("TestLobby"), c.lobby ? 1 : 0);
    if (!c.transport) {
      // Finding 200 characters here and no run of 201 below fixes the cut at exactly 200.
      EXPECT_TRUE(engine::Log::Contains("answered with status 500: " + std::string(200, 'x')));
      EXPECT_FALSE(engine::Log::Contains(std::string(201, 'x'))) << "answers are cut to 200 characters";
    }
    EXPECT_EQ(LiveNamed("PanelLoadData"), 0);
  }
}

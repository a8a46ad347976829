// The PvP lobby against the game-server double: a new player's registration, the own row and the
// cards, every failure's toast and close, the best rank, isRefresh, the fight and the refill with
// their failures and double taps, and the registration dialog.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "PvPFixture.h"
#include "online/PanelHistoryPvP.h"
#include "online/PanelRewardPvP.h"
#include "online/PanelShopPvP.h"
#include "data/HeroRecipe.h"
#include "engine/ui/InputField.h"

using server_double::Fault;
using Actions = std::vector<std::string>;

namespace {

std::string Label(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }

}  // namespace

TEST_F(PvPTest, ANewPlayerIsRegisteredWithTheTeamOneTwoThreeThenShownWithTheCards) {
  StartHub();
  // The hub may have sent requests of its own, so only the actions after this point count.
  const std::size_t before = server->Actions().size();
  PanelPvP* lobby = OpenLobby();
  ASSERT_NE(lobby, nullptr);
  // The first GetUser finds no row, which leads to the geolocation query "check" and then the
  // registration. The second GetUser reads the stored row back, since rank and energy are set by
  // the server; only then are opponents asked for.
  EXPECT_EQ(ActionsSince(before), (Actions{"GetUser", "check", "InsertNewUser", "GetUser", "GetCompetitor"}));
  // The double holds ranks 1 to 50, so a new row gets the next one.
  EXPECT_EQ(server->PvPField(kUser, "rank"), "51") << "the bottom of the ladder";
  EXPECT_EQ(server->PvPField(kUser, "pvpData"), R"({"selected":[1,2,3]})");
  EXPECT_EQ(server->PvPField(kUser, "country"), "VN");
  EXPECT_EQ(server->PvPField(kUser, "timeZone"), "Asia/Ho_Chi_Minh");
  EXPECT_EQ(server->PvPField(kUser, "userName"), "Whiskers");
  EXPECT_EQ(server->PvPField(kUser, "heroInfo"), engine::Json::Write(Store().heroInfoSave));
  EXPECT_EQ(Label(lobby->myRankText), "51");
  EXPECT_EQ(Label(lobby->myEnergyText), "5/5");
  EXPECT_EQ(Store().heroPvP_Get._pvpData.selected, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Store().enemyPvP_Get.listCompetitor.size(), 3u);
  EXPECT_EQ(Store().isRefresh, 0);
  std::vector<FrameSelectEnemy*> cards = Cards();
  ASSERT_EQ(cards.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cards[static_cast<std::size_t>(i)]->count, i);
    EXPECT_TRUE(Find(("ButtonStart_" + std::to_string(i)).c_str())) << "a scripted run picks a card by its index";
  }
  // The player is on 51, so the nearest opponent is the one on rank 50.
  EXPECT_EQ(Label(cards[0]->nameUserText), "<color=#66FF00>   Player 50</color>") << "nearest first";
  EXPECT_EQ(Label(cards[0]->rankText), engine::Localization::Get("PvP/pvp_ui_rank") + "<color=#66FF00>   50</color>");
  EXPECT_EQ(Overlays(), 0);
  EXPECT_FALSE(engine::Log::Contains(kUser)) << "no log line holds the user id";
  EXPECT_FALSE(engine::Log::Contains(kKey)) << "nor the access key";
}

TEST_F(PvPTest, ASecondMinusOneShowsTheFailureAndClosesInsteadOfRegisteringAgain) {
  StartHub();
  // "-1" is the answer for a player without a row. With once set to false it meets the query after
  // the registration as well; a single fault would let that one succeed.
  server->SetFault("GetUser", Fault{.kind = Fault::Kind::Verbatim, .body = "-1", .once = false});
  const std::size_t before = server->Actions().size();
  OpenLobby();
  // One InsertNewUser and no GetCompetitor: a second "-1" ends the opening, so it cannot go round
  // in a loop of registrations.
  EXPECT_EQ(ActionsSince(before), (Actions{"GetUser", "check", "InsertNewUser", "GetUser"}));
  EXPECT_EQ(Lobby(), nullptr);
  EXPECT_EQ(Toasts(), ToastsOf(PanelPvP::kFailKey));
  EXPECT_EQ(Overlays(), 0);
}

TEST_F(PvPTest, TheGeolocationCasesGiveACountryOrNoneAndOnlyATransportErrorCloses) {
  struct Case {
    const char* name;
    const char* key;  // "" : no key
    Fault fault;
    bool faulted;
    bool registers;
    const char* country;
  };
  // A country is only an extra: without a key, or with an error object, unreadable text or a
  // country that is no code, the player is registered with an empty one. Only when the request
  // itself fails, by a closed connection or status 500, does the opening end before the
  // registration.
  const Case cases[] = {
      {"an answer", kKey, {}, false, true, "VN"},
      {"no key", "", {}, false, true, ""},
      {"the service's error object", "0123", {}, false, true, ""},
      {"unreadable", kKey, {.kind = Fault::Kind::Verbatim, .body = "<html>"}, true, true, ""},
      {"a country that is no code", kKey,
       {.kind = Fault::Kind::Verbatim, .body = R"({"country_code":"V/","time_zone":{"id":"Z"}})"}, true, true, ""},
      {"a closed connection", kKey, {.kind = Fault::Kind::Close}, true, false, ""},
      {"status 500", kKey, {.kind = Fault::Kind::Status, .status = 500}, true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new double for every case, as the player registered by the case before would otherwise
    // skip the geolocation query.
    UseServer({.ranks = 50});
    platform::GameSettings::Current().geolocationAccessKey = c.key;
    if (c.faulted) server->SetFault("check", c.fault);
    StartHub();
    // Cleared after the hub's start, so the log checks below cover only the lobby's opening.
    engine::Log::Clear();
    OpenLobby();
    // An empty rank stands for no row. This is checked before the country, where an empty text
    // alone could mean either no row or no country.
    EXPECT_EQ(server->PvPField(kUser, "rank").empty(), !c.registers);
    EXPECT_EQ(Lobby() != nullptr, c.registers);
    EXPECT_EQ(Overlays(), 0);
    if (c.registers) {
      EXPECT_EQ(server->PvPField(kUser, "country"), c.country);
    } else {
      EXPECT_TRUE(Toasts().empty()) << "no toast";
      EXPECT_EQ(engine::Log::CountContaining("geolocation"), 0u) << "no line of its own";
    }
    EXPECT_EQ(engine::Log::Contains(kKey), false);
  }
}

TEST_F(PvPTest, EveryFailureClosesTheLobbyWithOrWithoutTheToastAndChangesNothing) {
  struct Case {
    const char* name;
    const char* action;
    Fault fault;
    bool registered;  // the player has a row before
    bool toast;
  };
  const Fault close{.kind = Fault::Kind::Close};
  auto text = [](const char* body) { return Fault{.kind = Fault::Kind::Verbatim, .body = body}; };
  // The toast goes with an answer that arrived but cannot be used, such as "0" or broken JSON. A
  // closed connection, status 500 or a cut answer closes the lobby without it. "-1" for the own
  // row is not in the table, because it starts a registration.
  const Case cases[] = {
      {"own row: transport error", "GetUser", close, true, false},
      {"own row: status 500", "GetUser", {.kind = Fault::Kind::Status, .status = 500}, true, false},
      {"own row: 0", "GetUser", text("0"), true, true},
      {"own row: unreadable", "GetUser", text("[1,2]"), true, true},
      {"own row: empty", "GetUser", text(""), true, true},
      {"own row: cut", "GetUser", {.kind = Fault::Kind::Cut}, true, false},
      {"registration: transport error", "InsertNewUser", close, false, false},
      {"opponents: transport error", "GetCompetitor", close, true, false},
      {"opponents: -1", "GetCompetitor", text("-1"), true, true},
      {"opponents: 0", "GetCompetitor", text("0"), true, true},
      {"opponents: 3", "GetCompetitor", text("3"), true, true},
      {"opponents: unreadable", "GetCompetitor", text("{\"listCompetitor\":"), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseServer({.ranks = 50});
    StartHub();
    // One undisturbed opening gives the player a row, so the next one goes straight to the own row
    // and the opponents. Without it the registration runs, which its own case needs.
    if (c.registered) {
      OpenLobby();
      Lobby()->ButtonClose();
      RunFrames(1);
    }
    const int diamonds = engine::PlayerPrefs::GetInt(SaveKeys::kDiamond);
    // Taken before the fault: it is 0 where an earlier opening has already brought a list and 1 in
    // a hub that has not had one, so the check compares with this value and not with a fixed
    // number.
    const int refresh = Store().isRefresh;
    // Set only now, so that the registering opening above does not use it up.
    server->SetFault(c.action, c.fault);
    OpenLobby();
    EXPECT_EQ(Lobby(), nullptr);
    EXPECT_EQ(Overlays(), 0);
    EXPECT_EQ(Toasts(), c.toast ? ToastsOf(PanelPvP::kFailKey) : std::vector<std::string>{});
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kDiamond), diamonds);
    EXPECT_EQ(Store().isRefresh, refresh) << "a failed opponent query leaves isRefresh";
    RunSeconds(1.5f);  // the toasts go
  }
}

TEST_F(PvPTest, TheBestRankShowsTheNoticeWithoutCardsAndKeepsIsRefresh) {
  // With no generated players the new one lands on rank 1 and has nobody above to fight.
  UseServer({.ranks = 0});
  StartHub();
  PanelPvP* lobby = OpenLobby();  // the only player: rank 1
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(Label(lobby->myRankText), "1");
  EXPECT_TRUE(Shown(lobby->_pvpBestRank));
  EXPECT_TRUE(Cards().empty());
  // No opponent list has come, so the 1 from the hub's load stays.
  EXPECT_EQ(Store().isRefresh, 1);
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(PvPTest, IsRefreshIsOneAtEachHubLoadAndZeroOnceAListHasCome) {
  StartHub();
  EXPECT_EQ(Store().isRefresh, 1);
  OpenLobby();
  EXPECT_EQ(Store().isRefresh, 0);
  Lobby()->ButtonClose();
  RunFrames(1);
  OpenLobby();
  EXPECT_EQ(Store().isRefresh, 0) << "a reopening in the same visit";
  StartHub();  // a new hub scene: a new state store
  EXPECT_EQ(Store().isRefresh, 1);
}

TEST_F(PvPTest, AFightStartsTheBattleOnAnyAnswerAndATapInFlightIsIgnored) {
  StartHub();
  OpenLobby();
  // The energy spend is answered with a refusal code, yet the battle starts; only a log line tells
  // of it.
  server->SetFault("DecreaseEnergy", Fault{.kind = Fault::Kind::Verbatim, .body = "0"});
  const std::size_t before = server->Actions().size();
  ASSERT_TRUE(Press("ButtonStart_1"));
  EXPECT_EQ(Overlays(), 1);
  // The results of these two taps are not checked, as the overlay may take them. What counts is
  // the single DecreaseEnergy below.
  Press("ButtonStart_1");
  Press("ButtonStart_2");
  ASSERT_TRUE(WaitFor([] { return Main().isPvP == 1; }));
  EXPECT_EQ(ActionsSince(before), (Actions{"DecreaseEnergy"})) << "one energy spent";
  // The index of the first tapped card; the later tap on card 2 has not replaced it.
  EXPECT_EQ(PanelPvP::countEnemy.Value(), 1);
  EXPECT_EQ(LoadingControl::indexLoading.Value(), 3);
  EXPECT_EQ(Store().heroPvP_Get.energy, 5) << "the local energy waits for the next own row";
  EXPECT_TRUE(engine::Log::Contains("the energy spend answered \"0\""));
}

TEST_F(PvPTest, AFightWithoutEnergySendsNothing) {
  StartHub();
  OpenLobby();
  // Only the local value is emptied; the server's row still has its energy. So it is the local
  // check that stops the tap, before any request.
  Store().heroPvP_Get.energy = 0;
  const std::size_t before = server->Actions().size();
  ASSERT_TRUE(Press("ButtonStart_0"));
  RunFrames(2);
  EXPECT_TRUE(ActionsSince(before).empty());
  EXPECT_EQ(Toasts(), ToastsOf(PanelPvP::kNoEnergyKey));
  EXPECT_NE(Lobby(), nullptr);
}

TEST_F(PvPTest, AFailedFightOrRefillClosesWithTheToastAndTakesNothing) {
  // Both actions share one rule: a failed request takes nothing, shows the toast and closes the
  // lobby.
  for (const char* action : {"DecreaseEnergy", "ResetEnergy"}) {
    SCOPED_TRACE(action);
    UseServer({.ranks = 50});
    StartHub();
    OpenLobby();
    const int diamonds = engine::PlayerPrefs::GetInt(SaveKeys::kDiamond);
    server->SetFault(action, Fault{.kind = Fault::Kind::Status, .status = 500, .body = "oops"});
    // Turned into a std::string, since comparing two char pointers would compare addresses.
    if (std::string(action) == "DecreaseEnergy") {
      ASSERT_TRUE(Press("ButtonStart_0"));
    } else {
      ASSERT_TRUE(Press("ButtonOpenDialogBuyEnergy"));
      RunSeconds(0.5f);  // the dialog pops in
      ASSERT_TRUE(Press("ButtonBuyEnergy"));
    }
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Lobby(), nullptr);
    EXPECT_EQ(Main().isPvP, 0) << "no battle";
    EXPECT_EQ(Scene(), hub_content::kMain);
    EXPECT_EQ(Toasts(), ToastsOf(PanelPvP::kFailKey));
    // The refill's price is taken only after a successful answer, so a failed one leaves the
    // diamonds as they were.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kDiamond), diamonds);
    EXPECT_EQ(Overlays(), 0);
    EXPECT_TRUE(engine::Log::Contains("failed: HTTP 500"));
    RunSeconds(1.5f);
  }
}

// The energy is 5/5 from the start, so this also shows that full energy does not block the
// purchase or its price.
TEST_F(PvPTest, ARefillAtFullEnergyCostsFiftyDiamondsOnceAndWithoutThemNothingIsSent) {
  StartHub();
  PanelPvP* lobby = OpenLobby();
  const int diamonds = engine::PlayerPrefs::GetInt(SaveKeys::kDiamond);
  ASSERT_TRUE(Press("ButtonOpenDialogBuyEnergy"));
  EXPECT_TRUE(Shown(lobby->panelDialogBuyEnergy));
  RunSeconds(0.5f);
  const std::size_t before = server->Actions().size();
  ASSERT_TRUE(Press("ButtonBuyEnergy"));
  // A double tap: the single ResetEnergy and the 50 diamonds taken once show that it had no
  // effect.
  Press("ButtonBuyEnergy");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ActionsSince(before), (Actions{"ResetEnergy"}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kDiamond), diamonds - 50);
  EXPECT_EQ(Label(lobby->myEnergyText), "5/5");
  EXPECT_FALSE(Shown(lobby->panelDialogBuyEnergy));
  EXPECT_EQ(Toasts(), ToastsOf(PanelPvP::kEnergyBoughtKey));
  RunSeconds(1.5f);

  // Takes all but 49 diamonds, one short of the price of 50.
  Store().SubDiamond(engine::PlayerPrefs::GetInt(SaveKeys::kDiamond) - 49);
  ASSERT_TRUE(Press("ButtonOpenDialogBuyEnergy"));
  RunSeconds(0.5f);
  ASSERT_TRUE(Press("ButtonBuyEnergy"));
  RunFrames(2);
  // `before` dates from ahead of the first refill, so the one action counted is that refill.
  EXPECT_EQ(ActionsSince(before).size(), 1u) << "nothing more sent";
  EXPECT_EQ(Toasts(), ToastsOf(PanelPvP::kNoDiamondKey));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kDiamond), 49);
}

TEST_F(PvPTest, ClosingWithARequestInFlightTakesTheOverlayAndDropsTheAnswer) {
  StartHub();
  // The answer is held for 300 ms, which leaves time to close the lobby while the query is under
  // way.
  server->SetFault("GetUser", Fault{.kind = Fault::Kind::Stall, .stall = std::chrono::milliseconds(300)});
  Main().ButtonOpenPanelPvP();
  RunFrames(2);
  ASSERT_EQ(Overlays(), 1);
  ASSERT_FALSE(Press("ButtonClose")) << "the overlay takes the taps";
  Lobby()->ButtonClose();  // as the back button would
  RunFrames(2);
  EXPECT_EQ(Overlays(), 0);
  EXPECT_EQ(Lobby(), nullptr);
  // Longer than the stall, so the answer has arrived by now; the frames after it would deliver it
  // if anything still listened.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  RunFrames(5);
  // This player has no row, so an answer that was acted on would have led to "check" and a
  // registration.
  EXPECT_EQ(server->Actions().back(), "GetUser") << "the late answer led nowhere";
  // Still the unset value, as no own row was stored.
  EXPECT_EQ(Store().heroPvP_Get.rank, 0);
}

TEST_F(PvPTest, TheNameCountsCharactersOtherThanBlanksAndTheDialogRegistersOnce) {
  struct Case {
    const char* name;
    int count;
  };
  // Spaces, tabs and line breaks do not count, wherever they stand. Characters are counted and not
  // bytes: the three cats take nine bytes in UTF-8 but give 3, and the accented name gives 5
  // without its space.
  const Case cases[] = {{"a b", 2}, {" abc ", 3}, {"Hà Nội", 5}, {"\ta\tb\n", 2}, {"", 0}, {"猫猫猫", 3}};
  for (const Case& c : cases) EXPECT_EQ(PanelPvP::CountNameChars(c.name), c.count) << c.name;

  UseServer({.ranks = 50});
  StartHub();
  server->SetFault("GetUser", Fault{.kind = Fault::Kind::Stall, .stall = std::chrono::milliseconds(200)});
  Main().ButtonOpenPanelPvP();
  RunFrames(1);
  PanelPvP* lobby = Lobby();
  ASSERT_NE(lobby, nullptr);
  ASSERT_TRUE(Settle());  // the lobby has registered and shown the row by itself
  ASSERT_TRUE(Press("OpenPanelRegister"));
  EXPECT_TRUE(Shown(lobby->panelRegister));
  EXPECT_EQ(lobby->nameRegisterText->CharacterLimit(), 20);
  const std::size_t before = server->Actions().size();
  // Three countable characters are enough, so it is only the earlier registration that keeps this
  // OK from sending anything.
  lobby->nameRegisterText->SetText(" abc ");
  ASSERT_TRUE(Press("ButtonOKRegister"));
  RunFrames(2);
  EXPECT_TRUE(ActionsSince(before).empty()) << "this opening has registered already";
}

TEST_F(PvPTest, ANameTooShortKeepsTheDialogAndALongerOneIsStoredAsTyped) {
  StartHub();
  // The own-row query answers "-1" only after the dialog has been used: the opening waits on it.
  server->SetFault("GetUser", Fault{.kind = Fault::Kind::Stall, .stall = std::chrono::seconds(2)});
  Main().ButtonOpenPanelPvP();
  RunFrames(1);
  PanelPvP* lobby = Lobby();
  ASSERT_NE(lobby, nullptr);
  // Behind the overlay the controls take no taps; their operations are called as the dialog would.
  lobby->OpenPanelRegister();
  // Two countable characters, one fewer than the " abc " accepted below; the space in the middle
  // does not help.
  lobby->nameRegisterText->SetText("a b");
  lobby->ButtonOKRegister();
  EXPECT_EQ(Toasts(), ToastsOf(PanelPvP::kNameShortKey));
  EXPECT_TRUE(Shown(lobby->panelRegister)) << "the dialog stays";
  lobby->nameRegisterText->SetText(" abc ");
  lobby->ButtonOKRegister();
  EXPECT_FALSE(Shown(lobby->panelRegister));
  EXPECT_EQ(engine::PlayerPrefs::GetString(SaveKeys::kUserName), " abc ");
  EXPECT_EQ(SyncController::userOnline->userName, " abc ");
  // The stalled query alone takes two seconds, so this wait is given more time than usual.
  ASSERT_TRUE(Settle(std::chrono::seconds(8)));
  EXPECT_EQ(server->PvPField(kUser, "userName"), " abc ") << "registered with the blanks";
  // The stalled query's "-1" came after the registration: no second one.
  EXPECT_EQ(server->CountRows("pvp"), 51);
}

TEST_F(PvPTest, TheOverlaysOpenAboveTheLobbyAndTheTeamButtonHandsOverToTheSelection) {
  StartHub();
  PanelPvP* lobby = OpenLobby();
  ASSERT_NE(lobby, nullptr);
  RunSeconds(0.5f);
  lobby->ButtonShop();
  lobby->ButtonHistory();
  lobby->ButtonReward();
  // Each of the three screens may still be loading; the checks wait until their requests have
  // ended.
  EXPECT_TRUE(Settle());
  EXPECT_NE(engine::FindObjectOfType<PanelShopPvP>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<PanelHistoryPvP>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<PanelRewardPvP>(), nullptr);
  EXPECT_EQ(Lobby(), lobby) << "the lobby stays beneath them";
  EXPECT_EQ(Overlays(), 0);
  // All three are closed before the tap below, since they lie above the lobby and its team button.
  for (auto* shop : engine::Engine::Get().FindObjectsOfType<PanelShopPvP>()) shop->ButtonClose();
  for (auto* history : engine::Engine::Get().FindObjectsOfType<PanelHistoryPvP>()) history->ButtonClose();
  for (auto* reward : engine::Engine::Get().FindObjectsOfType<PanelRewardPvP>()) reward->ButtonClose();
  RunFrames(1);
  // Unlike the overlays, the selection replaces the lobby, which is gone one frame later.
  ASSERT_TRUE(Press("ButtonSelectHero"));
  RunFrames(1);
  EXPECT_EQ(Lobby(), nullptr);
  EXPECT_TRUE(Shown(Main().panelSelectHero)) << "the PvP team selection";
}

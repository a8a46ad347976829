// What the lobby and its cards show of a row: the team and its power, the default team, the
// avatar, and names as plain text.
#include <string>
#include <vector>

#include "PvPFixture.h"
#include "data/HeroRecipe.h"
#include "online/PvPReaders.h"

namespace {

// Feeds the lobby hand-made server rows and compares what it shows with powers worked out by the
// hero recipe. Row builds a row in which the roster and the team are JSON texts inside the JSON,
// with Quoted escaping their quotes; PlainLobby opens the lobby with its own query left
// unanswered. The tests then call ShowUIHero or SpawnFrameSelectEnemy and read the texts, the
// pictures and the store.
std::string Quoted(const std::string& json) {
  std::string out;
  for (char c : json) {
    // Backslashes in the input are copied as they are, so it must be JSON without escapes of its
    // own.
    if (c == '"') out += '\\';
    out += c;
  }
  return out;
}

// The name goes in unescaped, so it must hold no quote or backslash, or the row would not parse as
// meant.
std::string Row(const std::string& name, int rank, const std::string& pvpData, const HeroInfo_Save& roster) {
  return R"({"userID":"x","userName":")" + name + R"(","rank":)" + std::to_string(rank) +
         R"(,"energy":3,"teamInfo":"{}","heroInfo":")" + Quoted(engine::Json::Write(roster)) + R"(","pvpData":")" +
         Quoted(pvpData) + R"("})";
}

class PvPShowTest : public PvPTest {
 protected:
  // Runs a single frame and does not Settle, which would have to wait for the stalled answer.
  PanelPvP* PlainLobby() {
    StartHub();
    // No answer ever comes: the lobby is shown from the texts the test hands it.
    server->SetFault("GetUser", server_double::Fault{.kind = server_double::Fault::Kind::Stall,
                                                     .stall = std::chrono::seconds(30)});
    Main().ButtonOpenPanelPvP();
    RunFrames(1);
    return Lobby();
  }
};

TEST_F(PvPShowTest, TheOwnPowerTakesLevelsAndStarsFromTheLocalRosterAndGemsFromTheServer) {
  PanelPvP* lobby = PlainLobby();
  ASSERT_NE(lobby, nullptr);
  HeroInfo_Save& local = Store().heroInfoSave;
  local.heroInfo[3].level = 12;
  local.heroInfo[3].star = 2;
  // The two rosters differ for hero 4: level 12 and empty slots here, level 1 and gems 9 and 10 on
  // the server's side. A power that took either part from the wrong side would not match.
  local.heroInfo[3].slot = {0, 0, 0};
  HeroInfo_Save server;
  server.heroInfo[3].level = 1;
  server.heroInfo[3].slot = {9, 10, 0};
  // Hero 8's level 30 must not count, since levels come from the local roster.
  server.heroInfo[7].level = 30;
  ASSERT_TRUE(lobby->ShowUIHero(Row("Me", 7, R"({"selected":[4,8,0]})", server)));
  const HeroRecipe& recipe = *HeroRecipe::Instance.Value();
  const int expected = recipe.ReturnPowerHero(4, 12, 2, std::vector<int>{9, 10, 0}) +
                       recipe.ReturnPowerHero(8, local.heroInfo[7].level, local.heroInfo[7].star, std::vector<int>{0, 0, 0});
  EXPECT_EQ(lobby->myPowerText->GetText(), std::to_string(expected));
  EXPECT_EQ(lobby->myRankText->GetText(), "7");
  EXPECT_EQ(lobby->myEnergyText->GetText(), "3/5");
  EXPECT_EQ(lobby->heroImage[0]->SpritePath(), PanelPvP::AvatarOf(4));
  EXPECT_FALSE(lobby->heroImage[2]->GetGameObject()->ActiveSelf()) << "an empty slot shows no hero";

  // A team without ids is shown, and fought, as 1, 2, 13.
  ASSERT_TRUE(lobby->ShowUIHero(Row("Me", 7, R"({"selected":[]})", server)));
  EXPECT_EQ(Store().heroPvP_Get._pvpData.selected, (std::vector<int>{1, 2, 13}));
  EXPECT_EQ(lobby->heroImage[2]->SpritePath(), PanelPvP::AvatarOf(13));
  EXPECT_FALSE(lobby->ShowUIHero("junk"));
  EXPECT_EQ(Store().heroPvP_Get._pvpData.selected, (std::vector<int>{1, 2, 13})) << "an unreadable row changes nothing";
}

TEST_F(PvPShowTest, ACardTakesEverythingFromTheOpponentsRowAndShowsItsNameAsText) {
  PanelPvP* lobby = PlainLobby();
  ASSERT_NE(lobby, nullptr);
  HeroInfo_Save roster;
  roster.idAvatar = 99;
  roster.heroInfo[4].level = 20;
  roster.heroInfo[4].star = 3;
  roster.heroInfo[4].slot = {12, 0, 0};
  // Closes the card's colour tag and opens another, then runs on: 23 characters of markup and 80 x
  // make 103, well over the limit of 64.
  const std::string name = "</color><color=#FF0000>" + std::string(80, 'x');
  const std::string list = R"({"listCompetitor":[)" + Row(name, 3, R"({"selected":[5]})", roster) + "," +
                           Row("Empty", 4, R"({"selected":[]})", roster) + "]}";
  ASSERT_TRUE(lobby->SpawnFrameSelectEnemy(list));
  std::vector<FrameSelectEnemy*> cards = Cards();
  ASSERT_EQ(cards.size(), 2u);
  FrameSelectEnemy* card = cards[0];
  const HeroRecipe& recipe = *HeroRecipe::Instance.Value();
  const int power = recipe.ReturnPowerHero(5, 20, 3, std::vector<int>{12, 0, 0});
  EXPECT_EQ(card->powerText->GetText(),
            engine::Localization::Get("PvP/pvp_ui_power") + "<color=#66FF00>   " + std::to_string(power) + "</color>");
  EXPECT_EQ(card->avatarImage->SpritePath(), PanelPvP::AvatarOf(1)) << "avatar 99 shows hero 1";
  const std::string shown = card->nameUserText->GetText();
  EXPECT_TRUE(shown.starts_with("<color=#66FF00>   ")) << shown;
  EXPECT_TRUE(shown.ends_with("</color>"));
  EXPECT_EQ(shown.find(std::string(65, 'x')), std::string::npos) << "cut to 64 characters";
  // The default team is put into the stored list itself, not just onto the card.
  EXPECT_EQ(Store().enemyPvP_Get.listCompetitor[1]._pvpData.selected, (std::vector<int>{1, 2, 13}))
      << "an empty opponent team would be a free victory";
  // A second list replaces the cards.
  ASSERT_TRUE(lobby->SpawnFrameSelectEnemy(R"({"listCompetitor":[]})"));
  // The replaced cards are gone once a frame has run.
  RunFrames(1);
  EXPECT_TRUE(Cards().empty());
}

}  // namespace

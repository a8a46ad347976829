// The PvP ranking against the game-server double: the 20 rows with their medals, numbers,
// backgrounds, names, teams, powers and flags; the own line; every failure of both queries; the
// country codes and flag answers that must not show; a row closed while its flag downloads.
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "PvPFixture.h"
#include "data/HeroRecipe.h"
#include "engine/render/PictureStore.h"
#include "engine/ui/Image.h"
#include "online/FrameRankPvP.h"
#include "online/PanelRanking.h"

using server_double::Fault;

namespace {

// Drives the ranking screen through the hub's button and compares the panel, its rows, the shared
// store, the log and the requests the server double recorded. A test sets its scripted answers
// after StartHub and before the panel opens, because the queries go out on opening. OpenRanking
// settles and then looks the panel up in the scene, so a screen that closed itself comes back as
// null. Rows() hands out borrowed pointers into that panel, which are good only while it stays
// open.
bool Active(const engine::Ref<engine::Image>& image) { return image && image->GetGameObject()->ActiveSelf(); }
bool Active(const engine::Ref<engine::Text>& text) { return text && text->GetGameObject()->ActiveSelf(); }
std::string Label(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }

// The expected powers come from the game's own recipe, so the tests check which team, levels,
// stars and gems reach the formula and not the formula itself. HeroRecipe::Instance is
// dereferenced and must exist by then; the tests call this only after StartHub.
int Power(int id, int level, int star, std::vector<int> slot = {0, 0, 0}) {
  return HeroRecipe::Instance->ReturnPowerHero(id, level, star, slot);
}

// One ladder entry with its embedded texts.
Rank Entry(const std::string& name, const std::string& country, std::vector<int> team, const HeroInfo_Save& roster) {
  Rank entry;
  entry.userID = "player_x";
  entry.userName = name;
  entry.country = country;
  // The team and the roster are JSON texts held in string fields. Ladder writes the whole entry as
  // JSON once more, so they travel as text inside text and the client has to parse twice.
  entry.pvpData = engine::Json::Write(SelectedHero(std::move(team)));
  entry.heroInfo = engine::Json::Write(roster);
  entry.teamInfo = "{}";
  return entry;
}

std::string Ladder(const std::vector<Rank>& entries) {
  TopRank_Get list;
  list.topRank = entries;
  return engine::Json::Write(list);
}

}  // namespace

class PvPRankingTest : public PvPTest {
 protected:
  PanelRanking* OpenRanking() {
    Main().ButtonOpenPanelRanking();
    // EXPECT and not ASSERT: a fatal gtest assertion returns without a value and would not compile
    // in a function that returns a pointer.
    EXPECT_TRUE(Settle());
    return Ranking();
  }
  static PanelRanking* Ranking() { return engine::FindObjectOfType<PanelRanking>(); }
  // Empty when no panel is open. Null rows are left out, so index p - 1 stands for place p only
  // while the count is the full 20, which the tests assert before they index.
  static std::vector<FrameRankPvP*> Rows() {
    std::vector<FrameRankPvP*> rows;
    if (PanelRanking* panel = Ranking()) {
      for (const auto& row : panel->Rows()) {
        if (row) rows.push_back(row->GetComponent<FrameRankPvP>());
      }
    }
    return rows;
  }
  void Verbatim(const char* action, std::string body) {
    server->SetFault(action, Fault{.kind = Fault::Kind::Verbatim, .body = std::move(body)});
  }
};

TEST_F(PvPRankingTest, TwentyRowsShowPlacesMedalsNamesTeamsPowersAndFlagsAndTheOwnLineWaitsForARow) {
  StartHub();
  engine::Log::Clear();
  // Requests made while the hub started are already in the list; the count taken here keeps them
  // out of the checks below.
  const std::size_t before = server->Actions().size();
  ASSERT_NE(OpenRanking(), nullptr);
  const std::vector<std::string> actions = ActionsSince(before);
  ASSERT_GE(actions.size(), 2u);
  EXPECT_EQ(actions[0], "GetTop") << "the own line after the rows";
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "GetUser"), 1);
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "flag"), 20) << "one flag per filled row";
  EXPECT_EQ(Store().topRankGet.topRank.size(), 50u) << "every entry is kept";

  const std::vector<FrameRankPvP*> rows = Rows();
  ASSERT_EQ(rows.size(), 20u);
  // The double's players field heroes 1, 2 and 3 at level 1 with no stars or gems, so one sum
  // serves all 20 rows.
  const int power = Power(1, 1, 0) + Power(2, 1, 0) + Power(3, 1, 0);
  for (int p = 1; p <= 20; ++p) {
    SCOPED_TRACE(p);
    FrameRankPvP* row = rows[static_cast<std::size_t>(p - 1)];
    EXPECT_EQ(row->top, p);
    // Backgrounds alternate by place: place 1 takes bgSprite[0], place 2 takes bgSprite[1], place
    // 3 takes bgSprite[0] again.
    EXPECT_EQ(row->bgImage->SpritePath(), p % 2 == 1 ? row->bgSprite[0] : row->bgSprite[1]);
    // Medal and number exclude each other. Place 3 is the last with a medal, place 4 the first
    // with a number.
    EXPECT_EQ(Active(row->topImage), p <= 3);
    EXPECT_EQ(Active(row->topText), p > 3);
    if (p <= 3) {
      EXPECT_EQ(row->topImage->SpritePath(), Ranking()->topSprite[static_cast<std::size_t>(p - 1)]);
    } else {
      EXPECT_EQ(Label(row->topText), std::to_string(p));
    }
    EXPECT_EQ(Label(row->playerNameText), "Player " + std::to_string(p));
    EXPECT_EQ(Label(row->powerText), std::to_string(power));
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_TRUE(Active(row->borderImage[i]));
      // Hero ids count from 1 and the hero table from 0, so team place i with hero i + 1 is found
      // at index i.
      EXPECT_EQ(row->avatarImage[i]->SpritePath(), Store().heroDataGet.lstHeroGet[i].avatar);
    }
    ASSERT_TRUE(Active(row->flagImage));
    const std::string flag = row->flagImage->SpritePath();
    EXPECT_TRUE(flag.starts_with("Flags/")) << flag;
    EXPECT_TRUE(engine::PictureStore::Has(flag)) << "a real picture";
  }
  PanelRanking* panel = Ranking();
  EXPECT_FALSE(Active(panel->myNameText)) << "the player has no PvP row yet";
  EXPECT_FALSE(Active(panel->myRankText));
  for (const auto& border : panel->myBorder) EXPECT_FALSE(Active(border));
  EXPECT_EQ(Overlays(), 0);
  EXPECT_FALSE(engine::Log::Contains("player_")) << "no log line holds a user id";
  EXPECT_FALSE(engine::Log::Contains(kUser));

  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  EXPECT_EQ(Ranking(), nullptr);
  EXPECT_EQ(Store().topRankGet.topRank.size(), 50u) << "the ladder stays in the store";
}

TEST_F(PvPRankingTest, TheOwnLineShowsTheServersRankTeamAndPowerFromTheServersRoster) {
  StartHub();
  HeroInfo_Save roster;
  // Index 4 is hero 5, here at level 7 with 2 stars and gem 8; index 9 below is hero 10 at level 3
  // with 1 star. Values this far from a fresh hero show that the server's roster is used for the
  // own power.
  roster.heroInfo[4] = HeroInfo(7, 2, -1, 0, 20, true, {8, 0, 0}, false, {0, 0, 0, 0, 0});
  roster.heroInfo[9] = HeroInfo(3, 1, -1, 0, 20, true, {0, 0, 0}, false, {0, 0, 0, 0, 0});
  HeroPvP_Get own;
  own.rank = 51;
  // The 0 in the middle is an empty place. It must keep its position, so hero 10 is expected in
  // border 2 and not moved up to border 1.
  own.pvpData = engine::Json::Write(SelectedHero({5, 0, 10}));
  own.heroInfo = engine::Json::Write(roster);
  Verbatim("GetUser", engine::Json::Write(own));
  PanelRanking* panel = OpenRanking();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Active(panel->myNameText));
  EXPECT_EQ(Label(panel->myNameText), engine::Localization::Get("PvP/pvp_ui_ranking_you"));
  EXPECT_EQ(Label(panel->myRankText), "51");
  EXPECT_EQ(Label(panel->myPowerText), std::to_string(Power(5, 7, 2, {8, 0, 0}) + Power(10, 3, 1)))
      << "levels, stars and gems of the server's copy; the empty place adds nothing";
  EXPECT_TRUE(Active(panel->myBorder[0]));
  EXPECT_FALSE(Active(panel->myBorder[1])) << "an empty place stays hidden";
  EXPECT_TRUE(Active(panel->myBorder[2]));
  EXPECT_EQ(panel->myHead[0]->SpritePath(), Store().heroDataGet.lstHeroGet[4].avatar);
  EXPECT_EQ(panel->myBorder[2]->SpritePath(), Store().heroDataGet.lstHeroGet[9].border);
  EXPECT_EQ(Store().heroPvP_Get.rank, 51);
  EXPECT_EQ(Store().heroPvP_Get._pvpData.selected, (std::vector<int>{5, 0, 10})) << "no stand-in team here";
}

TEST_F(PvPRankingTest, EveryFailureClosesTheScreenOrHidesTheOwnLineWithoutAToastOrAnOverlayLeft) {
  struct Case {
    const char* name;
    const char* action;
    Fault fault;
    bool stays;  // the screen with its rows
  };
  auto text = [](const char* body) { return Fault{.kind = Fault::Kind::Verbatim, .body = body}; };
  // A ladder failure of any listed kind closes the screen. For the own row the kind matters: a
  // transport error closes the screen too, while an answer that arrives but holds no row only
  // hides the own line.
  const Case cases[] = {
      {"ladder: transport error", "GetTop", {.kind = Fault::Kind::Close}, false},
      {"ladder: status 500", "GetTop", {.kind = Fault::Kind::Status, .status = 500}, false},
      {"ladder: -1", "GetTop", text("-1"), false},
      {"ladder: 0", "GetTop", text("0"), false},
      {"ladder: empty", "GetTop", text(""), false},
      {"ladder: not JSON", "GetTop", text("<html>"), false},
      {"ladder: cut", "GetTop", {.kind = Fault::Kind::Cut}, false},
      {"own row: transport error", "GetUser", {.kind = Fault::Kind::Close}, false},
      {"own row: -1", "GetUser", text("-1"), true},
      {"own row: 0", "GetUser", text("0"), true},
      {"own row: unreadable", "GetUser", text("[1,"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Server and hub are set up anew for each case, and the fault goes in after them, so it meets
    // only the queries of the opening panel.
    UseServer({.ranks = 50});
    StartHub();
    server->PutReward(kUser, 9);  // a row of the player's own, so the own line would fill
    server->SetFault(c.action, c.fault);
    OpenRanking();
    EXPECT_EQ(Ranking() != nullptr, c.stays);
    if (c.stays) {
      EXPECT_EQ(Rows().size(), 20u);
      EXPECT_FALSE(Active(Ranking()->myRankText));
    }
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(Overlays(), 0);
  }
}

TEST_F(PvPRankingTest, ACountryCodeIsUsedOnlyAsUpToThreeLettersAndATeamPlaceOutsideTheTableShowsNothing) {
  StartHub();
  HeroInfo_Save roster;
  // Index 1 is hero 2, at level 4 with 1 star and two gems of id 9.
  roster.heroInfo[1] = HeroInfo(4, 1, -1, 0, 20, true, {9, 9, 0}, false, {0, 0, 0, 0, 0});
  // Two of the seven codes pass: "vn" and the empty one. The other five each break the rule in
  // their own way: a space inside, path characters, query characters, letters outside a to z, and
  // one letter too many.
  const char* codes[] = {"vn", "", "v n", "../x", "vn?a=b", "日本", "abcd"};
  std::vector<Rank> entries;
  // Place 0 is empty, hero 2 is real, and 31 is one past the 30 heroes. Only the middle place may
  // show a border and add power.
  for (const char* code : codes) entries.push_back(Entry("Tom", code, {0, 2, 31}, roster));
  Verbatim("GetTop", Ladder(entries));
  engine::Log::Clear();
  const std::size_t before = server->Actions().size();
  ASSERT_NE(OpenRanking(), nullptr);
  const std::vector<std::string> actions = ActionsSince(before);
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "flag"), 2) << "only \"vn\" and the empty code are asked for";
  const std::vector<FrameRankPvP*> rows = Rows();
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_TRUE(Active(rows[0]->flagImage));
  // The code arrives in lower case and the picture's key carries it in upper case.
  EXPECT_EQ(rows[0]->flagImage->SpritePath(), "Flags/VN");
  // Row 1 has the empty code: its flag was asked for but stays hidden. Rows 2 to 6 were refused
  // before a request went out, which is why the log holds five lines.
  for (std::size_t r = 1; r < std::size(codes); ++r) EXPECT_FALSE(Active(rows[r]->flagImage)) << codes[r];
  EXPECT_EQ(engine::Log::CountContaining("is not 0 to 3 letters"), 5u);
  for (std::size_t r = 0; r < std::size(codes); ++r) {
    EXPECT_FALSE(Active(rows[r]->borderImage[0])) << "place 0";
    EXPECT_TRUE(Active(rows[r]->borderImage[1]));
    EXPECT_FALSE(Active(rows[r]->borderImage[2])) << "place 31";
    EXPECT_EQ(Label(rows[r]->powerText), std::to_string(Power(2, 4, 1, {9, 9, 0})));
  }
  for (std::size_t r = std::size(codes); r < rows.size(); ++r) {
    EXPECT_EQ(Label(rows[r]->playerNameText), "") << "past the list's end: the place only";
    EXPECT_FALSE(Active(rows[r]->flagImage));
  }
}

TEST_F(PvPRankingTest, AFlagShowsOnlyForASmallPngOfStatus200) {
  std::string big(1u << 20, '\0');
  // The length is given because the literal contains zero bytes; without it the string would end
  // at the first of them.
  const std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x06\0\0\0\x04\x08\x02\0\0\0", 29);
  // The header overwrites as many bytes as it has, so the body begins like a PNG and still has its
  // full 1,048,576 bytes.
  big.replace(0, header.size(), header);
  std::string huge = header;
  huge[18] = '\x10';  // 4096 x 4096
  huge[22] = '\x10';
  struct Case {
    const char* name;
    Fault fault;
  };
  const Case cases[] = {
      {"404", {.kind = Fault::Kind::Status, .status = 404, .body = "not found"}},
      {"not a PNG", {.kind = Fault::Kind::Verbatim, .body = "GIF89a......"}},
      {"1 MB", {.kind = Fault::Kind::Verbatim, .body = big}},
      {"a 4096 x 4096 header", {.kind = Fault::Kind::Verbatim, .body = huge}},
      {"a transport error", {.kind = Fault::Kind::Close}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseServer({.ranks = 1});
    StartHub();
    // Clearing comes after the hub is up and before the panel opens, so a flag left from an
    // earlier case cannot be shown or found in place of the refused one.
    engine::PictureStore::Clear();
    server->SetFault("flag", c.fault);
    ASSERT_NE(OpenRanking(), nullptr);
    ASSERT_FALSE(Rows().empty());
    EXPECT_FALSE(Active(Rows()[0]->flagImage));
    // A hidden image alone would not prove the refusal; the picture must not have reached the
    // store either.
    EXPECT_FALSE(engine::PictureStore::Has("Flags/US"));
  }
}

TEST_F(PvPRankingTest, ARowClosedWhileItsFlagDownloadsDropsTheAnswer) {
  UseServer({.ranks = 20});
  StartHub();
  engine::PictureStore::Clear();
  // With once = false the 400 ms delay holds for every flag request and not just the first.
  server->SetFault("flag", Fault{.kind = Fault::Kind::Stall, .stall = std::chrono::milliseconds(400), .once = false});
  // Pressed directly and not through OpenRanking, which settles before it returns: the test has to
  // act after the rows have come and before their flags do.
  Main().ButtonOpenPanelRanking();
  // The own line has come (its overlay is gone): the flags are still on their way.
  ASSERT_TRUE(WaitFor([] { return Ranking() && !Ranking()->Rows().empty() && Overlays() == 0; }));
  // Without a request still in flight there would be no late answer to drop, and the checks below
  // would pass for nothing.
  ASSERT_GT(platform::Web::Client().InFlight(), 0u);
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  EXPECT_EQ(Ranking(), nullptr);
  EXPECT_TRUE(Settle());
  // 500 ms outlasts the 400 ms stall, so the answers are due by now; the frames after it give the
  // client the chance to handle them.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  RunFrames(3);
  EXPECT_FALSE(engine::PictureStore::Has("Flags/US")) << "nothing applied after the row is gone";
  EXPECT_EQ(Overlays(), 0);
}

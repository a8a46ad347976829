// The PvP battle history against the game-server double: the rows latest first with the column's
// height, results, both sides' names, ranks, flags, teams and powers in both text forms; empty,
// unreadable and failed answers; 150 battles.
#include <chrono>
#include <string>
#include <vector>

#include "PvPFixture.h"
#include "data/HeroRecipe.h"
#include "engine/render/PictureStore.h"
#include "engine/render/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "online/FrameHistory.h"
#include "online/PanelHistoryPvP.h"

using server_double::Fault;

namespace {

// A missing picture counts as inactive too, so a false result does not prove that the widget
// exists.
bool Active(const engine::Ref<engine::Image>& image) { return image && image->GetGameObject()->ActiveSelf(); }
std::string Label(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }

// The expected powers come from the game's own recipe, so the tests check which level, star and
// slots a row passes to it, not the formula.
int Power(int id, int level, int star, std::vector<int> slot = {0, 0, 0}) {
  return HeroRecipe::Instance->ReturnPowerHero(id, level, star, slot);
}

struct Side {
  std::string team;
  std::string heroInfo;
};

// The name and the hero texts are wrapped in CDATA because they may hold markup, such as a colour
// tag. Team, country and victory go in raw and must stay free of it. Victory is a text, so a test
// can send a result that is neither 0 nor 1.
std::string Battle(int rank, const std::string& name, int comRank, const Side& own, const Side& them,
                   const std::string& country, const std::string& victory) {
  auto cdata = [](const std::string& text) { return "<![CDATA[" + text + "]]>"; };
  return "<battle><idBattle>1</idBattle><idComperit>player_9</idComperit><userRank>" + std::to_string(rank) +
         "</userRank><nameComperit>" + cdata(name) + "</nameComperit><rankComperit>" + std::to_string(comRank) +
         "</rankComperit><heroInfo>" + cdata(own.heroInfo) + "</heroInfo><pvpData>" + own.team +
         "</pvpData><comHeroInfo>" + cdata(them.heroInfo) + "</comHeroInfo><comPvpData>" + them.team +
         "</comPvpData><countryComperit>" + country + "</countryComperit><victory>" + victory +
         "</victory><isAttack>1</isAttack></battle>";
}

std::string Doc(const std::string& battles) { return "<?xml version=\"1.0\"?><history>" + battles + "</history>"; }

const Side kPlain{R"({"selected":[1,2,3]})", R"({"level":1,"star":0})"};

}  // namespace

class PvPHistoryTest : public PvPTest {
 protected:
  void SetUp() override {
    PvPTest::SetUp();
    StartHub();
    Store().heroPvP_Get.country = "VN";  // as the lobby leaves it
  }
  // Returns the panel found after the requests have ended, not the one spawned, since a transport
  // error closes the screen; the result is then null.
  PanelHistoryPvP* Open(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    engine::GameObject* screen = Main().SpawnByResource_3(PanelHistoryPvP::kPath, Main().mainParent.Get());
    EXPECT_NE(screen, nullptr);
    if (screen) screen->GetComponent<PanelHistoryPvP>()->GetObject(nullptr);
    EXPECT_TRUE(Settle(limit));
    return History();
  }
  static PanelHistoryPvP* History() { return engine::FindObjectOfType<PanelHistoryPvP>(); }
  static std::vector<FrameHistory*> Rows() {
    std::vector<FrameHistory*> rows;
    if (PanelHistoryPvP* panel = History()) {
      for (const auto& row : panel->Rows()) {
        if (row) rows.push_back(row->GetComponent<FrameHistory>());
      }
    }
    return rows;
  }
  static float Height() { return History()->parent->SizeDelta().y; }
  // Has to be called before Open, which sends the query.
  void Answer(std::string body) {
    server->SetFault("GetPVPHistory", Fault{.kind = Fault::Kind::Verbatim, .body = std::move(body)});
  }
};

TEST_F(PvPHistoryTest, TheRowsShowTheLatestBattleFirstWithBothSidesAndTheColumnFitsThem) {
  HeroInfo_Save roster;
  // Index 6 is the hero with id 7, as ids start at 1. Level 9, star 3 and the slot 10 reappear in
  // the expected power.
  roster.heroInfo[6] = HeroInfo(9, 3, -1, 0, 20, true, {10, 0, 0}, false, {0, 0, 0, 0, 0});
  // Only the 7 is a hero here: the places with 0 and 31 hide their pictures and add no power.
  const Side rosterSide{R"({"selected":[7,0,31]})", engine::Json::Write(roster)};
  const std::string longName(80, 'n');
  // The ranks 11, 12 and 13 tell the battles apart below, whatever order the rows take. The
  // results are 1, 0 and an unknown 2.
  Answer(Doc(Battle(11, "A", 21, kPlain, kPlain, "JP", "1") +
             Battle(12, "<color=#FF0000>B</color>", 22, kPlain, rosterSide, "x/y", "0") +
             Battle(13, longName, 23, rosterSide, kPlain, "", "2")));
  engine::Log::Clear();
  ASSERT_NE(Open(), nullptr);
  const std::vector<FrameHistory*> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  // Three rows of 150 each.
  EXPECT_EQ(Height(), 450.f);
  EXPECT_EQ(History()->lstHistory.size(), 3u);
  EXPECT_EQ(History()->lstHistory[0].userRank, 11) << "the list keeps the answer's order";

  // C first: the unknown result hides its picture.
  EXPECT_EQ(rows[0]->historyPvP.userRank, 13);
  EXPECT_FALSE(Active(rows[0]->resultImage));
  EXPECT_EQ(Label(rows[0]->playerNameText[1]), std::string(64, 'n')) << "cut to 64 characters";
  EXPECT_EQ(Label(rows[0]->powerText[0]),
            engine::Localization::Get("PvP/pvp_ui_ranking_power") + ": " + std::to_string(Power(7, 9, 3, {10, 0, 0})));
  EXPECT_FALSE(Active(rows[0]->borderImage1[1])) << "place 0";
  EXPECT_FALSE(Active(rows[0]->headImage1[2])) << "place 31";
  EXPECT_TRUE(Active(rows[0]->borderImage1[0]));
  // The avatar is looked up with id minus 1, so hero 7 uses entry 6.
  EXPECT_EQ(rows[0]->headImage1[0]->SpritePath(), Store().heroDataGet.lstHeroGet[6].avatar);
  EXPECT_FALSE(Active(rows[0]->flagImage[1])) << "the empty code's \"/Flags/.png\" is not found";

  // B: a defeat; the opponent's name shown as written, its roster's power, an unsafe code.
  EXPECT_EQ(rows[1]->historyPvP.userRank, 12);
  EXPECT_TRUE(Active(rows[1]->resultImage));
  EXPECT_EQ(rows[1]->resultImage->SpritePath(), History()->resultSprite[0]);
  // The tag must appear as text; taken as markup it would vanish and colour the name.
  EXPECT_EQ(Label(rows[1]->playerNameText[1]), engine::RichText::Literal("<color=#FF0000>B</color>"));
  EXPECT_EQ(Label(rows[1]->powerText[1]),
            engine::Localization::Get("PvP/pvp_ui_ranking_power") + ": " + std::to_string(Power(7, 9, 3, {10, 0, 0})));
  EXPECT_FALSE(Active(rows[1]->flagImage[1]));

  // A: a victory; ranks, the player's side and both flags.
  const FrameHistory* a = rows[2];
  EXPECT_EQ(a->resultImage->SpritePath(), History()->resultSprite[1]);
  EXPECT_EQ(Label(a->playerNameText[0]), engine::Localization::Get("PvP/pvp_ui_ranking_you"));
  EXPECT_EQ(Label(a->rankText[0]), engine::Localization::Get("PvP/pvp_ui_ranking_rank") + ": 11");
  EXPECT_EQ(Label(a->rankText[1]), engine::Localization::Get("PvP/pvp_ui_ranking_rank") + ": 21");
  EXPECT_EQ(Label(a->playerNameText[1]), "A");
  // The sum of three heroes at level 1 and star 0, as kPlain gives one level and star for its
  // whole team.
  const int plain = Power(1, 1, 0) + Power(2, 1, 0) + Power(3, 1, 0);
  EXPECT_EQ(Label(a->powerText[1]), engine::Localization::Get("PvP/pvp_ui_ranking_power") + ": " + std::to_string(plain));
  ASSERT_TRUE(Active(a->flagImage[0]));
  EXPECT_EQ(a->flagImage[0]->SpritePath(), "Flags/VN") << "the player's current country";
  ASSERT_TRUE(Active(a->flagImage[1]));
  EXPECT_EQ(a->flagImage[1]->SpritePath(), "Flags/JP");
  EXPECT_TRUE(engine::PictureStore::Has("Flags/JP"));
  EXPECT_EQ(Overlays(), 0);
  EXPECT_TRUE(Toasts().empty());
  EXPECT_FALSE(engine::Log::Contains("player_9")) << "no log line holds an id";
}

TEST_F(PvPHistoryTest, AOneHeroTextGivesItsLevelAndStarToEveryHeroWithoutGems) {
  // The last place is empty, so the expected sums have two terms.
  const SelectedHero team({4, 5, 0});
  struct Case {
    const char* name;
    std::string text;
    int power;
  };
  HeroInfo_Save roster;
  roster.heroInfo[3] = HeroInfo(6, 1, -1, 0, 20, true, {11, 0, 0}, false, {0, 0, 0, 0, 0});
  // A one-hero text sets level and star for both heroes, and its three 12s are dropped. A roster
  // is read per hero: entry 3 is hero 4 with its own slot, while hero 5 keeps the default level 1
  // and star 0. Level 500 is held to 30 and star -4 to 0. Empty or unreadable text falls back to
  // level 1, star 0.
  const Case cases[] = {
      {"one hero", R"({"level":5,"star":2,"slot":[12,12,12]})", Power(4, 5, 2) + Power(5, 5, 2)},
      {"a roster", engine::Json::Write(roster), Power(4, 6, 1, {11, 0, 0}) + Power(5, 1, 0)},
      {"a level out of range", R"({"level":500,"star":-4})", Power(4, 30, 0) + Power(5, 30, 0)},
      {"empty", "", Power(4, 1, 0) + Power(5, 1, 0)},
      {"not JSON", "level 5", Power(4, 1, 0) + Power(5, 1, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FrameHistory::SidePower(team, c.text), c.power);
  }
}

TEST_F(PvPHistoryTest, EmptyUnreadableAndFailedAnswersGiveNoRowsAndOnlyATransportErrorCloses) {
  struct Case {
    const char* name;
    Fault fault;
    bool stays;
  };
  auto text = [](std::string body) { return Fault{.kind = Fault::Kind::Verbatim, .body = std::move(body)}; };
  const std::string good = Doc(Battle(1, "A", 2, kPlain, kPlain, "JP", "1"));
  // The cut of 12 characters takes the closing history tag and the last two characters of the
  // closing battle tag. Every field of the battle is still there, yet it gives no row, because the
  // document is not whole.
  const Case cases[] = {
      {"empty", text(""), true},
      {"the code 0", text("0"), true},
      {"truncated", text(good.substr(0, good.size() - 12)), true},
      {"a closed connection", {.kind = Fault::Kind::Close}, false},
      {"status 500", {.kind = Fault::Kind::Status, .status = 500}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->SetFault("GetPVPHistory", c.fault);
    Open();
    EXPECT_EQ(History() != nullptr, c.stays);
    if (c.stays) {
      EXPECT_TRUE(Rows().empty());
      EXPECT_EQ(Height(), 0.f);
      EXPECT_TRUE(Toasts().empty());
      // Closed by hand, as the screen stays open after these answers and the next case would
      // otherwise find this panel.
      History()->ButtonClose();
    } else {
      EXPECT_EQ(Toasts(), ToastsOf(PanelPvP::kFailKey));
    }
    EXPECT_EQ(Overlays(), 0);
    RunSeconds(1.2f);  // the toast goes
  }
}

TEST_F(PvPHistoryTest, AHundredAndFiftyBattlesAllGetTheirRow) {
  // Codes that send nothing: 300 flag downloads from the double would take seconds.
  Store().heroPvP_Get.country = "-";
  std::string battles;
  // Country "-" is no code, so the opponents' flags send nothing either.
  for (int i = 1; i <= 150; ++i) battles += Battle(i, "P" + std::to_string(i), i + 1, kPlain, kPlain, "-", "1");
  Answer(Doc(battles));
  ASSERT_NE(Open(), nullptr);
  const std::vector<FrameHistory*> rows = Rows();
  ASSERT_EQ(rows.size(), 150u);
  // 150 rows at 150 each, so 22500: the column's height has no upper limit at this count.
  EXPECT_EQ(Height(), 150.f * 150.f);
  // The last battle of the answer is the first row, here too.
  EXPECT_EQ(rows.front()->historyPvP.userRank, 150);
  EXPECT_EQ(rows.back()->historyPvP.userRank, 1);
}

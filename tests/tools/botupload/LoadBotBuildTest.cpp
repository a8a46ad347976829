// Building bots: the band of each rank, the draws, and the form and records a bot is posted with.
// A bot is built and its post started in one step, so the scratch fields hold it right after the
// sequence starts (the post itself goes nowhere here: no server listens).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/StoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/Json.h"
#include "platform/settings/GameSettings.h"
#include "online/PvPClient.h"
#include "tools/botupload/LoadBot.h"

namespace {

// Gives each case a state store and a LoadBot component whose requests go to a dead local address.
// Tests call Upload and then read the component's public fields directly, without running a frame
// in between.
class LoadBotBuildTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // Set after the base set-up, which puts the default game settings back and would overwrite it.
    platform::GameSettings::Current().pvpServerUrl = "http://127.0.0.1:9";  // discard: nothing answers
    store = CreateStore();
    engine::CreationScope scope;
    bots = engine::GameObject::Create("LoadBot")->AddComponent<LoadBot>();
  }
  // Runs the sequence up to its first suspension. Another call overwrites the same fields, so a
  // test that compares two bots must copy the first one out.
  void Upload(int rank) { bots->StartCoroutine(bots->UploadBotID(rank)); }

  DataManager* store = nullptr;
  LoadBot* bots = nullptr;
};

// The ranks sit on both edges of each band: below 200, 200 to 499, 500 to 999, 1000 to 1999 and
// 2000 to 4999. Moving a limit by one makes a case fail, and -3 shows that a negative rank falls
// into the strongest band.
TEST_F(LoadBotBuildTest, EachRankGetsItsBandsRewardsStarsAndGems) {
  struct Case {
    int rank;
    std::vector<bool> rewards;
    int star;
    std::vector<int> slot;
  };
  const std::vector<bool> strongest{true, true, true, false, true};
  const Case cases[] = {
      {-3, strongest, 2, {10, 13, 16}},  {0, strongest, 2, {10, 13, 16}},   {49, strongest, 2, {10, 13, 16}},
      {50, strongest, 2, {10, 13, 16}},  {199, strongest, 2, {10, 13, 16}},
      {200, {true, true, true, false, false}, 2, {9, 12, 15}},
      {499, {true, true, true, false, false}, 2, {9, 12, 15}},
      {500, {true, true, false, false, false}, 1, {9, 12, 15}},
      {999, {true, true, false, false, false}, 1, {9, 12, 15}},
      {1000, {true, false, false, false, false}, 1, {8, 11, 14}},
      {1999, {true, false, false, false, false}, 1, {8, 11, 14}},
      {2000, {false, false, false, false, false}, 0, {0, 0, 0}},
      {4999, {false, false, false, false, false}, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Fresh objects for each case, so that values left by the previous rank cannot satisfy the
    // checks when a build does nothing.
    bots->teamData = FriendZone_Save();
    bots->heroInfo = HeroInfo_Save();
    Upload(c.rank);
    EXPECT_EQ(bots->teamData.isReceive, c.rewards) << c.rank;
    ASSERT_EQ(bots->heroInfo.heroInfo.size(), 30u);
    for (const HeroInfo& hero : bots->heroInfo.heroInfo) {
      EXPECT_EQ(hero.star, c.star) << c.rank;
      EXPECT_EQ(hero.slot, c.slot) << c.rank;
      EXPECT_TRUE(hero.isUnlock && hero.isUnlockSkill) << c.rank;
      EXPECT_EQ(hero.numberFragment, 0);
      EXPECT_EQ(hero.maxFragment, 0);
      EXPECT_EQ(hero.buySkill, std::vector<int>(5, 0));
    }
  }
  // From 5000 on nothing is built.
  bots->heroInfo = HeroInfo_Save();
  Upload(5000);
  EXPECT_FALSE(bots->heroInfo.heroInfo[0].isUnlock);
}

// 200 bots of 30 heroes give 6000 level draws, enough for each of the five levels and each skill
// to turn up. The fixed seed keeps the outcome the same from run to run.
TEST_F(LoadBotBuildTest, DrawsCoverEveryLevelAndSkillAndTeamsAreThreeDistinctHeroes) {
  store->heroInfoSave.nameUser = "Operator";
  engine::Random::InitState(11);
  // Indexed by hero group 1 to 3; entry 0 stays unused.
  std::set<int> levels, skills[4];
  for (int bot = 0; bot < 200; ++bot) {
    Upload(1500);
    const auto& team = bots->pvpData.selected;
    ASSERT_EQ(team.size(), 3u);
    // A set drops duplicates, so a size of 3 means three different heroes.
    EXPECT_EQ(std::set<int>(team.begin(), team.end()).size(), 3u);
    for (int id : team) EXPECT_TRUE(id >= 1 && id <= 30) << id;
    EXPECT_EQ(team, bots->pvpSelectHero);
    EXPECT_EQ(bots->heroInfo.idAvatar, team[0]);
    EXPECT_EQ(bots->heroInfo.nameUser, "Operator");
    EXPECT_EQ(bots->heroInfo.pointPvP, 0);
    for (int id = 1; id <= 30; ++id) {
      // Hero ids start at 1 and the lists at 0, hence the shift by one here and in the store's
      // table.
      const HeroInfo& hero = bots->heroInfo.heroInfo[static_cast<std::size_t>(id - 1)];
      levels.insert(hero.level);
      int group = store->heroDataGet.lstHeroGet[static_cast<std::size_t>(id - 1)].typeHero1;
      // Guards the index into skills. Group g draws from 5g-4 to 5g, so group 2 gives 6 to 10.
      ASSERT_TRUE(group >= 1 && group <= 3);
      skills[group].insert(hero.idSkill_Lw);
    }
  }
  EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(skills[1], (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(skills[2], (std::set<int>{6, 7, 8, 9, 10}));
  EXPECT_EQ(skills[3], (std::set<int>{11, 12, 13, 14, 15}));
}

TEST_F(LoadBotBuildTest, AHeroOutsideTheThreeGroupsHasNoSpecialSkill) {
  // Indexes 4 and 5 are heroes 5 and 6, given one group above the valid range and one below it.
  // Hero 7 keeps its own group and shows that skills are still drawn in the same build.
  store->heroDataGet.lstHeroGet[4].typeHero1 = 7;
  store->heroDataGet.lstHeroGet[5].typeHero1 = 0;
  Upload(3000);
  EXPECT_EQ(bots->heroInfo.heroInfo[4].idSkill_Lw, 0);
  EXPECT_EQ(bots->heroInfo.heroInfo[5].idSkill_Lw, 0);
  EXPECT_GE(bots->heroInfo.heroInfo[6].idSkill_Lw, 1);
}

TEST_F(LoadBotBuildTest, ASeededBotIsRepeatableAndPostedWithItsFieldsInOrder) {
  engine::Random::InitState(3);
  Upload(1200);
  // Written out now because the second Upload replaces these fields.
  const std::string team = engine::Json::Write(bots->teamData);
  const std::string roster = engine::Json::Write(bots->heroInfo);
  const std::string chosen = engine::Json::Write(bots->pvpData);
  // Rank 1200 lies in the 1000 to 1999 band, which has only the first reward taken.
  EXPECT_EQ(team, R"({"isReceive":[true,false,false,false,false]})");
  EXPECT_EQ(chosen, "{\"selected\":[" + std::to_string(bots->pvpSelectHero[0]) + "," +
                        std::to_string(bots->pvpSelectHero[1]) + "," + std::to_string(bots->pvpSelectHero[2]) + "]}");
  EXPECT_TRUE(roster.starts_with(R"({"heroInfo":[{"level":)"));
  EXPECT_TRUE(roster.ends_with(",\"idAvatar\":" + std::to_string(bots->pvpSelectHero[0]) +
                               R"(,"nameUser":"","pointPvP":0})"));
  // The first build advanced the random source, so it has to be seeded again to repeat the draws.
  engine::Random::InitState(3);
  Upload(1200);
  EXPECT_EQ(engine::Json::Write(bots->heroInfo), roster) << "the same seed builds the same bot";
  EXPECT_EQ(engine::Json::Write(bots->pvpData), chosen);

  // The name mixes accents and a space to pin the encoding: UTF-8 bytes are escaped one by one, so
  // the last vowel becomes %E1%BB%99, and a space becomes %20 rather than a plus sign.
  platform::HttpRequest post = PvPClient::InsertBot("bot_1200", "Hà Nội", 1200, "vn", "", team, roster, chosen);
  EXPECT_EQ(post.url, "http://127.0.0.1:9/Tavrell/PVPMode.php");
  EXPECT_TRUE(post.headers.empty());
  EXPECT_TRUE(post.body.starts_with(
      "InsertBot=&userID=bot_1200&userName=H%C3%A0%20N%E1%BB%99i&rank=1200&country=vn&timeZone=&teamInfo="
      "%7B%22isReceive%22%3A%5Btrue%2Cfalse%2Cfalse%2Cfalse%2Cfalse%5D%7D&heroInfo=%7B%22heroInfo%22"));
  EXPECT_TRUE(post.body.ends_with("&pvpData=" + platform::PercentEncode(chosen)));

  platform::HttpRequest query = PvPClient::MissingRank(1000, 5000);
  EXPECT_EQ(query.url, "http://127.0.0.1:9/Tavrell/PVPMode.php?missingRank&minRank=1000&maxRank=5000");
  EXPECT_TRUE(query.headers.empty()) << "the only query without the no-cache headers";
}

TEST_F(LoadBotBuildTest, WithoutAStateStoreThePressSendsNothing) {
  // Cleared only after the fixture has made its store, so the press itself is what finds none.
  DataManager::Instance = nullptr;
  bots->ButtonRemoveAndAddBot();
  EXPECT_TRUE(engine::Log::Contains("LoadBot: no state store"));
}

}  // namespace

// The runtime tables built from the parser's rows: '|' parts, paths, waves, cookies, hurt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/RuntimeTableBuilder.h"
#include "engine/core/Log.h"

namespace {

using Groups = std::vector<std::pair<int, int>>;  // (enemy id, count) per group

// Flattens a wave into plain pairs so that waves compare by content. Both list pointers must be
// set, and pairing stops at the shorter list, so a surplus id or count would go unnoticed here.
Groups GroupsOf(const Stage& wave) {
  Groups groups;
  for (std::size_t k = 0; k < wave.lstIdEnemy->size() && k < wave.lstNumberEnemy->size(); ++k) {
    groups.emplace_back((*wave.lstIdEnemy)[k], (*wave.lstNumberEnemy)[k]);
  }
  return groups;
}

// The waves are listed by content only; whether two of them share one list is left to
// SharedWavesAreOneList.
struct WaveCase {
  const char* text;
  std::vector<Groups> waves;
};

TEST(RuntimeTables, WavesFromTheirText) {
  // In the first row, token 0 is skipped, 1-5 and 2-3 are gathered until the 0 closes wave one,
  // and 4-2 is closed by the last 0. In the second, the empty token emits a wave but keeps its
  // lists open, so the 2-3 that follows appears in both waves.
  const std::vector<WaveCase> cases = {
      {"x|1-5|2-3|0|4-2|0", {{{1, 5}, {2, 3}}, {{4, 2}}}},
      {"x|1-5||2-3|0", {{{1, 5}, {2, 3}}, {{1, 5}, {2, 3}}}},  // an empty token shares the lists
      {"x|1-5|0|2-3|", {{{1, 5}}, {{2, 3}}}},                  // a final empty token closes
      {"x|1-5|0|2-3|4-1", {{{1, 5}}}},                         // trailing groups are dropped
      {"x|1-5|0|||", {{{1, 5}}, {}, {}, {}}},                  // empty waves share one new list
      {"1-5|0", {{}}},                                         // token 0 is ignored
      {"", {}},
      {"x", {}},
      {"x|0|0", {{}, {}}},
      {"x|15-1|3-4|end", {{{15, 1}, {3, 4}}}},  // any token without '-' closes
      {"x|7-2-9|0", {{{7, 2}}}},                // only the first two parts of a group count
  };
  // The log is shared by the whole test program, so lines from earlier tests must go before the
  // final check for an empty log.
  engine::Log::Clear();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The second argument is the row number used in log messages; it has no effect on the waves.
    const auto waves = RuntimeTableBuilder::ReadWaves(c.text, 1);
    std::vector<Groups> got;
    for (const auto& wave : waves) got.push_back(GroupsOf(wave));
    EXPECT_EQ(got, c.waves);
  }
  // Odd but accepted texts, such as the closing word "end" or the third part of 7-2-9, are read
  // without a log line.
  EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST(RuntimeTables, SharedWavesAreOneList) {
  // Three tokens close a wave here: the empty one, the 0 after 2-3 and the last 0.
  const auto shared = RuntimeTableBuilder::ReadWaves("x|1-5||2-3|0|4-1|0", 1);
  ASSERT_EQ(shared.size(), 3u);
  // Compares the pointers, since two equal copies would pass a comparison by content. The empty
  // token is what makes waves one and two share.
  EXPECT_EQ(shared[0].lstIdEnemy, shared[1].lstIdEnemy);
  EXPECT_EQ(shared[0].lstNumberEnemy, shared[1].lstNumberEnemy);
  // A 0 ends the sharing: the groups after it go into new lists.
  EXPECT_NE(shared[1].lstIdEnemy, shared[2].lstIdEnemy);
}

TEST(RuntimeTables, BrokenGroupsReadZeroAndLog) {
  engine::Log::Clear();
  const auto waves = RuntimeTableBuilder::ReadWaves("x|a-3|-|2-|0", 9);
  ASSERT_EQ(waves.size(), 1u);
  // A part that is not a number becomes 0 and its group is kept, so ids and counts stay paired.
  EXPECT_EQ(GroupsOf(waves[0]), (Groups{{0, 3}, {0, 0}, {2, 0}}));
  // One line for each unreadable part: the "a", both sides of "-" and the missing count of "2-",
  // four in all.
  EXPECT_EQ(engine::Log::CountContaining("csv: levels row 9, strDataSpawnEnemy part"), 4u);
}

TEST(RuntimeTables, PartsAndCutBeforeDot) {
  using B = RuntimeTableBuilder;
  // Splitting gives one part more than there are separators, so an empty text still yields one
  // empty part. The parts are string views, so the text that was split has to outlive them.
  EXPECT_EQ(B::SplitParts("", '|'), (std::vector<std::string_view>{""}));
  EXPECT_EQ(B::SplitParts("a||b|", '|'), (std::vector<std::string_view>{"a", "", "b", ""}));
  EXPECT_EQ(B::CutBeforeDot("Hero/avatar_1.png"), "Hero/avatar_1");
  // The cut is at the first dot, not the last, so a dot in a folder name would cut the path there.
  EXPECT_EQ(B::CutBeforeDot("a.b.c"), "a");
  EXPECT_EQ(B::CutBeforeDot("NoExtension"), "NoExtension");
  EXPECT_EQ(B::CutBeforeDot(".png"), "");
}

// Builds a hero row with id 7 in which only the three '|' texts vary. The plain numbers checked
// later differ from one another (350, 60, 1.2 and 1.1), so two columns taken in the wrong order
// would show.
CatData_CSV Cat(std::string strImage1, std::string strProperty, std::string star1) {
  return CatData_CSV(7, "Seven", std::move(strImage1), "Hero/hero_7/hero_7", "Border/b_1.png", "Avatar/avatar_7", 1,
                     "b.png", "i", "w", 7, 0, 350.f, 0.f, 1.2f, std::move(strProperty), "80|6.5|0.5|0.25|0.2", 1.1f,
                     60.f, "e", "ui", "n1", "d", 5, "Fragment/frag_7.png", 2, "img2", "0|0", 3, "n2", std::move(star1),
                     "1|2|3", "4|5|6");
}

TEST(RuntimeTables, HeroRowsTakeTheirPartsAndPaths) {
  engine::Log::Clear();
  HeroData_Get heroes;
  // Two of the texts have more parts than needed: typeImage comes from the second image part, and
  // the sixth property, 99, is ignored.
  RuntimeTableBuilder::GetHeroData({Cat("card.png|Type/type_2.png|extra", "900|70|10|20|8|99", "150|15.5|2")}, heroes);
  ASSERT_EQ(heroes.lstHeroGet.size(), 1u);
  // This reference is good only until the next GetHeroData call, which adds to the same list and
  // may move its rows.
  const Hero_Get& h = heroes.lstHeroGet[0];
  EXPECT_EQ(h.typeImage, "Type/type_2");
  EXPECT_EQ(h.avatar, "Avatar/avatar_7");  // no '.': taken whole
  EXPECT_EQ(h.border, "Border/b_1");
  EXPECT_EQ(h.asset, "Hero/hero_7/hero_7");
  EXPECT_EQ(h.fragment, "Fragment/frag_7");
  EXPECT_EQ(h.property, (std::array<int, 5>{900, 70, 10, 20, 8}));
  EXPECT_EQ(h.propertyIndex, (std::array<float, 5>{80.f, 6.5f, 0.5f, 0.25f, 0.2f}));
  EXPECT_EQ(h.star1, (std::array<float, 3>{150.f, 15.5f, 2.f}));
  EXPECT_EQ(h.star3, (std::array<float, 3>{4.f, 5.f, 6.f}));
  EXPECT_EQ(h.typeAttack, 1);
  EXPECT_EQ(h.typeHero1, 2);
  EXPECT_EQ(h.typeHero2, 3);
  EXPECT_FLOAT_EQ(h.distanceAttack, 350.f);
  EXPECT_FLOAT_EQ(h.distanceFindY, 60.f);
  EXPECT_FLOAT_EQ(h.timeBetweenAttack, 1.2f);
  EXPECT_FLOAT_EQ(h.scale, 1.1f);
  // Surplus parts are dropped silently; only missing or unreadable ones are logged.
  EXPECT_TRUE(engine::Log::Lines().empty());

  // Short '|' texts fill the rest with 0 and say so.
  RuntimeTableBuilder::GetHeroData({Cat("card.png", "900|x", "")}, heroes);
  // The second call appended its row after the first, unlike GetStageData, which replaces the
  // table.
  const Hero_Get& bad = heroes.lstHeroGet.at(1);
  EXPECT_EQ(bad.typeImage, "");
  // The readable 900 is kept; the "x" and the three missing parts each read 0.
  EXPECT_EQ(bad.property, (std::array<int, 5>{900, 0, 0, 0, 0}));
  EXPECT_EQ(bad.star1, (std::array<float, 3>{}));
  // The message names the row by its id, 7, and not by its place in the list.
  EXPECT_TRUE(engine::Log::Contains("csv: heroes row 7, strImage1: 1 '|' parts, 2 needed"));
  EXPECT_TRUE(engine::Log::Contains("csv: heroes row 7, strProperty: 2 '|' parts, 5 needed"));
  // Parts are counted from 1 in the log, so "x" after 900 is part 2.
  EXPECT_TRUE(engine::Log::Contains("csv: heroes row 7, strProperty part 2: 'x' is not a number"));
}

SkillCatData_CSV Skill(int id, std::string aaa) {
  return SkillCatData_CSV(id, 1, "S", "Skill/icon.png", "Skill/name", 0, "a", "n", 0, "0|0", 0, 0, "1", 0.f, 0.f, 0.f,
                          0.f, "s", "p", "v", std::move(aaa), "d", "i", 0);
}

// The column is matched as text and not read as a number: "01" and "1 " would both count as one if
// they were parsed, yet they give 0.
TEST(RuntimeTables, HurtOnlyForExactlyOne) {
  SkillHeroData_Get skills;
  RuntimeTableBuilder::GetSkillHeroData(
      {Skill(1, "1"), Skill(2, "01"), Skill(3, "1 "), Skill(4, ""), Skill(5, "0"), Skill(6, "2")}, skills);
  ASSERT_EQ(skills.lstSkillGet.size(), 6u);
  std::vector<int> hurt;
  for (const auto& s : skills.lstSkillGet) hurt.push_back(s.hurt);
  EXPECT_EQ(hurt, (std::vector<int>{1, 0, 0, 0, 0, 0}));
  // The icon path loses its extension, while the name path has no dot and is taken whole.
  EXPECT_EQ(skills.lstSkillGet[0].strSkillImage, "Skill/icon");
  EXPECT_EQ(skills.lstSkillGet[0].strNameSkillImage, "Skill/name");
}

// Only the wave and cookie texts vary; the fixed 150, 4 and 0.25 are the values the test looks for
// in golds, fishs, t and lvEnemy.
StageData_CSV Level(int id, std::string waves, std::string ac) {
  return StageData_CSV(id, "Name", 1, id, "m", "n", "1", "g", "", 0.f, 0.f, 0.f, 0.f, 0.f, std::move(waves), 0.f, 0.f,
                       "r", "s", 0.25f, 0, 150, 0.f, 0.f, 0, 0, 0, "ab", std::move(ac), 0, 0, 4, "ag");
}

TEST(RuntimeTables, LevelRowsAndCookies) {
  engine::Log::Clear();
  StageData_Get stages;
  // A leftover row that has to be gone afterwards; had it stayed, the size would be 4.
  stages.lstStageGet.emplace_back(99, "old", 1, 1, 0.f, 0, std::array<int, 2>{}, 0, std::vector<Stage>{}, 0.f);
  RuntimeTableBuilder::GetStageData({Level(1, "x|1-2|0", "3|5"), Level(2, "x|1-2|0", "7"), Level(3, "x|0", "2|4|6")},
                                    stages);
  ASSERT_EQ(stages.lstStageGet.size(), 3u);  // a new table, not appended to the old one
  const auto& first = stages.lstStageGet[0];
  EXPECT_EQ(first.materials, (std::array<int, 2>{3, 5}));
  EXPECT_EQ(first.golds, 150);
  EXPECT_EQ(first.fishs, 4);
  EXPECT_FLOAT_EQ(first.t, 0.25f);
  // The row holds a single 0.25, and both t and lvEnemy are filled from it.
  EXPECT_FLOAT_EQ(first.lvEnemy, 0.25f);
  ASSERT_EQ(first.lstStage.size(), 1u);
  EXPECT_EQ(stages.lstStageGet[1].materials, (std::array<int, 2>{0, 0}));  // no '|'
  // Only the first two of the three cookie parts are used.
  EXPECT_EQ(stages.lstStageGet[2].materials, (std::array<int, 2>{2, 4}));
  // A cookie text without '|' gives zeros silently, whereas a hero text with too few parts is
  // logged.
  EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST(RuntimeTables, EnemySpecialSkillAndItemRows) {
  engine::Log::Clear();
  EnemyData_Get enemies;
  // The first enemy has both parts of strP, health then damage; the second has only "300", to show
  // the short case.
  RuntimeTableBuilder::GetDataEnemy({DogData_CSV(15, 1, "Boss", "d", "e", "f", "Head/head_15.png", 0, "i", "j", "k", 0,
                                                 150.f, 1.5f, 70.f, "6000|140", "q", 0.f, 55.f, "t"),
                                     DogData_CSV(2, 0, "Dog", "d", "e", "f", "Head/head_2", 0, "i", "j", "k", 0, 100.f,
                                                 1.f, 90.f, "300", "q", 0.f, 50.f, "t")},
                                    enemies);
  ASSERT_EQ(enemies.lstEnemyGet.size(), 2u);
  const auto& boss = enemies.lstEnemyGet[0];
  EXPECT_EQ(boss.health, 6000);
  EXPECT_EQ(boss.damage, 140);
  EXPECT_EQ(boss.strHeadImage, "Head/head_15");
  EXPECT_FLOAT_EQ(boss.distanceAttack, 150.f);
  EXPECT_FLOAT_EQ(boss.timeBetweenAttack, 1.5f);
  EXPECT_FLOAT_EQ(boss.speed, 70.f);
  EXPECT_FLOAT_EQ(boss.distanceFindY, 55.f);
  EXPECT_EQ(enemies.lstEnemyGet[1].health, 300);
  // The missing second part reads 0, and the health before it is still used.
  EXPECT_EQ(enemies.lstEnemyGet[1].damage, 0);
  EXPECT_TRUE(engine::Log::Contains("csv: enemies row 2, strP: 1 '|' parts, 2 needed"));

  SkillHeroData_Lw_Get specials;
  RuntimeTableBuilder::GetSkillHeroData_Lw(
      {SkillCatData_Lw_CSV(4, 2, "Sp", "Sp/icon_4.png", 0, "Sp/name_4.png", "g", "h", 0, "j", 0, 3.5f, 0.f, "n", 0, 0,
                           "q", 0, "s", "t", 0)},
      specials);
  ASSERT_EQ(specials.lstSkill_Lw_Get.size(), 1u);
  // Both image columns of a special skill go through the same cut before the dot as the hero
  // paths.
  EXPECT_EQ(specials.lstSkill_Lw_Get[0].strSkillImage, "Sp/icon_4");
  EXPECT_EQ(specials.lstSkill_Lw_Get[0].strNameSkillImage, "Sp/name_4");
  EXPECT_FLOAT_EQ(specials.lstSkill_Lw_Get[0].percentIndex, 3.5f);

  Produce_Get items;
  RuntimeTableBuilder::GetProduceData({Produce_CSV(3, "Diamond", "Item/item_3.png", "", "")}, items);
  ASSERT_EQ(items.lstProduce.size(), 1u);
  // An item's path is cut in the same way, so the table stores it without ".png".
  EXPECT_EQ(items.lstProduce[0].pathAsset, "Item/item_3");
}

}  // namespace

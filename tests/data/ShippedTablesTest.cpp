// The tables that ship with the game hold what the game indexes by.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/CSVReader.h"
#include "data/RuntimeTableBuilder.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace {

// The name keys file: key,English,VietNamese; cells may be quoted, "" inside quotes is a quote.
std::map<std::string, std::vector<std::string>> ReadNames(const std::string& text) {
  std::map<std::string, std::vector<std::string>> names;
  // There is always at least one cell, so cells.back() is valid from the first character on and
  // after each line end.
  std::vector<std::string> cells(1);
  bool quoted = false;
  bool header = true;
  auto endLine = [&] {
    // A file with CRLF line ends leaves the '\r' at the end of the last cell, because only '\n'
    // ends a line. Kept, it would make an empty last cell look filled.
    if (!cells.empty() && cells.back().ends_with('\r')) cells.back().pop_back();
    // The header and blank lines give no entry. A blank line shows as exactly one empty cell. If a
    // key comes twice, the later row replaces the earlier one.
    if (!header && !(cells.size() == 1 && cells[0].empty())) {
      names[cells[0]] = std::vector<std::string>(cells.begin() + 1, cells.end());
    }
    header = false;
    cells.assign(1, std::string());
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // A doubled quote is tested before a single one, or its first half would close the cell. The
      // extra ++i steps over the second half, so "say ""hi""" is read as say "hi".
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        cells.back().push_back('"');
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cells.back().push_back(c);
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      cells.emplace_back();
    } else if (c == '\n') {
      endLine();
    } else {
      cells.back().push_back(c);
    }
  }
  // The last line may lack a '\n'. If the text does end with one, this call sees a single empty
  // cell and adds nothing.
  endLine();
  return names;
}

struct Tables {
  HeroData_Get heroes;
  SkillHeroData_Get skills;
  SkillHeroData_Lw_Get specials;
  EnemyData_Get enemies;
  StageData_Get stages;
  Produce_Get items;
};

// Awake is called by hand because no scene runs here, and it comes before the builders that read
// the reader's data.
Tables Load() {
  CSVReader reader;
  reader.Awake();
  Tables t;
  RuntimeTableBuilder::GetHeroData(reader.catData, t.heroes);
  RuntimeTableBuilder::GetSkillHeroData(reader.catSkillData, t.skills);
  RuntimeTableBuilder::GetSkillHeroData_Lw(reader.catSkillData_Lw, t.specials);
  RuntimeTableBuilder::GetDataEnemy(reader.dogData, t.enemies);
  RuntimeTableBuilder::GetStageData(reader.stageData, t.stages);
  RuntimeTableBuilder::GetProduceData(reader.produceData, t.items);
  return t;
}

// Row r must have id r + 1, so a row can be found as rows[id - 1]. The count is a fatal check, but
// it ends only this helper and the calling test goes on. The table name tells which call failed.
template <class Rows>
void ExpectIdsInOrder(const Rows& rows, std::size_t count, const char* table) {
  ASSERT_EQ(rows.size(), count) << table;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_EQ(rows[r].id, static_cast<int>(r + 1)) << table << " row " << r;
  }
}

TEST(ShippedTables, HoldWhatTheGameIndexesBy) {
  // Emptied first, so that the lines read after Load come from loading alone. Each of them counts
  // as a failure, even if the row checks below pass.
  engine::Log::Clear();
  const Tables t = Load();
  for (const auto& line : engine::Log::Lines()) ADD_FAILURE() << "logged: " << line.text;

  ExpectIdsInOrder(t.heroes.lstHeroGet, 30, "heroes");
  ExpectIdsInOrder(t.skills.lstSkillGet, 30, "skills");
  ExpectIdsInOrder(t.specials.lstSkill_Lw_Get, 15, "special skills");
  ExpectIdsInOrder(t.enemies.lstEnemyGet, 20, "enemies");
  ExpectIdsInOrder(t.stages.lstStageGet, 60, "levels");
  ExpectIdsInOrder(t.items.lstProduce, 76, "items");

  // Only melee blows may make a dog flinch: the melee kinds have attack type 0.
  const std::set<int> melee = {1, 2, 3, 4, 5, 13, 16, 17, 18, 19, 23, 27, 30};
  for (const auto& h : t.heroes.lstHeroGet) {
    EXPECT_GE(h.typeHero1, 1) << "hero " << h.id;
    EXPECT_LE(h.typeHero1, 3) << "hero " << h.id;
    EXPECT_GE(h.typeHero2, 1) << "hero " << h.id;
    EXPECT_LE(h.typeHero2, 3) << "hero " << h.id;
    // The set is the full list of melee ids, so a new melee hero has to be added there as well as
    // in the table. Hero 13 must have type 0 and hero 14 type 1.
    EXPECT_EQ(h.typeAttack, melee.count(h.id) ? 0 : 1) << "hero " << h.id;
    EXPECT_GT(h.distanceAttack, 0.f) << "hero " << h.id;
    EXPECT_GT(h.timeBetweenAttack, 0.f) << "hero " << h.id;
    for (const auto* path : {&h.typeImage, &h.avatar, &h.border, &h.asset, &h.fragment}) {
      EXPECT_FALSE(path->empty()) << "hero " << h.id;
    }
  }

  for (const auto& e : t.enemies.lstEnemyGet) {
    // Ids 15 to 20 are bosses. The others, ids 1 to 14, sit at indexes 0 to 13, and each boss must
    // beat every one of them in both health and damage.
    const bool boss = e.id >= 15;
    EXPECT_EQ(e.typeBoss, boss ? 1 : 0) << "enemy " << e.id;
    EXPECT_GT(e.health, 0) << "enemy " << e.id;
    EXPECT_GT(e.damage, 0) << "enemy " << e.id;
    if (boss) {
      for (int normal = 0; normal < 14; ++normal) {
        EXPECT_GT(e.health, t.enemies.lstEnemyGet[normal].health) << "boss " << e.id;
        EXPECT_GT(e.damage, t.enemies.lstEnemyGet[normal].damage) << "boss " << e.id;
      }
    }
  }

  for (const auto& s : t.stages.lstStageGet) {
    // Levels are numbered straight through, ten to a map: id 10 is map 1 level 10, id 11 is map 2
    // level 1 and id 60 is map 6 level 10.
    EXPECT_EQ(s.idMap, (s.id - 1) / 10 + 1) << "level " << s.id;
    EXPECT_EQ(s.level, (s.id - 1) % 10 + 1) << "level " << s.id;
    ASSERT_FALSE(s.lstStage.empty()) << "level " << s.id;
    for (const auto& wave : s.lstStage) {
      // The two lists run in parallel, enemy id and its number at the same index. The sizes are a
      // fatal check because the loop below reads both lists with one k.
      ASSERT_EQ(wave.lstIdEnemy->size(), wave.lstNumberEnemy->size()) << "level " << s.id;
      EXPECT_FALSE(wave.lstIdEnemy->empty()) << "level " << s.id;
      for (std::size_t k = 0; k < wave.lstIdEnemy->size(); ++k) {
        EXPECT_GE((*wave.lstIdEnemy)[k], 1) << "level " << s.id;
        EXPECT_LE((*wave.lstIdEnemy)[k], 20) << "level " << s.id;
        EXPECT_GT((*wave.lstNumberEnemy)[k], 0) << "level " << s.id;
      }
    }
  }
  EXPECT_EQ(t.stages.lstStageGet.front().t, 0.f);

  const auto text = engine::Assets::LoadText("localization/names.csv");
  ASSERT_TRUE(text.has_value());
  const auto names = ReadNames(*text);
  // The id ranges repeat the row counts checked above, so a table that grows needs its range here
  // raised too. Together they make 30 + 30 + 15 + 76 = 151 keys.
  std::vector<std::string> keys;
  for (int id = 1; id <= 30; ++id) keys.push_back("Hero/hero_name_" + std::to_string(id));
  for (int id = 1; id <= 30; ++id) keys.push_back("Skill/skill_name_" + std::to_string(id));
  for (int id = 1; id <= 15; ++id) {
    keys.push_back("SpecialSkill/special_skill_name_" + std::to_string(id));
  }
  for (int id = 1; id <= 76; ++id) keys.push_back("Item/item_name_" + std::to_string(id));
  for (const auto& key : keys) {
    const auto it = names.find(key);
    ASSERT_NE(it, names.end()) << key;
    // Fatal, because the next two checks index both language cells. An unquoted comma inside a
    // name would give three cells and stop here.
    ASSERT_EQ(it->second.size(), 2u) << key;
    EXPECT_FALSE(it->second[0].empty()) << key << " English";
    EXPECT_FALSE(it->second[1].empty()) << key << " VietNamese";
  }
}

}  // namespace

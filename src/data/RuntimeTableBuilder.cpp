/*
 * Each table goes through the same pass: one record per source row, in row order, with packed text
 * columns split at '|' and file names cut at the first dot. Bad or missing numbers inside a packed
 * column cost a log line instead of the row, so later rows keep their position, which matters
 * because the runtime tables are looked up by row number. The helpers at the top do the
 * splitting's checks and reporting, and a Where travels with each call so a log line can name the
 * exact cell. Level waves take a parser of their own, since their groups accumulate until a
 * closing token.
 */
#include "data/RuntimeTableBuilder.h"

#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "data/CsvNumber.h"
#include "engine/core/Log.h"

namespace {

// Names a field of a row in log lines: "csv: heroes row 3, strProperty".
struct Where {
  // Plain pointers, not owned: callers pass string literals, which outlive every use.
  const char* table;
  int id;
  const char* field;

  // Assembled on demand, so a row that parses cleanly pays for no string building.
  std::string Text() const { return std::string("csv: ") + table + " row " + std::to_string(id) + ", " + field; }
};

// index counts from 0 but the log counts from 1: a bad third part has index 2 and is reported as
// "part 3".
int PartInt(std::string_view part, std::size_t index, const Where& where) {
  int value = 0;
  if (!CsvNumber::TryParseInt(part, value)) {
    engine::Log::Error(where.Text() + " part " + std::to_string(index + 1) + ": '" + std::string(part) +
                       "' is not a number; read as 0");
  }
  return value;
}

float PartFloat(std::string_view part, std::size_t index, const Where& where) {
  float value = 0.f;
  if (!CsvNumber::TryParseFloat(part, value)) {
    engine::Log::Error(where.Text() + " part " + std::to_string(index + 1) + ": '" + std::string(part) +
                       "' is not a number; read as 0");
  }
  return value;
}

// Only reports; the zeros themselves come from the array that Parts has already filled.
void ReportShort(std::size_t have, std::size_t need, const Where& where) {
  engine::Log::Error(where.Text() + ": " + std::to_string(have) + " '|' parts, " + std::to_string(need) +
                     " needed; the rest read 0");
}

// The first N '|' parts as numbers; missing parts read 0.
template <class T, std::size_t N>
std::array<T, N> Parts(std::string_view text, const Where& where) {
  // Zeroed up front because the loop stops at the shorter of N and the parts found: "7|8" with N =
  // 5 gives 7, 8, 0, 0, 0.
  std::array<T, N> values{};
  const auto parts = RuntimeTableBuilder::SplitParts(text, '|');
  // Surplus parts are dropped without a log line. Empty text counts as one part, so the report
  // then says 1, not 0.
  if (parts.size() < N) ReportShort(parts.size(), N, where);
  for (std::size_t i = 0; i < N && i < parts.size(); ++i) {
    // Decided at compile time: any T other than int takes the float branch, so a new number type
    // needs its own case here.
    if constexpr (std::is_same_v<T, int>) {
      values[i] = PartInt(parts[i], i, where);
    } else {
      values[i] = PartFloat(parts[i], i, where);
    }
  }
  return values;
}

}  // namespace

// The parts are views into the caller's text and own nothing, so that text must outlive them. The
// result has at least one entry, which lets callers read the first part unchecked.
std::vector<std::string_view> RuntimeTableBuilder::SplitParts(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // start may equal the text's length here, which substr allows: "a|" ends with an empty
      // second part.
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

// Without a dot, find gives npos and substr then takes the whole text. The first dot decides, not
// the last: "icon.big.png" becomes "icon".
std::string RuntimeTableBuilder::CutBeforeDot(std::string_view text) {
  return std::string(text.substr(0, text.find('.')));
}

// For "x|1-5|2-3|e|3-4||4-1|e" the first wave is kinds 1, 2 with counts 5, 3. The empty token then
// opens a second wave on lists holding 3-4, and 4-1 joins those same lists before the last "e"
// adds a third wave, so waves two and three both read kinds 3, 4 with counts 4, 1.
std::vector<Stage> RuntimeTableBuilder::ReadWaves(std::string_view text, int idLevel) {
  std::vector<Stage> waves;
  auto ids = std::make_shared<std::vector<int>>();
  auto counts = std::make_shared<std::vector<int>>();
  const auto tokens = SplitParts(text, '|');
  const Where where{"levels", idLevel, "strDataSpawnEnemy"};
  // Starts at 1 to pass over the leading token, so text without any '|' gives no waves.
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    const std::string_view token = tokens[i];
    if (token.empty()) {
      // The wave keeps the lists being filled: groups up to the next closing token join it too.
      waves.emplace_back(ids, counts);
    } else if (token.find('-') != std::string_view::npos) {
      // Both lists grow together, which keeps group k's kind and count at the same index. A third
      // piece is ignored: "3-4-9" reads as kind 3, count 4.
      const auto halves = SplitParts(token, '-');
      ids->push_back(PartInt(halves[0], i, where));
      counts->push_back(halves.size() > 1 ? PartInt(halves[1], i, where) : 0);
    } else {
      // The finished wave holds the current lists, so fresh ones must replace them; otherwise the
      // next groups would be added to this wave too. Two closing tokens in a row give a wave with
      // no groups.
      waves.emplace_back(ids, counts);
      ids = std::make_shared<std::vector<int>>();
      counts = std::make_shared<std::vector<int>>();
    }
  }
  return waves;
}

void RuntimeTableBuilder::GetHeroData(const std::vector<CatData_CSV>& catData, HeroData_Get& heroDataGet) {
  for (const auto& row : catData) {
    // The picture path is the second part; with fewer than two, the hero is still added, with an
    // empty path.
    const auto image = SplitParts(row.strImage1, '|');
    if (image.size() < 2) ReportShort(image.size(), 2, Where{"heroes", row.id, "strImage1"});
    heroDataGet.lstHeroGet.emplace_back(
        row.id, row.name, CutBeforeDot(image.size() > 1 ? image[1] : std::string_view()),
        CutBeforeDot(row.strAvatarImage), CutBeforeDot(row.strAvatarBaseImage), row.strAssetGame, row.farAttack,
        row.typeHero1, row.typeHero2, row.scale, row.attackDistance, row.findEnemyY, row.attackSpeed,
        Parts<int, 5>(row.strProperty, Where{"heroes", row.id, "strProperty"}),
        Parts<float, 5>(row.strPropertyIndex, Where{"heroes", row.id, "strPropertyIndex"}),
        CutBeforeDot(row.strFragmentImage),
        Parts<float, 3>(row.strRewardStar1, Where{"heroes", row.id, "strRewardStar1"}),
        Parts<float, 3>(row.strRewardStar2, Where{"heroes", row.id, "strRewardStar2"}),
        Parts<float, 3>(row.strRewardStar3, Where{"heroes", row.id, "strRewardStar3"}));
  }
}

void RuntimeTableBuilder::GetSkillHeroData(const std::vector<SkillCatData_CSV>& catSkillData,
                                           SkillHeroData_Get& skillHeroDataGet) {
  for (const auto& row : catSkillData) {
    // Only the exact text "1" counts: "01" or "1 " do not.
    skillHeroDataGet.lstSkillGet.emplace_back(row.id, row.group, row.name, CutBeforeDot(row.strSkillImage),
                                              CutBeforeDot(row.strSkillNameImage), row.aaa == "1" ? 1 : 0);
  }
}

// strD and strF become the icon and name-picture paths, and L is passed on unchanged as
// percentIndex.
void RuntimeTableBuilder::GetSkillHeroData_Lw(const std::vector<SkillCatData_Lw_CSV>& catSkillData_Lw,
                                              SkillHeroData_Lw_Get& skillHeroData_Lw_Get) {
  for (const auto& row : catSkillData_Lw) {
    skillHeroData_Lw_Get.lstSkill_Lw_Get.emplace_back(row.id, row.group, row.name, CutBeforeDot(row.strD),
                                                      CutBeforeDot(row.strF), row.L);
  }
}

void RuntimeTableBuilder::GetDataEnemy(const std::vector<DogData_CSV>& dogData, EnemyData_Get& enemyDatatGet) {
  for (const auto& row : dogData) {
    const auto stats = Parts<int, 2>(row.strP, Where{"enemies", row.id, "strP"});
    // Arguments go by position, so M, S, N, O follow the record's constructor, not the column
    // order.
    enemyDatatGet.lstEnemyGet.emplace_back(row.id, row.typeBoss, row.name, stats[0], stats[1], row.M, row.S, row.N,
                                           row.O, CutBeforeDot(row.strG));
  }
}

// Because the holder is replaced, running this twice leaves one set of levels, not two.
void RuntimeTableBuilder::GetStageData(const std::vector<StageData_CSV>& stageData, StageData_Get& stageDataGet) {
  std::vector<Stage_Get> list;
  list.reserve(stageData.size());
  for (const auto& row : stageData) {
    // A cookie text without '|' gives no cookies; that is how a level says so, not an error.
    std::array<int, 2> materials{};
    // "30|10" gives 30 for a cleared level and 10 for the newest one; further parts are ignored.
    const auto cookies = SplitParts(row.ac, '|');
    if (cookies.size() >= 2) {
      const Where where{"levels", row.ID, "ac"};
      materials = {PartInt(cookies[0], 0, where), PartInt(cookies[1], 1, where)};
    }
    // Column t is passed twice, once as lvEnemy and once as the record's own t.
    list.emplace_back(row.ID, row.nameStage, row.idMap, row.level, row.t, row.v, materials, row.af,
                      ReadWaves(row.strDataSpawnEnemy, row.ID), row.t);
  }
  stageDataGet = StageData_Get(std::move(list));
}

// Columns D and E are not carried over. A second run on the same holder would append every item
// again.
void RuntimeTableBuilder::GetProduceData(const std::vector<Produce_CSV>& produceData, Produce_Get& produceDataGet) {
  for (const auto& row : produceData) {
    produceDataGet.lstProduce.emplace_back(row.id, row.name, CutBeforeDot(row.pathAsset));
  }
}

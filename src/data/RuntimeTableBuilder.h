#pragma once
// Turns the parser's typed rows into the runtime tables. The state store runs these once, in the
// order heroes, skills, special skills, enemies, levels, items; each appends one record per row.
#include <string>
#include <string_view>
#include <vector>

#include "data/CatData_CSV.h"
#include "data/DogData_CSV.h"
#include "data/EnemyData_Get.h"
#include "data/HeroData_Get.h"
#include "data/Produce_CSV.h"
#include "data/Produce_Get.h"
#include "data/SkillCatData_CSV.h"
#include "data/SkillCatData_Lw_CSV.h"
#include "data/SkillHeroData_Get.h"
#include "data/SkillHeroData_Lw_Get.h"
#include "data/StageData_CSV.h"
#include "data/StageData_Get.h"

class RuntimeTableBuilder {
 public:
  static void GetHeroData(const std::vector<CatData_CSV>& catData, HeroData_Get& heroDataGet);
  static void GetSkillHeroData(const std::vector<SkillCatData_CSV>& catSkillData, SkillHeroData_Get& skillHeroDataGet);
  static void GetSkillHeroData_Lw(const std::vector<SkillCatData_Lw_CSV>& catSkillData_Lw,
                                  SkillHeroData_Lw_Get& skillHeroData_Lw_Get);
  static void GetDataEnemy(const std::vector<DogData_CSV>& dogData, EnemyData_Get& enemyDatatGet);
  // Unlike the others, replaces the holder with a new one built from a new list.
  static void GetStageData(const std::vector<StageData_CSV>& stageData, StageData_Get& stageDataGet);
  static void GetProduceData(const std::vector<Produce_CSV>& produceData, Produce_Get& produceDataGet);

  // The text split at every separator, empty parts included ("" gives one empty part).
  static std::vector<std::string_view> SplitParts(std::string_view text, char separator);
  // The text up to its first '.', or all of it: file names become resource paths.
  static std::string CutBeforeDot(std::string_view text);
  // The waves of a level's wave text: a leading token, then "id-count" groups, each wave closed
  // by a token without '-'. An empty token appends a wave that shares the current group lists.
  // Groups after the last closing token form no wave. idLevel only names the level in logs.
  static std::vector<Stage> ReadWaves(std::string_view text, int idLevel);
};

#pragma once
// The hub scene's table parser: splits the six CSV texts into grids and the grids into typed rows.
// The hub scene creates it before the state store, which builds the runtime tables from its rows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CatData_CSV.h"
#include "data/DogData_CSV.h"
#include "data/Produce_CSV.h"
#include "data/SkillCatData_CSV.h"
#include "data/SkillCatData_Lw_CSV.h"
#include "data/StageData_CSV.h"
#include "engine/core/Behaviour.h"

// A grid of cells indexed [column][line], both from 0. A cell that a line does not reach holds no
// text (nullopt), which is not the same as an empty cell.
using CsvGrid = std::vector<std::vector<std::optional<std::string>>>;

class CSVReader : public engine::Behaviour {
 public:
  // Where each table is loaded from (below assets/) when the scene leaves its text empty.
  static constexpr std::string_view kPathCat = "tables/heroes.csv";
  static constexpr std::string_view kPathSkill = "tables/skills.csv";
  static constexpr std::string_view kPathSkill_Lw = "tables/special_skills.csv";
  static constexpr std::string_view kPathDog = "tables/enemies.csv";
  static constexpr std::string_view kPathStage = "tables/stages.csv";
  static constexpr std::string_view kPathProduce = "tables/items.csv";
  // The items table has two header lines and exactly this many item lines.
  static constexpr int kProduceLines = 76;

  // The table texts, set with the scene; an empty one is loaded from its path on Awake.
  std::string csvCat;
  std::string csvSkill;
  std::string csvSkill_Lw;
  std::string csvDog;
  std::string csvStage;
  std::string csvProduce;

  CsvGrid gridCat;
  CsvGrid gridSkillCat;
  CsvGrid gridSkillCat_Lw;
  CsvGrid gridDog;
  CsvGrid gridStage;
  CsvGrid gridProduce;

  std::vector<CatData_CSV> catData;
  std::vector<SkillCatData_CSV> catSkillData;
  std::vector<SkillCatData_Lw_CSV> catSkillData_Lw;
  std::vector<DogData_CSV> dogData;
  std::vector<StageData_CSV> stageData;
  std::vector<Produce_CSV> produceData;

  // Loads the texts the scene left empty, then LoadData and the six row builders.
  void Awake() override;

  // The grid of one text: (widest line + 1) columns by (lines + 1) lines. Lines end only at a
  // line feed; every "" in a cell becomes ".
  static CsvGrid SplitCsvGrid(std::string_view csvText);
  // The cells of one line, in order, before "" is turned into ".
  static std::vector<std::string> SplitCsvLine(std::string_view line);

  // Fills the six grids from the six texts: heroes, skills, special skills, enemies, levels, items.
  void LoadData();

  std::vector<CatData_CSV> GetCatData() const;
  std::vector<SkillCatData_CSV> GetSkillCatData() const;
  std::vector<SkillCatData_Lw_CSV> GetSkillCatData_Lw() const;
  std::vector<DogData_CSV> GetDogData() const;
  std::vector<StageData_CSV> GetStageData() const;
  std::vector<Produce_CSV> GetProduceData() const;
};

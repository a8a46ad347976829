// The hub's table load: the six shipped texts split into grids, then rows, then runtime tables.
#include <benchmark/benchmark.h>

#include <string>

#include "data/CSVReader.h"
#include "data/RuntimeTableBuilder.h"
#include "engine/core/Assets.h"

namespace {

void BM_SplitAndBuildShippedTables(benchmark::State& state) {
  CSVReader reader;
  // The texts are read before the loop, so file access is not timed. One that cannot be loaded
  // becomes an empty string here instead of stopping the run.
  reader.csvCat = engine::Assets::LoadText(CSVReader::kPathCat).value_or("");
  reader.csvSkill = engine::Assets::LoadText(CSVReader::kPathSkill).value_or("");
  reader.csvSkill_Lw = engine::Assets::LoadText(CSVReader::kPathSkill_Lw).value_or("");
  reader.csvDog = engine::Assets::LoadText(CSVReader::kPathDog).value_or("");
  reader.csvStage = engine::Assets::LoadText(CSVReader::kPathStage).value_or("");
  reader.csvProduce = engine::Assets::LoadText(CSVReader::kPathProduce).value_or("");
  for (auto _ : state) {
    // Splitting is repeated in each pass, so the time covers both the parsing and the building of
    // the runtime tables.
    reader.LoadData();
    // New tables for each pass, so no rows carry over from the pass before; creating and
    // destroying them is part of the measured time.
    HeroData_Get heroes;
    SkillHeroData_Get skills;
    SkillHeroData_Lw_Get specials;
    EnemyData_Get enemies;
    StageData_Get stages;
    Produce_Get items;
    RuntimeTableBuilder::GetHeroData(reader.GetCatData(), heroes);
    RuntimeTableBuilder::GetSkillHeroData(reader.GetSkillCatData(), skills);
    RuntimeTableBuilder::GetSkillHeroData_Lw(reader.GetSkillCatData_Lw(), specials);
    RuntimeTableBuilder::GetDataEnemy(reader.GetDogData(), enemies);
    RuntimeTableBuilder::GetStageData(reader.GetStageData(), stages);
    RuntimeTableBuilder::GetProduceData(reader.GetProduceData(), items);
    benchmark::DoNotOptimize(heroes);
    benchmark::DoNotOptimize(stages);
    benchmark::DoNotOptimize(items);
  }
  // Checked after the loop, once LoadData has run: any count other than 30 heroes marks the result
  // as an error, so a failed load does not pass for a fast one.
  if (reader.GetCatData().size() != 30) state.SkipWithError("the heroes table did not load");
}
BENCHMARK(BM_SplitAndBuildShippedTables)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

#pragma once
// The runtime levels table: level n is row n - 1, with its waves.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One wave: group k sends lstNumberEnemy[k] dogs of kind lstIdEnemy[k]. Two waves of a level can
// share their lists (the wave text's empty token); the lists are then one and the same object.
struct Stage {
  std::shared_ptr<const std::vector<int>> lstIdEnemy;
  std::shared_ptr<const std::vector<int>> lstNumberEnemy;

  // Null lists are replaced by empty ones, so a wave's lists can always be read.
  Stage(std::shared_ptr<const std::vector<int>> lstIdEnemy_, std::shared_ptr<const std::vector<int>> lstNumberEnemy_)
      : lstIdEnemy(lstIdEnemy_ ? std::move(lstIdEnemy_) : std::make_shared<const std::vector<int>>()),
        lstNumberEnemy(lstNumberEnemy_ ? std::move(lstNumberEnemy_) : std::make_shared<const std::vector<int>>()) {}
};

struct Stage_Get {
  int id = 0;  // the level, 1 to 60
  std::string nameStage;
  int idMap = 0;  // 1 to 6
  int level = 0;  // position on the map, 1 to 10
  float lvEnemy = 0.f;
  int golds = 0;                   // gold of a win
  std::array<int, 2> materials{};  // cookies of a win: cleared level, newest level
  int fishs = 0;
  std::vector<Stage> lstStage;  // the waves, in order
  float t = 0.f;                // dogs get (1 + t) times their health and damage

  Stage_Get(int id_, std::string nameStage_, int idMap_, int level_, float lvEnemy_, int golds_,
            std::array<int, 2> materials_, int fishs_, std::vector<Stage> lstStage_, float t_)
      : id(id_),
        nameStage(std::move(nameStage_)),
        idMap(idMap_),
        level(level_),
        lvEnemy(lvEnemy_),
        golds(golds_),
        materials(materials_),
        fishs(fishs_),
        lstStage(std::move(lstStage_)),
        t(t_) {}
};

struct StageData_Get {
  std::vector<Stage_Get> lstStageGet;

  StageData_Get() = default;
  explicit StageData_Get(std::vector<Stage_Get> lstStageGet_) : lstStageGet(std::move(lstStageGet_)) {}
};

#pragma once
// Sorted views of the roster that the hero screens, team selection and avatar screen list heroes
// from. Rebuilt from scratch by DataManager::SortHero; kept in memory only.
#include <utility>
#include <vector>

// Hero ids of one view: by group (typeHero1 1, 2, any other), all three groups in that order, and
// every list ordered by class (typeHero2 1, 2, 3; other classes are left out).
struct Sort {
  std::vector<int> lstAllHero;
  std::vector<int> lstGroup1;
  std::vector<int> lstGroup2;
  std::vector<int> lstGroup3;

  Sort() = default;
  Sort(std::vector<int> lstAllHero_, std::vector<int> lstGroup1_, std::vector<int> lstGroup2_,
       std::vector<int> lstGroup3_)
      : lstAllHero(std::move(lstAllHero_)),
        lstGroup1(std::move(lstGroup1_)),
        lstGroup2(std::move(lstGroup2_)),
        lstGroup3(std::move(lstGroup3_)) {}
};

// Entry 0 views the unlocked heroes, entry 1 the locked ones.
struct SortHero {
  std::vector<Sort> lstIDHero;

  SortHero() = default;
  explicit SortHero(std::vector<Sort> lstIDHero_) : lstIDHero(std::move(lstIDHero_)) {}
};

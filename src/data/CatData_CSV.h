/*
 * Carries one hero's cells, already turned into numbers and strings, from the grid to the runtime
 * tables. CSVReader::GetCatData builds one for each line with a filled first cell, and
 * DataManager::BuildTables passes the whole list on to RuntimeTableBuilder. Nothing is checked
 * here: a bad number has already become 0 and a missing text an empty string.
 */
#pragma once
// One data line of the heroes table, its columns in file order (33 columns). Built by CSVReader.
#include <string>
#include <utility>

// Declaring the constructor removes the default one, so a row cannot be made without all 33
// values.
struct CatData_CSV {
  // The numbers beside the fields count from 0, as in GetCatData, while error logs count from 1:
  // crit, column 23, is logged as cell 24. An id that is not a number reads 0 and the row is still
  // kept.
  int id = 0;                       // 0
  std::string name;                 // 1
  std::string strImage1;            // 2
  std::string strAssetGame;         // 3
  std::string strAvatarBaseImage;   // 4
  std::string strAvatarImage;       // 5
  // Whole numbers only: a cell of 1.5 is refused as a whole and reads 0, not 1.
  int farAttack = 0;                // 6
  std::string strBulletImage;       // 7
  std::string impact;               // 8
  std::string weaponName;           // 9
  int idSkill = 0;                  // 10
  int skillRead = 0;                // 11
  // Takes 2 as well as 2.5. A decimal comma does not work: unquoted it splits the cell and shifts
  // the later columns, quoted it reads 0.
  float attackDistance = 0.f;       // 12
  float attackMove = 0.f;           // 13
  float attackSpeed = 0.f;          // 14
  std::string strProperty;          // 15
  std::string strPropertyIndex;     // 16
  float scale = 0.f;                // 17
  float findEnemyY = 0.f;           // 18
  std::string strEffect;            // 19
  std::string strAssetUI;           // 20
  std::string strHeroNameImageUI1;  // 21
  std::string strDescriptionImage;  // 22
  int crit = 0;                     // 23
  std::string strFragmentImage;     // 24
  int typeHero1 = 0;                // 25
  std::string strImage2;            // 26
  std::string posTypeHero;          // 27
  int typeHero2 = 0;                // 28
  std::string strHeroNameImageUI2;  // 29
  std::string strRewardStar1;       // 30
  std::string strRewardStar2;       // 31
  std::string strRewardStar3;       // 32

  // A new column needs a field, a parameter, an initializer and an argument in GetCatData, all at
  // the same place. Neighbours of one type, such as attackDistance and attackMove, can be swapped
  // without a compile error.
  CatData_CSV(int id_, std::string name_, std::string strImage1_, std::string strAssetGame_,
              std::string strAvatarBaseImage_, std::string strAvatarImage_, int farAttack_, std::string strBulletImage_,
              std::string impact_, std::string weaponName_, int idSkill_, int skillRead_, float attackDistance_,
              float attackMove_, float attackSpeed_, std::string strProperty_, std::string strPropertyIndex_,
              float scale_, float findEnemyY_, std::string strEffect_, std::string strAssetUI_,
              std::string strHeroNameImageUI1_, std::string strDescriptionImage_, int crit_,
              std::string strFragmentImage_, int typeHero1_, std::string strImage2_, std::string posTypeHero_,
              int typeHero2_, std::string strHeroNameImageUI2_, std::string strRewardStar1_,
              std::string strRewardStar2_, std::string strRewardStar3_)
      : id(id_),
        name(std::move(name_)),
        strImage1(std::move(strImage1_)),
        strAssetGame(std::move(strAssetGame_)),
        strAvatarBaseImage(std::move(strAvatarBaseImage_)),
        strAvatarImage(std::move(strAvatarImage_)),
        farAttack(farAttack_),
        strBulletImage(std::move(strBulletImage_)),
        impact(std::move(impact_)),
        weaponName(std::move(weaponName_)),
        idSkill(idSkill_),
        skillRead(skillRead_),
        attackDistance(attackDistance_),
        attackMove(attackMove_),
        attackSpeed(attackSpeed_),
        strProperty(std::move(strProperty_)),
        strPropertyIndex(std::move(strPropertyIndex_)),
        scale(scale_),
        findEnemyY(findEnemyY_),
        strEffect(std::move(strEffect_)),
        strAssetUI(std::move(strAssetUI_)),
        strHeroNameImageUI1(std::move(strHeroNameImageUI1_)),
        strDescriptionImage(std::move(strDescriptionImage_)),
        crit(crit_),
        strFragmentImage(std::move(strFragmentImage_)),
        typeHero1(typeHero1_),
        strImage2(std::move(strImage2_)),
        posTypeHero(std::move(posTypeHero_)),
        typeHero2(typeHero2_),
        strHeroNameImageUI2(std::move(strHeroNameImageUI2_)),
        strRewardStar1(std::move(strRewardStar1_)),
        strRewardStar2(std::move(strRewardStar2_)),
        strRewardStar3(std::move(strRewardStar3_)) {}
};

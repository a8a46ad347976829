#pragma once
// The hero screen's stats tab "Bot/PanelHero/PanelStats" (tag "PanelStats"): the shown hero's five
// stats against its level-30 values, its power and next-level stats, and the level-up for gold and
// cookies or the jump to level 30 for diamonds. Levels run from 1 to 30.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PanelHero;
namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

class PanelStats : public engine::Behaviour {
 public:
  static constexpr int kLevels = 30;
  static constexpr int kStats = 5;
  static constexpr int kMaterial1 = 5;      // cookies of kind 5, at every level
  static constexpr int kMaterial2Low = 6;   // levels 20 to 24
  static constexpr int kMaterial2High = 7;  // levels 25 to 29
  static constexpr const char* kMaxText = "Max";

  engine::Ref<PanelHero> _PanelHero;
  int maxLevel = kLevels;
  int LevelHero = 1;
  int PriceGoldUpgrade = 0;
  int idMaterial1 = kMaterial1;
  int NumberMaterial1 = 0;
  int MaxNumberMaterial1 = 0;
  int idMaterial2 = 0;
  int NumberMaterial2 = 0;
  int MaxNumberMaterial2 = 0;
  // By current level (entry level - 1); the level-30 entries are never paid.
  std::array<int, kLevels> priceGold = {220,  253,  291,  335,  385,  442,  509,  585,  673,   774,
                                        890,  1024, 1177, 1354, 1557, 1790, 2059, 2367, 2722,  3131,
                                        3601, 4141, 4762, 5476, 6298, 7242, 8328, 9578, 11014, 0};
  std::array<int, kLevels> priceDiamondMaxlevel = {500, 499, 498, 496, 494, 491, 487, 483, 479, 474,
                                                   468, 461, 454, 446, 438, 429, 419, 408, 397, 385,
                                                   371, 354, 333, 307, 277, 243, 199, 143, 77,  0};
  std::array<int, kLevels> numberCookies1 = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                             16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 0};
  std::array<int, 5> numberCookies2 = {1, 2, 3, 4, 5};  // levels 20 to 24
  std::array<int, 5> numberCookies3 = {1, 2, 3, 4, 5};  // levels 25 to 29

  // Set with the tab.
  std::array<engine::Ref<engine::Image>, kStats> statsBarImage;  // health, damage, crit, rage, agile
  std::array<engine::Ref<engine::Text>, kStats> statsText;
  std::array<engine::Ref<engine::Text>, kStats> statsLevelUpText;
  engine::Ref<engine::Image> typeImage;
  engine::Ref<engine::Text> powerText;
  engine::Ref<engine::Image> fragmentImage;
  engine::Ref<engine::Text> numberFragmentText;
  engine::Ref<engine::GameObject> parentMaterial;
  engine::Ref<engine::Text> priceUpgradeText;
  engine::Ref<engine::Text> numberMaterialText1;
  engine::Ref<engine::Text> maxNumberMaterialText1;
  engine::Ref<engine::GameObject> materialObject2;
  engine::Ref<engine::Image> iconMaterialImage2;
  engine::Ref<engine::Text> numberMaterialText2;
  engine::Ref<engine::Text> maxNumberMaterialText2;
  engine::Ref<engine::GameObject> panelDialogUpgrateMaxLevel;
  engine::Ref<engine::Text> priceUpgradeMaxLevelText;
  engine::Ref<engine::Button> starUpButton;
  engine::Ref<engine::Button> activeSkillButton;
  engine::Ref<engine::Transform> bgStats;
  engine::Ref<engine::Transform> bgBot;
  engine::Ref<engine::GameObject> buttonLevelUpTut;
  engine::Ref<engine::GameObject> buttonUpgradeStar;
  engine::Ref<engine::GameObject> buttonEvoution;

  void GetObject(PanelHero* panelHero);
  void ShowUI(int idHero);
  void ShowUIUpgrade();

  void ButtonLevelUp();
  void ButtonMaxLevel();
  void ButtonUpgradeMaxLevel();
  void ButtonCloseDialogUpgradeMaxLevel();
  void ButtonStarUp();
  void ButtonActiveSkill();
  void ButtonInfo();

 private:
  int IdHeroNow() const;
  // The saved hero now shown is unlocked; otherwise the unlock toast.
  bool UnlockedOrToast() const;
};

#pragma once
// The roster record under "HeroInfo": one HeroInfo per hero (entry hero id - 1), the avatar and
// the player's name. Fields are in their JSON key order.
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"

struct HeroInfo {
  static constexpr int kSlots = 3;      // gem slots
  static constexpr int kBuySkills = 5;  // special-skill positions

  int level = 1;           // 1 to 30
  int star = 0;            // 0 to 3
  int idSkill_Lw = -1;     // carried special skill 1 to 15; -1 or 0 none
  int numberFragment = 0;  // fragments held
  int maxFragment = 20;    // shown as the unlock target
  bool isUnlock = false;   // in the player's roster
  std::vector<int> slot = std::vector<int>(kSlots, 0);  // gem id per slot, 0 empty
  bool isUnlockSkill = false;                            // special skills open
  std::vector<int> buySkill = std::vector<int>(kBuySkills, 0);  // 1 where position 1..5 is bought

  HeroInfo() = default;
  HeroInfo(int level_, int star_, int idSkill_Lw_, int numberFragment_, int maxFragment_, bool isUnlock_,
           std::vector<int> slot_, bool isUnlockSkill_, std::vector<int> buySkill_)
      : level(level_),
        star(star_),
        idSkill_Lw(idSkill_Lw_),
        numberFragment(numberFragment_),
        maxFragment(maxFragment_),
        isUnlock(isUnlock_),
        slot(std::move(slot_)),
        isUnlockSkill(isUnlockSkill_),
        buySkill(std::move(buySkill_)) {}
};
CATS_JSON_FIELDS(HeroInfo, level, star, idSkill_Lw, numberFragment, maxFragment, isUnlock,
                 CATS_FIXED(slot, 3), isUnlockSkill, CATS_FIXED(buySkill, 5))

struct HeroInfo_Save {
  static constexpr int kHeroes = 30;

  std::vector<HeroInfo> heroInfo = std::vector<HeroInfo>(kHeroes);
  int idAvatar = 1;  // hero id of the portrait
  std::string nameUser;
  int pointPvP = 0;  // always 0

  HeroInfo_Save() = default;
  HeroInfo_Save(std::vector<HeroInfo> heroInfo_, int idAvatar_, std::string nameUser_, int pointPvP_)
      : heroInfo(std::move(heroInfo_)), idAvatar(idAvatar_), nameUser(std::move(nameUser_)), pointPvP(pointPvP_) {}
};
CATS_JSON_FIELDS(HeroInfo_Save, CATS_FIXED(heroInfo, 30), idAvatar, nameUser, pointPvP)

/*
 * Builds a deterministic mid-game save from an Options value and writes it key by key into the
 * settings store. Plain numbers go in directly, while dates and structured records pass through
 * SavedRecords. Roster and FullBag derive their contents from loop indices, so equal options and
 * an equal clock give equal data. The caller must have a settings store open first, since nothing
 * here opens or closes one.
 */
#include "support/save/FullSave.h"

#include <vector>

#include "data/Challenge_Save.h"
#include "data/FragmentRewardGamePlay_Save.h"
#include "data/FriendZone_Save.h"
#include "data/HeroInfo_Save.h"
#include "data/ItemBags_Save.h"
#include "data/ItemCookies_Save.h"
#include "data/Kitchen_Save.h"
#include "data/Mission_Save.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "data/SelectedHero.h"
#include "data/SignReward_Save.h"
#include "data/UnlockPackage_Save.h"
#include "engine/core/Clock.h"
#include "engine/prefs/PlayerPrefs.h"

namespace full_save {

namespace {

using engine::PlayerPrefs;

HeroInfo_Save Roster(const Options& options) {
  HeroInfo_Save roster;
  for (int id = 1; id <= HeroInfo_Save::kHeroes; ++id) {
    HeroInfo& hero = roster.heroInfo[static_cast<std::size_t>(id - 1)];
    hero.isUnlock = id <= 20 || id == 24;
    // Multiplying by 7 scatters levels over 1 to 30: hero 4 gets 1 + 28 = 29, hero 5 gets 1 + 5 =
    // 6. Locked heroes stay at level 1 with no stars, but still receive fragments below.
    hero.level = hero.isUnlock ? 1 + (id * 7) % 30 : 1;
    hero.star = hero.isUnlock ? id % 4 : 0;
    hero.numberFragment = (id * 3) % 20;
    // Unlocked heroes whose id divides by three get a skill from 1 to 15, the others -1: hero 3
    // gets 4, hero 15 wraps to 1. The next two lines depend on this sign.
    hero.idSkill_Lw = hero.isUnlock && id % 3 == 0 ? id % 15 + 1 : -1;
    hero.isUnlockSkill = hero.idSkill_Lw > 0;
    if (hero.isUnlockSkill) hero.buySkill = {1, 1, 0, 0, 0};
  }
  // Gems in the slots of the first three heroes.
  roster.heroInfo[0].slot = {8, 11, 14};
  // Slot numbers follow the gem ids used in FullBag: 8 to 10 health, 11 to 13 damage, 14 to 16
  // crit.
  roster.heroInfo[1].slot = {9, 0, 15};
  roster.heroInfo[2].slot = {10, 13, 0};
  roster.idAvatar = options.idAvatar;
  roster.nameUser = options.nameUser;
  return roster;
}

// Nine gems of each kind, of the three levels.
ItemBags_Save FullBag() {
  static const int kHealth[] = {100, 300, 500};
  static const int kDamage[] = {10, 30, 50};
  static const int kCrit[] = {2, 4, 6};
  ItemBags_Save bag;
  for (int i = 0; i < ItemBags_Save::kMaxPerKind; ++i) {
    // Cycles through the three levels, which index the value tables and offset the ids: i = 5
    // gives level 2, so gems 10, 13 and 16 with values 500, 50 and 6.
    const int level = i % 3;
    bag.lstItem1.emplace_back(8 + level, "Health gem", kHealth[level], 0, 0);
    bag.lstItem2.emplace_back(11 + level, "Damage gem", 0, kDamage[level], 0);
    bag.lstItem3.emplace_back(14 + level, "Crit gem", 0, 0, kCrit[level]);
  }
  return bag;
}

}  // namespace

void Write(const Options& options) {
  // Read once so that every stamp below is relative to the same instant.
  const engine::DateTime now = engine::Clock::Now();
  PlayerPrefs::SetInt(SaveKeys::kEnergy, options.energy);
  PlayerPrefs::SetInt(SaveKeys::kGold, options.gold);
  PlayerPrefs::SetInt(SaveKeys::kDiamond, options.diamond);
  PlayerPrefs::SetInt(SaveKeys::kTicket, options.ticket);
  PlayerPrefs::SetInt(SaveKeys::kLevelGamePlay, options.levelGamePlay);
  PlayerPrefs::SetInt(SaveKeys::kNextLevel, options.nextLevel);
  PlayerPrefs::SetInt(SaveKeys::kTut, options.tut);
  PlayerPrefs::SetInt(SaveKeys::kFirstResetMission, 1);
  PlayerPrefs::SetString(SaveKeys::kUserName, options.nameUser);
  SavedRecords::WriteStamp(SaveKeys::kNextDay, now.ToBinary());
  SavedRecords::WriteStamp(SaveKeys::kTimeEnergy, now.AddSeconds(-options.energyStampSecondsAgo).ToBinary());

  SavedRecords::Write(SaveKeys::kHeroInfo, Roster(options));
  SavedRecords::Write(SaveKeys::kSelectedHero, SelectedHero({4, 7, 12}));
  SavedRecords::Write(SaveKeys::kItemBags, FullBag());
  SavedRecords::Write(SaveKeys::kItemCookies, ItemCookies_Save({30, 12, 5}));

  Kitchen_Save kitchen;
  // Stoves count from 1 but the array from 0, so stove 2 fills timeKitchen[1]. Zero or an
  // out-of-range number leaves the kitchen record as constructed.
  if (options.cookingStove >= 1 && options.cookingStove <= Kitchen_Save::kStoves) {
    kitchen.idCooking = options.cookingStove;
    kitchen.timeKitchen[static_cast<std::size_t>(options.cookingStove - 1)] =
        now.AddMinutes(-options.cookingMinutesAgo).ToBinary();
  }
  SavedRecords::Write(SaveKeys::kKitchen, kitchen);

  SavedRecords::Write(SaveKeys::kSignReward, SignReward_Save(3, true, 1));
  SavedRecords::Write(SaveKeys::kChallenge, Challenge_Save({1, 0, 2, 0, 0, 0}));
  Mission_Save missions({options.missionDone ? 5 : 2, 1, 3, 0, 1, 2}, {false, false, true, false, true, false});
  SavedRecords::Write(SaveKeys::kMission, missions);
  UnlockPackage_Save packages;
  // The range check also keeps -1, meaning no purchase, from becoming an array index.
  if (options.boughtPackage >= 0 && options.boughtPackage < UnlockPackage_Save::kPackages) {
    packages.package[static_cast<std::size_t>(options.boughtPackage)] = true;
  }
  SavedRecords::Write(SaveKeys::kUnlockPackage, packages);
  FragmentRewardGamePlay_Save fragments;
  // Marks the levels below the current one: level 24 fills entries 0 to 22, and 61 fills all 60.
  // The cap stops larger values from running past entry 59.
  for (int level = 1; level < options.levelGamePlay && level <= 60; ++level) {
    fragments.fragmentReward[static_cast<std::size_t>(level - 1)] = 1;
  }
  SavedRecords::Write(SaveKeys::kFragmentRewardGamePlay, fragments);
  SavedRecords::Write(SaveKeys::kFriendZone, FriendZone_Save({true, true, false, false, false}));
}

}  // namespace full_save

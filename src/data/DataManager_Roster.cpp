// The store's hero roster ("HeroInfo"), the team ("Selected_Hero") and the sorted roster views.
#include <string>

#include "data/DataManager.h"
#include "data/SaveKeys.h"
#include "data/SavedInt.h"
#include "data/SavedRecords.h"
#include "engine/core/Log.h"
#include "hub/MainManager.h"

namespace {

void LogOutOfRange(const char* operation, const char* what, int value) {
  engine::Log::Error(std::string("data: ") + operation + ": " + what + " " + std::to_string(value) +
                     " is out of range; nothing changed");
}

}  // namespace

// Replaces the whole roster in memory, so pointers and references taken into the old one must not
// be used afterwards.
void DataManager::ReadHeroInfo() {
  heroInfoSave = SavedRecords::Read<HeroInfo_Save>(SaveKeys::kHeroInfo).value_or(HeroInfo_Save{});
}

void DataManager::WriteHeroInfo() { SavedRecords::Write(SaveKeys::kHeroInfo, heroInfoSave); }

// Common start of the hero operations: checks the id, rereads the roster and returns the entry to
// change, or null after logging. The entry lies inside heroInfoSave, so the change lasts only once
// the caller runs WriteHeroInfo, and no other roster read may come between.
HeroInfo* DataManager::ReadHero(int idHero, const char* operation) {
  if (idHero < 1 || idHero > kHeroes) {
    LogOutOfRange(operation, "hero", idHero);
    return nullptr;
  }
  ReadHeroInfo();
  // The reader gives exactly kHeroes entries.
  return &heroInfoSave.heroInfo[static_cast<std::size_t>(idHero - 1)];
}

// Does nothing while no hub is registered.
void DataManager::RunHeroCollectionCheck() {
  if (MainManager* hub = MainManager::Instance.Value().get()) hub->CheckRewardFriendZone();
}

// The flag is set before SortHero, which splits the heroes by isUnlock as held in memory.
void DataManager::UnlockHero(int idHero) {
  HeroInfo* hero = ReadHero(idHero, "UnlockHero");
  if (!hero) return;
  hero->isUnlock = true;
  WriteHeroInfo();
  SortHero();
  RunHeroCollectionCheck();
}

void DataManager::SetLevelHeroInfo(int idHero) {
  HeroInfo* hero = ReadHero(idHero, "SetLevelHeroInfo");
  if (!hero) return;
  hero->level = SavedInt::Add(hero->level, 1, "hero level");
  WriteHeroInfo();
}

// Sets 30, the top of the level range, whatever the level was.
void DataManager::SetMaxLevelHero(int idHero) {
  HeroInfo* hero = ReadHero(idHero, "SetMaxLevelHero");
  if (!hero) return;
  hero->level = 30;
  WriteHeroInfo();
}

// Stops at 3 stars: 2 becomes 3, and 3 is written back unchanged.
void DataManager::StarUp(int idHero) {
  HeroInfo* hero = ReadHero(idHero, "StarUp");
  if (!hero) return;
  if (hero->star <= 2) ++hero->star;
  WriteHeroInfo();
}

// Adds fragments and unlocks a locked hero once the total reaches the threshold, which is then
// deducted; the rest stays with the hero. For example, a total of kFragmentsToUnlock + 5 leaves 5.
// A hero already unlocked just keeps collecting.
void DataManager::AddFragment(int idHero, int numberFragment) {
  HeroInfo* hero = ReadHero(idHero, "AddFragment");
  if (!hero) return;
  int total = SavedInt::Add(hero->numberFragment, numberFragment, "hero fragments");
  // Once per call, whatever the total; the threshold is the constant, not maxFragment.
  bool unlocked = false;
  if (total >= kFragmentsToUnlock && !hero->isUnlock) {
    hero->isUnlock = true;
    SortHero();
    total -= kFragmentsToUnlock;
    unlocked = true;
  }
  hero->numberFragment = total;
  WriteHeroInfo();
  // The same collection check as UnlockHero, so the collection's red dot does not go stale.
  if (unlocked) RunHeroCollectionCheck();
}

void DataManager::SubFragment(int idHero, int numberFragment) {
  HeroInfo* hero = ReadHero(idHero, "SubFragment");
  if (!hero) return;
  // Widened before the sign change, since negating an int's lowest value would overflow.
  hero->numberFragment = SavedInt::Add(hero->numberFragment, -static_cast<long long>(numberFragment), "hero fragments");
  WriteHeroInfo();
}

void DataManager::SetUnlockSpecialSkill(int idHero) {
  HeroInfo* hero = ReadHero(idHero, "SetUnlockSpecialSkill");
  if (!hero) return;
  hero->isUnlockSkill = true;
  WriteHeroInfo();
}

// Positions count from 1 and the list from 0, so position 5 sets entry 4. The position is checked
// before the roster is read.
void DataManager::SetBuySpecialSkill(int idHero, int idPosSkill) {
  if (idPosSkill < 1 || idPosSkill > HeroInfo::kBuySkills) {
    LogOutOfRange("SetBuySpecialSkill", "special-skill position", idPosSkill);
    return;
  }
  HeroInfo* hero = ReadHero(idHero, "SetBuySpecialSkill");
  if (!hero) return;
  hero->buySkill[static_cast<std::size_t>(idPosSkill - 1)] = 1;
  WriteHeroInfo();
}

void DataManager::SetSkillLwHero(int idHero, int idSkillLw) {
  HeroInfo* hero = ReadHero(idHero, "SetSkillLwHero");
  if (!hero) return;
  hero->idSkill_Lw = idSkillLw;
  WriteHeroInfo();
}

// The avatar belongs to the record, not to a hero entry, hence the separate range check. Whether
// the hero is unlocked is not checked here.
void DataManager::ChangeIDAvatar(int idHero) {
  if (idHero < 1 || idHero > kHeroes) {
    LogOutOfRange("ChangeIDAvatar", "hero", idHero);
    return;
  }
  ReadHeroInfo();
  heroInfoSave.idAvatar = idHero;
  WriteHeroInfo();
}

// The name is one per record, so the hero id plays no part.
void DataManager::ChageNameUser(int /*idHero*/, const std::string& nameUser) {
  ReadHeroInfo();
  heroInfoSave.nameUser = nameUser;
  WriteHeroInfo();
}

// Needs no read first, because nothing of the old record is kept: all heroes return to their
// defaults, locked and at level 1, and the avatar to hero 1.
void DataManager::ResetHero(const std::string& yourName) {
  heroInfoSave = HeroInfo_Save{};
  heroInfoSave.nameUser = yourName;
  WriteHeroInfo();
}

void DataManager::SetSelectHero(int id, int idHero) {
  if (id < 0 || id >= SelectedHero::kSlots) {
    LogOutOfRange("SetSelectHero", "team slot", id);
    return;
  }
  // Unlike ReadHero, this accepts 0 as well as the ids 1 to kHeroes.
  if (idHero < 0 || idHero > kHeroes) {
    LogOutOfRange("SetSelectHero", "hero", idHero);
    return;
  }
  selectedHero = SavedRecords::Read<SelectedHero>(SaveKeys::kSelectedHero).value_or(SelectedHero{});
  selectedHero.selected[static_cast<std::size_t>(id)] = idHero;
  SavedRecords::Write(SaveKeys::kSelectedHero, selectedHero);
}

// ---- Sorting -----------------------------------------------------------------------------------

void DataManager::AddListSortID(const std::vector<int>& lstGroup, std::vector<int>& lstSortGroup, int type) {
  for (int idHero : lstGroup) {
    const auto row = static_cast<std::size_t>(idHero - 1);
    if (idHero >= 1 && row < heroDataGet.lstHeroGet.size() && heroDataGet.lstHeroGet[row].typeHero2 == type) {
      lstSortGroup.push_back(idHero);
    }
  }
}

// Appends one entry to sortHero: a list of all matching heroes, then one list per group. It uses
// heroInfoSave as it stands in memory.
void DataManager::BuildSortView(bool unlocked) {
  std::vector<int> groups[3];
  const std::size_t rows = heroDataGet.lstHeroGet.size();
  for (std::size_t r = 0; r < rows; ++r) {
    // A table longer than the roster has no saved entry for its extra rows: they are left out.
    if (r >= heroInfoSave.heroInfo.size()) break;
    if (heroInfoSave.heroInfo[r].isUnlock != unlocked) continue;
    const int group = heroDataGet.lstHeroGet[r].typeHero1;
    // Any group other than 1 or 2 lands in the third list.
    const int index = group == 1 ? 0 : group == 2 ? 1 : 2;
    groups[index].push_back(static_cast<int>(r) + 1);
  }
  std::vector<int> all;
  // Joined group by group, so the full list ends up ordered by class, then group, then id. If hero
  // 1 is group 2 class 1, hero 2 group 1 class 1 and hero 3 group 1 class 2, this gives 2, 3, 1
  // and byClass makes it 2, 1, 3.
  for (const auto& group : groups) all.insert(all.end(), group.begin(), group.end());

  // Every list by class 1, 2, 3, keeping the order inside a class; other classes are left out.
  auto byClass = [this](const std::vector<int>& list) {
    std::vector<int> sorted;
    for (int type = 1; type <= 3; ++type) AddListSortID(list, sorted, type);
    return sorted;
  };
  sortHero.lstIDHero.emplace_back(byClass(all), byClass(groups[0]), byClass(groups[1]), byClass(groups[2]));
}

// Starts from an empty result because BuildSortView appends. The call order fixes the entries: 0
// holds the unlocked heroes, 1 the locked ones. The leading :: picks the type, since inside the
// class the plain name means this method.
void DataManager::SortHero() {
  sortHero = ::SortHero{};
  BuildSortView(true);
  BuildSortView(false);
}

/*
 * Looks up a hero's saved record and table row by an id that counts from 1, and turns stored
 * numbers into ones a screen can index with or show. Bad input is logged and answered with null,
 * -1 or the nearest limit, so callers must check the first two before use.
 */
#include "hub/HeroValues.h"

#include <algorithm>
#include <cstdlib>

#include "data/DataManager.h"
#include "engine/core/Log.h"

namespace hero_values {

namespace {

DataManager* Store() { return DataManager::Instance.Value().get(); }

// Returns a value inside the range unchanged and silently; a level of 45 comes back as 30 with a
// log line. The record itself is not touched.
int Held(int value, int low, int high, int idHero, const char* what) {
  if (value >= low && value <= high) return value;
  const int held = std::clamp(value, low, high);
  engine::Log::Debug("hero screen: hero " + std::to_string(idHero) + " has the saved " + what + " " +
                     std::to_string(value) + "; shown as " + std::to_string(held));
  return held;
}

int IndexOf(int value, const Hero_Get& row, const char* what) {
  if (value >= 1 && value <= 3) return value - 1;
  engine::Log::Debug("hero screen: hero " + std::to_string(row.id) + " has the " + what + " " + std::to_string(value) +
                     ", none of 1 to 3");
  return -1;
}

}  // namespace

// Id 1 is element 0. The pointer leads into the store's own list, so writing through it changes
// the store.
HeroInfo* Saved(int idHero) {
  DataManager* store = Store();
  if (!store || idHero < 1 || idHero > static_cast<int>(store->heroInfoSave.heroInfo.size())) {
    engine::Log::Debug("hero screen: no saved hero " + std::to_string(idHero));
    return nullptr;
  }
  return &store->heroInfoSave.heroInfo[static_cast<std::size_t>(idHero - 1)];
}

const Hero_Get* Row(int idHero) {
  DataManager* store = Store();
  if (!store || idHero < 1 || idHero > static_cast<int>(store->heroDataGet.lstHeroGet.size())) {
    engine::Log::Debug("hero screen: no table row for hero " + std::to_string(idHero));
    return nullptr;
  }
  return &store->heroDataGet.lstHeroGet[static_cast<std::size_t>(idHero - 1)];
}

int HeldLevel(const HeroInfo& hero, int idHero) { return Held(hero.level, 1, kMaxLevel, idHero, "level"); }
int HeldStar(const HeroInfo& hero, int idHero) { return Held(hero.star, 0, kMaxStar, idHero, "star count"); }

int ClassIndex(const Hero_Get& row) { return IndexOf(row.typeHero2, row, "class (typeHero2)"); }
int GroupIndex(const Hero_Get& row) { return IndexOf(row.typeHero1, row, "group (typeHero1)"); }

std::string Hundredths(int value) {
  const bool negative = value < 0;
  // Widened before taking the magnitude, because the lowest int has no positive int counterpart.
  const long long magnitude = std::llabs(static_cast<long long>(value));
  std::string text = std::to_string(magnitude / 100);
  const long long rest = magnitude % 100;
  if (rest != 0) {
    text += '.';
    // The tens digit is written even when zero: 205 gives "2.05", while 250 drops its last zero.
    text += static_cast<char>('0' + rest / 10);
    if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
  }
  return negative ? "-" + text : text;
}

std::string SkeletonPath(int idHero) {
  const std::string id = std::to_string(idHero);
  return "HeroUI/hero_" + id + "_lh/hero_" + id + "_lh_SkeletonData";
}

}  // namespace hero_values

/*
 * Gives a won hero according to its roster entry: fragments when unlocked, the unlock itself when
 * locked. Both None exits come before any write to the store.
 */
#include "economy/HeroGrant.h"

#include "data/DataManager.h"
#include "engine/core/Log.h"

HeroGrant GrantHero(int idHero) {
  DataManager* store = DataManager::Instance.Value().get();
  if (!store) {
    engine::Log::Error("economy: no state store; hero " + std::to_string(idHero) + " not granted");
    return HeroGrant::None;
  }
  const auto& roster = store->heroInfoSave.heroInfo;
  // The bound is the roster's actual size, so an empty roster refuses every id and the index
  // idHero - 1 below stays in range.
  if (idHero < 1 || idHero > static_cast<int>(roster.size())) {
    engine::Log::Error("economy: hero " + std::to_string(idHero) + " is none of 1 to " + std::to_string(roster.size()) +
                       "; nothing granted");
    return HeroGrant::None;
  }
  if (roster[static_cast<std::size_t>(idHero - 1)].isUnlock) {
    store->AddFragment(idHero, kHeroGrantFragments);
    return HeroGrant::Fragments;
  }
  store->UnlockHero(idHero);
  return HeroGrant::Unlocked;
}

#pragma once
// The one rule by which a won hero is given, wherever it is won (the summon dial, the sign-in's
// seventh day, the hero packages): a locked hero is unlocked; an unlocked one gives 5 of its
// fragments. Whether it is unlocked is read from the store's roster at the moment of the grant,
// so a caller that unlocked the hero itself just before gets the 5 fragments.
#include <string>

enum class HeroGrant {
  None,       // no store, or an id outside 1 to 30 (logged): nothing was given
  Unlocked,   // the hero was locked and is now unlocked
  Fragments,  // the hero was unlocked already and got kHeroGrantFragments fragments
};

inline constexpr int kHeroGrantFragments = 5;

// Grants hero `idHero` (1 to 30) through the live state store (DataManager::Instance), writing
// "HeroInfo" once. Run it inside the action's PlayerPrefs::Batch when the action writes more.
HeroGrant GrantHero(int idHero);

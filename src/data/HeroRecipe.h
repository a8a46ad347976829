#pragma once
// The hero stat formula: a hero's id, level, stars and gem slots give its five stats (health,
// damage, crit, rage, agile) and its power. The hub screens, the PvP screens and the battle all
// call it, for the player's heroes and for PvP opponents alike, so they count the same way.
//
// A scene component of the hub with a strong static Instance, like the state store: the battle
// uses it after the hub scene has closed. It keeps no state of its own; it reads the store's
// heroes table and the player's own friend-zone flags (also for an opponent's heroes).
#include <array>
#include <memory>
#include <span>

#include "data/FriendZone_Save.h"
#include "data/HeroData_Get.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameStatic.h"

class HeroRecipe : public engine::Behaviour {
 public:
  enum Stat { kHealth = 0, kDamage = 1, kCrit = 2, kRage = 3, kAgile = 4 };
  using Stats = std::array<int, 5>;

  static inline engine::GameStatic<std::shared_ptr<HeroRecipe>> Instance;

  // Registers this formula unless a live one is registered; a second one destroys its object.
  void Awake() override;

  // `idHero` 1 to 30, `levelHero` 1 to 30, `star` 0 to 3, `slotGemStone` the hero's gem-slot ids
  // (0 empty). An unknown hero, or no state store, gives all zeros and a log line.
  Stats GetHeroProperty(int idHero, int levelHero, int star, std::span<const int> slotGemStone) const;
  // health + 10 x (damage + crit + rage + agile).
  int ReturnPowerHero(int idHero, int levelHero, int star, std::span<const int> slotGemStone) const;

  // The formula itself, on a hero row and a friend-zone record.
  static Stats Compute(const Hero_Get& hero, int levelHero, int star, std::span<const int> slotGemStone,
                       const FriendZone_Save& friendZone);
};

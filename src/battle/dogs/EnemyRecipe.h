#pragma once
// The battle scene's lookup of a dog kind's base health and damage in the enemies table. One
// component on its own object of "GamePlay"; its static Instance is a Ref, so a recipe left from
// a closed battle scene reads null and each battle scene's recipe takes over.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Ref.h"

class EnemyRecipe : public engine::Behaviour {
 public:
  enum Property { kHealth = 0, kDamage = 1 };

  static inline engine::GameStatic<engine::Ref<EnemyRecipe>> Instance;

  // Registers this recipe unless a living one is registered; a second one destroys its object.
  void Awake() override;

  // {health, damage} of dog kind `idEnemy` (1 to 20); {0, 0} and a log line for an id outside
  // the table or without a state store.
  std::array<int, 2> GetEnemyProperty(int idEnemy) const;

  // Through the living Instance, or the same lookup without one (a battle built without its
  // recipe object).
  static std::array<int, 2> Lookup(int idEnemy);

 private:
  static std::array<int, 2> Read(int idEnemy);
};

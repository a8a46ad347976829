/*
 * Turns a dog kind's id into its base health and damage, with Lookup reading the same table rows
 * whether or not a recipe is registered, and failures logged and answered with zeros.
 */
#include "battle/dogs/EnemyRecipe.h"

#include <string>

#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void EnemyRecipe::Awake() {
  EnemyRecipe* current = Instance.Value().Get();
  // The comparison with this keeps a recipe that is already registered from destroying itself.
  if (current && current != this) {
    engine::Destroy(GetGameObject());
    return;
  }
  Instance = engine::Ref<EnemyRecipe>(this);
}

std::array<int, 2> EnemyRecipe::GetEnemyProperty(int idEnemy) const { return Read(idEnemy); }

std::array<int, 2> EnemyRecipe::Lookup(int idEnemy) {
  if (EnemyRecipe* recipe = Instance.Value().Get()) return recipe->GetEnemyProperty(idEnemy);
  return Read(idEnemy);
}

std::array<int, 2> EnemyRecipe::Read(int idEnemy) {
  const auto& store = DataManager::Instance.Value();
  if (!store) {
    engine::Log::Error("battle: no state store; dog " + std::to_string(idEnemy) + " has no health nor damage");
    return {0, 0};
  }
  const auto& rows = store->enemyDatatGet.lstEnemyGet;
  if (idEnemy < 1 || idEnemy > static_cast<int>(rows.size())) {
    engine::Log::Error("battle: dog " + std::to_string(idEnemy) + " is not in the enemies table; no health nor damage");
    return {0, 0};
  }
  // Ids count from 1 and rows from 0, so dog 20 reads row 19.
  const Enemy_Get& row = rows[static_cast<std::size_t>(idEnemy - 1)];
  return {row.health, row.damage};
}

#include "battle/heroes/Hero_30.h"

#include "battle/heroes/Trooper_30.h"
#include "engine/core/Engine.h"

namespace {
constexpr int kDamageShare = 10;  // the striker strikes for level x (damage / 10)
}

void Hero_30::SpawnShape() {
  if (engine::GameObject* previous = trooperObject.Get()) engine::Destroy(previous);
  // A child of the hero: it moves with it and goes with it.
  trooperObject = engine::Instantiate(trooperPrefabs, GetTransform()->Position(), GetTransform());
}

void Hero_30::FeedTrooper() {
  engine::GameObject* summon = trooperObject.Get();
  if (!summon) return;
  if (auto* striker = summon->GetComponent<Trooper_30>()) {
    striker->GetObject(Target.Get(), minDistanceAttackX, minDistanceAttackY,
                       levelSkillHero * (damageNow / kDamageShare), isBoss);
  }
}

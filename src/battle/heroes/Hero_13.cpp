#include "battle/heroes/Hero_13.h"

#include "battle/heroes/HeroSkillShapes.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/heroes/Trooper_13.h"

namespace {
constexpr float kTrooperAhead = 0.5f;  // the summon appears this far right of the hero, on either side
constexpr int kHealthShare = 5;        // the summon takes level x (health / 5) ...
constexpr int kDamageShare = 10;       // ... and level x (damage / 10)
}  // namespace

void Hero_13::SpawnShape() {
  // The effect stands right of the hero on either side.
  hero_shapes::EffectAt(*this, skillPrefabs, skillPoint);
  if (engine::GameObject* previous = trooperObject.Get()) {
    if (auto* trooper = previous->GetComponent<Trooper_13>()) trooper->TrooperDie();
  }
  engine::Vector3 at = GetTransform()->Position();
  engine::GameObject* summon = engine::Instantiate(trooperPrefabs, engine::Vector3{at.x + kTrooperAhead, at.y, at.z});
  if (!summon) return;
  if (auto* trooper = summon->GetComponent<Trooper_13>()) {
    trooper->GetObject(_ObjectGame.Get(), levelSkillHero * (healthNow / kHealthShare),
                       levelSkillHero * (damageNow / kDamageShare), isBoss);
  }
  if (auto* registry = _ObjectGame.Get()) registry->trooper13 = summon;
  trooperObject = summon;
}

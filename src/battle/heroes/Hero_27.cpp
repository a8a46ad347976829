#include "battle/heroes/Hero_27.h"

#include <cmath>

#include "battle/dogs/EnemyControl.h"
#include "engine/core/Engine.h"

namespace {
constexpr float kAreaReach = 2.f;  // the strike covers twice the hero's reach, both ways
}

bool Hero_27::InArea(engine::Vector3 there) const {
  engine::Vector3 at = GetTransform()->Position();
  return std::fabs(at.x - there.x) <= kAreaReach * minDistanceAttackX &&
         std::fabs(at.y - there.y) <= kAreaReach * minDistanceAttackY;
}

void Hero_27::SetDamageSkill() {
  int damage = ReturnDamage(levelSkillHero);
  // Found anew at each cast; dying dogs are among them and ignore the hit.
  for (engine::GameObject* object : engine::Engine::Get().FindGameObjectsWithTag("Dog")) {
    if (!InArea(object->GetTransform()->Position())) continue;
    if (auto* dog = object->GetComponent<EnemyControl>()) dog->GetHit(damage, 0, typeAttack, true, skillHurt);
  }
  // An opposing hero in PvP: only the one being fought.
  engine::GameObject* target = Target.Get();
  if (!target || target->CompareTag("Dog") || !InArea(target->GetTransform()->Position())) return;
  if (auto* hero = target->GetComponent<HeroControl>()) hero->GetHit(damage, 1);
}

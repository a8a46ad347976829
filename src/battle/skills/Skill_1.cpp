/*
 * Flies the object along x and damages foes on the side opposite its caster. Start records the
 * origin and direction that Move needs on each update, and Move ends the flight at the distance
 * limit. Trigger entries work apart from the movement and pick the foe type by tag.
 */
#include "battle/skills/Skill_1.h"

#include <cmath>

#include "battle/dogs/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

void Skill_1::Start() {
  startPosX = GetTransform()->Position().x;
  dir = isBoss ? engine::Vector2{-1.f, 0.f} : engine::Vector2{1.f, 0.f};
}

void Skill_1::Move() {
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  float step = speed * engine::Time::DeltaTime();
  at = {at.x + dir.x * step, at.y + dir.y * step, at.z};
  transform->SetPosition(at);
  // Distance is measured from the start position, not summed per frame: from x = 2 with a limit of
  // 13, a non-boss object goes at x = 15 or just beyond.
  float flown = isBoss ? std::fabs(startPosX - at.x) : at.x - startPosX;
  if (flown >= maxDistanceMoveX) engine::Destroy(GetGameObject());
}

void Skill_1::OnTriggerEnter2D(engine::Collider2D* other) {
  HeroControl* caster = Caster();
  engine::GameObject* foe = other ? other->GetGameObject() : nullptr;
  if (!caster || !foe) return;
  bool hit = false;
  if (caster->GetGameObject()->CompareTag("Hero")) {
    if (foe->CompareTag("Dog")) {
      if (auto* dog = foe->GetComponent<EnemyControl>()) {
        dog->GetHit(damageSkill, 0, 1, true, false);  // attack type 1: never a flinch
        hit = true;
      }
    } else if (foe->CompareTag("PvP")) {
      if (auto* target = foe->GetComponent<HeroControl>()) {
        target->GetHit(damageSkill, 0);
        hit = true;
      }
    }
  } else if (caster->GetGameObject()->CompareTag("PvP") && foe->CompareTag("Hero")) {
    if (auto* target = foe->GetComponent<HeroControl>()) {
      target->GetHit(damageSkill, 0);
      hit = true;
    }
  }
  // Only a hit that reached a foe's component ends the flight; other entries don't use the object
  // up.
  if (hit && idSkill == kStopsAtFirstHit) engine::Destroy(GetGameObject());
}

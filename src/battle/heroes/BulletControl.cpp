/*
 * Steers a projectile at one unit and settles the hit on contact. GetObject has to run before
 * Start, which reads the shooter for draw depth and side. Update then aims afresh each frame at
 * the target's present position, so a moving target is followed until the trigger callback strikes
 * it and ends the flight.
 */
#include "battle/heroes/BulletControl.h"

#include "battle/dogs/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

void BulletControl::GetObject(engine::GameObject* target, int damageHero_, HeroControl* _hero) {
  Target = target;
  damageHero = damageHero_;
  hero = _hero ? _hero->GetGameObject() : nullptr;
  if (_hero) {
    shooterCrit = _hero->crit;
    shooterTypeAttack = _hero->typeAttack;
    shooterIsBoss = _hero->isBoss;
  }
}

void BulletControl::Start() {
  engine::Transform* transform = GetTransform();
  if (engine::GameObject* shooter = hero.Get()) {
    engine::Vector3 at = transform->Position();
    transform->SetPosition({at.x, at.y, shooter->GetTransform()->Position().z - 0.01f});
  }
  if (shooterIsBoss) transform->SetLocalScale({-1.f, 1.f, 1.f});
}

void BulletControl::Update() {
  engine::GameObject* target = Target.Get();
  if (!target) {
    engine::Destroy(GetGameObject());
    return;
  }
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  engine::Vector3 aim = target->GetTransform()->Position();
  // Normalizing makes the pace independent of distance: at speed 6 and a 0.02 s frame the bullet
  // moves 0.12 units.
  engine::Vector2 step =
      engine::Vector2{aim.x - at.x, aim.y + kAimHeight - at.y}.Normalized() * (speed * engine::Time::DeltaTime());
  transform->SetPosition({at.x + step.x, at.y + step.y, at.z});
}

void BulletControl::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* target = Target.Get();
  if (!other || !target || other->GetGameObject() != target) return;  // passes through everything else
  if (target->CompareTag("Dog")) {
    if (auto* dog = target->GetComponent<EnemyControl>())
      dog->GetHit(damageHero, shooterCrit, shooterTypeAttack, false, false);
  } else if (auto* foe = target->GetComponent<HeroControl>()) {
    // The 1 rules out a flinch, since HeroControl::GetHit rolls for one only when hurt is 0.
    foe->GetHit(damageHero, 1);
  }
  engine::Destroy(GetGameObject());
  Target = nullptr;  // one hit, even if another contact with it comes this frame
  // The local target pointer still names the struck unit although Target is cleared; a shooter
  // that is gone steals no life.
  if (engine::GameObject* shooter = hero.Get()) {
    if (auto* unit = shooter->GetComponent<HeroControl>()) unit->BloodSucking(target);
  }
}

/*
 * Makes a dog's bullet, steers it and delivers its hit. Spawn or GetObject supplies shooter,
 * target and damage; Start then uses the shooter once for depth, and Update re-aims at the target
 * each frame. The trigger callback ends the flight by damaging that target and destroying the
 * bullet.
 */
#include "battle/dogs/EnemyBulletControl.h"

#include "battle/heroes/HeroControl.h"
#include "battle/heroes/Trooper_13.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

void EnemyBulletControl::GetObject(engine::GameObject* target, int damageEnemy_, engine::GameObject* enemy_) {
  Target = target;
  damageEnemy = damageEnemy_;
  enemy = enemy_;
}

EnemyBulletControl* EnemyBulletControl::Spawn(const engine::Template& prefab, engine::Vector3 at,
                                              engine::GameObject* shooter, engine::GameObject* target, int damage) {
  engine::GameObject* object = engine::Instantiate(prefab, at);
  if (!object) return nullptr;
  auto* bullet = object->GetComponent<EnemyBulletControl>();
  // The object already exists in the scene at this point, so it must be destroyed or it would stay
  // there with nothing to move it.
  if (!bullet) {
    engine::Log::Error("battle: the bullet template " + prefab.path + " has no enemy bullet; removed");
    engine::Destroy(object);
    return nullptr;
  }
  bullet->enemy = shooter;
  bullet->Target = target;
  bullet->damageEnemy = damage;
  return bullet;
}

void EnemyBulletControl::Start() {
  engine::GameObject* shooter = enemy.Get();
  if (!shooter) return;
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  // Update leaves z alone, so this depth lasts for the whole flight; without a shooter the spawn
  // depth stays.
  transform->SetPosition({at.x, at.y, shooter->GetTransform()->Position().z - kDepthInFront});
}

void EnemyBulletControl::Update() {
  engine::GameObject* target = Target.Get();
  if (!target) {
    engine::Destroy(GetGameObject());
    return;
  }
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  engine::Vector3 there = target->GetTransform()->Position();
  engine::Vector2 toAim{there.x - at.x, there.y + kAimRise - at.y};
  // The step depends on time, not distance: at speed 6, a 0.02 s frame moves it 0.12 units.
  engine::Vector2 step = toAim.Normalized() * (speed * engine::Time::DeltaTime());
  transform->SetPosition({at.x + step.x, at.y + step.y, at.z});
}

void EnemyBulletControl::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* target = Target.Get();
  if (spent || !other || !target || other->GetGameObject() != target) return;
  if (target->CompareTag("Hero")) {
    if (auto* hero = target->GetComponent<HeroControl>()) hero->GetHit(damageEnemy, 1);
  } else if (target->CompareTag("Trooper")) {
    if (auto* summon = target->GetComponent<Trooper_13>()) summon->GetHit(damageEnemy);
  } else {
    // A target with neither tag takes no damage and does not use the bullet up.
    return;
  }
  spent = true;
  engine::Destroy(GetGameObject());
}

#pragma once
// A bullet of a shooting dog: it homes on its target's aim point, passes through everything else,
// and hits its target once. It dies when its target is gone, and keeps flying when its shooter
// dies; its damage is given when it is made.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

class EnemyBulletControl : public engine::Behaviour {
 public:
  static constexpr float kAimRise = 0.5f;  // the aim point sits this far above the target's feet
  static constexpr float kDepthInFront = 0.01f;

  engine::Ref<engine::GameObject> enemy;   // the dog that fired it
  engine::Ref<engine::GameObject> Target;  // the hero or summon it flies at
  int damageEnemy = 0;
  float speed = 6.f;  // world units per second

  void GetObject(engine::GameObject* target, int damageEnemy_, engine::GameObject* enemy_);

  // Creates a bullet from `prefab` at `at`, unrotated, with its shooter, target and damage set.
  // nullptr (with a log line) for an empty template or one without a bullet on it.
  static EnemyBulletControl* Spawn(const engine::Template& prefab, engine::Vector3 at, engine::GameObject* shooter,
                                   engine::GameObject* target, int damage);

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  bool spent = false;  // hit its target; contacts later in the same step are ignored
};

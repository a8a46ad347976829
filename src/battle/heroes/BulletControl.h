#pragma once
// A hero's bullet: homes on its one target's aim point (x, y + 0.5), hits only that target, then
// runs the shooter's life steal. Without a target it removes itself. It keeps flying when its
// shooter dies: the shooter's crit, attack type and side are copied when it is made.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class HeroControl;
namespace engine {
class Collider2D;
}

class BulletControl : public engine::Behaviour {
 public:
  static constexpr float kAimHeight = 0.5f;

  engine::Ref<engine::GameObject> hero;  // the shooter
  engine::Ref<engine::GameObject> Target;
  int damageHero = 0;
  float speed = 6.f;

  void GetObject(engine::GameObject* target, int damageHero_, HeroControl* _hero);
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  int shooterCrit = 0;
  int shooterTypeAttack = 0;
  bool shooterIsBoss = false;
};

#pragma once
// The dog unit, base of the 20 dog kinds. So far it only takes its battle context from the
// controller that spawns it; its stats, targeting, attacks and hits are still to be written.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ObjectGameManager;
class UIGameManager;

class EnemyControl : public engine::Behaviour {
 public:
  int idDog = 0;  // 1 to 20, set on the template; 15 to 20 are bosses
  engine::Ref<ObjectGameManager> _ObjectGame;
  engine::Ref<UIGameManager> _UIGame;

  // The spawner hands the registry and the HUD over right after creating the dog, before its
  // start hook; this stores them and does nothing else.
  void GetObject(ObjectGameManager* objectGame, UIGameManager* uiGame);
  // The one entry through which the heroes' side damages a dog: `_damageHero` before a critical
  // doubling, `crit` the attacker's critical chance in percent, `typeAttack` 0 allows a flinch,
  // `isSkill` picks the skill hit's number, `isHurt` forces the flinch when it is allowed. Still to
  // be written with the dogs.
  void GetHit(int /*_damageHero*/, int /*crit*/, int /*typeAttack*/, bool /*isSkill*/, bool /*isHurt*/) {}
};

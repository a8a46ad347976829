#pragma once
// The summon of hero 13. Dogs bite it and enemy bullets hit it through GetHit; the summon itself
// comes with the summons, so for now it takes no damage and the registry's trooper13 stays none.
#include "engine/core/Behaviour.h"

class Trooper_13 : public engine::Behaviour {
 public:
  void GetHit(int /*damageEnemy*/) {}
};

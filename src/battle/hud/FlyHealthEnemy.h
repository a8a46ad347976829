#pragma once
// The damage number that pops over a hit dog: it grows, drifts up and is destroyed after 0.7 s
// (1 s for a critical hit, which shows twice the damage and its marker).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class FlyHealthEnemy : public engine::Behaviour {
 public:
  static constexpr int kSortingOrder = 10;

  int damage = 0;                                  // before the critical doubling
  engine::Ref<engine::GameObject> criticalObject;  // hidden on the template

  // Called by the dog right after creating the number; starts it at once.
  void GetObject(int damage_, bool isCrit);
  void OnComplete();
  void OnComplete2();

 private:
  void Drift(float rise, float seconds);
};

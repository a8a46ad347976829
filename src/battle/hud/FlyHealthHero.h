#pragma once
// The damage number over a hit hero or summon: it grows, drifts up once and is destroyed when the
// drift ends, about 0.8 s after its creation.
#include "engine/core/Behaviour.h"

class FlyHealthHero : public engine::Behaviour {
 public:
  static constexpr int kSortingOrder = 10;

  int damage = 0;

  // Called right after creation; the number starts before its first frame.
  void GetObject(int damage_) { damage = damage_; }
  void Start() override;
  void OnComplete();
  void OnComplete2();
};

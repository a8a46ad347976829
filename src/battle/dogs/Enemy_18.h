#pragma once
// Dog kind 18 (Junkyard King): a boss; it rotates through its three attacks as its rage fills; a
// bite on its attack event.
#include "battle/dogs/EnemyControl.h"

class Enemy_18 : public EnemyControl {
 public:
  void Start() override;
  void Update() override;
  void AnimComplete(const engine::TrackEntry& entry) override;
  void OnEvent(const engine::TrackEntry& entry, const engine::AnimationEvent& e) override;
  void Attack() override;
};

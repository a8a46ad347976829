#pragma once
// Dog kind 4 (Biker Bulldog): one attack; a bite on its attack event.
#include "battle/dogs/EnemyControl.h"

class Enemy_4 : public EnemyControl {
 public:
  void Start() override;
  void Update() override;
  void AnimComplete(const engine::TrackEntry& entry) override;
  void OnEvent(const engine::TrackEntry& entry, const engine::AnimationEvent& e) override;
  void Attack() override;
};

#pragma once
// Dog kind 6 (Shield Terrier): one attack; a bite on its attack event.
#include "battle/dogs/EnemyControl.h"

class Enemy_6 : public EnemyControl {
 public:
  void Start() override;
  void Update() override;
  void AnimComplete(const engine::TrackEntry& entry) override;
  void OnEvent(const engine::TrackEntry& entry, const engine::AnimationEvent& e) override;
  void Attack() override;
};

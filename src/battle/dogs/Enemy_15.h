#pragma once
// Dog kind 15 (Admiral Barkbeard): a boss with one attack; a bullet on its attack event.
#include "battle/dogs/EnemyControl.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

class Enemy_15 : public EnemyControl {
 public:
  engine::Template bulletPrefab;               // carries an EnemyBulletControl
  engine::Ref<engine::Transform> bulletPoint;  // the muzzle

  void Start() override;
  void Update() override;
  void AnimComplete(const engine::TrackEntry& entry) override;
  void OnEvent(const engine::TrackEntry& entry, const engine::AnimationEvent& e) override;
  void Attack() override;
  void SpawnBullet();
};

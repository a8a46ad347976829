#include "battle/dogs/Enemy_15.h"

void Enemy_15::Start() { EnemyControl::Start(); }

void Enemy_15::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_15::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_15::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SpawnBullet();
}

void Enemy_15::Attack() {
  isAttack = true;
  SetAnim(strAttack1, false);
}

void Enemy_15::SpawnBullet() { FireBullet(bulletPrefab, bulletPoint.Get()); }

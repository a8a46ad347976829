#include "battle/dogs/Enemy_13.h"

void Enemy_13::Start() { EnemyControl::Start(); }

void Enemy_13::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_13::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_13::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SpawnBullet();
}

void Enemy_13::Attack() {
  isAttack = true;
  SetAnim(strAttack1, false);
}

void Enemy_13::SpawnBullet() { FireBullet(bulletPrefab, bulletPoint.Get()); }

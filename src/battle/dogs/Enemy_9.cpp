#include "battle/dogs/Enemy_9.h"

void Enemy_9::Start() { EnemyControl::Start(); }

void Enemy_9::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_9::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_9::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SpawnBullet();
}

void Enemy_9::Attack() {
  isAttack = true;
  SetAnim(strAttack1, false);
}

void Enemy_9::SpawnBullet() { FireBullet(bulletPrefab, bulletPoint.Get()); }

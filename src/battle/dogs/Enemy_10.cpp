#include "battle/dogs/Enemy_10.h"

void Enemy_10::Start() { EnemyControl::Start(); }

void Enemy_10::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_10::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_10::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SpawnBullet();
}

void Enemy_10::Attack() {
  isAttack = true;
  SetAnim(strAttack1, false);
}

void Enemy_10::SpawnBullet() { FireBullet(bulletPrefab, bulletPoint.Get()); }

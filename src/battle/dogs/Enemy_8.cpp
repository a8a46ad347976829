#include "battle/dogs/Enemy_8.h"

void Enemy_8::Start() { EnemyControl::Start(); }

void Enemy_8::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_8::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_8::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& /*e*/) { SpawnBullet(); }

void Enemy_8::Attack() {
  isAttack = true;
  SetAnim(strAttack1, false);
}

void Enemy_8::SpawnBullet() { FireBullet(bulletPrefab, bulletPoint.Get()); }

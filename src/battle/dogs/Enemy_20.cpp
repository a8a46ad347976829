#include "battle/dogs/Enemy_20.h"

void Enemy_20::Start() { EnemyControl::Start(); }

void Enemy_20::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_20::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_20::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SetDamage();
}

void Enemy_20::Attack() {
  isAttack = true;
  SetAnim(BossAttack(), false);
}

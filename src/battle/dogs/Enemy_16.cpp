#include "battle/dogs/Enemy_16.h"

void Enemy_16::Start() { EnemyControl::Start(); }

void Enemy_16::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_16::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_16::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SetDamage();
}

void Enemy_16::Attack() {
  isAttack = true;
  SetAnim(BossAttack(), false);
}

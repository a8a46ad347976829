#include "battle/dogs/Enemy_18.h"

void Enemy_18::Start() { EnemyControl::Start(); }

void Enemy_18::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_18::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_18::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SetDamage();
}

void Enemy_18::Attack() {
  isAttack = true;
  SetAnim(BossAttack(), false);
}

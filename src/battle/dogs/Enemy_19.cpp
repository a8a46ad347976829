#include "battle/dogs/Enemy_19.h"

void Enemy_19::Start() { EnemyControl::Start(); }

void Enemy_19::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_19::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_19::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SetDamage();
}

void Enemy_19::Attack() {
  isAttack = true;
  SetAnim(BossAttack(), false);
}

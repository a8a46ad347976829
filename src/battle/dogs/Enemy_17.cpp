#include "battle/dogs/Enemy_17.h"

void Enemy_17::Start() { EnemyControl::Start(); }

void Enemy_17::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_17::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_17::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SetDamage();
}

void Enemy_17::Attack() {
  isAttack = true;
  SetAnim(BossAttack(), false);
}

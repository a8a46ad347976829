#include "battle/dogs/Enemy_2.h"

void Enemy_2::Start() { EnemyControl::Start(); }

void Enemy_2::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_2::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_2::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SetDamage();
}

void Enemy_2::Attack() {
  isAttack = true;
  SetAnim(strAttack1, false);
}

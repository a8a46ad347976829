#include "battle/dogs/Enemy_3.h"

void Enemy_3::Start() { EnemyControl::Start(); }

void Enemy_3::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_3::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_3::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SetDamage();
}

void Enemy_3::Attack() {
  isAttack = true;
  SetAnim(strAttack1, false);
}

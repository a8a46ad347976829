#include "battle/dogs/Enemy_6.h"

void Enemy_6::Start() { EnemyControl::Start(); }

void Enemy_6::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_6::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_6::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SetDamage();
}

void Enemy_6::Attack() {
  isAttack = true;
  SetAnim(strAttack1, false);
}

#include "battle/dogs/Enemy_12.h"

void Enemy_12::Start() { EnemyControl::Start(); }

void Enemy_12::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_12::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_12::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SetDamage();
}

void Enemy_12::Attack() {
  isAttack = true;
  SetAnim(strAttack1, false);
}

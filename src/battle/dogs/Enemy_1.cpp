#include "battle/dogs/Enemy_1.h"

void Enemy_1::Start() { EnemyControl::Start(); }

void Enemy_1::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_1::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_1::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SetDamage();
}

void Enemy_1::Attack() {
  isAttack = true;
  SetAnim(strAttack1, false);
}

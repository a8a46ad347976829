#include "battle/dogs/Enemy_4.h"

void Enemy_4::Start() { EnemyControl::Start(); }

void Enemy_4::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_4::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_4::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SetDamage();
}

void Enemy_4::Attack() {
  isAttack = true;
  SetAnim(strAttack1, false);
}

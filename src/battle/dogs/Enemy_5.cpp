#include "battle/dogs/Enemy_5.h"

void Enemy_5::Start() { EnemyControl::Start(); }

void Enemy_5::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_5::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_5::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SetDamage();
}

void Enemy_5::Attack() {
  isAttack = true;
  SetAnim(strAttack1, false);
}

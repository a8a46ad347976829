#include "battle/dogs/Enemy_7.h"

void Enemy_7::Start() { EnemyControl::Start(); }

void Enemy_7::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_7::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_7::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SetDamage();
}

void Enemy_7::Attack() {
  isAttack = true;
  SetAnim(strAttack1, false);
}

#include "battle/dogs/Enemy_14.h"

void Enemy_14::Start() { EnemyControl::Start(); }

void Enemy_14::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_14::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_14::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SetDamage();
}

void Enemy_14::Attack() {
  isAttack = true;
  SetAnim(strAttack1, false);
}

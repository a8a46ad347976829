#include "battle/dogs/Enemy_11.h"

void Enemy_11::Start() { EnemyControl::Start(); }

void Enemy_11::Update() {
  EnemyControl::Update();
  // Asked again every frame; a request for the animation already playing is ignored.
  if (isAttack) Attack();
}

void Enemy_11::AnimComplete(const engine::TrackEntry& entry) { EnemyControl::AnimComplete(entry); }

void Enemy_11::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name == strEventAttack) SetDamage();
}

void Enemy_11::Attack() {
  isAttack = true;
  SetAnim(strAttack1, false);
}

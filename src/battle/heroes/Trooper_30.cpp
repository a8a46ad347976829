/*
 * Runs a striker that never moves itself and takes its orders from its hero. GetObject refreshes
 * target, reach and damage, and Update reads them to choose between attacking and standing. Attack
 * only starts the animation; OnEvent deals the damage when the animation raises its event, and
 * AnimComplete starts the pause before the next attack.
 */
#include "battle/heroes/Trooper_30.h"

#include <cmath>

#include "battle/dogs/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

void Trooper_30::GetObject(engine::GameObject* target, float minDistanceAttackX_, float minDistanceAttackY_,
                           int damage_, bool isBoss_) {
  // A null target is ordinary input: Update then stands.
  Target = target;
  minDistanceAttackX = minDistanceAttackX_;
  minDistanceAttackY = minDistanceAttackY_;
  damage = damage_;
  isBoss = isBoss_;
  if (auto* skeleton = anim.Get()) skeleton->SetFlipX(isBoss);
}

void Trooper_30::Start() {
  // Scheduled before the skeleton check, so a striker without one is removed as well.
  engine::Destroy(GetGameObject(), timeDestroy);
  auto* skeleton = anim.Get();
  if (!skeleton) return;
  skeleton->State().AddCompleteListener(this, [this](const engine::TrackEntry& entry) { AnimComplete(entry); });
  skeleton->State().AddEventListener(
      this, [this](const engine::TrackEntry& entry, const engine::AnimationEvent& e) { OnEvent(entry, e); });
}

bool Trooper_30::InReach(const engine::GameObject& target) const {
  engine::Vector3 at = GetTransform()->Position();
  engine::Vector3 there = target.GetTransform()->Position();
  return std::fabs(at.x - there.x) <= minDistanceAttackX && std::fabs(at.y - there.y) <= minDistanceAttackY;
}

void Trooper_30::Update() {
  engine::GameObject* target = Target.Get();
  if (target && InReach(*target)) {
    Attack();
    return;
  }
  // Standing also cuts an attack short.
  SetAnim(strStand, true);
  // A cut attack may never report completion, and a flag left set would block Attack from then on.
  // No pause is set here, so a target back in reach can be attacked at once.
  isAttack = false;
}

void Trooper_30::Attack() {
  if (isAttack) return;
  if (coolDownTimeBetweenAttack > 0.f) {
    // Runs only while a target is in reach: if it leaves with 0.3 s to go, 0.3 s remain when it
    // returns.
    coolDownTimeBetweenAttack -= engine::Time::DeltaTime();
    return;
  }
  SetAnim(strAttack, false);
  isAttack = true;
}

void Trooper_30::SetAnim(const std::string& name, bool loop) {
  auto* skeleton = anim.Get();
  if (!skeleton) return;
  const engine::TrackEntry* entry = skeleton->State().GetCurrent(0);
  // Standing is requested every frame, so a track already playing that name is left alone.
  if (!entry || entry->AnimationName() != name) skeleton->State().SetAnimation(0, name, loop);
}

void Trooper_30::AnimComplete(const engine::TrackEntry& entry) {
  if (entry.AnimationName() != strAttack) return;
  // Moves the track off the attack's name; otherwise SetAnim would take the next attack for one
  // already playing and not start it.
  SetAnim(strStand, true);
  isAttack = false;
  coolDownTimeBetweenAttack = maxCoolDownTimeBetweenAttack;
}

void Trooper_30::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name != "attack") return;
  // The blow goes to the target handed over last, which may differ from the one the attack began
  // on.
  engine::GameObject* target = Target.Get();
  if (!target) return;
  if (target->CompareTag("Dog")) {
    if (auto* dog = target->GetComponent<EnemyControl>()) dog->GetHit(damage, 0, 1, true, false);
  } else if (auto* hero = target->GetComponent<HeroControl>()) {
    hero->GetHit(damage, 0);
  }
}

bool Trooper_30::CoolDownAttack() {
  if (coolDownTimeBetweenAttack > 0.f) {
    coolDownTimeBetweenAttack -= engine::Time::DeltaTime();
    return false;
  }
  return true;
}

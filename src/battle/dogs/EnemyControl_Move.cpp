// The dog's per-frame state machine, its retargeting, movement and attack cycle.
#include <algorithm>
#include <cmath>

#include "battle/BattleHandOver.h"
#include "battle/dogs/EnemyBulletControl.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/heroes/Trooper_13.h"
#include "battle/modes/TutManager.h"
#include "battle/hud/UIGameManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"

namespace {

// The first battle's steps at which a dog coming into reach hands over to the script.
constexpr int kTutHoldStep = 16;
constexpr int kTutHoldNext = 18;
constexpr int kTutBiteStep = 27;
constexpr int kTutBiteNext = 28;

// SortLayer writes y into a dog's z, so a distance that kept z would mix drawing depth into it.
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

// The states are tested by rank: death, a lost battle, the script's hold, stun or flinch, then the
// target. A dog held by one of them neither retargets nor walks.
void EnemyControl::Update() {
  if (!isDie) {
    auto* registry = _ObjectGame.Get();
    if (registry && registry->isLose) {
      // Running on the spot; an attack under way ends, or the kind's repeated Attack and the run
      // would replace each other every frame.
      isAttack = false;
      SetAnim(strMove, true);
    } else {
      if (isStop) {
        SetAnim(strStand, true);
      } else if (!isStun && !isHurt) {
        // A target is sought only while there is none, so a dog keeps its hero even when another
        // comes nearer. In the frame that finds one, NullTarget still steps left; the chase starts
        // a frame later.
        if (!Target) {
          UpdateTarget();
          NullTarget();
        } else {
          ContainsTarget();
        }
      }
      // Comes after the movement, so that depth matches this frame's y.
      SortLayer();
    }
  }
  // Stands outside the isDie test because a flinch slide can still be moving a dog that has just
  // died.
  if (BattleHandOver::BattleMode() == 1) ClampX();
}

void EnemyControl::UpdateTarget() {
  auto* registry = _ObjectGame.Get();
  if (!registry) return;
  engine::Vector2 at = Flat(GetTransform()->Position());
  engine::GameObject* best = nullptr;
  float bestDistance = 0.f;
  for (const auto& entry : registry->lstHero) {
    engine::GameObject* hero = entry.Get();
    if (!hero) continue;
    float distance = (Flat(hero->GetTransform()->Position()) - at).Magnitude();
    // At most as near: of equally near heroes the later one in the list wins.
    if (!best || distance <= bestDistance) {
      best = hero;
      bestDistance = distance;
    }
  }
  if (engine::GameObject* summon = registry->trooper13.Get()) {
    float summonDistance = (Flat(summon->GetTransform()->Position()) - at).Magnitude();
    // A hero must be strictly nearer to be preferred: with both at distance 3 the summon is
    // chased.
    Target = best && bestDistance < summonDistance ? best : summon;
  } else if (best) {
    Target = best;
  }
}

void EnemyControl::NullTarget() {
  dir = {-1.f, 0.f};
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  float step = speed * engine::Time::DeltaTime();
  transform->SetPosition({at.x + dir.x * step, at.y, at.z});
  SetAnim(strMove, true);
}

void EnemyControl::ContainsTarget() {
  // An attack under way runs to its end even if the target leaves reach; AnimComplete then frees
  // the dog.
  if (isAttack) return;
  engine::GameObject* target = Target.Get();
  if (!target) return;
  engine::Vector3 at = GetTransform()->Position();
  engine::Vector3 there = target->GetTransform()->Position();
  bool inReach = std::fabs(at.x - there.x) <= minDistanceAttackX && std::fabs(at.y - there.y) <= minDistanceAttackY;
  if (!inReach) {
    MoveToTarget();
    return;
  }
  // The pause runs down only in reach. With 0.05 left and frames of 0.02 the dog stands for three
  // frames and attacks on the fourth. Because 0 still counts as waiting, a pause of 0 gives one
  // standing frame, which SetAnim needs before it will play the same attack again.
  if (coolDownTimeBetweenAttack >= 0.f) {
    coolDownTimeBetweenAttack -= engine::Time::DeltaTime();
    SetAnim(strStand, true);
    return;
  }
  const auto& tutorial = TutManager::Instance.Value();
  if (tutorial && tutorial->TutIndex == 0) {
    if (tutorial->countTut == kTutHoldStep) {
      isAttack = false;
      // Update now keeps the dog standing and no longer comes here, so it cannot attack until
      // isStop is cleared.
      isStop = true;
      tutorial->countTut = kTutHoldNext;
      if (auto* hud = _UIGame.Get()) hud->ShowTut();
      return;
    }
    // Unlike the step above, this one does not set isStop: it gives up one frame, and with
    // countTut moved on the attack can follow in the next.
    if (tutorial->countTut == kTutBiteStep) {
      tutorial->countTut = kTutBiteNext;
      if (auto* hud = _UIGame.Get()) hud->ShowTut();
      return;
    }
  }
  Attack();
}

void EnemyControl::MoveToTarget() {
  engine::GameObject* target = Target.Get();
  if (!target) return;
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  engine::Vector3 there = target->GetTransform()->Position();
  // In reach along x but not along y, the dog moves straight up or down. With a reach of 2 by 0.5
  // and a target 1.5 to the left and 0.8 below, dir is (0, -1); otherwise it heads straight for
  // the target.
  if (std::fabs(at.x - there.x) <= minDistanceAttackX && std::fabs(at.y - there.y) > minDistanceAttackY) {
    dir = at.y - there.y > minDistanceAttackY ? engine::Vector2{0.f, -1.f} : engine::Vector2{0.f, 1.f};
  } else {
    dir = {there.x - at.x, there.y - at.y};
  }
  // Normalizing keeps the pace independent of distance: an offset of (3, 4) at speed 2 over 0.05
  // seconds gives a step of (0.06, 0.08).
  engine::Vector2 step = dir.Normalized() * (speed * engine::Time::DeltaTime());
  transform->SetPosition({at.x + step.x, at.y + step.y, at.z});
  SetAnim(strMove, true);
}

void EnemyControl::SortLayer() {
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  // A lower dog gets a smaller z and is drawn in front of those above it.
  transform->SetPosition({at.x, at.y, at.y});
}

void EnemyControl::ClampX() {
  if (maxClampXChallenge <= 0.f) return;
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  // std::clamp is undefined when its upper bound is below the lower one; std::max rules that out,
  // so limits of 5 and 3 pin the dog at 5.
  transform->SetPosition(
      {std::clamp(at.x, minClampXChallenge, std::max(minClampXChallenge, maxClampXChallenge)), at.y, at.z});
}

void EnemyControl::SetAnim(const std::string& name, bool loop) {
  auto* skeleton = anim.Get();
  if (!skeleton) return;
  const std::string& now = CurrentAnimation();
  // Nothing may replace strDie, as its end is what removes the dog. Ignoring the current name lets
  // callers ask every frame without restarting the animation.
  if (now == strDie || now == name) return;
  skeleton->State().SetAnimation(0, name, loop);
}

const std::string& EnemyControl::BossAttack() const {
  switch (idAttack) {
    case 1:
      return strAttack2;
    case 2:
      return strAttack3;
    default:
      return strAttack1;
  }
}

void EnemyControl::AnimComplete(const engine::TrackEntry& entry) {
  const std::string& name = entry.AnimationName();
  if (name == strAttack1 || name == strAttack2 || name == strAttack3 || name == strAttack4) {
    isHurt = false;
    isAttack = false;
    // The pause starts at the end of the attack, not at its beginning.
    coolDownTimeBetweenAttack = maxCoolDownTimeBetweenAttack;
  } else if (name == strDie) {
    EnemyDie();
  } else if (name == strHurt) {
    isHurt = false;
    // Leaves strHurt at once, since SetAnim would ignore the next flinch while the finished one is
    // still current.
    SetAnim(strStand, true);
  }
}

// Reach is not measured again, so a target that stepped away during the attack is still bitten.
void EnemyControl::SetDamage() {
  engine::GameObject* target = Target.Get();
  if (!target) return;
  if (target->CompareTag("Hero")) {
    if (auto* hero = target->GetComponent<HeroControl>()) hero->GetHit(damageEnemy, 0);
  } else if (target->CompareTag("Trooper")) {
    if (auto* summon = target->GetComponent<Trooper_13>()) summon->GetHit(damageEnemy);
  }
}

void EnemyControl::FireBullet(const engine::Template& bulletPrefab, engine::Transform* muzzle) {
  engine::Vector3 at = (muzzle ? muzzle : GetTransform())->Position();
  EnemyBulletControl::Spawn(bulletPrefab, at, GetGameObject(), Target.Get(), damageEnemy);
}

bool EnemyControl::CoolDownAttack() {
  // Uses the same counter as ContainsTarget, so calling both in one frame would run the pause down
  // twice as fast.
  if (coolDownTimeBetweenAttack >= 0.f) {
    coolDownTimeBetweenAttack -= engine::Time::DeltaTime();
    return false;
  }
  return true;
}

void EnemyControl::SetAnimWhenLose() { SetAnim(strMove, true); }

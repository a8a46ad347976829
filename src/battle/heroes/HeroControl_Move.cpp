// The hero's per-frame state machine, its search every second, walking and the attack cycle.
#include <algorithm>
#include <cmath>

#include "battle/BattleHandOver.h"
#include "battle/CameraControl.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/hud/UIGameManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"

namespace {

constexpr int kWalkInSteps = 10;  // the first battle's script walks its heroes in up to this step
constexpr float kWalkInMarkStep0 = -5.f;
constexpr float kWalkInMarkStep6 = -6.f;

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

// Death comes before victory, and victory before stun, so a dead hero stays in its death animation
// even once the battle is won. A hurt hero neither searches, walks nor attacks, but its depth is
// still sorted.
void HeroControl::Update() {
  auto* registry = _ObjectGame.Get();
  if (isDie) {
    SetAnim(strDie, false);
  } else if (registry && registry->isWin) {
    SetPosHeroWhenWin();
  } else {
    if (isStun || isStop) {
      SetAnim(strStand, true);
    } else if (!isHurt) {
      if (Target) {
        ContainsTarget();
      } else if (BattleHandOver::TutorialStage() != 0 || BattleHandOver::TutorialStep() > kWalkInSteps) {
        if (isBoss) {
          UpdateTargetPvP();
        } else {
          UpdateTarget();
        }
        // NullTarget runs even when the search has just set Target, so the hero takes one more
        // marching step and turns to its foe on the next frame. isAttack is cleared after the
        // call, so a queued skill that finds it still set waits a frame.
        NullTarget();
        isAttack = false;
      } else {
        MoveTut();
      }
    }
    SortLayer();
  }
  // The clamp comes last so that it also corrects the movement made earlier in this frame.
  if (BattleHandOver::BattleMode() == 1) ClampX();
}

// Picks the nearest foe within radius, measured in x and y from midPos, or from the hero itself if
// midPos is unset. With radius 3 and foes at distances 4, 2 and 2, the second is chosen. If none
// is in range, Target keeps its value.
void HeroControl::SearchIn(const std::vector<engine::Ref<engine::GameObject>>& foes) {
  if (foes.empty()) return;
  engine::Transform* from = midPos ? midPos.Get() : GetTransform();
  engine::Vector2 centre = Flat(from->Position());
  engine::GameObject* best = nullptr;
  float bestDistance = 0.f;
  for (const auto& entry : foes) {
    engine::GameObject* foe = entry.Get();
    if (!foe) continue;
    float distance = (Flat(foe->GetTransform()->Position()) - centre).Magnitude();
    // Strictly nearer: on equal distances the foe earlier in the list stays chosen.
    if (distance <= radius && (!best || distance < bestDistance)) {
      best = foe;
      bestDistance = distance;
    }
  }
  if (best) Target = best;
}

void HeroControl::UpdateTarget() {
  if (auto* registry = _ObjectGame.Get()) SearchIn(registry->lstEnemy);
}

// For a hero with isBoss set the foes are the registry's hero list, not lstEnemy.
void HeroControl::UpdateTargetPvP() {
  if (auto* registry = _ObjectGame.Get()) SearchIn(registry->lstHero);
}

// A queued skill holds the hero in place. Otherwise the boss side marches straight left, and the
// other side heads for a point one unit right of the camera at firstTF's height, or straight right
// if both are unset.
void HeroControl::NullTarget() {
  if (isSkill) {
    if (!isAttack) Skill();
    return;
  }
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  engine::Vector2 direction{-1.f, 0.f};
  if (!isBoss) {
    float goalX = _Cam ? _Cam->GetTransform()->Position().x + 1.f : at.x + 1.f;
    float goalY = firstTF ? firstTF->Position().y : at.y;
    direction = {goalX - at.x, goalY - at.y};
  }
  dir = direction;
  // Normalizing keeps the pace at speed however far the goal is.
  engine::Vector2 step = dir.Normalized() * (speed * engine::Time::DeltaTime());
  transform->SetPosition({at.x + step.x, at.y + step.y, at.z});
  SetAnim(strMove, true);
}

void HeroControl::MoveTut() {
  if (isPosTut) return;
  int step = BattleHandOver::TutorialStep();
  if (step != 0 && step != 6) return;
  float mark = step == 0 ? kWalkInMarkStep0 : kWalkInMarkStep6;
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  if (at.x < mark) {
    dir = {1.f, 0.f};
    transform->SetPosition({at.x + speed * engine::Time::DeltaTime(), at.y, at.z});
    SetAnim(strMove, true);
    return;
  }
  SetAnim(strStand, true);
  if (auto* hud = _UIGame.Get()) {
    hud->countNumberHero += 1;
    hud->ShowTut();
  }
  // This latch makes the arrival count once; without it each later frame at the mark would raise
  // countNumberHero again.
  isPosTut = true;
}

// A queued skill goes first, then an attack already running, then closing in, then the cooldown.
// The cooldown runs down here only while the target is in reach, so a hero still walking up keeps
// its remaining wait.
void HeroControl::ContainsTarget() {
  if (isSkill) {
    if (!isAttack) Skill();
    return;
  }
  if (isAttack) return;
  engine::GameObject* target = Target.Get();
  if (!target) return;
  engine::Vector3 at = GetTransform()->Position();
  engine::Vector3 there = target->GetTransform()->Position();
  // Reach is a box, not a circle: the x and y gaps are tested separately, each against its own
  // limit.
  bool inReach = std::fabs(at.x - there.x) <= minDistanceAttackX && std::fabs(at.y - there.y) <= minDistanceAttackY;
  if (!inReach) {
    MoveToTarget();
  } else if (coolDownTimeBetweenAttack > 0.f) {
    coolDownTimeBetweenAttack -= engine::Time::DeltaTime();
    SetAnim(strStand, true);
  } else {
    Attack();
  }
}

void HeroControl::MoveToTarget() {
  engine::GameObject* target = Target.Get();
  if (!target) return;
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  engine::Vector3 there = target->GetTransform()->Position();
  if (std::fabs(at.x - there.x) <= minDistanceAttackX && std::fabs(at.y - there.y) > minDistanceAttackY) {
    // Close enough in x but not in y, the hero moves purely up or down, so it lines up with the
    // target without walking into it.
    dir = at.y > there.y ? engine::Vector2{0.f, -1.f} : engine::Vector2{0.f, 1.f};
  } else {
    dir = {there.x - at.x, there.y - at.y};
  }
  engine::Vector2 step = dir.Normalized() * (speed * engine::Time::DeltaTime());
  transform->SetPosition({at.x + step.x, at.y + step.y, at.z});
  SetAnim(strMove, true);
}

void HeroControl::SetAnim(const std::string& name, bool loop) {
  auto* skeleton = anim.Get();
  if (!skeleton) return;
  const std::string& now = CurrentAnimation();
  // Death is final: once it plays, no other animation replaces it here. Skipping a name that is
  // already playing lets callers ask on every frame without restarting the animation.
  if (now == strDie || now == name) return;
  skeleton->State().SetAnimation(0, name, loop);
}

void HeroControl::SortLayer() {
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  // Depth copies height, so a hero lower on the field gets a smaller z.
  transform->SetPosition({at.x, at.y, at.y});
}

void HeroControl::ClampX() {
  // A maximum of zero or less means that no bounds are set.
  if (maxClampXChallenge <= 0.f) return;
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  transform->SetPosition({engine::Mathf::Clamp(at.x, minClampXChallenge, maxClampXChallenge), at.y, at.z});
}

void HeroControl::AnimComplete(const engine::TrackEntry& entry) {
  const std::string& name = entry.AnimationName();
  if (name == strAttack1 || name == strAttack2) {
    // Standing in between lets the same attack start again, since SetAnim ignores a name that is
    // already playing.
    SetAnim(strStand, true);
    isAttack = false;
    // A queued skill starts at once: the cooldown waits until it has played.
    if (!isSkill) coolDownTimeBetweenAttack = timeBetweenAttack;
    // Kinds that alternate read this next: after strAttack1 it is 1 and picks strAttack2, after
    // strAttack2 it is 0 and picks strAttack1.
    idAttacking = name == strAttack1 ? 1 : 0;
  } else if (name == strSkill) {
    EndCast();
  } else if (name == strDie) {
    Leave();
  }
}

void HeroControl::SetDamage(engine::GameObject* target, bool isSkill_, int _crit) {
  if (!target) return;
  if (target->CompareTag("Dog")) {
    if (auto* dog = target->GetComponent<EnemyControl>())
      dog->GetHit(damageNow, _crit, typeAttack, isSkill_, skillHurt);
    // Runs after the hit, so a dog that isDie marks by then gives no life back.
    BloodSucking(target);
  } else if (auto* hero = target->GetComponent<HeroControl>()) {
    hero->GetHit(damageNow, 0);
  }
}

// Levels 1 to 3 give level times damage plus a tenth, cut to a whole number: level 2 with damage
// 57 gives 114 + 11 = 125. Other levels give the plain damage.
int HeroControl::ReturnDamage(int levelSkill) const {
  if (levelSkill < 1 || levelSkill > 3) return damageNow;
  int whole = levelSkill * damageNow;
  return whole + static_cast<int>(static_cast<float>(whole) * 0.1f);
}

// The call that uses up the last of the wait still returns false; the next one returns true.
bool HeroControl::CoolDownAttack() {
  if (coolDownTimeBetweenAttack > 0.f) {
    coolDownTimeBetweenAttack -= engine::Time::DeltaTime();
    return false;
  }
  return true;
}

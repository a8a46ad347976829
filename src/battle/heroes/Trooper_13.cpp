/*
 * Runs a summon that finds a foe, walks to it and strikes it until its health or the battle ends.
 * Update picks between searching and chasing; Attack only starts an animation, and the damage is
 * dealt later by OnEvent, when that animation raises its event. AnimComplete then frees the summon
 * for the next attack and starts the pause between attacks. Hits come in through GetHit and
 * SetHealth, and both they and the periodic CheckDie end in TrooperDie, whose animation must
 * complete before the object is destroyed.
 */
#include "battle/heroes/Trooper_13.h"

#include <cmath>

#include "battle/dogs/EnemyControl.h"
#include "battle/hud/FlyHealthHero.h"
#include "battle/heroes/HeroControl.h"
#include "battle/modes/ObjectGameManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {

// Distances are measured without z, because SortLayer overwrites z with y and a 3D distance would
// mix that depth in.
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void Trooper_13::GetObject(ObjectGameManager* objectGame, int health_, int damage_, bool isBoss_) {
  _ObjectGame = objectGame;
  isBoss = isBoss_;
  // A hero with under 5 health makes a summon of none; it stands for its first hit.
  maxHealth = health_ > 0 ? health_ : 1;
  // Starts full: SetHealth draws the bar as health over maxHealth.
  health = maxHealth;
  damage = damage_;
  if (auto* skeleton = anim.Get()) skeleton->SetFlipX(isBoss);
}

void Trooper_13::Start() {
  _ObjectGame = engine::FindObjectOfType<ObjectGameManager>();
  auto* skeleton = anim.Get();
  if (!skeleton) return;
  // Owned by the summon: the listeners go with it.
  skeleton->State().AddCompleteListener(this, [this](const engine::TrackEntry& entry) { AnimComplete(entry); });
  // Blows depend on this listener: without a skeleton no event arrives and no damage is dealt.
  skeleton->State().AddEventListener(
      this, [this](const engine::TrackEntry& entry, const engine::AnimationEvent& e) { OnEvent(entry, e); });
}

void Trooper_13::Update() {
  if (!isDie) {
    if (!Target) {
      // A foe found here is chased from the next frame on; NullTarget still takes one step forward
      // in this one.
      UpdateTarget();
      NullTarget();
      // Losing the target can cut an attack off before it completes, and a flag left set would
      // make ContainsTarget return at once for the next foe.
      isAttack = false;
    } else {
      ContainsTarget();
    }
  }
  // Counts down with or without a target. CheckDie refills the timer while both sides still stand;
  // once the summon is dying it stays negative and CheckDie returns early.
  if (coolDownTime >= 0.f) {
    coolDownTime -= engine::Time::DeltaTime();
  } else {
    CheckDie();
  }
  SortLayer();
}

// Called only while Target is empty, so the summon stays with its foe even when another comes
// nearer. With no foe inside the radius, Target stays empty and the forward walk goes on.
void Trooper_13::UpdateTarget() {
  auto* registry = _ObjectGame.Get();
  if (!registry) return;
  const auto& foes = isBoss ? registry->lstHero : registry->lstEnemy;
  engine::Vector2 from = Flat((midPos ? midPos.Get() : GetTransform())->Position());
  engine::GameObject* best = nullptr;
  float bestDistance = 0.f;
  for (const auto& entry : foes) {
    engine::GameObject* foe = entry.Get();
    if (!foe) continue;
    float distance = (Flat(foe->GetTransform()->Position()) - from).Magnitude();
    if (distance > radius) continue;
    // Strictly nearer: of equally near foes the earlier one in the list stays.
    if (!best || distance < bestDistance) {
      best = foe;
      bestDistance = distance;
    }
  }
  if (best) Target = best;
}

void Trooper_13::Step(engine::Vector2 direction) {
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  // Scaled by frame time, so pace does not depend on frame rate: speed 2 over a 0.05 s frame moves
  // 0.1 units for a direction of length 1.
  float step = speed * engine::Time::DeltaTime();
  transform->SetPosition({at.x + direction.x * step, at.y + direction.y * step, at.z});
}

void Trooper_13::NullTarget() {
  dir = isBoss ? engine::Vector2{-1.f, 0.f} : engine::Vector2{1.f, 0.f};
  Step(dir);
  SetAnim(strMove, true);
}

void Trooper_13::ContainsTarget() {
  // While an attack plays, the summon neither moves nor counts down; AnimComplete releases it.
  if (isAttack) return;
  engine::GameObject* target = Target.Get();
  if (!target) return;
  engine::Vector3 at = GetTransform()->Position();
  engine::Vector3 there = target->GetTransform()->Position();
  // Reach is a box, not a circle. With the default 2.5 by 0.25, a foe 2 across and 0.1 up is
  // struck, while one 2 across and 0.3 up is still walked towards.
  if (std::fabs(at.x - there.x) <= minDistanceAttackX && std::fabs(at.y - there.y) <= minDistanceAttackY) {
    if (coolDownTimeBetweenAttack > 0.f) {
      // The pause runs only while the foe is in reach. From 0.65 with 0.1 s frames, seven frames
      // bring it below zero and the eighth attacks.
      coolDownTimeBetweenAttack -= engine::Time::DeltaTime();
    } else {
      Attack();
    }
    return;
  }
  MoveToTarget();
}

void Trooper_13::MoveToTarget() {
  engine::GameObject* target = Target.Get();
  if (!target) return;
  dir = Flat(target->GetTransform()->Position()) - Flat(GetTransform()->Position());
  // Normalized so that a distant foe is not approached faster than a near one.
  Step(dir.Normalized());
  SetAnim(strMove, true);
}

void Trooper_13::Attack() {
  if (isAttack) return;
  if (coolDownTimeBetweenAttack > 0.f) {
    coolDownTimeBetweenAttack -= engine::Time::DeltaTime();
    return;
  }
  SetAnim(strAttack, false);
  isAttack = true;
}

const std::string& Trooper_13::CurrentAnimation() const {
  // Static because the function returns a reference, which must outlive the call when no track is
  // playing.
  static const std::string kNone;
  auto* skeleton = anim.Get();
  const engine::TrackEntry* entry = skeleton ? skeleton->State().GetCurrent(0) : nullptr;
  return entry ? entry->AnimationName() : kNone;
}

void Trooper_13::SetAnim(const std::string& name, bool loop) {
  auto* skeleton = anim.Get();
  if (!skeleton) return;
  // A finished attack can still be the current track, so the name check below would skip its
  // replay; isSetAnim tells a new attack from one already started.
  if (name == strAttack && !isSetAnim) {
    // Each attack replays the animation from its start, also right after the last one.
    skeleton->State().SetAnimation(0, name, loop);
    isSetAnim = true;
    return;
  }
  // Called every frame while walking; restarting the same animation each time would hold it on its
  // first frame.
  if (CurrentAnimation() != name) skeleton->State().SetAnimation(0, name, loop);
}

void Trooper_13::AnimComplete(const engine::TrackEntry& entry) {
  const std::string& name = entry.AnimationName();
  if (name == strAttack) {
    isAttack = false;
    isSetAnim = false;
    coolDownTimeBetweenAttack = maxCoolDownTimeBetweenAttack;
  } else if (name == strDie) {
    engine::Destroy(GetGameObject());
  }
}

void Trooper_13::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) {
  if (e.name != "attack") return;
  // Read when the blow lands, not when the attack began. Reach is not checked again, so a foe that
  // stepped away meanwhile is still hit.
  engine::GameObject* target = Target.Get();
  if (!target) return;
  if (target->CompareTag("Dog")) {
    if (auto* dog = target->GetComponent<EnemyControl>()) dog->GetHit(damage, 0, 1, true, false);
  } else if (auto* hero = target->GetComponent<HeroControl>()) {
    hero->GetHit(damage, 0);
  }
}

void Trooper_13::GetHit(int damageEnemy) { SetHealth(damageEnemy); }

void Trooper_13::TrooperDie() {
  // Later blows on a dying summon do not restart its fall, so the corpse does not stay a target.
  if (isDie) return;
  // Set at once, so Update stops searching and chasing while the fall plays.
  isDie = true;
  isAttack = false;
  if (auto* skeleton = anim.Get()) skeleton->State().SetAnimation(0, strDie, false);
}

void Trooper_13::SetHealth(int damageEnemy) {
  health -= damageEnemy;
  engine::Vector3 at = GetTransform()->Position();
  auto* registry = _ObjectGame.Get();
  if (registry && registry->flyHealthHero) {
    engine::GameObject* shown =
        engine::Instantiate(registry->flyHealthHero, engine::Vector3{at.x, at.y + kNumberRise, at.z});
    if (auto* number = shown ? shown->GetComponent<FlyHealthHero>() : nullptr) number->damage = damageEnemy;
  }
  if (auto* bar = healthBarImage.Get()) {
    // The cast keeps the fraction: 30 of 120 gives 0.25, where integer division would give 0.
    bar->SetFillAmount(static_cast<float>(health) / static_cast<float>(maxHealth > 0 ? maxHealth : 1));
  }
  if (health <= 0) TrooperDie();
}

void Trooper_13::CheckDie() {
  if (isDie) return;
  auto* registry = _ObjectGame.Get();
  // A missing registry counts as the end of the battle too, and the summon dies.
  if (registry && !registry->NoHeroLeft() && !registry->NoEnemyLeft()) {
    coolDownTime = maxCoolDownTime;
    return;
  }
  TrooperDie();
}

void Trooper_13::SortLayer() {
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  // Depth follows height on the field, so it must be renewed after each move; Update calls this
  // last.
  transform->SetPosition({at.x, at.y, at.y});
}

bool Trooper_13::CoolDownAttack() {
  if (coolDownTimeBetweenAttack > 0.f) {
    coolDownTimeBetweenAttack -= engine::Time::DeltaTime();
    return false;
  }
  return true;
}

bool Trooper_13::CoolDownDeleteBoss() {
  if (coolDownTime >= 0.f) {
    coolDownTime -= engine::Time::DeltaTime();
    return false;
  }
  return true;
}

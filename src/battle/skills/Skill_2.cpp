/*
 * Ties the object's life to its animation and turns trigger entries into damage. Start subscribes
 * AnimComplete, which destroys the object, while OnTriggerEnter2D picks the target type from the
 * caster's tag and takes the flinch setting from the caster at the moment of entry.
 */
#include "battle/skills/Skill_2.h"

#include "battle/dogs/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"

void Skill_2::Start() {
  if (auto* skeleton = anim.Get()) {
    skeleton->State().AddCompleteListener(this, [this](const engine::TrackEntry& entry) { AnimComplete(entry); });
  }
}

void Skill_2::AnimComplete(const engine::TrackEntry& entry) {
  // The listener hears other animations complete too, so the name check keeps them from ending the
  // skill early.
  if (entry.AnimationName() == strSkill) engine::Destroy(GetGameObject());
}

void Skill_2::OnTriggerEnter2D(engine::Collider2D* other) {
  HeroControl* caster = Caster();
  engine::GameObject* foe = other ? other->GetGameObject() : nullptr;
  if (!caster || !foe) return;
  // A caster whose skill makes foes flinch lets the area's hits flinch heroes too.
  int heroHurt = caster->skillHurt ? 0 : 1;
  if (caster->GetGameObject()->CompareTag("Hero")) {
    if (foe->CompareTag("Dog")) {
      if (auto* dog = foe->GetComponent<EnemyControl>()) dog->GetHit(damageSkill, 0, 0, true, caster->skillHurt);
    } else if (foe->CompareTag("PvP")) {
      if (auto* target = foe->GetComponent<HeroControl>()) target->GetHit(damageSkill, heroHurt);
    }
  } else if (caster->GetGameObject()->CompareTag("PvP") && foe->CompareTag("Hero")) {
    if (auto* target = foe->GetComponent<HeroControl>()) {
      // Two separate hits per entry: with damageSkill 50 the hero receives 101, then 50.
      target->GetHit(kPvPFirstHit, 1);
      target->GetHit(damageSkill, heroHurt);
    }
  }
}

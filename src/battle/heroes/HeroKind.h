#pragma once
// The pattern every hero kind shares, written once and driven by the kind's style (its row of the
// table of kinds): which attack animation it plays, what the "attack" event does (a melee hit or a
// bullet), and whether its skill is one skill object (placed ahead of the hero, scaled by level,
// followed by a camera shake) or another shape that the kind writes itself.
//
// A kind is `class Hero_N : public HeroKind<Hero_N>` with `static constexpr HeroKindStyle kStyle`
// and its own fields. Bullet kinds have `bulletPrefabs` and `bulletPoint`, single-object kinds
// `skillPrefabs`; a kind of another shape has `void SpawnShape()` (its skill event), and the three
// that skill straight from the event have `void SkillFromEvent()`.
#include "battle/heroes/BulletControl.h"
#include "battle/CameraControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/skills/SkillControl.h"
#include "engine/core/Resources.h"

enum class HeroAttack { Alternating, First, Second };
enum class HeroStrike { Melee, Bullet };
enum class HeroSkill { SingleObject, Shape, FromEvent };

struct HeroKindStyle {
  HeroAttack attack = HeroAttack::Alternating;
  HeroStrike strike = HeroStrike::Melee;
  HeroSkill skill = HeroSkill::SingleObject;
  bool scales = false;  // the skill object grows with the skill level
  bool shakes = false;  // the camera shakes once the skill object is made
};

// The opposing side's bullets start this far left of the bullet point, at depth 0.
inline constexpr float kOpposingBulletShift = 1.1f;

template <class Kind>
class HeroKind : public HeroControl {
 public:
  void Update() override {
    HeroControl::Update();
    if (isAttack) SetAttack();
    // After the attack request, so a skill that may start wins over it.
    if (isSkill && AcceptSetSkill()) SetAnim(strSkill, false);
    if constexpr (requires(Kind & k) { k.FeedTrooper(); }) Self().FeedTrooper();
  }

  void SetAttack() {
    switch (Kind::kStyle.attack) {
      case HeroAttack::Alternating:
        SetAnim(idAttacking == 1 ? strAttack2 : strAttack1, false);
        break;
      case HeroAttack::First:
        SetAnim(strAttack1, false);
        break;
      case HeroAttack::Second:
        SetAnim(strAttack2, false);
        break;
    }
  }

  void AnimComplete(const engine::TrackEntry& entry) override { HeroControl::AnimComplete(entry); }

  void OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& e) override {
    if (e.name == strEventAttack) {
      if constexpr (Kind::kStyle.strike == HeroStrike::Melee) {
        SetDamage(Target.Get(), false, crit);
      } else {
        Self().SpawnBullet();
      }
    } else if (e.name == strSkill) {
      if constexpr (Kind::kStyle.skill == HeroSkill::FromEvent) {
        Self().SkillFromEvent();
      } else {
        SpawnSkill();
      }
    }
  }

  void SpawnSkill() override {
    if constexpr (Kind::kStyle.skill == HeroSkill::SingleObject) {
      SpawnSkillObject();
    } else if constexpr (Kind::kStyle.skill == HeroSkill::Shape) {
      Self().SpawnShape();
    }
    // The kinds that skill from the event keep the base's empty SpawnSkill.
  }

  void SpawnBullet() requires(Kind::kStyle.strike == HeroStrike::Bullet) {
    Kind& self = Self();
    engine::Transform* point = self.bulletPoint ? self.bulletPoint->GetTransform() : GetTransform();
    engine::Vector3 at = point->Position();
    if (isBoss) at = {at.x - kOpposingBulletShift, at.y, 0.f};
    engine::GameObject* bullet = engine::Instantiate(self.bulletPrefabs, at);
    if (!bullet) return;
    // Made also without a target: it then removes itself.
    if (auto* control = bullet->GetComponent<BulletControl>()) control->GetObject(Target.Get(), damageNow, this);
  }

  // The single skill object, ahead of the hero on its side; returns it for the kinds that go on.
  engine::GameObject* SpawnSkillObject() {
    Kind& self = Self();
    float f = isBoss ? -1.f : 1.f;
    engine::Vector3 at = GetTransform()->Position();
    engine::GameObject* object =
        engine::Instantiate(self.skillPrefabs, engine::Vector3{at.x + f * skillPoint.x, at.y + skillPoint.y, at.z});
    if (!object) return nullptr;
    if (auto* skill = object->GetComponent<SkillControl>())
      skill->GetObject(this, idHero, ReturnDamage(levelSkillHero));
    if constexpr (Kind::kStyle.scales) ScaleSkill(object);
    if constexpr (Kind::kStyle.shakes) {
      if (auto* camera = _Cam.Get()) camera->ShakeCameraOfSkill();
    }
    return object;
  }

  // Replaces the template's scale (and the opposing side's mirroring) with the level's size.
  void ScaleSkill(engine::GameObject* temp) {
    float f = isBoss ? -1.f : 1.f;
    float s = 1.f + scaleValue * static_cast<float>(levelSkillHero - 1);
    temp->GetTransform()->SetLocalScale({f * s, s, 1.f});
  }

 private:
  Kind& Self() { return static_cast<Kind&>(*this); }
};

/*
 * Ties a new skill object to its caster: GetObject stores the hero, damage and animation name and
 * sets the object's depth just in front of the caster, and Caster looks the unit up again later.
 */
#include "battle/skills/SkillControl.h"

#include "battle/heroes/HeroControl.h"

void SkillControl::GetObject(HeroControl* _hero, int idHero, int damageSkill_) {
  hero = _hero ? _hero->GetGameObject() : nullptr;
  strSkill = "TX_hero_" + std::to_string(idHero);
  damageSkill = damageSkill_;
  if (!_hero) return;
  engine::Transform* transform = GetTransform();
  engine::Vector3 at = transform->Position();
  transform->SetPosition({at.x, at.y, _hero->GetTransform()->Position().z - kInFrontOfCaster});
  // Mirrors the skill for the opposing side; a second call would flip it back.
  if (_hero->isBoss) {
    isBoss = true;
    engine::Vector3 scale = transform->LocalScale();
    transform->SetLocalScale({-scale.x, scale.y, scale.z});
  }
}

HeroControl* SkillControl::Caster() const {
  engine::GameObject* caster = hero.Get();
  return caster ? caster->GetComponent<HeroControl>() : nullptr;
}

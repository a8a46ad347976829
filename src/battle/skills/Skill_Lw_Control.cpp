/*
 * Turns trigger entries into damage for special skills. GetObject supplies the flat damage and the
 * caster; on each entry the battle mode decides which foes count, and id chooses between the flat
 * damage and a share worked out by PercentageHit.
 */
#include "battle/skills/Skill_Lw_Control.h"

#include "battle/BattleHandOver.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "data/DataManager.h"
#include "engine/physics/Collider2D.h"

void Skill_Lw_Control::GetObject(int damageHero_, HeroControl* _hero) {
  damageHero = damageHero_;
  hero = _hero ? _hero->GetGameObject() : nullptr;
}

int Skill_Lw_Control::PercentageHit(int maxHealth) const {
  engine::GameObject* caster = hero.Get();
  auto* unit = caster ? caster->GetComponent<HeroControl>() : nullptr;
  const auto& store = DataManager::Instance.Value();
  // Hero and special-skill ids count from 1 while their tables count from 0, hence the range
  // checks before each id - 1.
  if (!unit || !store || unit->idHero < 1 || unit->idHero > static_cast<int>(store->heroInfoSave.heroInfo.size()))
    return -1;
  int equipped = store->heroInfoSave.heroInfo[static_cast<std::size_t>(unit->idHero - 1)].idSkill_Lw;
  const auto& rows = store->skillHeroData_Lw_Get.lstSkill_Lw_Get;
  if (equipped < 1 || equipped > static_cast<int>(rows.size())) return -1;
  float p = rows[static_cast<std::size_t>(equipped - 1)].percentIndex;
  // The cast drops the fraction: 15 percent of 250 is 37.5 and gives 37.
  return static_cast<int>(p * static_cast<float>(maxHealth) / 100.f);
}

void Skill_Lw_Control::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* foe = other ? other->GetGameObject() : nullptr;
  if (!foe) return;
  if (BattleHandOver::IsPvP() != 0) {
    engine::GameObject* caster = hero.Get();
    auto* unit = caster ? caster->GetComponent<HeroControl>() : nullptr;
    if (!unit) return;  // the side is the caster's: gone, nothing is hit
    if (!foe->CompareTag(unit->isBoss ? "Hero" : "PvP")) return;
    auto* target = foe->GetComponent<HeroControl>();
    if (!target) return;
    int damage = id == kPercentageHit ? PercentageHit(target->maxHealthHero) : damageHero;
    // A negative result means no share could be worked out, so no hit is made; zero still goes
    // through.
    if (damage >= 0) target->GetHit(damage, 0);
    return;
  }
  if (!foe->CompareTag("Dog")) return;
  auto* dog = foe->GetComponent<EnemyControl>();
  if (!dog) return;
  // Flat damage was stored by GetObject, so here it still lands after the caster is gone; the
  // share needs the caster alive.
  int damage = id == kPercentageHit ? PercentageHit(dog->maxHealth) : damageHero;
  if (damage >= 0) dog->GetHit(damage, 0, 0, true, true);
}

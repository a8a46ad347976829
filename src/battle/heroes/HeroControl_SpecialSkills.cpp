// Special skills 1 to 15, run on the hero whose special card was tapped (always the player's
// side: its allies are the registry's hero list, its foes the other list), and the life steal.
#include <cmath>
#include <string>

#include "battle/BattleHandOver.h"
#include "battle/skills/ButtonSkillControl.h"
#include "battle/CameraControl.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/heroes/HeroSkillShapes.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/skills/SkillFrameManager.h"
#include "battle/skills/Skill_Lw_Control.h"
#include "battle/hud/UIGameManager.h"
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace {

using HeroList = std::vector<engine::Ref<engine::GameObject>>;

// Cuts toward zero, so 3.9 becomes 3 and a share below one point becomes 0.
int Trunc(float value) { return static_cast<int>(value); }

constexpr float kEffectDepth = -5.f;
constexpr float kGroundLine = -1.5f;
constexpr float kStrikeReach14 = 2.5f;
constexpr float kChallengeMaxX = 10.f;
constexpr float kChallengeMinX = -3.f;

}  // namespace

// Ids count from 1 while the table counts from 0. The value is used directly as a factor: 0.25 of
// 200 health is 50. Without the store or a matching row it is 0, which turns the heal, raise or
// damage built on it into 0.
float HeroControl::Strength(int id) {
  const auto& store = DataManager::Instance.Value();
  if (!store || id < 1 || id > static_cast<int>(store->skillHeroData_Lw_Get.lstSkill_Lw_Get.size())) return 0.f;
  return store->skillHeroData_Lw_Get.lstSkill_Lw_Get[static_cast<std::size_t>(id - 1)].percentIndex;
}

void HeroControl::Skill_Lw(int idSkill) {
  switch (idSkill) {
    case 1:
      Skill_Lw_01();
      break;
    case 2:
      Skill_Lw_02();
      break;
    case 3:
      Skill_Lw_03();
      break;
    case 4:
      Skill_Lw_04();
      break;
    case 5:
      Skill_Lw_05();
      break;
    case 6:
      Skill_Lw_06();
      break;
    case 7:
      Skill_Lw_07();
      break;
    case 8:
      Skill_Lw_08();
      break;
    case 9:
      Skill_Lw_09();
      break;
    case 10:
      Skill_Lw_10();
      break;
    case 11:
      Skill_Lw_11();
      break;
    case 12:
      Skill_Lw_12();
      break;
    case 13:
      Skill_Lw_13();
      break;
    case 14:
      Skill_Lw_14();
      break;
    case 15:
      Skill_Lw_15();
      break;
    default:
      engine::Log::Error("battle: no special skill " + std::to_string(idSkill));
      break;
  }
}

// A negative reach strikes every foe; otherwise only those within that distance of the hero, in x
// and y, are hit. hurt matters only in PvP and typeAttack_ only against dogs.
void HeroControl::StrikeFoes(int damage, int typeAttack_, int hurt, float reach) {
  auto* registry = _ObjectGame.Get();
  if (!registry) return;
  engine::Vector3 at = GetTransform()->Position();
  auto near = [&](engine::GameObject* foe) {
    if (reach < 0.f) return true;
    engine::Vector3 p = foe->GetTransform()->Position();
    return std::hypot(p.x - at.x, p.y - at.y) <= reach;
  };
  // The loop walks a copy, so a hit that leads to a foe being taken out of the registry's list
  // cannot invalidate the iteration.
  HeroList foes = registry->lstEnemy;
  // In PvP the entries of lstEnemy are heroes, so the component to hit differs.
  bool pvp = BattleHandOver::IsPvP() != 0;
  for (const auto& entry : foes) {
    engine::GameObject* foe = entry.Get();
    if (!foe || !near(foe)) continue;
    if (pvp) {
      if (auto* hero = foe->GetComponent<HeroControl>()) hero->GetHit(damage, hurt);
    } else if (auto* dog = foe->GetComponent<EnemyControl>()) {
      dog->GetHit(damage, 0, typeAttack_, true, true);
    }
  }
}

// Makes the effect for a special skill, whose id counts from 1, and schedules its removal after
// lifetime seconds. Returns null if there is no such template, so callers must check before using
// the result.
engine::GameObject* HeroControl::SpecialEffect(int id, engine::Vector3 at, float lifetime) {
  auto* registry = _ObjectGame.Get();
  if (!registry || id < 1 || id > static_cast<int>(registry->skill_Lw_Prefabs.size()) ||
      !registry->skill_Lw_Prefabs[static_cast<std::size_t>(id - 1)]) {
    engine::Log::Error("battle: no effect for special skill " + std::to_string(id));
    return nullptr;
  }
  engine::GameObject* effect = engine::Instantiate(registry->skill_Lw_Prefabs[static_cast<std::size_t>(id - 1)], at);
  if (effect) engine::Destroy(effect, lifetime);
  return effect;
}

// 1: heals the weakest other ally; on a tie the later one.
void HeroControl::Skill_Lw_01() {
  auto* registry = _ObjectGame.Get();
  if (!registry) return;
  HeroControl* weakest = nullptr;
  hero_shapes::ForEachHero(&registry->lstHero, [&](HeroControl& ally) {
    if (&ally != this && (!weakest || ally.healthNow <= weakest->healthNow)) weakest = &ally;
  });
  // The amount is a share of the caster's maximum health, not the healed ally's. With no other
  // ally nothing happens.
  if (weakest) weakest->Healing(Trunc(Strength(1) * static_cast<float>(maxHealthHero)));
}

// 2: raises the caster's own damage for 6 s.
void HeroControl::Skill_Lw_02() {
  // The raise is taken from the base damage, so repeated casts add equal steps and do not
  // compound: base 100 at strength 0.5 goes to 150, then 200.
  damageNow += Trunc(Strength(2) * static_cast<float>(maxDamgeHero));
  StartCoroutine(DelaySkill_Lw_02());
}

engine::Coroutine HeroControl::DelaySkill_Lw_02() {
  co_await engine::WaitForSeconds{6.f};
  damageNow = maxDamgeHero;
}

// 3: raises every ally's damage by a share of the caster's for 7 s.
void HeroControl::Skill_Lw_03() {
  auto* registry = _ObjectGame.Get();
  if (!registry) return;
  // One amount for all, from the caster's base: a caster with 100 at strength 0.25 lifts an ally
  // from 40 to 65.
  int raise = Trunc(Strength(3) * static_cast<float>(maxDamgeHero));
  hero_shapes::ForEachHero(&registry->lstHero, [&](HeroControl& ally) { ally.damageNow += raise; });
  StartCoroutine(DelaySkill_Lw_03());
}

engine::Coroutine HeroControl::DelaySkill_Lw_03() {
  co_await engine::WaitForSeconds{7.f};
  if (auto* registry = _ObjectGame.Get()) {
    // Each ally returns to its own base value instead of losing the raise. The list is read again
    // here, so a hero that joined meanwhile is reset too.
    hero_shapes::ForEachHero(&registry->lstHero, [&](HeroControl& ally) { ally.damageNow = ally.maxDamgeHero; });
  }
}

// 4: a screen-wide strike; its effect only shows.
void HeroControl::Skill_Lw_04() {
  float cameraX = _Cam ? _Cam->GetTransform()->Position().x : GetTransform()->Position().x;
  SpecialEffect(4, {cameraX + 1.f, -3.5f, kEffectDepth}, 0.567f);
  // The strike does not depend on the effect, so a missing template costs only the picture. It
  // uses damageNow, so running damage raises count.
  StrikeFoes(Trunc(Strength(4) * static_cast<float>(damageNow)), typeAttack, 1);
}

// 5: life steal for every ally for 10 s from this hero's last cast.
void HeroControl::Skill_Lw_05() {
  auto* registry = _ObjectGame.Get();
  if (!registry) return;
  hero_shapes::ForEachHero(&registry->lstHero, [&](HeroControl& ally) { ally.isBloodSucking = true; });
  // The earlier timer must go first, or it would end the new cast early: casts at 0 s and 6 s last
  // until 16 s, not 10 s.
  StopCoroutine(checkSkill_Lw_05);
  checkSkill_Lw_05 = StartCoroutine(DelaySkill_Lw_05());
}

engine::Coroutine HeroControl::DelaySkill_Lw_05() {
  co_await engine::WaitForSeconds{10.f};
  if (auto* registry = _ObjectGame.Get()) {
    hero_shapes::ForEachHero(&registry->lstHero, [&](HeroControl& ally) { ally.isBloodSucking = false; });
  }
}

// 6: five strikes on every foe, a second apart, with the damage of the cast.
void HeroControl::Skill_Lw_06() {
  StopCoroutine(checkSkill_Lw_06);
  // The damage is worked out once and handed to the coroutine, so raises that begin or end later
  // do not change the remaining strikes. A new cast drops what is left of the previous series.
  checkSkill_Lw_06 = StartCoroutine(DelaySkillLw06(Trunc(Strength(6) * static_cast<float>(damageNow))));
}

engine::Coroutine HeroControl::DelaySkillLw06(int damage) {
  for (int strike = 0; strike < 5; ++strike) {
    // No wait before the first strike, so the five fall at 0, 1, 2, 3 and 4 s.
    if (strike > 0) co_await engine::WaitForSeconds{1.f};
    StrikeFoes(damage, 0, 0);
  }
}

// 7: three rolling objects half a second apart.
void HeroControl::Skill_Lw_07() { StartCoroutine(DelaySpawnSkillLw07()); }

// Position and damage are read afresh for each object, so the three follow a walking hero and pick
// up damage changes. No earlier run is stopped, so two casts overlap.
engine::Coroutine HeroControl::DelaySpawnSkillLw07() {
  for (int i = 0; i < 3; ++i) {
    if (i > 0) co_await engine::WaitForSeconds{0.5f};
    engine::GameObject* effect = SpecialEffect(7, {GetTransform()->Position().x, kGroundLine, kEffectDepth}, 3.f);
    if (auto* control = effect ? effect->GetComponent<Skill_Lw_Control>() : nullptr) {
      control->GetObject(Trunc(Strength(7) * static_cast<float>(damageNow)), this);
    }
  }
}

// 8: a whirlwind sweeping around the camera.
void HeroControl::Skill_Lw_08() {
  float cameraX = _Cam ? _Cam->GetTransform()->Position().x : GetTransform()->Position().x;
  engine::GameObject* effect = SpecialEffect(8, {cameraX - 5.5f, kGroundLine, kEffectDepth}, 5.f);
  if (auto* control = effect ? effect->GetComponent<Skill_Lw_Control>() : nullptr) {
    // The damage and the caster are handed to the effect's control; this method strikes nobody
    // itself.
    control->GetObject(Trunc(Strength(8) * static_cast<float>(damageNow)), this);
  }
}

// 9: a burst ahead of the camera.
void HeroControl::Skill_Lw_09() {
  float cameraX = _Cam ? _Cam->GetTransform()->Position().x : GetTransform()->Position().x;
  engine::GameObject* effect = SpecialEffect(9, {cameraX + 3.f, kGroundLine, kEffectDepth}, 0.6f);
  // Unlike skill 4, the damage travels with the effect object, so if none is made the cast hits
  // nothing.
  if (auto* control = effect ? effect->GetComponent<Skill_Lw_Control>() : nullptr) {
    control->GetObject(Trunc(Strength(9) * static_cast<float>(damageNow)), this);
  }
}

// 10: two more level-1 cards of this hero.
void HeroControl::Skill_Lw_10() {
  auto* hud = _UIGame.Get();
  auto* bar = hud ? hud->_SkillFrame.Get() : nullptr;
  if (!bar) return;
  bar->SpawnBtn(idHero, GetGameObject());
  bar->SpawnBtn(idHero, GetGameObject());
}

// 11: every ally's rage fills faster for 5 s from this hero's last cast.
void HeroControl::Skill_Lw_11() {
  auto* registry = _ObjectGame.Get();
  if (!registry) return;
  // SetRage reads this flag and adds kRageBoost to each fill: a level 2 skill with rage 15 gives
  // 40 instead of 30.
  hero_shapes::ForEachHero(&registry->lstHero, [&](HeroControl& ally) { ally.isRage = true; });
  // Restarting the timer keeps an older cast from switching the boost off too soon.
  StopCoroutine(checkSkill_Lw_11);
  checkSkill_Lw_11 = StartCoroutine(DelaySkillLw11());
}

engine::Coroutine HeroControl::DelaySkillLw11() {
  co_await engine::WaitForSeconds{5.f};
  if (auto* registry = _ObjectGame.Get()) {
    hero_shapes::ForEachHero(&registry->lstHero, [&](HeroControl& ally) { ally.isRage = false; });
  }
}

// 12: revives the last fallen hero, or gives every ally armour; nothing in PvP.
void HeroControl::Skill_Lw_12() {
  auto* registry = _ObjectGame.Get();
  if (!registry || BattleHandOver::IsPvP() != 0) return;
  std::array<int, 2> fallen = ReturnIDSkillLw12();
  // Valid hero ids start at 1, so id 0 means that nobody has fallen. The slot cannot serve for
  // this test because 0 is a real slot.
  if (fallen[0] == 0) {
    hero_shapes::ForEachHero(&registry->lstHero, [&](HeroControl& ally) { ally.BuffArmorSkillLw12(); });
    return;
  }
  int id = fallen[0];
  int slot = fallen[1];
  std::string path = registry->strHero + std::to_string(id);
  // Checked before loading; when the template is missing the cast ends here, without giving armour
  // instead.
  if (!engine::Resources::Has(path)) {
    engine::Log::Error("battle: no hero template at " + path + "; nobody is revived");
    return;
  }
  float cameraX = _Cam ? _Cam->GetTransform()->Position().x : GetTransform()->Position().x;
  engine::GameObject* object =
      engine::Instantiate(engine::Resources::Load(path), engine::Vector3{cameraX - 6.f, kGroundLine, 0.f});
  auto* revived = object ? object->GetComponent<HeroControl>() : nullptr;
  if (!revived) return;
  // These links must be set before NewHeroSkillLw12 runs, because it reaches the bars and the
  // cards through _UIGame.
  revived->idInList = slot;
  revived->_ObjectGame = _ObjectGame;
  revived->_UIGame = _UIGame;
  revived->_Cam = _Cam;
  revived->isBoss = false;
  // A hero revived in a challenge keeps to the arena like the others.
  if (BattleHandOver::BattleMode() != 0) {
    // Setting a positive maximum is also what switches ClampX on for this hero.
    revived->maxClampXChallenge = kChallengeMaxX;
    revived->minClampXChallenge = kChallengeMinX;
  }
  registry->lstHero.emplace_back(object);
  // A slot whose entry equals the team's id counts as not fallen, whatever the list's name
  // suggests. Without this line the next cast would find the same slot and bring the hero back a
  // second time.
  registry->lstHeroDied[static_cast<std::size_t>(slot)] = id;
  revived->NewHeroSkillLw12(slot);
}

// Returns the id and slot of a fallen hero, or two zeros. A slot counts as fallen when its team id
// differs from its lstHeroDied entry; ids outside the valid range, such as an empty slot's 0, are
// passed over.
std::array<int, 2> HeroControl::ReturnIDSkillLw12() const {
  std::array<int, 2> fallen{0, 0};
  auto* registry = _ObjectGame.Get();
  const auto& store = DataManager::Instance.Value();
  if (!registry || !store) return fallen;
  const std::vector<int>& team = store->selectedHero.selected;
  for (int slot = 0; slot < ObjectGameManager::kSlots && slot < static_cast<int>(team.size()); ++slot) {
    int id = team[static_cast<std::size_t>(slot)];
    if (id != registry->lstHeroDied[static_cast<std::size_t>(slot)] && id >= 1 && id <= DataManager::kHeroes) {
      // The loop goes on after a match, so the highest slot wins, not the most recent death: team
      // 2, 3 with entries 0, 0 gives id 3 and slot 1.
      fallen = {id, slot};
    }
  }
  return fallen;
}

// Ties a revived hero to its slot's bars and to the cards that still lie in the skill frame. An
// invalid slot or a missing HUD skips the bars and the search for cards.
void HeroControl::NewHeroSkillLw12(int _idInList) {
  if (auto* hud = _UIGame.Get(); hud && _idInList >= 0 && _idInList < UIGameManager::kSlots) {
    healthBarImageUI = hud->healthBarHeroImage[static_cast<std::size_t>(_idInList)];
    rageBarImageUI = hud->rageBarHeroImage[static_cast<std::size_t>(_idInList)];
    // Set directly, with no tween: the slot's bars may still show the state of the hero that fell.
    if (auto* bar = healthBarImageUI.Get()) bar->SetFillAmount(1.f);
    if (auto* bar = rageBarImageUI.Get()) bar->SetFillAmount(0.f);
    if (auto* skillBar = hud->_SkillFrame.Get()) {
      // Only ordinary cards: special ids run 1 to 15 too and belong to other heroes.
      for (auto* row : {&skillBar->lstLeftFrame, &skillBar->lstRightFrame}) {
        for (const auto& entry : *row) {
          auto* card = entry ? entry->GetComponent<ButtonSkillControl>() : nullptr;
          if (card && card->Index == ButtonSkillControl::kOrdinary && card->idSkill == idHero)
            lstSkill.push_back(entry);
        }
      }
    }
  }
  for (const auto& entry : lstSkill) {
    if (auto* card = entry ? entry->GetComponent<ButtonSkillControl>() : nullptr) {
      card->RemoveGrayColor();
      // The card must point at the new object, since until now it could still refer to the fallen
      // one.
      card->hero = GetGameObject();
    }
  }
}

// Armour is set, not added, so a second cast renews it instead of stacking. Each ally uses its own
// maximum health and runs its own timer: 400 health at strength 0.25 gives 100 armour for 10 s.
void HeroControl::BuffArmorSkillLw12() {
  StopCoroutine(checkSkill_Lw_12);
  armorHero = Trunc(Strength(12) * static_cast<float>(maxHealthHero));
  checkSkill_Lw_12 = StartCoroutine(DelaySkillLw12());
}

engine::Coroutine HeroControl::DelaySkillLw12() {
  co_await engine::WaitForSeconds{10.f};
  armorHero = 0;
}

// 13: every ally heals a tenth of its own maximum five times, a second apart.
void HeroControl::Skill_Lw_13() {
  auto* registry = _ObjectGame.Get();
  if (!registry) return;
  // Each ally runs its own series, so the heals do not depend on the caster after this point.
  hero_shapes::ForEachHero(&registry->lstHero, [&](HeroControl& ally) { ally.HealingSkillLw13(); });
}

void HeroControl::HealingSkillLw13() {
  // A new cast replaces the running series, so its remaining heals are dropped instead of
  // overlapping.
  StopCoroutine(checkSkill_Lw_13);
  checkSkill_Lw_13 = StartCoroutine(DelaySkillLw13());
}

engine::Coroutine HeroControl::DelaySkillLw13() {
  for (int heal = 0; heal < 5; ++heal) {
    if (heal > 0) co_await engine::WaitForSeconds{1.f};
    // Whole-number division: a maximum of 95 heals 9 each time, 45 in all, and a maximum below 10
    // heals nothing.
    Healing(maxHealthHero / 10);
  }
}

// 14: ten strikes a second apart on the foes near this hero, with the damage of the cast.
void HeroControl::Skill_Lw_14() {
  StopCoroutine(checkSkill_Lw_14);
  // As with skill 6, the damage is fixed at the cast and a new cast replaces the running series.
  checkSkill_Lw_14 = StartCoroutine(DelaySkillLw14(Trunc(Strength(14) * static_cast<float>(damageNow))));
}

engine::Coroutine HeroControl::DelaySkillLw14(int damage) {
  for (int strike = 0; strike < 10; ++strike) {
    if (strike > 0) co_await engine::WaitForSeconds{1.f};
    // StrikeFoes reads the hero's position on each call, so the struck circle moves along with the
    // hero although the damage stays fixed.
    StrikeFoes(damage, 0, 1, kStrikeReach14);
  }
}

// 15: every ally heals a share of its own maximum.
void HeroControl::Skill_Lw_15() {
  auto* registry = _ObjectGame.Get();
  if (!registry) return;
  float share = Strength(15);
  hero_shapes::ForEachHero(&registry->lstHero, [&](HeroControl& ally) {
    // Based on each ally's own maximum, unlike skill 1: at 0.25 an ally with 200 gets 50 and one
    // with 80 gets 20.
    ally.HealingSkillLw15(Trunc(share * static_cast<float>(ally.maxHealthHero)));
  });
}

void HeroControl::HealingSkillLw15(int healingValue) { Healing(healingValue); }

// Only a hit on a living dog gives life back. The heal is a share of the attacker's damageNow, not
// of the health the dog lost: 0.25 of 80 gives 20.
void HeroControl::BloodSucking(engine::GameObject* target) {
  if (!isBloodSucking || !target || !target->CompareTag("Dog")) return;
  auto* dog = target->GetComponent<EnemyControl>();
  if (!dog || dog->isDie) return;
  Healing(Trunc(Strength(5) * static_cast<float>(damageNow)));
}

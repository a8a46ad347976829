// What happens to a hero when it is hit, healed, buffed or stunned; its death and victory run.
#include <algorithm>
#include <string>

#include "battle/BattleHandOver.h"
#include "battle/skills/ButtonSkillControl.h"
#include "battle/CameraControl.h"
#include "battle/hud/FlyHealthEnemy.h"
#include "battle/hud/FlyHealthHero.h"
#include "battle/heroes/HeroControl.h"
#include "battle/modes/ObjectGameManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Also used as the distance the miss and healing popups travel upwards.
constexpr float kNumberRise = 1.5f;  // the damage numbers start this far above the hero
constexpr float kPopupSeconds = 1.f;
constexpr float kBarSeconds = 0.3f;
constexpr float kMarkDepth = 0.1f;  // marks are drawn just in front of their hero
constexpr float kStunAfterCooldown = 0.2f;
constexpr float kWinRunSeconds = 0.5f;
// One entry for each team slot, so heroes running to the same side stop half a unit apart.
constexpr float kWinOffsets[] = {3.5f, 4.f, 4.5f};  // by team slot

}  // namespace

// A hit goes through dodge, flinch and then armour or health. A dodge ends it before anything else
// changes.
void HeroControl::GetHit(int damageEnemy, int hurt) {
  engine::Vector3 at = GetTransform()->Position();
  auto* registry = _ObjectGame.Get();
  // The comparison includes agile itself: with agile 20, rolls 0 to 20 dodge, which is 21 in 100.
  if (Dodges(engine::Random::Percent(), agile)) {
    if (registry && registry->missPrefab) {
      if (engine::GameObject* miss =
              engine::Instantiate(registry->missPrefab, engine::Vector3{at.x, at.y + 1.f, at.z})) {
        engine::Tween::MoveY(miss->GetTransform(), kNumberRise, {.duration = kPopupSeconds, .relative = true});
        engine::Destroy(miss, kPopupSeconds);
      }
    }
    return;
  }
  // Draws a second, separate roll, and only when the hit allows a flinch and the hero is neither
  // casting nor attacking. The damage below applies whether or not it flinches.
  if (hurt == 0 && !isSkill && !isAttack && Flinches(engine::Random::Percent())) Hurt();
  if (armorHero >= 1) {
    SetArmor(damageEnemy);
  } else {
    SetHealth(damageEnemy);
  }
}

void HeroControl::Hurt() {
  // A second flinch during the first would push the hero again and start another EndFlinch timer.
  if (isHurt || isDie) return;
  isHurt = true;
  SetAnim(strHurt, false);
  engine::Transform* transform = GetTransform();
  // Away from its foes.
  float away = isBoss ? kFlinchStep : -kFlinchStep;
  // The goal is absolute, taken from the present x: a player's hero at x 2 slides to 1.3, an
  // opposing one to 2.7.
  engine::Tween::MoveX(transform, transform->Position().x + away, 0.2f);
  StartCoroutine(EndFlinch());
}

engine::Coroutine HeroControl::EndFlinch() {
  co_await engine::WaitForSeconds{kFlinchSeconds};
  isHurt = false;
  SetAnim(strStand, true);
}

// Just the 30 in 100 roll; it looks at no state and changes none.
bool HeroControl::CheckIsHurt() { return Flinches(engine::Random::Percent()); }

void HeroControl::UpdateHealthBar() {
  // Finishes the running tween first, so two tweens never drive the bar over the hero at once.
  if (healthBarTween.IsActive()) healthBarTween.Complete();
  // A hero the formula knows nothing of has no maximum: its bar shows empty.
  float fill = maxHealthHero > 0 ? engine::Mathf::Clamp01(static_cast<float>(healthNow) / maxHealthHero) : 0.f;
  if (auto* bar = healthBarImage.Get()) healthBarTween = engine::Tween::FillAmount(bar, fill, kBarSeconds);
  if (auto* bar = healthBarImageUI.Get()) engine::Tween::FillAmount(bar, fill, kBarSeconds);
}

// The two number kinds carry different components, so enemyNumber must match the template passed
// in; otherwise the number appears without its damage set.
void HeroControl::ShowDamageNumber(const engine::Template& number, int damage, bool enemyNumber) {
  if (!number) return;
  engine::Vector3 at = GetTransform()->Position();
  engine::GameObject* shown = engine::Instantiate(number, engine::Vector3{at.x, at.y + kNumberRise, at.z});
  if (!shown) return;
  if (enemyNumber) {
    if (auto* text = shown->GetComponent<FlyHealthEnemy>()) text->GetObject(damage, false);
  } else if (auto* text = shown->GetComponent<FlyHealthHero>()) {
    text->damage = damage;
  }
}

void HeroControl::SetArmor(int damageEnemy) {
  // With 30 armour, a hit of 50 takes 20 health and clears the armour. A hit of exactly 30 also
  // leaves 0 armour but touches no health, so it skips the bar and the death check.
  bool tookHealth = armorHero < damageEnemy;
  if (tookHealth) {
    // The subtraction needs the old armour value, so armour is cleared only afterwards.
    healthNow -= damageEnemy - armorHero;
    UpdateHealthBar();
    armorHero = 0;
  } else {
    armorHero -= damageEnemy;
  }
  // The whole hit, armour part included, as a hero's number on both sides.
  if (auto* registry = _ObjectGame.Get()) ShowDamageNumber(registry->flyHealthHero, damageEnemy, false);
  if (tookHealth && healthNow <= 0 && !immortal) HeroDie();
}

void HeroControl::SetHealth(int damageEnemy) {
  // Once death has begun, further hits neither lower health nor show numbers.
  if (isDie) return;
  healthNow -= damageEnemy;
  UpdateHealthBar();
  if (auto* registry = _ObjectGame.Get()) {
    // In PvP the opposing heroes show the dogs' number.
    if (BattleHandOver::IsPvP() != 0 && isBoss) {
      ShowDamageNumber(registry->flyHealthEnemy[0], damageEnemy, true);
    } else {
      ShowDamageNumber(registry->flyHealthHero, damageEnemy, false);
    }
  }
  // An immortal hero's health may drop below 0; it fights on while the bar, clamped, shows empty.
  if (healthNow <= 0 && !immortal) HeroDie();
}

// Ends any cast or attack and greys this hero's skill buttons. The unit stays in its side's list,
// because removal is left to Leave.
void HeroControl::HeroDie() {
  if (isDie) return;  // an armour overflow on a dying hero does not start the death again
  isSkill = false;
  isAttack = false;
  isDie = true;
  SetAnim(strDie, false);
  // Entries may be empty or lack the card component; both are skipped.
  for (const auto& entry : lstSkill) {
    if (auto* card = entry ? entry->GetComponent<ButtonSkillControl>() : nullptr) card->AddGrayColor();
  }
}

// Drops the hero from its list before destroying it, so no search is left holding an entry for a
// removed unit. Only the player's side clears its lstHeroDied slot, as an opponent shares the same
// slot numbers.
void HeroControl::Leave() {
  if (auto* list = OwnList()) {
    engine::GameObject* self = GetGameObject();
    std::erase_if(*list, [self](const engine::Ref<engine::GameObject>& entry) { return entry.Get() == self; });
  }
  auto* registry = _ObjectGame.Get();
  if (registry && !isBoss && idInList >= 0 && idInList < ObjectGameManager::kSlots) {
    registry->lstHeroDied[static_cast<std::size_t>(idInList)] = 0;
  }
  engine::Destroy(GetGameObject());
}

void HeroControl::Healing(int healingValue) {
  // Capped at the maximum: 90 of 100 healed by 30 gives 100, while the popup still reads 30.
  healthNow = std::min(maxHealthHero, healthNow + healingValue);
  UpdateHealthBar();
  auto* registry = _ObjectGame.Get();
  if (!registry || !registry->flyHealing) return;
  // Attached to the hero, so the number moves along with it.
  engine::GameObject* number = engine::Instantiate(registry->flyHealing, GetTransform());
  if (!number) return;
  engine::Vector3 middle = (midPos ? midPos.Get() : GetTransform())->Position();
  number->GetTransform()->SetPosition({middle.x, middle.y + 1.f, middle.z});
  engine::Tween::MoveY(number->GetTransform(), kNumberRise, {.duration = kPopupSeconds, .relative = true});
  if (auto* text = number->GetComponent<engine::Text>()) {
    text->SetText(std::to_string(healingValue));
    text->SetSortingOrder(10);
  }
  engine::Destroy(number, kPopupSeconds);
}

namespace {

// A mark attached to the hero at the middle's x, the hero's height, just in front of it.
engine::GameObject* AttachMark(const engine::Template& mark, engine::Transform* hero, engine::Transform* middle) {
  if (!mark) return nullptr;
  engine::GameObject* object = engine::Instantiate(mark, hero);
  if (!object) return nullptr;
  engine::Vector3 at = hero->Position();
  // The depth is taken from the hero's y rather than its z.
  object->GetTransform()->SetPosition({middle->Position().x, at.y, at.y - kMarkDepth});
  return object;
}

}  // namespace

void HeroControl::SetBuffDamage(int buffDamageValue, float timeBuffDamage) {
  // The earlier buff's timer keeps running: it ends the raised damage at its own time.
  if (auto* old = buffDamageEffectObject.Get()) engine::Destroy(old);
  auto* registry = _ObjectGame.Get();
  engine::GameObject* mark =
      registry ? AttachMark(registry->buffDamageEffect, GetTransform(), midPos ? midPos.Get() : GetTransform())
               : nullptr;
  buffDamageEffectObject = mark;
  // Built on the maximum, not on damageNow, so buffs replace each other instead of adding up: base
  // 50 with +20 is 70, and a later +30 makes 80, not 100.
  damageNow = maxDamgeHero + buffDamageValue;
  StartCoroutine(EndBuffDamage(mark, timeBuffDamage));
}

engine::Coroutine HeroControl::EndBuffDamage(engine::Ref<engine::GameObject> mark, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // Holds the mark of its own buff, so a newer buff's mark is left alone.
  if (auto* own = mark.Get()) engine::Destroy(own);
  damageNow = maxDamgeHero;
}

void HeroControl::SetBuffArmor(int buffArmorValue, float timeBuffArmor) {
  // New armour replaces what remained of the old buff; the two are not summed.
  if (auto* old = buffArmorEffectObject.Get()) {
    engine::Destroy(old);
    armorHero = 0;
  }
  auto* registry = _ObjectGame.Get();
  buffArmorEffectObject =
      registry ? AttachMark(registry->buffArmorEffect, GetTransform(), midPos ? midPos.Get() : GetTransform())
               : nullptr;
  armorHero = buffArmorValue;
  StartCoroutine(EndBuffArmor(timeBuffArmor));
}

engine::Coroutine HeroControl::EndBuffArmor(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // Whichever mark is current: an earlier buff's timer also ends a later one.
  if (auto* current = buffArmorEffectObject.Get()) {
    engine::Destroy(current);
    // Cleared so that another timer still waiting finds no mark and leaves armorHero as it is.
    buffArmorEffectObject = nullptr;
    armorHero = 0;
  }
}

// A new stun replaces the running one, even when it is shorter: 1 s into a 5 s stun, a new 2 s
// stun frees the hero at 3 s. The old coroutine must be stopped first, or it would end the new
// stun early.
void HeroControl::SetStun(float timeStun) {
  if (engine::Engine::Get().IsSequenceRunning(checkStun)) {
    StopCoroutine(checkStun);
    isStun = false;
    if (auto* old = stunObject.Get()) engine::Destroy(old);
  }
  isAttack = false;
  isStun = true;
  SetAnim(strMove, true);
  engine::GameObject* mark = nullptr;
  if (auto* registry = _ObjectGame.Get(); registry && registry->stunEffect) {
    mark = engine::Instantiate(registry->stunEffect, GetTransform());
    if (mark) {
      engine::Vector3 middle = (midPos ? midPos.Get() : GetTransform())->Position();
      mark->GetTransform()->SetPosition({middle.x, middle.y + 0.8f, GetTransform()->Position().y - kMarkDepth});
    }
  }
  stunObject = mark;
  // The handle is kept so the next SetStun can tell whether this stun is still running.
  checkStun = StartCoroutine(EndStun(mark, timeStun));
  engine::Log::Debug("battle: hero " + std::to_string(idHero) + " stunned for " + std::to_string(timeStun) + " s");
}

engine::Coroutine HeroControl::EndStun(engine::Ref<engine::GameObject> mark, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (auto* own = mark.Get()) engine::Destroy(own);
  isStun = false;
  // Overwrites whatever cooldown was left, so an attack waits 0.2 s after the stun.
  coolDownTimeBetweenAttack = kStunAfterCooldown;
}

void HeroControl::SetPosHeroWhenWin() {
  isSkill = false;
  isAttack = false;
  // Keeps repeated calls from restarting the animation and the run; the skill and attack flags
  // above are cleared on every call.
  if (victoryRunStarted || CurrentAnimation() == strWin) return;
  victoryRunStarted = true;
  if (auto* skeleton = anim.Get()) skeleton->State().SetAnimation(0, strWin, true);
  auto* registry = _ObjectGame.Get();
  auto* camera = registry ? registry->_Cam.Get() : nullptr;
  // Without a camera or a valid slot the hero celebrates where it stands.
  if (!camera || idInList < 0 || idInList >= ObjectGameManager::kSlots) return;
  float c = camera->GetTransform()->Position().x;
  float offset = kWinOffsets[idInList];
  engine::Transform* transform = GetTransform();
  // Heroes at least 0.5 left of the camera's centre run left, the others right. With the centre at
  // 10 and slot 0, a hero at 9 goes to 6.5 and one at 9.8 goes to 13.5.
  float goal = transform->Position().x <= c - 0.5f ? c - offset : c + offset;
  engine::Tween::MoveX(transform, goal, kWinRunSeconds);
}

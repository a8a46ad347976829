// What happens to a dog when it is hit or stunned; its health, rage, death and drops.
#include <algorithm>
#include <limits>
#include <string>

#include "battle/dogs/EnemyControl.h"
#include "battle/hud/FlyDiamondDrop.h"
#include "battle/hud/FlyHealthEnemy.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/modes/TutManager.h"
#include "battle/hud/UIGameManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "hub/MapManager.h"

namespace {

constexpr float kNumberRise = 1.5f;  // the damage number starts this far above the dog
constexpr float kHitEffectRise = 0.2f;
constexpr float kHitEffectSeconds = 0.267f;
constexpr float kBarSeconds = 0.3f;
constexpr float kStunDepth = 0.1f;  // the stun mark is drawn just in front of its dog
constexpr float kStunAfterCooldown = 0.2f;
constexpr int kTutHalfHealthStep = 25;
constexpr int kTutHalfHealthNext = 26;

// Works in long long so that a doubled hit cannot overflow, then holds the result at int's limits.
// The result may go below zero: 30 health less 40 damage gives -10, which is why death is tested
// with <= 0.
int Subtract(int health, long long damage) {
  long long left = static_cast<long long>(health) - damage;
  return static_cast<int>(
      std::clamp<long long>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A zero whole gives an empty bar instead of a division by zero, and the clamp does the same for
// negative health.
float Fraction(int part, int whole) {
  return whole != 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.f, 1.f) : 0.f;
}

}  // namespace

int EnemyControl::GoldValue(int levelNow) {
  long long low = static_cast<long long>(levelNow) + 1;
  long long high = static_cast<long long>(levelNow) * 5;
  auto clampInt = [](long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  };
  // Level 3 gives low 4 and high 15, so a draw from 4 to 14; level 0 gives low 1 and high 0, so 1
  // without a draw.
  if (high <= low) return clampInt(low);
  return engine::Random::RangeInt(clampInt(low), clampInt(high));
}

void EnemyControl::GetHit(int _damageHero, int crit, int typeAttack, bool isSkill, bool isHurt_) {
  if (isDie) return;
  // The roll is drawn only when the flinch is allowed and not forced.
  if (typeAttack == 0 && !isAttack && (isHurt_ || Flinches(engine::Random::Percent()))) Hurt();
  // Runs after Hurt, so a killing hit still starts the flinch slide and then replaces strHurt with
  // strDie.
  SetHealth(_damageHero, crit, false, isSkill);
  if (IsBoss()) SetRage(rageValue);
}

void EnemyControl::Hurt() {
  // While isHurt is set, further flinches are refused, so their slides do not add up; the hit
  // still costs health.
  if (isHurt || isDie) return;
  isHurt = true;
  SetAnim(strHurt, false);
  engine::Tween::MoveX(GetTransform(), kFlinchStep, {.duration = kFlinchSeconds, .relative = true});
}

bool EnemyControl::CheckIsHurt() { return Flinches(engine::Random::Percent()); }

void EnemyControl::SetHealth(int _damageHero, int crit, bool /*isHurt_*/, bool isSkill) {
  if (isDie) return;
  engine::AudioManager::PlaySound("Button", "hit");
  bool isCrit = IsCritical(engine::Random::Percent(), crit);
  // A critical hit of 30 takes 60 health here, while the number below is given the plain 30 and
  // the flag.
  healthNow = Subtract(healthNow, isCrit ? 2LL * _damageHero : _damageHero);
  engine::Vector3 at = GetTransform()->Position();
  if (auto* registry = _ObjectGame.Get()) {
    const engine::Template& number = registry->flyHealthEnemy[isSkill ? 1 : 0];
    if (number) {
      engine::GameObject* shown = engine::Instantiate(number, engine::Vector3{at.x, at.y + kNumberRise, at.z});
      // The number doubles a critical value itself.
      if (auto* text = shown ? shown->GetComponent<FlyHealthEnemy>() : nullptr) text->GetObject(_damageHero, isCrit);
    }
    if (registry->effectHit) {
      engine::Vector3 middle = (midPos ? midPos.Get() : GetTransform())->Position();
      engine::GameObject* effect =
          engine::Instantiate(registry->effectHit, engine::Vector3{middle.x, middle.y + kHitEffectRise, middle.z});
      if (effect) engine::Destroy(effect, kHitEffectSeconds);
    }
  }
  UpdateHealthBars();
  const auto& tutorial = TutManager::Instance.Value();
  // Moving countTut off this step makes the prompt appear once, however many hits follow. The test
  // comes before the death check, so a killing hit advances the script too.
  if (tutorial && tutorial->TutIndex == 0 && tutorial->countTut == kTutHalfHealthStep && healthNow <= maxHealth / 2) {
    tutorial->countTut = kTutHalfHealthNext;
    if (auto* hud = _UIGame.Get()) hud->ShowTut();
  }
  if (healthNow <= 0) {
    isAttack = false;
    // From here GetHit and SetHealth return early, so Drop runs once. The object itself stays
    // until AnimComplete sees strDie end and calls EnemyDie.
    isDie = true;
    SetAnim(strDie, false);
    Drop();
  }
}

void EnemyControl::UpdateHealthBars() {
  // A new fill starts from the bar's current one; a fill still running goes on alongside.
  float fill = Fraction(healthNow, maxHealth);
  if (auto* bar = healthBarImage.Get()) engine::Tween::FillAmount(bar, fill, kBarSeconds);
  if (auto* bar = healthBarImageUI.Get()) engine::Tween::FillAmount(bar, fill, kBarSeconds);
}

void EnemyControl::Drop() {
  engine::Vector3 at = GetTransform()->Position();
  // Gold is drawn only when the diamond fails, so its overall chance is 0.96 x 0.15, or 14.4
  // percent.
  if (DropsDiamond(engine::Random::Value())) {
    if (diamondDrop) engine::Instantiate(diamondDrop, at);
    return;
  }
  if (!DropsGold(engine::Random::Value())) return;
  int value = GoldValue(MapManager::LevelNow);
  if (!goldDrop) return;
  if (engine::GameObject* gold = engine::Instantiate(goldDrop, at)) {
    if (auto* pickup = gold->GetComponent<FlyDiamondDrop>()) pickup->valueElement = value;
  }
}

// With 10 rage per hit, nine hits fill the bar to 0.9 and the tenth empties it and moves idAttack
// on, in the cycle 0, 1, 2, 0. Rage above the threshold is dropped, not carried over.
void EnemyControl::SetRage(int value) {
  rageNow += value;
  auto* bar = rageBarImageUI.Get();
  if (rageNow < kRageThreshold) {
    if (bar) bar->SetFillAmount(Fraction(rageNow, maxRage));
    return;
  }
  rageNow = 0;
  if (bar) bar->SetFillAmount(0.f);
  idAttack = (idAttack + 1) % 3;
}

void EnemyControl::SetStun(float timeStun) {
  // A new stun replaces the running one. If the old timer went on, it would clear isStun early: a
  // 2 second stun given 2 seconds into a 3 second one ends at 4 seconds, not 3.
  if (engine::Engine::Get().IsSequenceRunning(checkStun)) {
    StopCoroutine(checkStun);
    isStun = false;
    if (auto* old = stunObject.Get()) engine::Destroy(old);
  }
  // The kinds call Attack every frame while isAttack is set, which would replace strMove.
  isAttack = false;
  isStun = true;
  SetAnim(strMove, true);
  engine::GameObject* mark = nullptr;
  auto* registry = _ObjectGame.Get();
  if (registry && registry->stunEffect) {
    mark = engine::Instantiate(registry->stunEffect, GetTransform());
    if (mark) {
      engine::Vector3 at = GetTransform()->Position();
      float height = stunPos ? stunPos->Position().y : at.y;
      // Depth follows the dog's y, as in SortLayer, and not the mark's own height: a dog at y 2
      // has its mark at z 1.9.
      mark->GetTransform()->SetPosition({at.x, height, at.y - kStunDepth});
    }
  }
  stunObject = mark;
  checkStun = StartCoroutine(DelayStun(timeStun, mark));
}

engine::Coroutine EnemyControl::DelayStun(float timeStun, engine::Ref<engine::GameObject> stunEffect) {
  co_await engine::WaitForSeconds{timeStun};
  if (auto* effect = stunEffect.Get()) engine::Destroy(effect);
  isStun = false;
  // Overwrites whatever pause was left, so a dog in reach stands for about 0.2 seconds before it
  // attacks again.
  coolDownTimeBetweenAttack = kStunAfterCooldown;
}

void EnemyControl::EnemyDie() {
  if (auto* registry = _ObjectGame.Get()) {
    engine::GameObject* self = GetGameObject();
    // The dog leaves the registry's list before it is destroyed, while its entry can still be
    // matched with self.
    std::erase_if(registry->lstEnemy,
                  [self](const engine::Ref<engine::GameObject>& entry) { return entry.Get() == self; });
  }
  engine::Destroy(GetGameObject());
}

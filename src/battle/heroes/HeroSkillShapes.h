#pragma once
// The delayed skill shapes that several kinds share: the series (objects one step further ahead
// each, a wait after each) and the burst (a fixed count of objects at random heights, a short wait
// apart). Both run as sequences on the casting hero, so they end with it; the objects already made
// stay. They read the hero's skill level as they go: a tap during a series lengthens or shortens
// it, and every object's damage is the level's at its making.
#include <vector>

#include "battle/CameraControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/skills/SkillControl.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"

namespace hero_shapes {

inline float Side(const HeroControl& hero) { return hero.isBoss ? -1.f : 1.f; }

// Calls `act` on the hero unit of every living entry of `list`, walking a copy: what `act` does
// to the lists does not disturb the walk. No list (no registry) calls nothing.
template <class Act>
void ForEachHero(const std::vector<engine::Ref<engine::GameObject>>* list, Act act) {
  if (!list) return;
  std::vector<engine::Ref<engine::GameObject>> copy = *list;
  for (const auto& entry : copy) {
    engine::GameObject* object = entry.Get();
    if (auto* hero = object ? object->GetComponent<HeroControl>() : nullptr) act(*hero);
  }
}

// A skill object at `offset` from the hero (x mirrored on the opposing side), handed its caster
// and the damage of the present level. nullptr when the template cannot be made.
inline engine::GameObject* SkillObjectAt(HeroControl& hero, const engine::Template& prefab, engine::Vector2 offset) {
  engine::Vector3 at = hero.GetTransform()->Position();
  engine::GameObject* object =
      engine::Instantiate(prefab, engine::Vector3{at.x + Side(hero) * offset.x, at.y + offset.y, at.z});
  if (!object) return nullptr;
  if (auto* skill = object->GetComponent<SkillControl>())
    skill->GetObject(&hero, hero.idHero, hero.ReturnDamage(hero.levelSkillHero));
  return object;
}

// An effect that only shows: no caster, no damage, no scaling.
inline engine::GameObject* EffectAt(HeroControl& hero, const engine::Template& prefab, engine::Vector2 offset) {
  engine::Vector3 at = hero.GetTransform()->Position();
  return engine::Instantiate(prefab, engine::Vector3{at.x + offset.x, at.y + offset.y, at.z});
}

// The series: one object per skill level, each plusPointX further ahead, `wait` after each; the
// camera shakes once after the last wait when `shakeAfter`. The kind's ScaleSkill sizes each.
template <class Kind>
engine::Coroutine SkillSeries(Kind& hero, float plusPointX, float wait, bool shakeAfter) {
  engine::Vector2 t = hero.skillPoint;
  for (int k = 0; k < hero.levelSkillHero; ++k) {
    engine::GameObject* object = SkillObjectAt(hero, hero.skillPrefabs, t);
    t.x += plusPointX;
    if (object) hero.ScaleSkill(object);
    co_await engine::WaitForSeconds{wait};
  }
  if (shakeAfter) {
    if (auto* camera = hero._Cam.Get()) camera->ShakeCameraOfSkill();
  }
}

// The burst: `count` objects (fixed at its start) at skillPoint.x ahead and a height drawn from
// [low, high] above the hero, `wait` apart. Not scaled; SkillControl mirrors the opposing side's.
template <class Kind>
engine::Coroutine SkillBurst(Kind& hero, int count, float low, float high, float wait) {
  for (int k = 0; k < count; ++k) {
    float r = engine::Random::RangeFloat(low, high);
    SkillObjectAt(hero, hero.skillPrefabs, engine::Vector2{hero.skillPoint.x, r});
    co_await engine::WaitForSeconds{wait};
  }
}

// The count of a burst at skill level `level`: perLevel x level + extra for levels 1 to 3, else 0.
constexpr int BurstCount(int level, int perLevel, int extra) {
  return level >= 1 && level <= 3 ? perLevel * level + extra : 0;
}

}  // namespace hero_shapes

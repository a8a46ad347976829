#pragma once
// The standing striker of hero 30: a child of its hero, so it moves with it. It strikes whatever
// target its hero hands it each frame while that target is in reach, stands otherwise (cutting an
// attack short), and removes itself 10 s after it was made, whatever it is doing.
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

class Trooper_30 : public engine::Behaviour {
 public:
  bool isBoss = false;  // the opposing side in PvP
  engine::Ref<engine::SkeletonAnimation> anim;
  engine::Ref<engine::GameObject> Target;
  float timeDestroy = 10.f;  // lifetime, seconds
  int damage = 0;
  std::string strAttack = "hero_gongji1";
  std::string strStand = "hero_daiji";
  bool isAttack = false;
  float coolDownTimeBetweenAttack = 0.f;
  float maxCoolDownTimeBetweenAttack = 0.5f;
  float minDistanceAttackX = 2.5f;
  float minDistanceAttackY = 0.25f;

  // Hero 30 hands over its present target, reach, the striker's damage and its side every frame.
  void GetObject(engine::GameObject* target, float minDistanceAttackX_, float minDistanceAttackY_, int damage_,
                 bool isBoss_);

  void Start() override;
  void Update() override;
  void Attack();
  void SetAnim(const std::string& name, bool loop);
  void AnimComplete(const engine::TrackEntry& entry);
  void OnEvent(const engine::TrackEntry& entry, const engine::AnimationEvent& e);

  // Kept with the striker; nothing in the battle calls it.
  bool CoolDownAttack();

 private:
  bool InReach(const engine::GameObject& target) const;
};

#pragma once
// The walking summon of hero 13. It walks towards the foes' side until a foe comes within its
// radius, chases the nearest, strikes it on its attack event (never a flinch) and has its own
// health: dogs prefer it as their target (the registry's trooper13) and hit it through GetHit. It
// dies when its health runs out, when its hero summons the next one (TrooperDie), or at the first
// check, every 3 s, that finds either side of the battle empty.
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class ObjectGameManager;
namespace engine {
class Image;
class SkeletonAnimation;
}  // namespace engine

class Trooper_13 : public engine::Behaviour {
 public:
  static constexpr float kNumberRise = 1.5f;  // the damage number starts this far above the summon

  bool isBoss = false;  // the opposing side in PvP
  engine::Ref<ObjectGameManager> _ObjectGame;
  engine::Ref<engine::SkeletonAnimation> anim;
  bool isSetAnim = false;  // the attack animation has been started for the current attack
  engine::Ref<engine::GameObject> Target;
  engine::Ref<engine::Transform> midPos;  // the search radius is measured from here
  bool isDie = false;
  engine::Vector2 dir;
  float speed = 2.f;   // world units per second
  float radius = 5.f;  // search radius for foes
  std::string strMove = "hero_paobu";
  std::string strAttack = "hero_gongji";
  std::string strDie = "hero_siwang";
  bool isAttack = false;
  float minDistanceAttackX = 2.5f;
  float minDistanceAttackY = 0.25f;
  float coolDownTimeBetweenAttack = 0.f;
  float maxCoolDownTimeBetweenAttack = 0.65f;
  engine::Ref<engine::Image> healthBarImage;
  int maxHealth = 0;
  int health = 0;
  int damage = 0;
  float maxCoolDownTime = 3.f;  // period of the end-of-battle check
  float coolDownTime = 3.f;

  // Hero 13 hands over the registry, the summon's health and damage and its side right after
  // creating it. Health of 0 or less becomes 1, so that the bar has a whole and the first hit fells it.
  void GetObject(ObjectGameManager* objectGame, int health_, int damage_, bool isBoss_);
  // A dog's bite or an enemy bullet.
  void GetHit(int damageEnemy);
  // Starts the death animation; the object goes when it completes. Only once.
  void TrooperDie();

  void Start() override;
  void Update() override;
  void UpdateTarget();
  void NullTarget();
  void ContainsTarget();
  void MoveToTarget();
  void Attack();
  void SetAnim(const std::string& name, bool loop);
  void AnimComplete(const engine::TrackEntry& entry);
  void OnEvent(const engine::TrackEntry& entry, const engine::AnimationEvent& e);
  void SetHealth(int damageEnemy);
  void CheckDie();
  void SortLayer();

  // Kept with the summon; nothing in the battle calls them.
  bool CoolDownAttack();
  bool CoolDownDeleteBoss();

 private:
  const std::string& CurrentAnimation() const;
  void Step(engine::Vector2 direction);
};

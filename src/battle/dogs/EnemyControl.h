#pragma once
// The dog unit, base of the 20 dog kinds (Enemy_1 to Enemy_20). Created from its template by a
// spawner, which hands over the registry and the HUD with GetObject in the same frame and adds it
// to the registry's lstEnemy; its set-up runs before its first frame (Start). A dog walks left
// until it has a target, chases the nearest hero (or the hero-13 summon), attacks when its
// cooldown has run out, and strikes on an event of its skeleton, which the kinds decide (a bite
// or a bullet). GetHit is the one entry through which the heroes' side damages a dog.
//
// Sources are split by topic: EnemyControl.cpp (set-up and stats), EnemyControl_Move.cpp (state
// machine, retargeting, movement, attacks), EnemyControl_Hits.cpp (hits, health, drops, rage,
// stun, death).
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

class ObjectGameManager;
class UIGameManager;
namespace engine {
class Image;
class SkeletonAnimation;
}  // namespace engine

class EnemyControl : public engine::Behaviour {
 public:
  static constexpr int kFirstBoss = 15;
  static constexpr int kLastBoss = 20;
  static constexpr int kUnkillableHealth = 100000;  // preset by the first battle on its dogs
  static constexpr int kFlinchChance = 30;          // a hit flinches on a roll of at most this
  static constexpr float kFlinchStep = 0.7f;        // away from the heroes, along x
  static constexpr float kFlinchSeconds = 0.2f;
  static constexpr int kRageThreshold = 100;  // the number itself, not maxRage
  static constexpr float kDiamondChance = 0.04f;
  static constexpr float kGoldChance = 0.15f;

  EnemyControl();

  int idDog = 0;  // 1 to 20, set on the template; 15 to 20 are bosses
  engine::Ref<ObjectGameManager> _ObjectGame;
  engine::Ref<UIGameManager> _UIGame;
  engine::Ref<engine::SkeletonAnimation> anim;
  engine::Ref<engine::GameObject> Target;  // the hero or summon being chased
  float maxClampXChallenge = 0.f;          // no clamping while not above 0
  float minClampXChallenge = 0.f;
  bool isDie = false;
  engine::Ref<engine::Transform> midPos;  // the body's middle: the hit effect shows here
  float speed = 1.f;                      // world units per second
  engine::Vector2 dir;                    // of the last step
  float coolDownTimeBetweenAttack = 0.f;
  float maxCoolDownTimeBetweenAttack = 0.f;  // the pause after each attack, set on the template
  std::string strStand;
  std::string strMove;
  std::string strHurt;
  std::string strDie;
  std::string strAttack1;
  std::string strAttack2;  // bosses
  std::string strAttack3;  // bosses
  std::string strAttack4;  // never played; its end still ends an attack
  std::string strEventAttack;
  bool isAttack = false;
  float minDistanceAttackX = 0.f;
  float minDistanceAttackY = 0.f;
  engine::Ref<engine::Image> healthBarImage;    // over the dog, set on the template
  engine::Ref<engine::Image> healthBarImageUI;  // the HUD's boss bar; bosses only
  engine::Ref<engine::Transform> stunPos;       // gives the stun effect's height
  bool isStun = false;
  bool isHurt = false;
  engine::CoroutineHandle checkStun;
  engine::Ref<engine::GameObject> stunObject;
  int maxHealth = 0;
  int healthNow = 0;
  int damageEnemy = 0;
  engine::Ref<engine::Image> rageBarImageUI;  // the HUD's boss rage bar; bosses only
  int rageValue = 10;                         // rage a boss gains per hit taken
  int rageNow = 0;
  int maxRage = 100;
  int idAttack = 0;     // the boss attack that comes next: 0, 1 or 2
  bool isStop = false;  // held still by the first battle's script
  engine::Template diamondDrop;
  engine::Template goldDrop;

  // The spawner hands the registry and the HUD over right after creating the dog, before its
  // start hook; this stores them and does nothing else.
  void GetObject(ObjectGameManager* objectGame, UIGameManager* uiGame);

  // The five operations every kind overrides, in slot order. Start is the set-up before the first
  // frame, Update the per-frame step.
  void Start() override;
  void Update() override;
  virtual void AnimComplete(const engine::TrackEntry& entry);
  virtual void OnEvent(const engine::TrackEntry& entry, const engine::AnimationEvent& e);
  virtual void Attack();

  // Set-up and stats.
  void StartAnim();
  void GetData();
  void ShowUIBoss();

  // State machine, retargeting, movement.
  void UpdateTarget();
  void NullTarget();
  void ContainsTarget();
  void MoveToTarget();
  void SortLayer();
  void ClampX();
  void SetAnim(const std::string& name, bool loop);
  // The bite on Target, called by the melee kinds on their attack event.
  void SetDamage();

  // The one entry through which the heroes' side damages a dog: `_damageHero` before a critical
  // doubling, `crit` the attacker's critical chance in percent, `typeAttack` 0 allows a flinch,
  // `isSkill` picks the skill hit's number, `isHurt` forces the flinch when it is allowed.
  void GetHit(int _damageHero, int crit, int typeAttack, bool isSkill, bool isHurt);
  void Hurt();
  // `isHurt_` is not used; GetHit always passes false.
  void SetHealth(int _damageHero, int crit, bool isHurt_, bool isSkill);
  void SetRage(int value);
  void SetStun(float timeStun);
  engine::Coroutine DelayStun(float timeStun, engine::Ref<engine::GameObject> stunEffect);
  void EnemyDie();

  // Kept for the kinds; nothing in the battle calls them.
  bool CoolDownAttack();
  bool CheckIsHurt();
  void SetAnimWhenLose();
  void Skill() {}

  bool IsBoss() const { return idDog >= kFirstBoss && idDog <= kLastBoss; }

  // The decisions of a hit and a death on their draws, so tests can feed exact rolls.
  static bool Flinches(int roll) { return roll <= kFlinchChance; }        // roll 0 to 99
  static bool IsCritical(int roll, int crit) { return roll < crit; }      // roll 0 to 99
  static bool DropsDiamond(float draw) { return draw < kDiamondChance; }  // draw in [0, 1]
  static bool DropsGold(float draw) { return draw < kGoldChance; }        // the second, independent draw
  // The gold of a pickup: from level + 1 up to level x 5, the upper bound excluded; the lower
  // bound when that range is empty (level 0, the first battle, pays 1).
  static int GoldValue(int levelNow);
  // (t + 1) x value in single precision, rounded half to even, held at an int's limits.
  static int ScaleStat(float t, int value);

 protected:
  // The animation on track 0 now (a finished one-shot stays current), or empty.
  const std::string& CurrentAnimation() const;
  // The attack a boss of kinds 16 to 20 plays for its idAttack.
  const std::string& BossAttack() const;
  // Creates one enemy bullet at `muzzle` (the dog itself without one) aimed at Target.
  void FireBullet(const engine::Template& bulletPrefab, engine::Transform* muzzle);

 private:
  void UpdateHealthBars();
  void Drop();
};

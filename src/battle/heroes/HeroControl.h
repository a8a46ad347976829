#pragma once
// The cat hero unit, base of the 30 hero kinds (Hero_1 to Hero_30). Created from its template by a
// mode controller, which hands over the battle context with GetObject in the same frame; its set-up
// runs before its first frame (Start), then the per-frame step drives the state machine, the
// search every second, walking and the attack cycle fired by animation events. GetHit is the one
// entry through which anything damages a hero, Healing the one through which it heals.
//
// A hero belongs to the player's side, or with isBoss to the opponent's team in PvP: its allies
// and foes are then the registry's other list, it carries the tag "PvP" and faces left.
//
// Every tween here uses the tween layer's default ease (out-quad). Sources are split by topic:
// HeroControl.cpp (set-up and stats), HeroControl_Move.cpp (state machine, search, movement,
// attacks), HeroControl_Hits.cpp (hits, heals, buffs, stun, death, victory run).
#include <array>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"

class ObjectGameManager;
class UIGameManager;
class CameraControl;
namespace engine {
class Image;
class SkeletonAnimation;
}  // namespace engine

class HeroControl : public engine::Behaviour {
 public:
  static constexpr float kFlinchSeconds = 1.f;
  static constexpr float kFlinchStep = 0.7f;
  static constexpr int kFlinchChance = 30;  // in 100, for a hit that allows it on an idle hero
  static constexpr int kTutorialHealthFactor = 10;

  HeroControl();

  bool immortal = false;                                  // cannot die: the tutorial is not done
  bool isBoss = false;                                    // the opposing side in PvP, not a boss
  int idHero = 0;                                         // 1 to 30, set on the template
  int idInList = 0;                                       // team slot 0 to 2: HUD portrait and lstHeroDied entry
  std::vector<engine::Ref<engine::GameObject>> lstSkill;  // this hero's buttons on the skill bar
  engine::Ref<ObjectGameManager> _ObjectGame;
  engine::Ref<UIGameManager> _UIGame;
  engine::Ref<CameraControl> _Cam;
  engine::Ref<engine::SkeletonAnimation> anim;
  std::string strSkill;  // "hero" + id + "_skill_1": the skill's animation and its event
  std::string strEventAttack;
  std::string strStand;
  std::string strAttack1;
  std::string strAttack2;
  std::string strMove;
  std::string strHurt;
  std::string strDie;
  std::string strWin;
  engine::Ref<engine::Transform> midPos;  // the body's middle: distances and effects start here
  float radius = 4.f;                     // target search radius, world units
  bool isDie = false;
  bool isHurt = false;
  bool skillHurt = false;  // this hero's normal skill makes dogs flinch more often
  float maxClampXChallenge = 0.f;
  float minClampXChallenge = 0.f;
  engine::Ref<engine::GameObject> Target;
  float speed = 1.f;  // world units per second
  engine::Vector2 dir;
  engine::Ref<engine::Transform> firstTF;  // a targetless hero walks towards its height
  float minDistanceAttackX = 0.f;
  float minDistanceAttackY = 0.f;
  float coolDownTimeBetweenAttack = 0.f;
  float timeBetweenAttack = 0.65f;
  bool isAttack = false;
  int idAttacking = 0;  // 0: strAttack1 next, 1: strAttack2 next
  int typeAttack = 0;
  bool isSkill = false;
  std::vector<int> lstCountSkill;  // levels of the queued normal skills, oldest first
  int levelSkillHero = 0;
  engine::Vector2 skillPoint;  // offset of a skill object from the hero, set on the template
  float scaleValue = 0.3f;     // growth of a skill object per level above 1
  engine::Tween healthBarTween;
  engine::Ref<engine::Image> healthBarImage;    // over the hero, set on the template
  engine::Ref<engine::Image> healthBarImageUI;  // the HUD portrait's
  engine::Tween rageBarTween;
  engine::Ref<engine::Image> rageBarImageUI;
  int armorHero = 0;
  int maxRage = 100;
  int rageNow = 0;
  int maxHealthHero = 0;
  int maxDamgeHero = 0;
  int healthNow = 0;
  int damageNow = 0;
  int crit = 0;
  int rage = 0;
  int agile = 0;
  engine::Ref<engine::GameObject> buffDamageEffectObject;
  engine::Ref<engine::GameObject> buffArmorEffectObject;
  engine::CoroutineHandle checkSkill_Lw_05;
  bool isBloodSucking = false;
  engine::CoroutineHandle checkSkill_Lw_06;
  engine::CoroutineHandle checkSkill_Lw_11;
  bool isRage = false;
  engine::CoroutineHandle checkSkill_Lw_12;
  engine::CoroutineHandle checkSkill_Lw_13;
  engine::CoroutineHandle checkSkill_Lw_14;
  bool isStun = false;
  engine::Ref<engine::GameObject> stunObject;
  engine::CoroutineHandle checkStun;
  bool isPosTut = false;  // reached its mark in the first battle's walk-in
  bool isStop = false;    // held in place by the first battle's script

  // The battle context, handed over by the spawner before the hero's first frame. A revived hero
  // gets these fields assigned directly instead.
  void GetObject(ObjectGameManager* objectGame, UIGameManager* uiGame, CameraControl* cam, int idInList_, bool isBoss_);

  // Set-up before the first frame.
  void Awake() override;
  void Start() override;
  void StartAnim();
  void GetData();
  void GetDataPvP();

  // The six operations a kind may override, in slot order. Update is the per-frame step.
  void Update() override;
  virtual void AnimComplete(const engine::TrackEntry& entry);
  virtual void OnEvent(const engine::TrackEntry& entry, const engine::AnimationEvent& e);
  virtual void Attack();
  virtual void Skill();
  virtual void SpawnSkill();

  // Search, movement and attacks.
  void UpdateTarget();
  void UpdateTargetPvP();
  void NullTarget();
  void MoveTut();
  void ContainsTarget();
  void MoveToTarget();
  void SetAnim(const std::string& name, bool loop);
  void SortLayer();
  void ClampX();
  void SetDamage(engine::GameObject* target, bool isSkill_, int _crit);
  int ReturnDamage(int levelSkill) const;
  int ReturnDamageBullet() const { return damageNow; }
  bool CoolDownAttack();

  // Hits, heals, buffs, stun, death and the victory run.
  void GetHit(int damageEnemy, int hurt);
  void Hurt();
  bool CheckIsHurt();
  void SetArmor(int damageEnemy);
  void SetHealth(int damageEnemy);
  void HeroDie();
  void Healing(int healingValue);
  void SetBuffDamage(int buffDamageValue, float timeBuffDamage);
  void SetBuffArmor(int buffArmorValue, float timeBuffArmor);
  void SetStun(float timeStun);
  void SetPosHeroWhenWin();

  // The dodge and flinch decisions on their draw (0 to 99), so tests can feed exact rolls.
  static bool Dodges(int roll, int agile_) { return roll <= agile_; }
  static bool Flinches(int roll) { return roll < kFlinchChance; }

  // Rage and the skill queue (HeroControl_Rage.cpp).
  void AddSkill(int levelSkill, engine::GameObject* skillObject);
  void SetRage(int levelSkill);
  void SpawnButtonSkill_Lw();
  // True when a queued cast may start now: takes the first queued level.
  bool AcceptSetSkill();
  void MakeTextSkill(int typeSkill, const std::string& labelText);
  // Special skills 1 to 15 (HeroControl_SpecialSkills.cpp). Skill_Lw runs one on this hero.
  void Skill_Lw(int idSkill);
  void Skill_Lw_01();
  void Skill_Lw_02();
  void Skill_Lw_03();
  void Skill_Lw_04();
  void Skill_Lw_05();
  void Skill_Lw_06();
  void Skill_Lw_07();
  void Skill_Lw_08();
  void Skill_Lw_09();
  void Skill_Lw_10();
  void Skill_Lw_11();
  void Skill_Lw_12();
  void Skill_Lw_13();
  void Skill_Lw_14();
  void Skill_Lw_15();
  // The life steal of special skill 5, after each melee blow on a dog and each bullet's hit.
  void BloodSucking(engine::GameObject* target);
  std::array<int, 2> ReturnIDSkillLw12() const;
  void NewHeroSkillLw12(int _idInList);
  void BuffArmorSkillLw12();
  void HealingSkillLw13();
  void HealingSkillLw15(int healingValue);

 protected:
  // The animation on track 0 now (a finished one-shot stays current), or empty.
  const std::string& CurrentAnimation() const;
  // The list this hero's foes are in, and its own side's list.
  std::vector<engine::Ref<engine::GameObject>>* FoeList() const;
  std::vector<engine::Ref<engine::GameObject>>* OwnList() const;

 private:
  void SearchIn(const std::vector<engine::Ref<engine::GameObject>>& foes);
  void UpdateHealthBar();
  void ShowDamageNumber(const engine::Template& number, int damage, bool enemyNumber);
  engine::Coroutine EndFlinch();
  engine::Coroutine EndBuffDamage(engine::Ref<engine::GameObject> mark, float seconds);
  engine::Coroutine EndBuffArmor(float seconds);
  engine::Coroutine EndStun(engine::Ref<engine::GameObject> mark, float seconds);
  void Leave();
  void EndCast();
  // The five stats of the formula, and reach and cooldown from the hero row (both sides' set-up).
  void ApplyStats(const std::array<int, 5>& stats);
  void ApplyRow();
  // The strength of special skill `id`, 0 for an unknown id.
  static float Strength(int id);
  // Strikes every foe then in the list (or those within `reach` of this hero) with `damage`.
  void StrikeFoes(int damage, int typeAttack_, int hurt, float reach = -1.f);
  engine::GameObject* SpecialEffect(int id, engine::Vector3 at, float lifetime);
  engine::Coroutine DelaySkill_Lw_02();
  engine::Coroutine DelaySkill_Lw_03();
  engine::Coroutine DelaySkill_Lw_05();
  engine::Coroutine DelaySkillLw06(int damage);
  engine::Coroutine DelaySpawnSkillLw07();
  engine::Coroutine DelaySkillLw11();
  engine::Coroutine DelaySkillLw12();
  engine::Coroutine DelaySkillLw13();
  engine::Coroutine DelaySkillLw14(int damage);

  bool victoryRunStarted = false;  // also without a skeleton to show strWin, the run starts once
};

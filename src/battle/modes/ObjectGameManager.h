#pragma once
// The battle registry: one component of the battle scene that every battle object reaches. It
// holds the living units of both sides, the hero id of each team slot, the end-of-battle flags,
// the spawn points and the effect templates, and at its creation it enables the one mode
// controller that runs this battle. It has no static instance: the controllers, the HUD and the
// camera get it with the scene, units from their spawner.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

class GameManager;
class ChallengeManager;
class PvPManager;
class TutGameManager;
class CameraControl;

class ObjectGameManager : public engine::Behaviour {
 public:
  static constexpr int kSlots = 3;

  ObjectGameManager();

  engine::Ref<ObjectGameManager> _ObjectGame;
  engine::Ref<GameManager> _Game;
  engine::Ref<ChallengeManager> _ChallengeGame;
  engine::Ref<PvPManager> _PvPGame;
  engine::Ref<TutGameManager> _TutGame;
  engine::Ref<CameraControl> _Cam;
  bool isWin = false;   // the battle has ended and the standing units celebrate; never cleared
  bool isLose = false;  // the battle has been lost; never cleared
  // Living units in spawn order; an entry whose object is gone counts as none.
  std::vector<engine::Ref<engine::GameObject>> lstHero;
  std::vector<engine::Ref<engine::GameObject>> lstEnemy;
  std::array<int, kSlots> lstHeroDied{};  // hero id per team slot, 0 once its hero has died
  engine::Ref<engine::GameObject> trooper13;
  std::array<engine::Template, 2> flyHealthEnemy;  // [0] a normal hit, [1] a skill hit
  engine::Template flyHealthHero;
  engine::Template flyHealing;
  engine::Template stunEffect;
  engine::Template buffDamageEffect;
  engine::Template buffArmorEffect;
  std::array<engine::Ref<engine::Transform>, kSlots> heroSpawnPoint;
  std::array<engine::Ref<engine::Transform>, kSlots> heroPointNotTarget;
  engine::Template missPrefab;
  engine::Template effectHit;
  engine::Template rotateRGBPrefab;
  std::string strHero;
  engine::Ref<engine::Transform> enemySpawnPoint;
  std::string strEnemy;
  std::vector<engine::Template> skill_Lw_Prefabs;

  // The mode choice.
  void Awake() override;

  // Living entries of a unit list.
  static int CountLive(const std::vector<engine::Ref<engine::GameObject>>& list);
  bool NoHeroLeft() const { return CountLive(lstHero) == 0; }
  bool NoEnemyLeft() const { return CountLive(lstEnemy) == 0; }
};

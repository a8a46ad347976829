#pragma once
// The skill bar: it deals ordinary skill cards every 1 to 4 s into two rows that meet in the
// middle (4 slots on the left, 5 on the right), slides them into their slots, merges equal
// neighbours up to level 3, and takes the special-skill cards of heroes whose rage has filled. In
// PvP a timer of its own gives the opponent's heroes free level-1 casts.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

class ObjectGameManager;
class UIGameManager;
class ButtonSkillControl;
namespace engine {
class RectTransform;
}

class SkillFrameManager : public engine::Behaviour {
 public:
  static constexpr int kLeftSlots = 4;
  static constexpr int kRightSlots = 5;
  static constexpr float kMinDeal = 1.f;  // seconds between two ordinary cards
  static constexpr float kMaxDeal = 4.f;
  static constexpr float kFirstCardsApart = 0.2f;

  engine::Ref<SkillFrameManager> SkillFrame;
  engine::Ref<ObjectGameManager> _ObjectGame;
  engine::Ref<UIGameManager> _UIGame;
  std::vector<engine::Ref<engine::GameObject>> lstRightFrame;
  std::vector<engine::Ref<engine::GameObject>> lstLeftFrame;
  engine::Template btnSkillPrefabs;
  engine::Template btnSkill_LwPrefabs;
  engine::Ref<engine::Transform> posRightSpawn;
  engine::Ref<engine::Transform> posLeftSpawn;
  std::vector<engine::Ref<engine::RectTransform>> posRightFrame;
  std::vector<engine::Ref<engine::RectTransform>> posLeftFrame;
  bool isLeft = false;
  float duration = 0.5f;
  float timeCoolDownSpawnSkill = 0.f;
  float maxTimeCoolDownSpawnSkill = 4.f;
  std::vector<std::string> borderSprite;  // by hero group 1 to 3
  bool isStartSpawnCart = false;
  float timeCoolDownSpawnSkillPvP = 5.f;
  float maxTimeCoolDownSpawnSkillPvP = 4.f;

  void Awake() override;
  void Update() override;

  void SpawnFirstSkill();
  engine::Coroutine DelayFirstSpawnSkill();
  void SpawnButtonSkill(int idTut);
  void SpawnBtn(int idSkill, engine::GameObject* _hero);
  void SpawnButtonSkill_Lw(int idSkill, engine::GameObject* _hero);
  void OnMoveComplete() { MergeButton(); }
  void MergeButton();
  void MergeMid();
  void MergeLeft();
  void MergeRight();
  void Merge(engine::GameObject* _btnSkill1, engine::GameObject* _btnSkill2);
  void RefreshFrame();
  void CoolDownSkill();
  void CoolDownSkillPvP();
  void SetSkillHeroPvP();

  // Takes a card out of whichever row holds it; false when neither does.
  bool Remove(engine::GameObject* button);

 private:
  // A new card on the side the flag names, or nullptr with its row full (the side flag moves on
  // in either case for ordinary cards).
  engine::GameObject* Deal(const engine::Template& card, bool ordinary);
  static bool Matches(engine::GameObject* a, engine::GameObject* b);
  float SlotX(bool left, std::size_t index) const;
};

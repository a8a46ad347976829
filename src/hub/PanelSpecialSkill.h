#pragma once
// The hero screen's special-skill tab "Bot/PanelHero/PanelSpecialSkill" (tag "PanelSpecialSkill"):
// the hero's own normal skill and the five special skills of its group, one entry each, where a
// special skill is bought (500 gold, once the hero's slot is unlocked) and put to use.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

class PanelHero;
namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

class PanelSpecialSkill : public engine::Behaviour {
 public:
  static constexpr int kEntries = 5;

  engine::Ref<PanelHero> _PanelHero;
  engine::Ref<PanelSpecialSkill> _PanelSpecialSkill;
  std::vector<engine::Ref<engine::GameObject>> lstSkill;
  // The special skills at positions 0 to 4 for groups (typeHero1) 1, 2 and 3.
  std::array<int, kEntries> group1 = {1, 2, 3, 4, 5};
  std::array<int, kEntries> group2 = {6, 7, 8, 9, 10};
  std::array<int, kEntries> group3 = {11, 12, 13, 14, 15};

  // Set with the tab.
  engine::Ref<engine::Transform> skillParent;
  engine::Template skillTemplate;
  engine::Ref<engine::Image> skillImage;
  engine::Ref<engine::Text> skillNameText;
  engine::Ref<engine::Text> skillDesText;
  engine::Ref<engine::Button> starUpButton;
  engine::Ref<engine::Button> activeSkillButton;
  engine::Ref<engine::Image> fragmentImage;
  engine::Ref<engine::Text> numberFragmentText;
  engine::Ref<engine::Transform> bgSpecialSkill;
  engine::Ref<engine::Transform> bgBot;

  void Awake() override { _PanelSpecialSkill = this; }
  void GetObject(PanelHero* panelHero);
  void ShowUI(int idHero);
  void SpawnFrameSkill(bool isUnlockSkill);

  void ButtonStarUp();
  void ButtonActiveSkill();
  void ButtonInfo();
};

#pragma once
// One entry of the special-skill tab: a special skill of the hero's group with its price and one
// of four states: locked (the hero's slot is closed), buy, use, in use.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PanelHero;
class PanelSpecialSkill;
namespace engine {
class Image;
class Text;
}  // namespace engine

class ButtonSpecialSkill : public engine::Behaviour {
 public:
  enum State { kLocked = 0, kBuy = 1, kUse = 2, kInUse = 3 };
  static constexpr int kPrice = 500;

  engine::Ref<PanelHero> _PanelHero;
  engine::Ref<PanelSpecialSkill> _PanelSpecialSkill;
  int idSkill = 0;  // 1 to 15; 0 for a hero of no known group
  int id = 0;       // position 0 to 4
  bool isUnlockSkill = false;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> nameSkilText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Text> priceText;
  std::array<engine::Ref<engine::GameObject>, 4> buttonObject;  // by State
  engine::Ref<engine::GameObject> buyButtonTut;                 // the buttons inside the buy and use objects
  engine::Ref<engine::GameObject> useButtonTut;

  void GetObject(PanelHero* panelHero, PanelSpecialSkill* panelSpecialSkill, int idSkill, int id, bool isUnlockSkill);
  void ShowUI();
  void ButtonBuy();
  void ButtonUse();
  // The state shown now, or -1 before ShowUI.
  int ShownState() const { return shownState; }

 private:
  int shownState = -1;
};

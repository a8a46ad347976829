#pragma once
// The hero screen's gem bag tab "Bot/PanelHero/PanelBag" (tag "PanelBag"): the hero's three gem
// slots and the bag's gems by kind. A selected gem goes into the hero's first empty slot, a slot's
// gem goes back to the end of its kind list, a pressed gem shows its info bubble, and Merge opens
// the merge tab. The bag and the slots change only through the state store.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

class ButtonItem;
class PanelHero;
namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

class PanelBag : public engine::Behaviour {
 public:
  static constexpr engine::Vector3 kFloatingTextStart{-120.f, -120.f, 0.f};
  static constexpr float kFloatingTextRise = 300.f;
  static constexpr float kFloatingTextSeconds = 1.f;
  static constexpr const char* kFullSlotKey = "Notification/notifi_full_slot";
  static constexpr const char* kBagFullKey = "Notification/notifi_bag_full";
  static constexpr const char* kNotUnlockKey = "Notification/notifi_not_unlock_hero";

  engine::Ref<PanelHero> _PanelHero;
  engine::Ref<PanelBag> _PanelBag;
  std::vector<engine::Ref<ButtonItem>> lstItem;
  engine::Ref<ButtonItem> itemSelected;
  std::string strMerge = "Bot/PanelHero/PanelMerge";

  // Set with the tab.
  std::array<engine::Ref<engine::Image>, 3> slotImage;
  engine::Ref<engine::Transform> bagParent;
  engine::Template itemTemplate;
  std::array<engine::Ref<engine::Image>, 3> buttonGemBag;
  engine::Ref<engine::Button> starUpButton;
  engine::Ref<engine::Button> activeSkillButton;
  engine::Ref<engine::GameObject> bgInfoGemStoneObject;
  engine::Ref<engine::Text> nameGemStoneText;
  engine::Ref<engine::Text> infoGemStoneText;
  engine::Template floatingTextTemplate;
  engine::Ref<engine::Transform> bgBag;
  engine::Ref<engine::Transform> bgBot;

  void Start() override;
  void GetObject(PanelHero* panelHero);
  void ShowUI(int idHero);

  void ButtonBag1() { ChooseKind(0); }
  void ButtonBag2() { ChooseKind(1); }
  void ButtonBag3() { ChooseKind(2); }
  void ButtonSlot1() { UpdateItem(0); }
  void ButtonSlot2() { UpdateItem(1); }
  void ButtonSlot3() { UpdateItem(2); }
  void ButtonAdd();
  void ButtonMerge();
  void ButtonStarUp();
  void ButtonActiveSkill();
  void ButtonInfo();

  void SpawnItem(int typeItem);
  void UpdateItem(int idSlot);
  void ShowItemSelected(ButtonItem* curObject);
  void HideItemSelected(ButtonItem* preObject);
  void ShowInfoGemStone(int idGem);
  void HideInfoGemStone();
  void ShowInfoGemWhenAdd(int idGem);
  void ShowInfoGemWhenRemove(int idGem);

 private:
  void ChooseKind(int typeItem);
  void OpenKindOf(int idGem);
  void ShowFloatingText(const std::string& key, engine::Color color);
  int HeroNow() const;
};

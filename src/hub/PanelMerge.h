#pragma once
// The hero screen's merge tab "Bot/PanelHero/PanelMerge": three equal gems of level 1 or 2, picked
// from one kind list into the three merge slots, become one gem of the next level at the end of
// that list. Refusals show nothing. The bag changes only through the state store.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

class ButtonItemMerge;
namespace engine {
class Image;
class Transform;
}  // namespace engine

class PanelMerge : public engine::Behaviour {
 public:
  static constexpr int kSlots = 3;
  static constexpr int kNone = -1;

  engine::Ref<PanelMerge> _PanelMerge;
  std::vector<engine::Ref<ButtonItemMerge>> lstItem;
  std::array<engine::Ref<ButtonItemMerge>, kSlots> lstMerge;
  int typeShown = 0;  // the kind index now shown

  // Set with the tab.
  engine::Ref<engine::Transform> bagParent;
  engine::Template itemTemplate;
  std::array<engine::Ref<engine::Image>, kSlots> slotMergeImage;
  std::array<engine::Ref<engine::Image>, 3> buttonGemBag;
  engine::Ref<engine::Transform> bgMerge;
  engine::Ref<engine::Transform> bgBag;

  void Awake() override { _PanelMerge = this; }
  void Start() override;

  void ButtonBag1() { ChooseKind(0); }
  void ButtonBag2() { ChooseKind(1); }
  void ButtonBag3() { ChooseKind(2); }
  void ButtonSlotMerge1() { RemoveGemstoneFromSlotMerge(0); }
  void ButtonSlotMerge2() { RemoveGemstoneFromSlotMerge(1); }
  void ButtonSlotMerge3() { RemoveGemstoneFromSlotMerge(2); }
  void ButtonMerge();

  void SpawnItem(int typeItem);
  void AddGemStoneToSlotMerge(ButtonItemMerge* itemObject);
  void RemoveGemstoneFromSlotMerge(int idSlot);
  void ClearListMerge();
  int ReturnNumberSlotMerge() const;
  // The first filled merge slot and the first empty one, kNone when there is none.
  int ReturnPos() const;
  int ReturnPosSlotMerge() const;
  bool CheckItemOnSlot(const ButtonItemMerge* itemObject) const;

 private:
  void ChooseKind(int typeItem);
  void PutInSlot(int slot, ButtonItemMerge* itemObject);
};

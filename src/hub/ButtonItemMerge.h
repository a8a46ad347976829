#pragma once
// One entry of the merge tab: a gem of the shown kind list (or an empty place); a tap puts a gem of
// level 1 or 2 into a merge slot.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class PanelHero;
class PanelMerge;
namespace engine {
class Image;
}

class ButtonItemMerge : public engine::Behaviour {
 public:
  engine::Ref<PanelMerge> _PanelMerge;
  int idItem = 0;     // gem id, 0 for an empty entry
  int idPos = 0;      // place in its kind list
  int levelItem = 0;  // 1 to 3, 0 for an empty entry
  int typeItem = 0;   // kind - 1

  engine::Ref<engine::Image> itemImage;  // set with the entry

  void GetObject(PanelHero* unused, PanelMerge* panelMerge, int idItem_, int idPos_);
  void ShowUI();
  void ButtonClick();
};

#pragma once
// One entry of the gem bag tab: a gem of the shown kind list (or an empty place), selected by a tap
// and showing the gem's info bubble while it is pressed.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PanelBag;
namespace engine {
class Image;
}

class ButtonItem : public engine::Behaviour {
 public:
  engine::Ref<PanelBag> _PanelBag;
  int idItem = 0;  // gem id, 0 for an empty entry
  int idPos = 0;   // place in its kind list

  // Set with the entry.
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::GameObject> selectedObject;

  void GetObject(PanelBag* panelBag, int idItem_, int idPos_);
  void ShowUI();
  void ButtonClick();
  void ButtonPressed();
  void ButtonDisable();
};

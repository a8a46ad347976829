#pragma once
// One entry of the profile screen's avatar list: a hero's portrait, grey and inert while the hero
// is locked. Its object is named "ButtonAvatar_<id>" (the hub's own avatar button is "ButtonAvatar").
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class PanelSetAvatar;
namespace engine {
class Image;
}

class ButtonAvatar : public engine::Behaviour {
 public:
  engine::Ref<PanelSetAvatar> _PanelSetAvatar;
  int idHero = 0;
  engine::Ref<engine::Image> heroImage;

  void GetObject(PanelSetAvatar* panel, int idHero_);
  void ShowUI();
  void ButtonClick();

  bool IsUnlocked() const;
};

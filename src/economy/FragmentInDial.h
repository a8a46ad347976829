#pragma once
// One result of the ten draws: a newly unlocked hero shows its portrait in a frame with its name;
// an unlocked one shows its fragment icon with its name and " (x5)". Filling the cell grants it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class PanelDial;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class FragmentInDial : public engine::Behaviour {
 public:
  static constexpr float kFragmentScale = 2.f;

  engine::Ref<engine::GameObject> borderObject;  // the frame of a newly unlocked hero
  engine::Ref<engine::Image> heroImage;
  engine::Ref<engine::Text> nameFragmentText;  // a fragments result's label
  engine::Ref<engine::Text> nameHeroText;      // an unlock result's label
  int idHero = 0;

  // Keeps the hero (the dial is not kept), grants it and fills the cell.
  void GetObject(PanelDial* dial, int idHero_);

 private:
  void ShowUI();
};

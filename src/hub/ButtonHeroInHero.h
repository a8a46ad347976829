#pragma once
// One card of the hero screen's grid: the hero's portrait and frame, the choice mark, and for a
// locked hero its fragments towards the unlock.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PanelHero;
namespace engine {
class Image;
class Text;
}  // namespace engine

class ButtonHeroInHero : public engine::Behaviour {
 public:
  engine::Ref<PanelHero> _PanelHero;
  int idHero = 0;
  engine::Ref<engine::Image> headHeroImage;
  engine::Ref<engine::Image> borderHeroImage;
  engine::Ref<engine::GameObject> chooseObject;
  engine::Ref<engine::GameObject> fragmentObject;
  engine::Ref<engine::Image> fragmentImage;
  engine::Ref<engine::Text> numberFragmentText;

  void GetObject(int idHero, PanelHero* panelHero);
  void ShowUI();
  void ButtonClick();
};

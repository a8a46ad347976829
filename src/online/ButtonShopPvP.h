#pragma once
// One offer of the PvP ticket shop: the hero's fragment picture and name, the price and the stock
// left of 10. Drawn from the saved record; an offer that cannot sell hides its button.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class PanelShopPvP;
namespace engine {
class Image;
class Text;
}  // namespace engine

class ButtonShopPvP : public engine::Behaviour {
 public:
  int count = 0;  // the offer's index, 0 to 5
  engine::Ref<PanelShopPvP> _PanelShopPvP;
  int idHero = 0;
  int idFragment = 0;  // idHero + 46
  engine::Ref<engine::Image> fragmentImage;
  engine::Ref<engine::Text> numberPointPvPText;  // the price
  engine::Ref<engine::Text> numberFragmentText;  // the stock left, "/", 10
  engine::Ref<engine::Text> nameFragmentText;

  // Binds the button to its shop and offer (named "ButtonShopPvP_<count>") and draws it.
  void GetObject(PanelShopPvP* panel, int count_);
  void ShowUI();
  void ButtonClick();
};

#pragma once
// One hero button of team selection: the avatar, its frame and the mark shown while the hero is in
// a team slot. A tap puts the hero into the first empty slot or takes it out of its slot.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SelectHeroManager;
namespace engine {
class Button;
class Image;
}  // namespace engine

class SelectHero : public engine::Behaviour {
 public:
  static constexpr int kNone = 100;  // what the slot searches give when no slot matches

  engine::Ref<SelectHeroManager> _SelectHeroManager;
  int idHero = 0;
  engine::Ref<engine::Image> headImage;
  engine::Ref<engine::GameObject> chooseObject;
  engine::Ref<engine::Image> border;
  engine::Ref<engine::Button> selectHeroButton;

  void GetObject(int id, SelectHeroManager* obj);
  void ShowUI();
  void OnClick();
  int ReturnIDSlotEmpty() const;
  int ReturnIDSlotContainsIDHero() const;
};

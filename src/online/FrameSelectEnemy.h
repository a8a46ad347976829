#pragma once
// One opponent card of the PvP lobby: the opponent's avatar, name, rank and team power; its start
// button chooses this opponent and asks the lobby for the fight.
#include <memory>

#include "data/Competitor_Get.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class PanelPvP;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class FrameSelectEnemy : public engine::Behaviour {
 public:
  engine::Ref<PanelPvP> _PanelPvP;
  // The list the card belongs to, shared by the lobby's cards.
  std::shared_ptr<const Competitor_Get> enemyPvP_Get;
  int count = 0;  // the card's index in that list
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::Text> nameUserText;
  engine::Ref<engine::Text> rankText;
  engine::Ref<engine::Text> powerText;
  engine::Ref<engine::GameObject> buttonStart;  // renamed "ButtonStart_<count>" for scripted runs

  void GetObject(PanelPvP* panel, std::shared_ptr<const Competitor_Get> list, int index);
  void ShowUI();
  void ButtonStart();
};

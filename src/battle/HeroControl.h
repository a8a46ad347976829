#pragma once
// The cat hero unit, base of the 30 hero kinds. So far it only takes its battle context from the
// controller that spawns it; its stats, state machine, attacks and hits are still to be written.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ObjectGameManager;
class UIGameManager;
class CameraControl;

class HeroControl : public engine::Behaviour {
 public:
  bool isBoss = false;  // the opposing side in PvP, not a boss
  int idHero = 0;       // 1 to 30, set on the template
  int idInList = 0;     // team slot 0 to 2: HUD portrait and lstHeroDied entry
  engine::Ref<ObjectGameManager> _ObjectGame;
  engine::Ref<UIGameManager> _UIGame;
  engine::Ref<CameraControl> _Cam;

  // The spawner hands the battle context over in the frame it creates the hero, before the
  // hero's first frame; this stores it and does nothing else.
  void GetObject(ObjectGameManager* objectGame, UIGameManager* uiGame, CameraControl* cam, int idInList_, bool isBoss_);
};

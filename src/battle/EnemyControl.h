#pragma once
// The dog unit, base of the 20 dog kinds. So far it only takes its battle context from the
// controller that spawns it; its stats, targeting, attacks and hits are still to be written.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ObjectGameManager;
class UIGameManager;

class EnemyControl : public engine::Behaviour {
 public:
  int idDog = 0;  // 1 to 20, set on the template; 15 to 20 are bosses
  engine::Ref<ObjectGameManager> _ObjectGame;
  engine::Ref<UIGameManager> _UIGame;

  // The spawner hands the registry and the HUD over right after creating the dog, before its
  // start hook; this stores them and does nothing else.
  void GetObject(ObjectGameManager* objectGame, UIGameManager* uiGame);
};

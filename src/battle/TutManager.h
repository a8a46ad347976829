#pragma once
// The tutorial state of the hub scene: its stage and step, which the battle reads through the
// static Instance after the hub scene has closed. Only the hand-over fields and the call the state
// store makes exist so far; the lessons and the stage loading are still to be written.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class TutManager : public engine::Behaviour {
 public:
  // The tutorial object of the last hub scene; strong, so the battle can still read it.
  static inline engine::GameStatic<std::shared_ptr<TutManager>> Instance;

  int TutIndex = 0;  // stage: 0 first battle, 1 avatar and first stage, 2 upgrade, 3 kitchen, 4 done
  int countTut = 0;  // step within the stage

  engine::Ref<engine::GameObject> parentTut;     // the hub's dimming layer, set with the scene
  engine::Ref<engine::GameObject> tempArrowTut;  // the arrow shown now

  // Reads "Tut", sets the stage and starts its lesson. Stub until the tutorial is written.
  void CheckLoadTut() {}
  // Raising an object above the dimming layer, lowering it, pointing the arrow (in the hub and in
  // the battle): the hub and the battle's results call these; stubs until the tutorial is written.
  void AddCanvas(engine::GameObject* /*temp*/) {}
  void RemoveCanvas() {}
  void CreateArrowTut(engine::GameObject* /*ArrowParent*/) {}
  void CreateArrowTutGame(engine::GameObject* /*obj*/) {}
};

#pragma once
// The rating wrapper: the store-rating prompt and the store page. A persistent service of the
// singleton base that App.Init starts. Its body (storing itself in App::Rate, the prompt's answers)
// comes with the economy; until then Init does nothing, so App::Rate stays null.
#include "engine/core/Singleton.h"

namespace engine {
class Transform;
}

class RateController : public Singleton<RateController> {
 public:
  static constexpr const char* kSingletonName = "RateController";

  void Init(engine::Transform* /*parent*/) {}
  // The battle's result buttons offer it while the player has not rated. Virtual so that tests can
  // install a recording wrapper as App::Rate.
  virtual void ShowPrompt() {}
  // The hub's rate button.
  void OpenStore() {}
};

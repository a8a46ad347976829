#pragma once
// The purchase wrapper: the shops' purchases and restores. A persistent service of the singleton
// base that App.Init starts. Its body (storing itself in App::Iap, the purchase events carried to
// the main thread) comes with the economy; until then Init does nothing, so App::Iap stays null.
#include "engine/core/Singleton.h"

namespace engine {
class Transform;
}

class IapController : public Singleton<IapController> {
 public:
  static constexpr const char* kSingletonName = "IapController";

  void Init(engine::Transform* /*parent*/) {}
};

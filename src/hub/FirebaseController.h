#pragma once
// An empty service slot for analytics: App.Init creates it and keeps it alive; it does nothing.
#include "engine/core/Singleton.h"

namespace engine {
class Transform;
}

class FirebaseController : public Singleton<FirebaseController> {
 public:
  static constexpr const char* kSingletonName = "FirebaseController";

  void Init(engine::Transform* /*parent*/) {}
  void Start() override {}
};

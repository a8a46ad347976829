#pragma once
// The first scene's component: it hands over to the first loading screen before its first frame.
#include "engine/core/Behaviour.h"

class SplashScreen : public engine::Behaviour {
 public:
  void Start() override;
};

#pragma once
// An effect that only shows and that no code removes: it removes itself `seconds` after its start.
#include "engine/core/Behaviour.h"

class TimedEffect : public engine::Behaviour {
 public:
  float seconds = 1.f;
  void Start() override;
};

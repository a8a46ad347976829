#pragma once
// A scene component kept for the scenes that carry it; its hooks do nothing.
#include "engine/core/Behaviour.h"

class TestCompression : public engine::Behaviour {
 public:
  void Start() override {}
  void Update() override {}
};

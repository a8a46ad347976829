#pragma once
// The skill bar. So far only its feed flag exists, which the PvP results clear; the buttons, their
// feed and merging are still to be written.
#include "engine/core/Behaviour.h"

class SkillFrameManager : public engine::Behaviour {
 public:
  bool isStartSpawnCart = false;  // skill buttons keep appearing while set
};

#pragma once
// The PvP rank reward overlay "Bot/PvP/PanelRewardPvP", opened by the lobby, which hands itself over
// with GetObject. Still to be written: nothing registers its template yet, so the lobby's button
// opens nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class PanelPvP;

class PanelRewardPvP : public engine::Behaviour {
 public:
  engine::Ref<PanelPvP> _PanelPvP;

  void GetObject(PanelPvP* /*panel*/) {}
};

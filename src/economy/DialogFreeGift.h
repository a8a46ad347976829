#pragma once
// The free-gift dialog ("Bot/DialogFreeGift"): the hub hands it the drawn gift and gem kinds; it
// plays the ad and grants the gift itself. Only the hand-over exists so far; the dialog comes with
// the economy.
#include "engine/core/Behaviour.h"

class DialogFreeGift : public engine::Behaviour {
 public:
  int type = 0;
  int typeGem = 0;

  // Shows the offer of `type` (0 gold, 1 diamonds, 2 a gem of kind `typeGem`). Not written yet.
  void RefreshUI(int type_, int typeGem_) {
    type = type_;
    typeGem = typeGem_;
  }
};

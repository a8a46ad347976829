#pragma once
// The energy shop ("Bot/PanelEnergyShop", a hub overlay): 50 energy for 20 diamonds, with no cap
// on the energy. Refused with the toast when the diamonds are short; a purchase closes the shop,
// and taps that still reach it before the frame's end are ignored.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

class PanelEnergyShop : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "Bot/PanelEnergyShop";
  static constexpr int kPrice = 20;
  static constexpr int kEnergy = 50;

  engine::Ref<engine::Transform> bgParent;

  void Awake() override;
  void ButtonBuy();
  void ButtonClose();

 private:
  bool closing = false;
};

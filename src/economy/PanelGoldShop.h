#pragma once
// The gold shop ("Bot/PanelGoldShop", a hub overlay): five packs change diamonds into gold. A
// pack the player cannot pay is refused with the toast; a bought pack closes the shop, so one
// opening buys once (taps that still reach it before it is gone at the frame's end are ignored).
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

class PanelGoldShop : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "Bot/PanelGoldShop";
  static constexpr const char* kNoDiamondKey = "Notification/notifi_not_enough_diamond";
  struct Pack {
    int diamonds;
    int gold;
  };
  static constexpr std::array<Pack, 5> kPacks = {{{1, 50}, {10, 500}, {60, 3500}, {120, 7500}, {200, 15000}}};

  engine::Ref<engine::Transform> bgParent;

  void Awake() override;
  void ButtonBuyGold1() { BuyGold(0); }
  void ButtonBuyGold2() { BuyGold(1); }
  void ButtonBuyGold3() { BuyGold(2); }
  void ButtonBuyGold4() { BuyGold(3); }
  void ButtonBuyGold5() { BuyGold(4); }
  void ButtonClose();

 private:
  void BuyGold(int pack);
  bool closing = false;
};

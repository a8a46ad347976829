#pragma once
// The diamond shop ("Bot/PanelDiamondShop", a hub overlay): five diamond packs for real money
// through the purchase service. Each label shows its pack's store price; a completed purchase adds
// the diamonds and closes the shop; a failed one leaves it open with nothing changed. While its
// buy waits for the store, the shop ignores further buy taps.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class PanelDiamondShop : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "Bot/PanelDiamondShop";
  static constexpr int kPacks = 5;
  static constexpr std::array<const char*, kPacks> kProducts = {"100 Diamonds", "600 Diamonds", "1300 Diamonds",
                                                                "2000 Diamonds", "3000 Diamonds"};
  static constexpr std::array<int, kPacks> kDiamonds = {100, 600, 1300, 2000, 3000};

  engine::Ref<engine::Transform> bgParent;
  // txtPriceProduct1 to txtPriceProduct5, in pack order.
  std::array<engine::Ref<engine::Text>, kPacks> txtPriceProduct;

  void Awake() override;
  void OnDestroy() override;
  void ButtonBuyDiamond1() { BuyDiamond(0); }
  void ButtonBuyDiamond2() { BuyDiamond(1); }
  void ButtonBuyDiamond3() { BuyDiamond(2); }
  void ButtonBuyDiamond4() { BuyDiamond(3); }
  void ButtonBuyDiamond5() { BuyDiamond(4); }
  void ButtonClose();

 private:
  void BuyDiamond(int pack);
  void OnPurchased(int pack);
};

#pragma once
// The offer packages' screens ("Bot/Gift/..."): each sells one package once for real money. On
// creation it pops in and shows the package's store price; its buy goes through the purchase
// service, and the completed purchase grants the package's goods (ProductGoods, the screen's own
// road), shows them in a popup, flags the package so that the hub hides its offer button, and
// closes the screen. A failed purchase leaves it open with nothing changed. While its buy waits
// for the store, the screen ignores further buy taps. The seven screens differ only in their
// product (and the hero screens in the popup path they hold), so each is this class with its name.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class PanelGift : public engine::Behaviour {
 public:
  static constexpr const char* kBagFullKey = "Notification/notifi_bag_full";

  engine::Ref<engine::Transform> bgParent;
  engine::Ref<engine::Text> txtPrice;

  explicit PanelGift(std::string product_) : product(std::move(product_)) {}
  const std::string& Product() const { return product; }

  void Awake() override;
  void OnDestroy() override;
  void ButtonBuy();
  void ButtonClose();

 protected:
  // The hero popup's resource path (the hero packages keep theirs in a field of their own).
  virtual std::string HeroPopupPath() const;

 private:
  // False (with the toast) when the package's gems could not all go into the bag.
  bool CanHoldGoods() const;
  void OnPurchased();

  std::string product;
};

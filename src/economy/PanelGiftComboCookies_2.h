#pragma once
// The offer "Big Package" ("Bot/Gift/PanelGiftComboCookies_2"): 40 fish, 15 milk and 15 star cookies.
#include "economy/PanelGift.h"

class PanelGiftComboCookies_2 : public PanelGift {
 public:
  static constexpr const char* kPath = "Bot/Gift/PanelGiftComboCookies_2";
  static constexpr const char* kProduct = "Big Package";

  PanelGiftComboCookies_2() : PanelGift(kProduct) {}
};

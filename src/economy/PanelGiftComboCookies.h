#pragma once
// The offer "Medium Package" ("Bot/Gift/PanelGiftComboCookies"): 20 fish, 10 milk and 5 star cookies.
#include "economy/PanelGift.h"

class PanelGiftComboCookies : public PanelGift {
 public:
  static constexpr const char* kPath = "Bot/Gift/PanelGiftComboCookies";
  static constexpr const char* kProduct = "Medium Package";

  PanelGiftComboCookies() : PanelGift(kProduct) {}
};

#pragma once
// The offer "Small Package" ("Bot/Gift/PanelGiftCookies"): 50 fish cookies.
#include "economy/PanelGift.h"

class PanelGiftCookies : public PanelGift {
 public:
  static constexpr const char* kPath = "Bot/Gift/PanelGiftCookies";
  static constexpr const char* kProduct = "Small Package";

  PanelGiftCookies() : PanelGift(kProduct) {}
};

#pragma once
// The offer "Starter Package" ("Bot/Gift/PanelGiftGoldAndDiamond"): 300 diamonds and 10000 gold (more than the store's
// gift code gives).
#include "economy/PanelGift.h"

class PanelGiftGoldAndDiamond : public PanelGift {
 public:
  static constexpr const char* kPath = "Bot/Gift/PanelGiftGoldAndDiamond";
  static constexpr const char* kProduct = "Starter Package";

  PanelGiftGoldAndDiamond() : PanelGift(kProduct) {}
};

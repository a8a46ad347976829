#pragma once
// The offer "Gem Stone" ("Bot/Gift/PanelGiftGemStone"): one gem each of items 10, 13 and 16. It is
// refused while one of their bag lists is full.
#include "economy/PanelGift.h"

class PanelGiftGemStone : public PanelGift {
 public:
  static constexpr const char* kPath = "Bot/Gift/PanelGiftGemStone";
  static constexpr const char* kProduct = "Gem Stone";

  PanelGiftGemStone() : PanelGift(kProduct) {}
};

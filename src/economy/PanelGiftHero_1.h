#pragma once
// The offer "Hero Package 1" ("Bot/Gift/PanelGiftHero_1"): 200 diamonds and hero 10.
#include <string>

#include "economy/PanelGift.h"
#include "economy/PanelRewardDial100.h"

class PanelGiftHero_1 : public PanelGift {
 public:
  static constexpr const char* kPath = "Bot/Gift/PanelGiftHero_1";
  static constexpr const char* kProduct = "Hero Package 1";

  PanelGiftHero_1() : PanelGift(kProduct) {}

  // The hero popup shown with the hero.
  std::string strDialogReward900 = PanelRewardDial100::kPath;

 protected:
  std::string HeroPopupPath() const override { return strDialogReward900; }
};

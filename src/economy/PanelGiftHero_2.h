#pragma once
// The offer "Hero Package 2" ("Bot/Gift/PanelGiftHero_2"): 100 diamonds and hero 18.
#include <string>

#include "economy/PanelGift.h"
#include "economy/PanelRewardDial100.h"

class PanelGiftHero_2 : public PanelGift {
 public:
  static constexpr const char* kPath = "Bot/Gift/PanelGiftHero_2";
  static constexpr const char* kProduct = "Hero Package 2";

  PanelGiftHero_2() : PanelGift(kProduct) {}

  // The hero popup shown with the hero.
  std::string strDialogReward100 = PanelRewardDial100::kPath;

 protected:
  std::string HeroPopupPath() const override { return strDialogReward100; }
};

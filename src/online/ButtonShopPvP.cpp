/*
 * Fills one shop button from the offer at its index and passes taps back to the shop panel.
 * GetObject has to run first, because it stores the panel and index that ShowUI and ButtonClick
 * read. ShowUI then derives the fragment id that a later tap hands to ButtonBuy.
 */
#include "online/ButtonShopPvP.h"

#include <string>

#include "data/DataManager.h"
#include "data/HeroData_Get.h"
#include "data/ShopRewardPvP.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/FrameRankPvP.h"
#include "online/PanelShopPvP.h"

void ButtonShopPvP::GetObject(PanelShopPvP* panel, int count_) {
  _PanelShopPvP = panel;
  count = count_;
  GetGameObject()->SetName("ButtonShopPvP_" + std::to_string(count));
  ShowUI();
}

void ButtonShopPvP::ShowUI() {
  const ShopPvP* offer = PanelShopPvP::Offer(count);
  // With no offer the button is switched off before the return, so ids and labels from an earlier
  // draw stay in place but hidden.
  GetGameObject()->SetActive(offer != nullptr);
  if (!offer) return;
  idHero = offer->idHero;
  // Hero 5 gives item 5 + 46 = 51 and so the name key "Item/item_name_51".
  idFragment = idHero + PanelShopPvP::kFragmentItemOffset;
  if (engine::Image* picture = fragmentImage.Get()) {
    if (const Hero_Get* hero = FrameRankPvP::HeroRow(idHero)) picture->SetSprite(hero->fragment);
    picture->SetNativeSize();
  }
  if (engine::Text* price = numberPointPvPText.Get()) price->SetText(std::to_string(offer->price));
  if (engine::Text* stock = numberFragmentText.Get()) {
    stock->SetText(std::to_string(offer->number) + "/" + std::to_string(PanelShopPvP::kFullStock));
  }
  if (engine::Text* name = nameFragmentText.Get()) {
    name->SetText(engine::Localization::Get("Item/item_name_" + std::to_string(idFragment)));
  }
}

void ButtonShopPvP::ButtonClick() {
  if (PanelShopPvP* shop = _PanelShopPvP.Get()) shop->ButtonBuy(count, idFragment);
}

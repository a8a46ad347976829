/*
 * Sells fixed diamond packs, with the shop's own game object as the key that ties a purchase to
 * this screen. BuyDiamond hands that object to Buy, IsPendingFor uses it to stop a second order,
 * and ButtonClose and OnDestroy pass it to Withdraw. A successful answer goes to OnPurchased while
 * the shop still exists.
 */
#include "economy/PanelDiamondShop.h"

#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "hub/App.h"
#include "hub/MainManager.h"

void PanelDiamondShop::Awake() {
  if (MainManager* main = MainManager::Instance.Value().get()) main->SetScaleAnimTransition(bgParent.Get());
  IapController* iap = App::Iap.Value().Get();
  for (std::size_t i = 0; i < kPacks; ++i) {
    engine::Text* label = txtPriceProduct[i].Get();
    if (label && iap) label->SetText(iap->GetPriceOfProduct(kProducts[i]));
  }
}

void PanelDiamondShop::OnDestroy() {
  if (IapController* iap = App::Iap.Value().Get()) iap->Withdraw(GetGameObject());
}

// pack indexes kProducts and kDiamonds unchecked, so it must lie in 0 to 4, as the five button
// methods pass it.
void PanelDiamondShop::BuyDiamond(int pack) {
  IapController* iap = App::Iap.Value().Get();
  if (!iap) {
    engine::Log::Debug("economy: no purchase service yet; the diamond shop's buy does nothing");
    return;
  }
  if (iap->IsPendingFor(GetGameObject())) return;
  // The callback holds a Ref instead of a bare this because the answer may come after the shop is
  // destroyed; Get then gives null and the other branch runs.
  engine::Ref<PanelDiamondShop> self(this);
  iap->Buy(
      kProducts[static_cast<std::size_t>(pack)],
      [self, pack] {
        if (PanelDiamondShop* shop = self.Get()) {
          shop->OnPurchased(pack);
        } else if (IapController* service = App::Iap.Value().Get()) {
          // Gone between the answer and its step: the payment is still granted, once.
          service->EventSuccessByGiftcode(kProducts[static_cast<std::size_t>(pack)]);
        }
      },
      nullptr, engine::Ref<engine::GameObject>(GetGameObject()));
}

void PanelDiamondShop::OnPurchased(int pack) {
  if (DataManager* store = DataManager::Instance.Value().get()) {
    store->AddDiamond(kDiamonds[static_cast<std::size_t>(pack)]);
  } else {
    engine::Log::Error("economy: no state store; the bought diamonds are not granted");
  }
  engine::Destroy(GetGameObject());
}

void PanelDiamondShop::ButtonClose() {
  if (IapController* iap = App::Iap.Value().Get()) iap->Withdraw(GetGameObject());
  engine::Destroy(GetGameObject());
}

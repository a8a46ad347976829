/*
 * Sells one offer, named by product, for real money. ButtonBuy lets an order through only when the
 * service exists, no order is pending for this game object and CanHoldGoods agrees. The answer
 * then goes to OnPurchased, which looks up the goods, grants them and destroys the offer. The same
 * game object is the key passed to Withdraw on close and on destruction.
 */
#include "economy/PanelGift.h"

#include "data/DataManager.h"
#include "data/ItemBags_Save.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "economy/PanelRewardDial100.h"
#include "economy/ProductGoods.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "hub/App.h"
#include "hub/MainManager.h"

void PanelGift::Awake() {
  if (MainManager* main = MainManager::Instance.Value().get()) main->SetScaleAnimTransition(bgParent.Get());
  engine::Text* label = txtPrice.Get();
  if (IapController* iap = App::Iap.Value().Get(); label && iap) label->SetText(iap->GetPriceOfProduct(product));
}

void PanelGift::OnDestroy() {
  if (IapController* iap = App::Iap.Value().Get()) iap->Withdraw(GetGameObject());
}

std::string PanelGift::HeroPopupPath() const { return PanelRewardDial100::kPath; }

// Works from the saved bags, where a missing record counts as empty bags. An offer without gems
// needs no room.
bool PanelGift::CanHoldGoods() const {
  const ProductGoods* goods = ProductGoods::Find(product, GrantRoad::Screen);
  if (!goods || goods->gems.empty()) return true;
  const ItemBags_Save bags = SavedRecords::Read<ItemBags_Save>(SaveKeys::kItemBags).value_or(ItemBags_Save{});
  for (int id : goods->gems) {
    // Ids up to 10 go by the first list, 11 to 13 by the second and higher ones by the third: id
    // 13 is checked against lstItem2, id 14 against lstItem3.
    const std::vector<Item>& list = id <= 10 ? bags.lstItem1 : id <= 13 ? bags.lstItem2 : bags.lstItem3;
    if (list.size() >= static_cast<std::size_t>(ItemBags_Save::kMaxPerKind)) return false;
  }
  return true;
}

void PanelGift::ButtonBuy() {
  IapController* iap = App::Iap.Value().Get();
  if (!iap) {
    engine::Log::Debug("economy: no purchase service yet; the offer's buy does nothing");
    return;
  }
  if (iap->IsPendingFor(GetGameObject())) return;
  // Real money never pays for gems the full bag would drop.
  if (!CanHoldGoods()) {
    if (MainManager* main = MainManager::Instance.Value().get()) main->CreateDialogNotification(kBagFullKey);
    return;
  }
  engine::Ref<PanelGift> self(this);
  // The name is copied because the callback may run when the offer, and its product member with
  // it, is gone.
  std::string name = product;
  iap->Buy(
      product,
      [self, name] {
        if (PanelGift* gift = self.Get()) {
          gift->OnPurchased();
        } else if (IapController* service = App::Iap.Value().Get()) {
          // Gone between the answer and its step: the payment is still granted, once.
          service->EventSuccessByGiftcode(name);
        }
      },
      nullptr, engine::Ref<engine::GameObject>(GetGameObject()));
}

void PanelGift::OnPurchased() {
  if (const ProductGoods* goods = ProductGoods::Find(product, GrantRoad::Screen)) {
    GrantProductGoods(*goods, HeroPopupPath());
  } else {
    engine::Log::Error("economy: the offer sells '" + product + "', none of the game's products; nothing granted");
  }
  engine::Destroy(GetGameObject());
}

void PanelGift::ButtonClose() {
  if (IapController* iap = App::Iap.Value().Get()) iap->Withdraw(GetGameObject());
  engine::Destroy(GetGameObject());
}

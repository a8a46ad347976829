/*
 * Sells hero fragments for tickets out of the local store. GetObject builds the buttons, and each
 * one receives this panel and its offer index, the same kind of index that ButtonBuy takes. Offer
 * is the gate between the saved record and both paths: it decides which offers are logged as
 * hidden and which purchases may go on.
 */
#include "online/PanelShopPvP.h"

#include <string>

#include "data/DataManager.h"
#include "data/ShopRewardPvP.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "hub/MainManager.h"
#include "online/ButtonShopPvP.h"
#include "online/OnlineContent.h"
#include "online/PvPReaders.h"

namespace {

MainManager* Hub() { return MainManager::Instance.Value().get(); }
DataManager* Store() { return DataManager::Instance.Value().get(); }

}  // namespace

const ShopPvP* PanelShopPvP::Offer(int count) {
  const DataManager* store = Store();
  // A negative index is refused before the cast to size_t could turn it into a huge one. A record
  // of 4 offers gives nullptr for 4 and 5, although the shop still asks for both.
  if (!store || count < 0 || count >= static_cast<int>(store->shopRewardPvP.shopPvP.size())) return nullptr;
  const ShopPvP& offer = store->shopRewardPvP.shopPvP[static_cast<std::size_t>(count)];
  const bool sells = offer.idHero >= PvPReaders::kMinHero && offer.idHero <= PvPReaders::kMaxHero && offer.price > 0;
  return sells ? &offer : nullptr;
}

void PanelShopPvP::Awake() { _PanelShopPvP = this; }
void PanelShopPvP::OnEnable() { UpdateTicket(); }

void PanelShopPvP::Start() {
  if (MainManager* main = Hub()) main->SetScaleAnimTransition(bgParent.Get());
}

void PanelShopPvP::GetObject(PanelPvP* /*panel*/) { SpawnButtonShop(); }

void PanelShopPvP::SpawnButtonShop() {
  std::string hidden;
  for (int i = 0; i < kOffers; ++i) {
    // Collected before the template test, so the log line is complete even when no button can be
    // made. With offers 2 and 5 refused it reads "offers 2 5 are missing".
    if (!Offer(i)) hidden += " " + std::to_string(i);
    if (!buttonShopPvP) continue;
    engine::GameObject* object = engine::Instantiate(buttonShopPvP, parentButtonShopPvP.Get());
    if (!object) continue;
    object->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
    auto* button = object->GetComponent<ButtonShopPvP>();
    if (button) button->GetObject(this, i);
    // An object without the component still takes a place, so it does not shift the buttons after
    // it.
    lstButtonShopPvP.emplace_back(button);
  }
  if (!hidden.empty()) {
    engine::Log::Debug("online: ticket shop offers" + hidden + " are missing or unsellable; their buttons are hidden");
  }
}

void PanelShopPvP::ButtonBuy(int count, int idFragment) {
  DataManager* store = Store();
  const ShopPvP* offer = Offer(count);
  if (!store || !offer) return;  // a hidden offer never sells
  if (offer->number <= 0) {
    if (MainManager* main = Hub()) main->CreateDialogNotification(kComeBackKey);
    return;
  }
  // Copied out first, because offer points into the store's own record and the calls below change
  // that store.
  const int price = offer->price;
  const int idHero = offer->idHero;
  // An exact match is enough: 20 tickets buy an offer priced 20.
  if (store->GetTicket() < price) {
    if (MainManager* main = Hub()) main->CreateDialogNotification(kNoTicketKey);
    return;
  }
  {
    // Never tickets taken without the fragment, nor a fragment whose stock was not counted.
    engine::PlayerPrefs::Batch batch;
    store->SubTicket(price);
    store->SubBuyNumber(count);
    store->AddFragment(idHero, 1);
  }
  if (MainManager* main = Hub()) online_content::ShowOverPanels(main->CreateDialogReward({idFragment}, {1}));
  // Offer checked count against the saved record, not against this list, which stays empty without
  // a button template.
  if (count >= 0 && count < static_cast<int>(lstButtonShopPvP.size())) {
    if (ButtonShopPvP* button = lstButtonShopPvP[static_cast<std::size_t>(count)].Get()) button->ShowUI();
  }
  UpdateTicket();
}

void PanelShopPvP::UpdateTicket() {
  DataManager* store = Store();
  if (engine::Text* label = ticketTxt.Get(); label && store) label->SetText(std::to_string(store->GetTicket()));
}

void PanelShopPvP::ButtonClose() { engine::Destroy(GetGameObject()); }

/*
 * Trades diamonds for gold from the kPacks table and removes the screen after a sale or on close.
 * Both exits set closing, which BuyGold tests first. A refused pack changes nothing and leaves the
 * shop open.
 */
#include "economy/PanelGoldShop.h"

#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/MainManager.h"

void PanelGoldShop::Awake() {
  if (MainManager* main = MainManager::Instance.Value().get()) main->SetScaleAnimTransition(bgParent.Get());
}

void PanelGoldShop::BuyGold(int pack) {
  if (closing) return;
  DataManager* store = DataManager::Instance.Value().get();
  if (!store) {
    engine::Log::Error("economy: no state store; the gold shop sells nothing");
    return;
  }
  const Pack& row = kPacks[static_cast<std::size_t>(pack)];
  // Owning exactly the price is enough: 60 diamonds buy pack 2's 3500 gold.
  if (store->GetDiamond() < row.diamonds) {
    if (MainManager* main = MainManager::Instance.Value().get()) main->CreateDialogNotification(kNoDiamondKey);
    return;
  }
  {
    // One batch, so the payment and the gold are saved together.
    engine::PlayerPrefs::Batch batch;
    store->SubDiamond(row.diamonds);
    store->AddGold(row.gold);
  }
  closing = true;
  engine::Destroy(GetGameObject());
}

void PanelGoldShop::ButtonClose() {
  closing = true;
  engine::Destroy(GetGameObject());
}

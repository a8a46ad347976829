/*
 * Trades diamonds for energy in a single tap, then removes the shop. ButtonBuy checks the closing
 * flag, the store and the balance in that order before it changes anything, and both ways out set
 * the flag before Destroy.
 */
#include "economy/PanelEnergyShop.h"

#include "data/DataManager.h"
#include "economy/PanelGoldShop.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/MainManager.h"

void PanelEnergyShop::Awake() {
  if (MainManager* main = MainManager::Instance.Value().get()) main->SetScaleAnimTransition(bgParent.Get());
}

void PanelEnergyShop::ButtonBuy() {
  if (closing) return;
  DataManager* store = DataManager::Instance.Value().get();
  if (!store) {
    engine::Log::Error("economy: no state store; the energy shop sells nothing");
    return;
  }
  // Exactly 20 diamonds is enough and leaves 0; 19 is refused.
  if (store->GetDiamond() < kPrice) {
    if (MainManager* main = MainManager::Instance.Value().get()) {
      main->CreateDialogNotification(PanelGoldShop::kNoDiamondKey);
    }
    return;
  }
  {
    // One batch spans both changes, so the energy and its price are written together.
    engine::PlayerPrefs::Batch batch;
    store->AddEnergy(kEnergy);
    store->SubDiamond(kPrice);
  }
  closing = true;
  engine::Destroy(GetGameObject());
}

void PanelEnergyShop::ButtonClose() {
  closing = true;
  engine::Destroy(GetGameObject());
}

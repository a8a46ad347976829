/*
 * Hands price texts, buys and restores between the game's screens and the store. Buy and Restore
 * park their callbacks and call the store; its answer comes back through the subscriptions made in
 * OnEnable, crosses the main-thread queue and lands in one of the four handlers. There TakePending
 * decides whether a completion belongs to the parked buy, whose callback is then queued, or is
 * granted from ProductGoods by its name. Init has to run before the queue delivers an answer,
 * because the queued step looks the controller up through App::Iap and drops the answer when it
 * finds none.
 */
#include "economy/IapController.h"

#include <utility>
#include <vector>

#include "economy/PanelRewardDial100.h"
#include "economy/ProductGoods.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "hub/App.h"
#include "hub/MainThreadDispatcher.h"
#include "platform/services/Services.h"

namespace {

// Our own price texts, shown until the store gives its localised prices.
const std::vector<platform::ProductInfo>& CataloguePrices() {
  // Built once and kept for the life of the program, so the returned reference stays valid. The
  // names are keys, not just labels: completions are matched by exact text, and the package names
  // occur again in kPackages and the Success steps, so a rename has to reach all of them.
  static const std::vector<platform::ProductInfo> prices = {
      {"100 Diamonds", "$0.99"},   {"600 Diamonds", "$4.99"},   {"1300 Diamonds", "$9.99"},
      {"2000 Diamonds", "$14.99"}, {"3000 Diamonds", "$19.99"}, {"Starter Package", "$1.99"},
      {"Small Package", "$2.99"},  {"Medium Package", "$4.99"}, {"Big Package", "$9.99"},
      {"Gem Stone", "$4.99"},      {"Hero Package 1", "$9.99"}, {"Hero Package 2", "$9.99"},
  };
  return prices;
}

// Runs `step` on the controller on the main thread, if the controller is still there then.
template <class Step>
void OnMainThread(Step step) {
  // The lookup sits inside the queued action, so a controller that goes away between the store's
  // answer and the main thread's turn is noticed there instead of being called through an old
  // pointer.
  MainThreadDispatcher::Enqueue([step = std::move(step)] {
    if (IapController* iap = App::Iap.Value().Get()) {
      step(*iap);
    } else {
      engine::Log::Error("economy: a store answer arrived with no purchase service; dropped");
    }
  });
}

}  // namespace

void IapController::Init(engine::Transform* parent) {
  App::Iap = engine::Ref<IapController>(this);
  if (parent) GetTransform()->SetParent(parent);
  platform::Services::Purchases().SetCatalogue(CataloguePrices());
}

void IapController::OnEnable() {
  platform::PurchaseService& store = platform::Services::Purchases();
  subscribedTo = &store;
  // Each handler holds nothing of this object: it may still run just after it unsubscribed.
  subscriptions[0] = store.purchaseCompleted.Subscribe([](const std::string& product) {
    // `product` is captured by value, as the reference belongs to the store's call and may be gone
    // when the queued step runs.
    OnMainThread([product](IapController& iap) { iap.PurchaseCompletedHandler(product); });
  });
  subscriptions[1] = store.purchaseFailed.Subscribe([](const std::string& product) {
    OnMainThread([product](IapController& iap) { iap.PurchaseFailedHandler(product); });
  });
  subscriptions[2] =
      store.restoreCompleted.Subscribe([] { OnMainThread([](IapController& iap) { iap.RestoreCompletedHandler(); }); });
  subscriptions[3] =
      store.restoreFailed.Subscribe([] { OnMainThread([](IapController& iap) { iap.RestoreFailedHandler(); }); });
}

void IapController::OnDisable() {
  platform::PurchaseService& store = platform::Services::Purchases();
  // The ids were issued by the store remembered in OnEnable, so they go back to that one alone; if
  // another store is in place now, they are simply forgotten.
  if (&store == subscribedTo) {
    store.purchaseCompleted.Unsubscribe(subscriptions[0]);
    store.purchaseFailed.Unsubscribe(subscriptions[1]);
    store.restoreCompleted.Unsubscribe(subscriptions[2]);
    store.restoreFailed.Unsubscribe(subscriptions[3]);
  }
  subscribedTo = nullptr;
}

std::string IapController::GetPriceOfProduct(const std::string& productName) const {
  platform::PurchaseService& store = platform::Services::Purchases();
  // The test is whether a price exists, not whether it has text: a localised price that is present
  // but empty is returned as it is, without falling back to the catalogue.
  if (std::optional<std::string> localized = store.LocalizedPrice(productName)) return *localized;
  if (std::optional<platform::ProductInfo> entry = store.CatalogueEntry(productName)) return entry->priceText;
  engine::Log::Error("economy: '" + productName + "' is not in the purchase catalogue; no price");
  return "";
}

void IapController::Buy(const std::string& productName, Callback onSuccessEvent, Callback onFailureEvent,
                        engine::Ref<engine::GameObject> screen) {
  // Without a success callback nothing is pending: its completion is then granted by name.
  _onSuccessEvent = std::move(onSuccessEvent);
  _onFailureEvent = std::move(onFailureEvent);
  pendingProduct = productName;
  // Kept beside the reference because a reference whose screen has gone reads as empty, just like
  // one never given. TakePending needs to tell the two apart: the first withdraws the buy, the
  // second still waits.
  pendingHasScreen = static_cast<bool>(screen);
  pendingScreen = screen;
  platform::PurchaseService& store = platform::Services::Purchases();
  if (store.IsInitialised()) {
    store.Purchase(productName);
    return;
  }
  // No purchase was started, so the buy fails here. The callback is moved out first, since
  // ClearPending would wipe it, and the pending state is empty before the callback can run and
  // start another buy.
  Callback onFailure = std::move(_onFailureEvent);
  ClearPending();
  EventFailure(std::move(onFailure));
  Alert(kNotInitialisedMessage);
}

void IapController::Restore(Callback onSuccessEvent, Callback onFailureEvent) {
  // One pair is kept: a second Restore before the answer replaces the first pair, and the next
  // restore answer uses the new callbacks.
  onRestoreSuccess = std::move(onSuccessEvent);
  onRestoreFailure = std::move(onFailureEvent);
  platform::Services::Purchases().RestorePurchases();
}

void IapController::Withdraw(const engine::GameObject* screen) {
  // A null `screen` is turned away first. A pending screen that has gone also gives a null
  // pointer, so IsPendingFor would take the two for equal.
  if (screen && pendingHasScreen && IsPendingFor(screen)) ClearPending();
}

bool IapController::IsPendingFor(const engine::GameObject* screen) const {
  return static_cast<bool>(_onSuccessEvent) && pendingHasScreen && pendingScreen.Get() == screen;
}

bool IapController::TakePending(const std::string& product, Callback& onSuccess, Callback& onFailure) {
  // Another product's answer leaves the pending buy untouched: with "Big Package" pending, an
  // answer for "Gem Stone" returns false and "Big Package" goes on waiting.
  if (!_onSuccessEvent || product != pendingProduct) return false;
  if (pendingHasScreen && !pendingScreen) {
    // Its screen closed without withdrawing: the buy waits for nobody.
    ClearPending();
    return false;
  }
  // Both callbacks leave together, so a failure also drops the success callback and the buy cannot
  // be answered twice.
  onSuccess = std::move(_onSuccessEvent);
  onFailure = std::move(_onFailureEvent);
  ClearPending();
  return true;
}

void IapController::ClearPending() {
  // Assigned even after TakePending moved it out: a moved-from std::function has an unspecified
  // state, and only an empty one means that no buy is pending.
  _onSuccessEvent = nullptr;
  _onFailureEvent = nullptr;
  pendingProduct.clear();
  pendingScreen = nullptr;
  pendingHasScreen = false;
}

void IapController::PurchaseCompletedHandler(const std::string& product) {
  Callback onSuccess;
  Callback onFailure;
  const bool matched = TakePending(product, onSuccess, onFailure);
  // An unmatched completion is granted on the spot, before the alert; a matched one has its
  // callback queued after the alert was asked for.
  if (!matched) EventSuccessByGiftcode(product);
  Alert("The purchase of product " + product + " has completed successfully.");
  if (matched) EventSuccess(std::move(onSuccess));
}

void IapController::PurchaseFailedHandler(const std::string& product) {
  Callback onSuccess;
  Callback onFailure;
  // A failure for another product leaves the pending buy waiting for its own answer.
  const bool matched = TakePending(product, onSuccess, onFailure);
  if (matched) EventFailure(std::move(onFailure));
  Alert("The purchase of product " + product + " has failed.");
}

void IapController::RestoreCompletedHandler() {
  // Taken into a local and both members emptied before anything is queued, so a repeated restore
  // answer shows its alert but runs no callback.
  Callback onSuccess = std::move(onRestoreSuccess);
  onRestoreSuccess = nullptr;
  onRestoreFailure = nullptr;
  EventSuccess(std::move(onSuccess));
  Alert(kRestoredMessage);
}

void IapController::RestoreFailedHandler() {
  Callback onFailure = std::move(onRestoreFailure);
  onRestoreSuccess = nullptr;
  onRestoreFailure = nullptr;
  EventFailure(std::move(onFailure));
  Alert(kRestoreFailedMessage);
}

void IapController::EventSuccess(Callback onSuccessEvent) {
  // Calling an empty std::function throws, so a missing callback is never queued.
  if (!onSuccessEvent) return;
  MainThreadDispatcher::Enqueue(std::move(onSuccessEvent));
}

void IapController::EventFailure(Callback onFailureEvent) {
  if (!onFailureEvent) return;
  MainThreadDispatcher::Enqueue(std::move(onFailureEvent));
}

void IapController::EventSuccessByGiftcode(const std::string& product) {
  using Step = void (IapController::*)();
  // `product` is a std::string, so the comparison below is by text and case counts. The diamond
  // products have no row: "600 Diamonds" passes all seven and is looked up in ProductGoods
  // directly.
  static const std::pair<const char*, Step> kPackages[] = {
      {"Starter Package", &IapController::SuccessStarterPackage},
      {"Small Package", &IapController::SuccessSmallPackage},
      {"Medium Package", &IapController::SuccessMediumPackage},
      {"Big Package", &IapController::SuccessBigPackage},
      {"Gem Stone", &IapController::SuccessGemStonePackage},
      {"Hero Package 1", &IapController::SuccessHeroPackage1},
      {"Hero Package 2", &IapController::SuccessHeroPackage2},
  };
  for (const auto& [name, step] : kPackages) {
    if (product == name) {
      (this->*step)();
      return;
    }
  }
  if (const ProductGoods* goods = ProductGoods::Find(product, GrantRoad::ByName)) {
    GrantProductGoods(*goods, PanelRewardDial100::kPath);
    return;
  }
  engine::Log::Error("economy: the store completed '" + product + "', none of the game's products; nothing granted");
}

void IapController::GrantPackage(const char* product) {
  if (const ProductGoods* goods = ProductGoods::Find(product, GrantRoad::ByName)) {
    GrantProductGoods(*goods, PanelRewardDial100::kPath);
  }
}

void IapController::SuccessStarterPackage() { GrantPackage("Starter Package"); }
void IapController::SuccessSmallPackage() { GrantPackage("Small Package"); }
void IapController::SuccessMediumPackage() { GrantPackage("Medium Package"); }
void IapController::SuccessBigPackage() { GrantPackage("Big Package"); }
void IapController::SuccessGemStonePackage() { GrantPackage("Gem Stone"); }
void IapController::SuccessHeroPackage1() { GrantPackage("Hero Package 1"); }
void IapController::SuccessHeroPackage2() { GrantPackage("Hero Package 2"); }

void IapController::Alert(const std::string& message) {
  platform::Services::Alerts().ShowAlert(platform::Services::Device().ProductName(), message);
}

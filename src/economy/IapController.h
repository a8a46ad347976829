#pragma once
// The purchase wrapper, the game's one door to the store: price texts, a buy for a shop or offer
// screen with its outcome handed back on the main thread, an alert for every outcome, and the
// grant by name of a completion no screen waits for (a gift code redeemed in the store). A
// persistent service of the singleton base; App.Init starts it at every hub load.
//
// The store may answer on any thread. Its four events only queue a copy of what they carry on the
// main-thread queue; the queued action finds this controller through App::Iap, so nothing from a
// raising thread ever touches the game. On the main thread a completion or failure is matched to
// the pending buy by exact product name and consumes it at once: a second completion in the same
// frame, or one for another product, finds nothing pending and is granted by name. Each completion
// is granted exactly once, through its screen or by name.
#include <array>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace engine {
class Transform;
}
namespace platform {
class PurchaseService;
}

class IapController : public Singleton<IapController> {
 public:
  using Callback = std::function<void()>;

  static constexpr const char* kSingletonName = "IapController";
  static constexpr const char* kNotInitialisedMessage = "The purchase of product has not been initialized.";
  static constexpr const char* kRestoredMessage = "All purchases have been restored successfully.";
  static constexpr const char* kRestoreFailedMessage = "The purchase restoration has failed.";

  // The pending buy's callbacks: a buy is pending exactly while _onSuccessEvent is set.
  Callback _onSuccessEvent;
  Callback _onFailureEvent;

  // Registers this object as App::Iap, moves it under `parent` when given, and gives the store
  // the catalogue (before App.Init starts the store).
  void Init(engine::Transform* parent);
  void OnEnable() override;
  void OnDisable() override;

  // The store's localised price once it has one, else the catalogue's price text.
  std::string GetPriceOfProduct(const std::string& productName) const;
  // Starts a purchase; the callbacks (either may be empty) run on the main thread after the
  // store's answer. `screen`, when given, is the screen that waits: once it is gone the buy is
  // withdrawn and a late completion is granted by name. A buy while one is pending replaces it.
  void Buy(const std::string& productName, Callback onSuccessEvent, Callback onFailureEvent,
           engine::Ref<engine::GameObject> screen = {});
  // Asks the store to restore earlier purchases; the callbacks are kept apart from the pending
  // buy, so restored purchases are granted by name.
  void Restore(Callback onSuccessEvent, Callback onFailureEvent);
  // The screen's buy no longer waits (it closed).
  void Withdraw(const engine::GameObject* screen);
  // A buy is pending, and it is `screen`'s.
  bool IsPendingFor(const engine::GameObject* screen) const;
  const std::string& PendingProduct() const { return pendingProduct; }

  // The store's events, run on the main thread.
  void PurchaseCompletedHandler(const std::string& product);
  void PurchaseFailedHandler(const std::string& product);
  void RestoreCompletedHandler();
  void RestoreFailedHandler();

  // Queue the success or failure step of a consumed buy: its callback, on the main thread.
  void EventSuccess(Callback onSuccessEvent);
  void EventFailure(Callback onFailureEvent);

  // The grant by name; a name none of the twelve is grants nothing.
  void EventSuccessByGiftcode(const std::string& product);
  void SuccessStarterPackage();
  void SuccessSmallPackage();
  void SuccessMediumPackage();
  void SuccessBigPackage();
  void SuccessGemStonePackage();
  void SuccessHeroPackage1();
  void SuccessHeroPackage2();

 private:
  // The pending buy that `product` answers, taken out (its callbacks); false when none matches.
  bool TakePending(const std::string& product, Callback& onSuccess, Callback& onFailure);
  void ClearPending();
  static void Alert(const std::string& message);
  static void GrantPackage(const char* product);

  std::string pendingProduct;
  engine::Ref<engine::GameObject> pendingScreen;
  bool pendingHasScreen = false;
  Callback onRestoreSuccess;
  Callback onRestoreFailure;
  // The store the four handlers are subscribed to (compared, never followed: the test world may
  // replace the store, dropping its subscriptions) and their ids.
  const platform::PurchaseService* subscribedTo = nullptr;
  std::array<int, 4> subscriptions{};
};

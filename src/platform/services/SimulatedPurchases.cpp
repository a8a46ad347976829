/*
 * Simulates the store: a purchase or restore takes the next scripted outcome, or waits until
 * AnswerPurchase or AnswerRestore gives one. Scripted outcomes go through Deliver, which raises
 * the event on the calling thread or on a new one, while the Answer methods raise it directly. The
 * mutex guards the state and is released before an event is raised, since handlers may call back
 * in. Threads started here are kept until JoinCallbackThreads collects them.
 */
#include "platform/services/SimulatedPurchases.h"

#include <utility>

namespace platform {

// The callback threads use this object and its events, so they must end before its members are
// destroyed.
SimulatedPurchases::~SimulatedPurchases() { JoinCallbackThreads(); }

void SimulatedPurchases::SetCatalogue(std::vector<ProductInfo> products) {
  std::lock_guard lock(mutex);
  catalogue = std::move(products);
}

std::optional<ProductInfo> SimulatedPurchases::CatalogueEntry(const std::string& name) const {
  std::lock_guard lock(mutex);
  for (const ProductInfo& product : catalogue) {
    if (product.name == name) return product;
  }
  return std::nullopt;
}

void SimulatedPurchases::Initialise() { SetInitialised(true); }

bool SimulatedPurchases::IsInitialised() const {
  std::lock_guard lock(mutex);
  return initialised;
}

void SimulatedPurchases::SetInitialised(bool value) {
  std::lock_guard lock(mutex);
  initialised = value;
}

std::optional<std::string> SimulatedPurchases::LocalizedPrice(const std::string& name) const {
  std::lock_guard lock(mutex);
  // A price may be set before the store starts, but it stays hidden until then.
  if (!initialised) return std::nullopt;
  if (auto it = localizedPrices.find(name); it != localizedPrices.end()) return it->second;
  return std::nullopt;
}

void SimulatedPurchases::SetLocalizedPrice(const std::string& name, std::string price) {
  std::lock_guard lock(mutex);
  localizedPrices[name] = std::move(price);
}

void SimulatedPurchases::ScriptNextPurchase(PurchaseScript script) {
  std::lock_guard lock(mutex);
  purchaseScript.push_back(script);
}

void SimulatedPurchases::ScriptNextRestore(PurchaseScript script) {
  std::lock_guard lock(mutex);
  restoreScript.push_back(script);
}

void SimulatedPurchases::Purchase(const std::string& name) {
  std::optional<PurchaseScript> script;
  {
    std::lock_guard lock(mutex);
    purchaseRequests.push_back(name);
    // Checked before the script, so a purchase made too early fails without using up a scripted
    // outcome.
    if (!initialised) {
      script = PurchaseScript{.succeeds = false};
    } else if (!purchaseScript.empty()) {
      script = purchaseScript.front();
      purchaseScript.pop_front();
    } else {
      pendingPurchase = name;
      return;
    }
  }
  // `name` is captured by value because the caller's string may be gone by the time another thread
  // raises the event.
  Deliver(script->fromOtherThread, [this, name, ok = script->succeeds] {
    (ok ? purchaseCompleted : purchaseFailed).Raise(name);
  });
}

void SimulatedPurchases::RestorePurchases() {
  std::optional<PurchaseScript> script;
  {
    std::lock_guard lock(mutex);
    ++restoreRequests;
    if (restoreScript.empty()) {
      restorePending = true;
      return;
    }
    script = restoreScript.front();
    restoreScript.pop_front();
  }
  Deliver(script->fromOtherThread, [this, ok = script->succeeds] { (ok ? restoreCompleted : restoreFailed).Raise(); });
}

std::optional<std::string> SimulatedPurchases::PendingPurchase() const {
  std::lock_guard lock(mutex);
  return pendingPurchase;
}

void SimulatedPurchases::AnswerPurchase(bool succeeds) {
  std::string name;
  {
    std::lock_guard lock(mutex);
    if (!pendingPurchase) return;
    // Emptied under the lock, so a second answer finds nothing, and a handler that buys again can
    // leave its own purchase pending.
    name = std::exchange(pendingPurchase, std::nullopt).value();
  }
  (succeeds ? purchaseCompleted : purchaseFailed).Raise(name);
}

bool SimulatedPurchases::IsRestorePending() const {
  std::lock_guard lock(mutex);
  return restorePending;
}

void SimulatedPurchases::AnswerRestore(bool succeeds) {
  {
    std::lock_guard lock(mutex);
    if (!restorePending) return;
    restorePending = false;
  }
  (succeeds ? restoreCompleted : restoreFailed).Raise();
}

// Leaves the request record, the script and any pending purchase untouched.
void SimulatedPurchases::CompleteUnrequested(const std::string& name, bool fromOtherThread) {
  Deliver(fromOtherThread, [this, name] { purchaseCompleted.Raise(name); });
}

std::vector<std::string> SimulatedPurchases::PurchaseRequests() const {
  std::lock_guard lock(mutex);
  return purchaseRequests;
}

int SimulatedPurchases::RestoreRequests() const {
  std::lock_guard lock(mutex);
  return restoreRequests;
}

// Call without the mutex held: `raise` may run right here and its handlers may lock it, and the
// other branch locks it too.
void SimulatedPurchases::Deliver(bool fromOtherThread, std::function<void()> raise) {
  if (!fromOtherThread) {
    raise();
    return;
  }
  std::lock_guard lock(mutex);
  threads.emplace_back(std::move(raise));
}

void SimulatedPurchases::JoinCallbackThreads() {
  // A callback may buy again and so start another thread while we join: go on until none is left.
  while (true) {
    std::vector<std::thread> joining;
    {
      std::lock_guard lock(mutex);
      // The threads are taken out under the lock but joined outside it, because a callback may
      // need the mutex to finish; joining while holding it would deadlock. Don't call this from a
      // callback thread, as a thread can't join itself.
      joining.swap(threads);
    }
    if (joining.empty()) return;
    for (std::thread& thread : joining) thread.join();
  }
}

}  // namespace platform

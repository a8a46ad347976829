#pragma once
// Purchases without a store. Initialise succeeds at once. A purchase or restore takes its outcome
// from the script when one is queued, otherwise it waits for an answer (the front-end's dialog or a
// test). A scripted outcome may be delivered from a new thread, as real stores do; tests join those
// threads with JoinCallbackThreads (the destructor joins them too).
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/services/PurchaseService.h"

namespace platform {

struct PurchaseScript {
  bool succeeds = true;
  // Raise the event on a new std::thread instead of inside the call.
  bool fromOtherThread = false;
};

class SimulatedPurchases : public PurchaseService {
 public:
  ~SimulatedPurchases() override;

  void SetCatalogue(std::vector<ProductInfo> products) override;
  std::optional<ProductInfo> CatalogueEntry(const std::string& name) const override;
  void Initialise() override;
  bool IsInitialised() const override;
  std::optional<std::string> LocalizedPrice(const std::string& name) const override;
  // Before initialisation the purchase fails at once.
  void Purchase(const std::string& name) override;
  void RestorePurchases() override;

  // Tests: force the started state (false: as if the store could not be reached).
  void SetInitialised(bool initialised);
  // The store's price text of a product, given once initialised.
  void SetLocalizedPrice(const std::string& name, std::string price);
  void ScriptNextPurchase(PurchaseScript script);
  void ScriptNextRestore(PurchaseScript script);

  // The purchase waiting for an answer, by product name.
  std::optional<std::string> PendingPurchase() const;
  void AnswerPurchase(bool succeeds);
  bool IsRestorePending() const;
  void AnswerRestore(bool succeeds);
  // The store completes a purchase nobody asked for (a redeemed gift code).
  void CompleteUnrequested(const std::string& name, bool fromOtherThread = false);

  // Product names asked for, in order.
  std::vector<std::string> PurchaseRequests() const;
  int RestoreRequests() const;
  void JoinCallbackThreads();

 private:
  void Deliver(bool fromOtherThread, std::function<void()> raise);

  mutable std::mutex mutex;
  std::vector<ProductInfo> catalogue;
  std::map<std::string, std::string> localizedPrices;
  bool initialised = false;
  std::deque<PurchaseScript> purchaseScript;
  std::deque<PurchaseScript> restoreScript;
  std::optional<std::string> pendingPurchase;
  bool restorePending = false;
  std::vector<std::string> purchaseRequests;
  int restoreRequests = 0;
  std::vector<std::thread> threads;
};

}  // namespace platform

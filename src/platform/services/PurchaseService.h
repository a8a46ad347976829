#pragma once
// In-app purchases by catalogue name. The catalogue (names and the price texts to show until the
// store gives its own) is the game's; the service starts once the game asks it to.
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Event.h"

namespace platform {

struct ProductInfo {
  std::string name{};
  // Shown until the store's localised price is known.
  std::string priceText{};
};

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;

  virtual void SetCatalogue(std::vector<ProductInfo> products) = 0;
  // The catalogue entry of `name`; none for a name outside the catalogue.
  virtual std::optional<ProductInfo> CatalogueEntry(const std::string& name) const = 0;

  // Starts the store connection; nothing when already started.
  virtual void Initialise() = 0;
  virtual bool IsInitialised() const = 0;
  // The store's localised price ("$0.99", "22.000 d"); none before initialisation or when the store
  // does not know the product.
  virtual std::optional<std::string> LocalizedPrice(const std::string& name) const = 0;

  // Answered later by purchaseCompleted or purchaseFailed with the product's name.
  virtual void Purchase(const std::string& name) = 0;
  // Answered later by restoreCompleted or restoreFailed.
  virtual void RestorePurchases() = 0;

  // All four may be raised on any thread; the game moves them to its main thread itself.
  // purchaseCompleted also comes without a Purchase call (a gift code redeemed in the store).
  Event<const std::string&> purchaseCompleted;
  Event<const std::string&> purchaseFailed;
  Event<> restoreCompleted;
  Event<> restoreFailed;
};

}  // namespace platform

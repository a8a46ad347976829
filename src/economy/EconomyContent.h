#pragma once
// The economy's templates, registered by resource path. Each screen family registers from its own
// file; RegisterTemplates calls every family. Registering again changes nothing.
namespace economy_content {

// The top of the canvas the hub's top bar keeps (30 over the main slot's 20).
inline constexpr float kTopBarHeight = 120.f;
// Popups draw above the top bar (30), below the free-gift dialog (40), the loading overlay (50),
// toasts (60) and the tutorial (100).
inline constexpr int kPopupSorting = 35;

// Reward popup, single-hero and ten-result popups (RewardTemplates.cpp).
void RegisterRewardTemplates();
// Kitchen (KitchenTemplates.cpp).
void RegisterKitchenTemplates();
// Summon dial (DialTemplates.cpp).
void RegisterDialTemplates();
// Gold, energy and diamond shops and the gift-code information (ShopTemplates.cpp); the seven
// offers (GiftTemplates.cpp); the free-gift dialog (FreeGiftTemplates.cpp).
void RegisterShopTemplates();
void RegisterGiftTemplates();
void RegisterFreeGiftTemplates();

void RegisterTemplates();

}  // namespace economy_content

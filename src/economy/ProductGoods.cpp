/*
 * Holds the fixed table of what each product gives, looks products up by name and pays them out
 * through the state store. A caller gets an entry from the lookup, which picks by road first and
 * by name second, and hands it to the grant. The grant writes currencies, items and hero before it
 * tries a popup, so the popup reports goods already stored. The hub is optional throughout: it
 * shows the popup and is told to recheck its packages, while the store alone decides whether
 * anything is granted.
 */
#include "economy/ProductGoods.h"

#include "data/DataManager.h"
#include "economy/HeroGrant.h"
#include "economy/PanelRewardDial100.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/MainManager.h"

namespace {

constexpr int kGoldItem = 2;
constexpr int kDiamondItem = 3;

// The hub's controller while its scene is open (its screen parent is there), else null.
MainManager* OpenHub() {
  MainManager* main = MainManager::Instance.Value().get();
  return main && main->mainParent ? main : nullptr;
}

// The popup of a package; false when it could not be shown. A hero popup grants its hero.
bool ShowPopup(MainManager& main, const ProductGoods& goods, std::string_view heroPopupPath) {
  if (goods.hero != 0) {
    // A hero entry takes this branch alone. For "Hero Package 1" the popup is given hero 10, while
    // the 200 diamonds, already added by the caller, are not passed to it.
    engine::GameObject* popup = main.SpawnByResource_3(heroPopupPath, main.mainParent.Get());
    auto* hero = popup ? popup->GetComponent<PanelRewardDial100>() : nullptr;
    // False makes the caller apply the hero's popup grant itself, so it may be returned only while
    // GetObject has not run; otherwise that grant would be made twice.
    if (!hero) return false;
    hero->GetObject(goods.hero);
    return true;
  }
  // The two lists run in parallel, so every id needs its count pushed in the same step. "Medium
  // Package" gives ids 5, 6, 7 with counts 20, 10, 5; "Gem Stone" gives 10, 13, 16 with 1, 1, 1.
  std::vector<int> ids;
  std::vector<int> counts;
  if (goods.diamonds > 0) ids.push_back(kDiamondItem), counts.push_back(goods.diamonds);
  if (goods.gold > 0) ids.push_back(kGoldItem), counts.push_back(goods.gold);
  for (const auto& [id, count] : goods.cookies) ids.push_back(id), counts.push_back(count);
  for (int id : goods.gems) ids.push_back(id), counts.push_back(1);
  return main.CreateDialogReward(ids, counts) != nullptr;
}

}  // namespace

const std::vector<ProductGoods>& ProductGoods::Catalogue() {
  // Built on the first call and kept until the program ends, so pointers that Find returns into it
  // stay valid. Fields an entry leaves out keep their defaults, which is how the diamond packs get
  // package -1.
  static const std::vector<ProductGoods> table = {
      {.name = "100 Diamonds", .diamonds = 100},
      {.name = "600 Diamonds", .diamonds = 600},
      {.name = "1300 Diamonds", .diamonds = 1300},
      {.name = "2000 Diamonds", .diamonds = 2000},
      {.name = "3000 Diamonds", .diamonds = 3000},
      {.name = "Starter Package", .diamonds = 100, .gold = 5000, .package = 0},
      {.name = "Small Package", .cookies = {{5, 50}}, .package = 1},
      {.name = "Medium Package", .cookies = {{5, 20}, {6, 10}, {7, 5}}, .package = 2},
      {.name = "Big Package", .cookies = {{5, 40}, {6, 15}, {7, 15}}, .package = 3},
      {.name = "Gem Stone", .gems = {10, 13, 16}, .package = 4},
      {.name = "Hero Package 1", .diamonds = 200, .hero = 10, .package = 5},
      {.name = "Hero Package 2", .diamonds = 100, .hero = 18, .package = 6},
  };
  return table;
}

const ProductGoods* ProductGoods::Find(std::string_view product, GrantRoad road) {
  // The starter offer's own screen gives three times the diamonds and twice the gold.
  static const ProductGoods starterOnScreen = {.name = "Starter Package", .diamonds = 300, .gold = 10000, .package = 0};
  // Must come before the search, because the catalogue has an entry of the same name with 100
  // diamonds and 5000 gold that would match first.
  if (road == GrantRoad::Screen && product == starterOnScreen.name) return &starterOnScreen;
  for (const ProductGoods& goods : Catalogue()) {
    if (goods.name == product) return &goods;
  }
  return nullptr;
}

void GrantProductGoods(const ProductGoods& goods, std::string_view heroPopupPath) {
  DataManager* store = DataManager::Instance.Value().get();
  if (!store) {
    engine::Log::Error("economy: no state store; the goods of '" + goods.name + "' are not granted");
    return;
  }
  MainManager* main = OpenHub();
  {
    // The batch closes with the inner block, so it has ended by the time the hub rechecks its
    // packages below.
    engine::PlayerPrefs::Batch batch;
    if (goods.diamonds > 0) store->AddDiamond(goods.diamonds);
    if (goods.gold > 0) store->AddGold(goods.gold);
    for (const auto& [id, count] : goods.cookies) store->SetItemCookies(id, count);
    for (int id : goods.gems) store->SetItemBag(id);
    if (goods.hero != 0) store->UnlockHero(goods.hero);
    // Package 0 is a real flag, that of "Starter Package", so the test is against -1 and not for a
    // nonzero value.
    if (goods.package >= 0) {
      const bool shown = main && ShowPopup(*main, goods, heroPopupPath);
      if (!shown) {
        engine::Log::Debug("economy: no hub popup for '" + goods.name + "'; its goods are in the store");
        // The hero popup's own grant: 5 fragments of the hero unlocked just above.
        if (goods.hero != 0) GrantHero(goods.hero);
      }
      // Set whether or not a popup was shown, and before CheckShowPackage runs, so that the hub's
      // check comes after the new flag.
      store->SetUnlockPackage(goods.package);
    }
  }
  if (goods.package >= 0 && main) main->CheckShowPackage();
}

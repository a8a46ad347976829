// The twelve products: what each grants by name and, for the seven packages, on its offer screen
// (goods, popup, package flag, the hub's offer button), the hero packages' unlock-then-fragments,
// the Gem Stone offer refused before paying while the bag is full, the grant outside the hub, and
// the offer screens' own behaviour (pop-in, price, close, ignored taps while a buy waits).
#include <map>
#include <utility>

#include "PurchaseFixture.h"
#include "economy/HeroGrant.h"
#include "economy/PanelGiftComboCookies.h"
#include "economy/PanelGiftComboCookies_2.h"
#include "economy/PanelGiftCookies.h"
#include "economy/PanelGiftGemStone.h"
#include "economy/PanelGiftGoldAndDiamond.h"
#include "economy/PanelGiftHero_1.h"
#include "economy/PanelGiftHero_2.h"
#include "economy/PanelRewardDial100.h"
#include "economy/ProductGoods.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

struct Snapshot {
  int diamonds = 0;
  int gold = 0;
  std::map<int, int> cookies;
  std::size_t gems[3] = {0, 0, 0};
  int fragments10 = 0;
  int fragments18 = 0;
};

}  // namespace

class ProductsTest : public PurchaseTest {
 protected:
  // The full save with an empty bag and heroes 10 and 18 locked, so that every package shows all
  // it gives; the hub loaded and started.
  void StartWithRoom() {
    full_save::Write();
    EmptyBag();
    Relock(10);
    Relock(18);
    LoadNow(hub_content::kMain);
    RunFrames(1);
  }
  static Snapshot Take() {
    Snapshot s;
    s.diamonds = Diamonds();
    s.gold = Gold();
    for (int id = 5; id <= 7; ++id) s.cookies[id] = Cookie(id);
    const ItemBags_Save bags = Bags();
    s.gems[0] = bags.lstItem1.size();
    s.gems[1] = bags.lstItem2.size();
    s.gems[2] = bags.lstItem3.size();
    s.fragments10 = Fragments(10);
    s.fragments18 = Fragments(18);
    return s;
  }
  // The cells (item, count) of the live reward popups.
  static Cells RewardCells() {
    Cells cells;
    for (PanelDialogReward* popup : Live<PanelDialogReward>()) {
      engine::Transform* row = popup->parent.Get();
      for (int i = 0; row && i < row->ChildCount(); ++i) {
        if (auto* cell = row->GetChild(i)->GetGameObject()->GetComponent<ItemReward>()) {
          cells.emplace_back(cell->idItem, cell->numberItem);
        }
      }
    }
    return cells;
  }
  static int HeroPopup() {
    std::vector<PanelRewardDial100*> popups = Live<PanelRewardDial100>();
    return popups.size() == 1 ? popups[0]->idHero : static_cast<int>(popups.size()) * -1;
  }
  static void ClosePopups() {
    for (PanelDialogReward* popup : Live<PanelDialogReward>()) engine::Destroy(popup->GetGameObject());
    for (PanelRewardDial100* popup : Live<PanelRewardDial100>()) engine::Destroy(popup->GetGameObject());
  }
};

TEST_F(ProductsTest, EveryProductGrantsItsGoodsPopupAndFlagByNameAndOnItsScreen) {
  using Opener = void (MainManager::*)();
  struct Row {
    const char* product;
    Opener open;  // its offer screen; null for a diamond pack
    int diamonds;
    int gold;
    std::map<int, int> cookies;
    int gems;  // one in each of the three lists
    int hero;
    Cells cells;
    int package;
    // The screen's goods where they differ from the grant by name.
    int screenDiamonds = -1;
    int screenGold = -1;
    Cells screenCells = {};
  };
  const Row rows[] = {
      {"100 Diamonds", nullptr, 100, 0, {}, 0, 0, {}, -1},
      {"600 Diamonds", nullptr, 600, 0, {}, 0, 0, {}, -1},
      {"1300 Diamonds", nullptr, 1300, 0, {}, 0, 0, {}, -1},
      {"2000 Diamonds", nullptr, 2000, 0, {}, 0, 0, {}, -1},
      {"3000 Diamonds", nullptr, 3000, 0, {}, 0, 0, {}, -1},
      {"Starter Package",
       &MainManager::ButtonOpenPanelGiftGoldAndDiamond,
       100,
       5000,
       {},
       0,
       0,
       {{3, 100}, {2, 5000}},
       0,
       300,
       10000,
       {{3, 300}, {2, 10000}}},
      {"Small Package", &MainManager::ButtonOpenPanelGiftCookies, 0, 0, {{5, 50}}, 0, 0, {{5, 50}}, 1},
      {"Medium Package",
       &MainManager::ButtonOpenPanelGiftComboCookies,
       0,
       0,
       {{5, 20}, {6, 10}, {7, 5}},
       0,
       0,
       {{5, 20}, {6, 10}, {7, 5}},
       2},
      {"Big Package",
       &MainManager::ButtonOpenPanelGiftComboCookies_2,
       0,
       0,
       {{5, 40}, {6, 15}, {7, 15}},
       0,
       0,
       {{5, 40}, {6, 15}, {7, 15}},
       3},
      {"Gem Stone", &MainManager::ButtonOpenPanelGiftGemStone, 0, 0, {}, 1, 0, {{10, 1}, {13, 1}, {16, 1}}, 4},
      {"Hero Package 1", &MainManager::ButtonOpenPanelGiftHero_1, 200, 0, {}, 0, 10, {}, 5},
      {"Hero Package 2", &MainManager::ButtonOpenPanelGiftHero_2, 100, 0, {}, 0, 18, {}, 6},
  };
  for (const Row& row : rows) {
    for (const bool onScreen : {false, true}) {
      if (onScreen && !row.open) continue;
      SCOPED_TRACE(std::string(row.product) + (onScreen ? " on its screen" : " by name"));
      TearDown();
      SetUp();
      StartWithRoom();
      const Snapshot before = Take();
      PanelGift* offer = nullptr;
      if (onScreen) {
        // Opened through its hub button where the package is still on sale.
        offer = Open<PanelGift>(row.open);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->Product(), row.product);
        ASSERT_TRUE(Press("ButtonBuy"));
        ASSERT_EQ(Purchases().PendingPurchase(), std::optional<std::string>(row.product));
        FromOtherThread([] { Purchases().AnswerPurchase(true); });
      } else {
        Purchases().CompleteUnrequested(row.product, true);
        Purchases().JoinCallbackThreads();
      }
      EXPECT_EQ(Take().diamonds, before.diamonds) << "nothing before the frame";
      RunFrames(1);
      const Snapshot after = Take();
      const int diamonds = onScreen && row.screenDiamonds >= 0 ? row.screenDiamonds : row.diamonds;
      const int gold = onScreen && row.screenGold >= 0 ? row.screenGold : row.gold;
      EXPECT_EQ(after.diamonds - before.diamonds, diamonds);
      EXPECT_EQ(after.gold - before.gold, gold);
      for (int id = 5; id <= 7; ++id) {
        const auto it = row.cookies.find(id);
        EXPECT_EQ(after.cookies.at(id) - before.cookies.at(id), it == row.cookies.end() ? 0 : it->second) << id;
      }
      for (int list = 0; list < 3; ++list) EXPECT_EQ(after.gems[list] - before.gems[list], row.gems) << list;
      if (row.hero != 0) {
        EXPECT_TRUE(Unlocked(row.hero));
        const int fragments =
            row.hero == 10 ? after.fragments10 - before.fragments10 : after.fragments18 - before.fragments18;
        EXPECT_EQ(fragments, kHeroGrantFragments) << "unlocked, then its popup's 5 fragments";
        EXPECT_EQ(HeroPopup(), row.hero);
      } else {
        EXPECT_EQ(HeroPopup(), 0);
      }
      EXPECT_EQ(RewardCells(), onScreen && !row.screenCells.empty() ? row.screenCells : row.cells);
      const std::vector<bool> packages = Packages();
      for (int i = 0; i < MainManager::kPackages; ++i) {
        // The full save bought the "Medium Package" (2) already.
        const bool bought = i == row.package || i == 2;
        EXPECT_EQ(packages[static_cast<std::size_t>(i)], bought) << "package " << i;
        EXPECT_EQ(Shown(Main().packageObject[static_cast<std::size_t>(i)]), !bought) << "button " << i;
      }
      EXPECT_EQ(alerts->Messages(), std::vector<std::string>{Completed(row.product)});
      if (onScreen) {
        RunFrames(1);
        EXPECT_FALSE(IsOpen<PanelGift>()) << "the offer closed";
      }
    }
  }
}

TEST_F(ProductsTest, AHeroPackageForAnUnlockedHeroGivesItsDiamondsAndFiveFragments) {
  StartHub();  // heroes 10 and 18 are unlocked in the full save
  const int diamonds = Diamonds();
  const int fragments = Fragments(18);
  ASSERT_NE(Open<PanelGift>(&MainManager::ButtonOpenPanelGiftHero_2), nullptr);
  Purchases().ScriptNextPurchase({.succeeds = true, .fromOtherThread = true});
  ASSERT_TRUE(Press("ButtonBuy"));
  Purchases().JoinCallbackThreads();
  RunFrames(1);
  EXPECT_EQ(Diamonds(), diamonds + 100);
  EXPECT_EQ(Fragments(18), fragments + kHeroGrantFragments);
  EXPECT_TRUE(Unlocked(18));
  EXPECT_TRUE(Packages()[6]);
}

TEST_F(ProductsTest, GemStoneIsRefusedBeforePayingWhileAListIsFullAndAGrantByNameKeepsTheCap) {
  StartHub();  // the full save's bag holds nine gems of each kind
  PanelGift* offer = Open<PanelGift>(&MainManager::ButtonOpenPanelGiftGemStone);
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(Press("ButtonBuy"));
  EXPECT_TRUE(Purchases().PurchaseRequests().empty()) << "no money asked";
  EXPECT_EQ(ToastText(), engine::Localization::Get(PanelGift::kBagFullKey));
  EXPECT_FALSE(Packages()[4]);

  // The store completes it anyway (a gift code): the cap holds, the popup lists the gems, the
  // package is flagged.
  Purchases().CompleteUnrequested("Gem Stone");
  RunFrames(1);
  const ItemBags_Save bags = Bags();
  EXPECT_EQ(bags.lstItem1.size(), 9u);
  EXPECT_EQ(bags.lstItem2.size(), 9u);
  EXPECT_EQ(bags.lstItem3.size(), 9u);
  EXPECT_EQ(RewardCells(), (Cells{{10, 1}, {13, 1}, {16, 1}}));
  EXPECT_TRUE(Packages()[4]);
  EXPECT_FALSE(Shown(Main().packageObject[4]));
}

TEST_F(ProductsTest, OutsideTheHubTheGoodsGoToTheStoreAndTheNextHubHidesTheOffer) {
  full_save::Write();
  Relock(10);
  LoadNow(hub_content::kMain);
  RunFrames(1);
  const int diamonds = Diamonds();
  const int fragments = Fragments(10);
  // The battle is on screen: the hub's controller is kept, its screen parent reads null.
  LoadNow(battle_content::kScene);
  ASSERT_FALSE(Main().mainParent);
  Purchases().CompleteUnrequested("Hero Package 1", true);
  Purchases().JoinCallbackThreads();
  RunFrames(1);
  EXPECT_EQ(Diamonds(), diamonds + 200);
  EXPECT_TRUE(Unlocked(10));
  EXPECT_EQ(Fragments(10), fragments + kHeroGrantFragments) << "the popup's grant, without the popup";
  EXPECT_TRUE(Packages()[5]);
  EXPECT_TRUE(Live<PanelRewardDial100>().empty());
  LoadNow(hub_content::kMain);
  RunFrames(1);
  EXPECT_FALSE(Shown(Main().packageObject[5]));
}

TEST_F(ProductsTest, AnOfferPopsInShowsItsPriceIgnoresTapsWhileItsBuyWaitsAndClosesWithNothingChanged) {
  StartHub();
  Purchases().SetLocalizedPrice("Big Package", "199.000 d");
  PanelGift* offer = Open<PanelGift>(&MainManager::ButtonOpenPanelGiftComboCookies_2);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->txtPrice->GetText(), "199.000 d");
  EXPECT_EQ(offer->bgParent->LocalScale().x, 0.f) << "pops in from nothing";
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(offer->bgParent->LocalScale().x, 1.f);
  ASSERT_TRUE(Press("ButtonBuy"));
  ASSERT_TRUE(Press("ButtonBuy"));
  EXPECT_EQ(Purchases().PurchaseRequests().size(), 1u) << "the second tap waits for the first";
  Purchases().AnswerPurchase(false);
  RunFrames(1);
  EXPECT_EQ(alerts->Messages(), std::vector<std::string>{Failed("Big Package")});
  EXPECT_TRUE(IsOpen<PanelGift>()) << "a failure leaves it open";
  EXPECT_FALSE(Packages()[3]);
  EXPECT_TRUE(Shown(Main().packageObject[3]));

  // Closed while a buy waits: the late completion is granted by name, once.
  const int cookies = Cookie(5);
  ASSERT_TRUE(Press("ButtonBuy"));
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  EXPECT_FALSE(IsOpen<PanelGift>());
  FromOtherThread([] { Purchases().AnswerPurchase(true); });
  RunFrames(1);
  EXPECT_EQ(Cookie(5), cookies + 40);
  EXPECT_TRUE(Packages()[3]);
}

// The gold, energy and diamond shops: exact prices and amounts with the price boundary, refusals
// with the toast, one purchase per opening, energy past the hub's 100, the diamond shop's labels
// before and after the store gives prices, and a diamond pack bought from the hub as a player
// would, with its alert and without a grant by name.
#include "PurchaseFixture.h"
#include "economy/PanelDiamondShop.h"
#include "economy/PanelEnergyShop.h"
#include "economy/PanelGiftCode.h"
#include "economy/PanelGoldShop.h"
#include "engine/core/Engine.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Text.h"
#include "hub/ButtonBinding.h"

class ShopsTest : public PurchaseTest {
 protected:
  // Past the pop-in, so that taps land where the buttons rest.
  void PoppedIn() { RunSeconds(0.45f); }
  void SetDiamonds(int diamonds) { engine::PlayerPrefs::SetInt(SaveKeys::kDiamond, diamonds); }
  static std::string NoDiamondToast() { return engine::Localization::Get(PanelGoldShop::kNoDiamondKey); }
};

TEST_F(ShopsTest, TheGoldShopTakesExactlyThePriceWhenTheDiamondsReachIt) {
  struct Row {
    const char* button;
    int diamonds;
    bool sells;
    int gold;  // gained
    int left;  // diamonds left
  };
  const Row rows[] = {
      {"ButtonBuyGold1", 0, false, 0, 0},      {"ButtonBuyGold1", 1, true, 50, 0},
      {"ButtonBuyGold2", 25, true, 500, 15},   {"ButtonBuyGold3", 59, false, 0, 59},
      {"ButtonBuyGold4", 120, true, 7500, 0},  {"ButtonBuyGold5", 199, false, 0, 199},
      {"ButtonBuyGold5", 200, true, 15000, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.button) + " with " + std::to_string(row.diamonds));
    TearDown();
    SetUp();
    StartHub();
    SetDiamonds(row.diamonds);
    const int gold = Gold();
    ASSERT_NE(Open<PanelGoldShop>(&MainManager::ButtonOpenPanelShopGold), nullptr);
    PoppedIn();
    ASSERT_TRUE(Press(row.button));
    // A second tap in the same frame buys nothing more.
    ASSERT_TRUE(Press(row.button));
    EXPECT_EQ(Gold() - gold, row.gold);
    EXPECT_EQ(Diamonds(), row.left);
    EXPECT_EQ(ToastText(), row.sells ? "<none>" : NoDiamondToast());
    RunFrames(1);
    EXPECT_EQ(IsOpen<PanelGoldShop>(), !row.sells) << "a purchase closes the shop";
  }
}

TEST_F(ShopsTest, TheEnergyShopAddsFiftyPastTheHundredAndRefusesShortDiamonds) {
  StartHub({.energy = 140, .diamond = 40});
  ASSERT_NE(Open<PanelEnergyShop>(&MainManager::ButtonOpenPanelShopEnergy), nullptr);
  PoppedIn();
  ASSERT_TRUE(Press("ButtonBuy"));
  ASSERT_TRUE(Press("ButtonBuy"));
  EXPECT_EQ(Energy(), 190) << "no cap, one purchase";
  EXPECT_EQ(Diamonds(), 20);
  RunFrames(1);
  EXPECT_FALSE(IsOpen<PanelEnergyShop>());

  SetDiamonds(19);
  ASSERT_NE(Open<PanelEnergyShop>(&MainManager::ButtonOpenPanelShopEnergy), nullptr);
  PoppedIn();
  ASSERT_TRUE(Press("ButtonBuy"));
  EXPECT_EQ(ToastText(), NoDiamondToast());
  EXPECT_EQ(Energy(), 190);
  EXPECT_EQ(Diamonds(), 19);
  RunFrames(1);
  EXPECT_TRUE(IsOpen<PanelEnergyShop>());
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  EXPECT_FALSE(IsOpen<PanelEnergyShop>());
}

TEST_F(ShopsTest, TheDiamondShopsLabelsShowOurPricesUntilTheStoreGivesItsOwn) {
  StartHub();
  Purchases().SetInitialised(false);
  for (const char* product : PanelDiamondShop::kProducts) Purchases().SetLocalizedPrice(product, "VND");
  PanelDiamondShop* shop = Open<PanelDiamondShop>(&MainManager::ButtonOpenPanelShopDiamond);
  ASSERT_NE(shop, nullptr);
  const char* ours[] = {"$0.99", "$4.99", "$9.99", "$14.99", "$19.99"};
  for (std::size_t i = 0; i < PanelDiamondShop::kPacks; ++i) EXPECT_EQ(shop->txtPriceProduct[i]->GetText(), ours[i]);
  PoppedIn();
  // Not initialised: the tap shows the alert and the shop stays open with nothing changed.
  const int diamonds = Diamonds();
  ASSERT_TRUE(Press("ButtonBuyDiamond3"));
  RunFrames(1);
  EXPECT_EQ(alerts->Messages(), std::vector<std::string>{IapController::kNotInitialisedMessage});
  EXPECT_TRUE(IsOpen<PanelDiamondShop>());
  EXPECT_EQ(Diamonds(), diamonds);
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);

  Purchases().SetInitialised(true);
  shop = Open<PanelDiamondShop>(&MainManager::ButtonOpenPanelShopDiamond);
  ASSERT_NE(shop, nullptr);
  for (std::size_t i = 0; i < PanelDiamondShop::kPacks; ++i) EXPECT_EQ(shop->txtPriceProduct[i]->GetText(), "VND");
}

TEST_F(ShopsTest, ADiamondPackBoughtFromTheHubIsGrantedThroughTheShopOnly) {
  StartHub();
  const int diamonds = Diamonds();
  ASSERT_TRUE(Press("HubShopDiamond"));
  ASSERT_TRUE(IsOpen<PanelDiamondShop>());
  PoppedIn();
  ASSERT_TRUE(Press("ButtonBuyDiamond1"));
  ASSERT_TRUE(Press("ButtonBuyDiamond2")) << "ignored while the first waits";
  EXPECT_EQ(Purchases().PendingPurchase(), std::optional<std::string>("100 Diamonds"));
  EXPECT_EQ(Purchases().PurchaseRequests().size(), 1u);
  FromOtherThread([] { Purchases().AnswerPurchase(true); });
  EXPECT_EQ(Diamonds(), diamonds);
  RunFrames(1);
  EXPECT_EQ(Diamonds(), diamonds + 100) << "once: no grant by name beside the shop's";
  EXPECT_EQ(alerts->Messages(), std::vector<std::string>{Completed("100 Diamonds")});
  RunFrames(1);
  EXPECT_FALSE(IsOpen<PanelDiamondShop>());

  // Reopened and cancelled at the store: the shop stays, nothing changes.
  ASSERT_TRUE(Press("HubShopDiamond"));
  PoppedIn();
  ASSERT_TRUE(Press("ButtonBuyDiamond1"));
  FromOtherThread([] { Purchases().AnswerPurchase(false); });
  RunFrames(2);
  EXPECT_TRUE(IsOpen<PanelDiamondShop>());
  EXPECT_EQ(Diamonds(), diamonds + 100);
  EXPECT_EQ(alerts->Messages().back(), Failed("100 Diamonds"));
  // The failure ended the buy: the shop takes taps again.
  ASSERT_TRUE(Press("ButtonBuyDiamond5"));
  EXPECT_EQ(Purchases().PendingPurchase(), std::optional<std::string>("3000 Diamonds"));
}

TEST_F(ShopsTest, TheHubsShopButtonsAreLiveAndTheGiftCodeScreenPopsInAndCloses) {
  StartHub();
  for (const char* name : {"HubShopGold", "HubShopEnergy", "HubShopDiamond", "ButtonGiftGoldAndDiamond",
                           "ButtonGiftHero_2", "ButtonRate"}) {
    engine::GameObject* button = Find(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_FALSE(ButtonBinding::IsComing(button->GetComponent<engine::Button>())) << name;
  }
  engine::GameObject* code = Main().SpawnByResource_3(PanelGiftCode::kPath, Main().mainParent.Get());
  ASSERT_NE(code, nullptr);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(code->GetComponent<PanelGiftCode>()->bgParent->LocalScale().x, 1.f);
  ASSERT_TRUE(Press("ButtonClose"));
  RunFrames(1);
  EXPECT_TRUE(Live<PanelGiftCode>().empty());
}

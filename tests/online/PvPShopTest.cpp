// The PvP ticket shop on the local save: the six offers drawn from "Shop_PvP", a purchase with
// its popup, the refusals in their order, the stock and ticket labels after purchases, a locked
// hero's unlock by its 20th fragment, and offer lists that are short or hold offers that cannot
// sell.
#include <string>
#include <vector>

#include "PvPFixture.h"
#include "data/ShopRewardPvP.h"
#include "economy/PanelDialogReward.h"
#include "engine/ui/Image.h"
#include "online/ButtonShopPvP.h"
#include "online/PanelShopPvP.h"

namespace {

// Sells hero fragments for tickets through the shop's buttons and checks what a purchase touches:
// the saved keys, the labels and the reward popup. OpenWith fixes the tickets and offers before
// the shop opens; Saved and SavedHero read the keys back, so a change made only in memory would be
// noticed. A test that buys more than once closes the popup in between, since Popups finds the
// open ones.
std::string Label(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }

}  // namespace

class PvPShopTest : public PvPTest {
 protected:
  // The hub with `tickets` and these offers saved, then the shop opened over it.
  PanelShopPvP* OpenWith(int tickets, const std::vector<ShopPvP>& offers) {
    StartHub({.ticket = tickets});
    const ShopRewardPvP record(offers, true);
    engine::PlayerPrefs::SetString("Shop_PvP", engine::Json::Write(record));
    // The hub is already running, so the record goes to the store as well as to the key; with the
    // key alone the shop could open on the offers loaded at the start.
    Store().shopRewardPvP = record;
    engine::GameObject* screen = Main().SpawnByResource_3(PanelShopPvP::kPath, Main().mainParent.Get());
    EXPECT_NE(screen, nullptr);
    if (!screen) return nullptr;
    auto* shop = screen->GetComponent<PanelShopPvP>();
    shop->GetObject(nullptr);
    RunFrames(2);
    return shop;
  }
  static ButtonShopPvP* Offer(PanelShopPvP* shop, int i) {
    return shop->lstButtonShopPvP[static_cast<std::size_t>(i)].Get();
  }
  static ShopPvP Saved(int i) {
    std::optional<ShopRewardPvP> record = engine::Json::Read<ShopRewardPvP>(engine::PlayerPrefs::GetString("Shop_PvP"));
    return record ? record->shopPvP.at(static_cast<std::size_t>(i)) : ShopPvP{};
  }
  // Hero ids start at 1 and the roster at 0, so hero 12 is entry 11. The key must hold a readable
  // roster.
  static HeroInfo SavedHero(int id) {
    return engine::Json::Read<HeroInfo_Save>(engine::PlayerPrefs::GetString("HeroInfo"))
        ->heroInfo[static_cast<std::size_t>(id - 1)];
  }
  // Changes the saved roster, then has the store load it again through GetHeroInfo; otherwise the
  // next purchase would count from the older roster in memory.
  static void SetHero(int id, int fragments, bool unlocked) {
    HeroInfo_Save roster = *engine::Json::Read<HeroInfo_Save>(engine::PlayerPrefs::GetString("HeroInfo"));
    roster.heroInfo[static_cast<std::size_t>(id - 1)].numberFragment = fragments;
    roster.heroInfo[static_cast<std::size_t>(id - 1)].isUnlock = unlocked;
    engine::PlayerPrefs::SetString("HeroInfo", engine::Json::Write(roster));
    Store().GetHeroInfo();
  }
  static std::vector<PanelDialogReward*> Popups() {
    return engine::Engine::Get().FindObjectsOfType<PanelDialogReward>();
  }
  void ClosePopups() {
    for (PanelDialogReward* popup : Popups()) popup->ButtonClose();
    RunFrames(1);
  }
};

TEST_F(PvPShopTest, SixOffersShowTheirFragmentPriceAndStockAndAPurchaseTakesTicketsStockAndGivesTheFragment) {
  // Hero id, price, stock: the first offer is hero 12's fragment for 100 tickets, ten in stock.
  const std::vector<ShopPvP> offers = {{12, 100, 10}, {3, 200, 10}, {20, 400, 10},
                                       {4, 100, 10},  {5, 100, 10}, {6, 100, 10}};
  PanelShopPvP* shop = OpenWith(1000, offers);
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(shop->lstButtonShopPvP.size(), 6u);
  EXPECT_EQ(Label(shop->ticketTxt), "1000");
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(Find(("ButtonShopPvP_" + std::to_string(i)).c_str())) << i;
  ButtonShopPvP* hero12 = Offer(shop, 0);
  EXPECT_EQ(hero12->idFragment, 58);
  EXPECT_EQ(Label(hero12->nameFragmentText), engine::Localization::Get("Item/item_name_58"));
  EXPECT_EQ(hero12->fragmentImage->SpritePath(), Store().heroDataGet.lstHeroGet[11].fragment);
  EXPECT_EQ(Label(hero12->numberPointPvPText), "100");
  EXPECT_EQ(Label(hero12->numberFragmentText), "10/10");

  const HeroInfo before = SavedHero(12);
  // Three purchases take 3 x 100 from 1000 tickets and 3 from the stock of 10, which leaves the
  // 700 and 7/10 checked below.
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(Press("ButtonShopPvP_0"));
    const std::vector<PanelDialogReward*> popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->idItem, (std::vector<int>{58}));
    EXPECT_EQ(popups[0]->numberItem, (std::vector<int>{1}));
    ClosePopups();
  }
  EXPECT_EQ(Label(hero12->numberFragmentText), "7/10");
  EXPECT_EQ(Saved(0).number, 7);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Ticket"), 700);
  EXPECT_EQ(Label(shop->ticketTxt), "700");
  EXPECT_EQ(Label(Store().ticketText), "700") << "the hub's label too";
  const HeroInfo after = SavedHero(12);
  // Holds whichever state the roster starts in. For a locked hero the 20th fragment unlocks and
  // sets the count to 0, so from 18 three fragments give 19, 0, 1, which equals (18 + 3) % 20. A
  // hero unlocked from the start just gains 3.
  EXPECT_EQ(after.isUnlock ? after.numberFragment : after.numberFragment % 20,
            before.isUnlock ? before.numberFragment + 3 : (before.numberFragment + 3) % 20);
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(PvPShopTest, RefusalsKeepTheirOrderAndChangeNothingWhileExactTicketsBuy) {
  PanelShopPvP* shop = OpenWith(100, {{5, 100, 0}, {6, 200, 10}, {7, 100, 10}, {8, 100, 1}, {9, 100, 10},
                                      {10, 100, 10}});
  ASSERT_NE(shop, nullptr);
  const std::string save = engine::PlayerPrefs::GetString("Shop_PvP");
  const std::string heroes = engine::PlayerPrefs::GetString("HeroInfo");
  ASSERT_TRUE(Press("ButtonShopPvP_0"));
  EXPECT_EQ(Toasts(), ToastsOf(PanelShopPvP::kComeBackKey)) << "the stock before the tickets";
  // Time for the toast to go, so that the next check finds its own toast alone.
  RunSeconds(1.2f);
  ASSERT_TRUE(Press("ButtonShopPvP_1"));
  EXPECT_EQ(Toasts(), ToastsOf(PanelShopPvP::kNoTicketKey));
  RunSeconds(1.2f);
  EXPECT_EQ(engine::PlayerPrefs::GetString("Shop_PvP"), save);
  EXPECT_EQ(engine::PlayerPrefs::GetString("HeroInfo"), heroes);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Ticket"), 100);
  EXPECT_TRUE(Popups().empty());

  ASSERT_TRUE(Press("ButtonShopPvP_3"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Ticket"), 0) << "tickets exactly the price";
  // The second number is 10 although this offer began with a stock of 1, so it is not the starting
  // stock.
  EXPECT_EQ(Label(Offer(shop, 3)->numberFragmentText), "0/10");
  ClosePopups();
  // Now both refusals apply, with no stock and no tickets left, and the stock one is shown.
  ASSERT_TRUE(Press("ButtonShopPvP_3"));
  EXPECT_EQ(Toasts(), ToastsOf(PanelShopPvP::kComeBackKey));
}

TEST_F(PvPShopTest, TheTwentiethFragmentUnlocksALockedHeroWhileAnUnlockedOneJustAddsOne) {
  PanelShopPvP* shop = OpenWith(500, {{14, 100, 10}, {15, 100, 10}, {16, 100, 10}, {17, 100, 10}, {18, 100, 10},
                                      {19, 100, 10}});
  ASSERT_NE(shop, nullptr);
  // Both heroes stand one short of 20. Hero 14 is locked, so the fragment unlocks it and its count
  // goes back to 0; hero 15 is unlocked already and counts on to 20.
  SetHero(14, 19, false);
  SetHero(15, 19, true);
  ASSERT_TRUE(Press("ButtonShopPvP_0"));
  ClosePopups();
  ASSERT_TRUE(Press("ButtonShopPvP_1"));
  EXPECT_TRUE(SavedHero(14).isUnlock);
  EXPECT_EQ(SavedHero(14).numberFragment, 0);
  EXPECT_TRUE(SavedHero(15).isUnlock);
  EXPECT_EQ(SavedHero(15).numberFragment, 20);
}

TEST_F(PvPShopTest, MissingAndUnsellableOffersHideTheirButtonsAndNeverSell) {
  struct Case {
    const char* name;
    std::vector<ShopPvP> offers;
    std::vector<bool> shown;
  };
  // An offer keeps the button of its place in the list: with the first four unsellable, heroes 6
  // and 7 still show on buttons 4 and 5.
  const Case cases[] = {
      {"three offers", {{1, 100, 10}, {2, 100, 10}, {3, 100, 10}}, {true, true, true, false, false, false}},
      {"none", {}, {false, false, false, false, false, false}},
      {"hero 0, hero 31, price 0, price -5",
       {{0, 100, 10}, {31, 100, 10}, {4, 0, 10}, {5, -5, 10}, {6, 100, 10}, {7, 100, 10}},
       {false, false, false, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Log::Clear();
    PanelShopPvP* shop = OpenWith(5000, c.offers);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->lstButtonShopPvP.size(), 6u) << "the six buttons are made";
    bool anyHidden = false;
    for (int i = 0; i < 6; ++i) {
      const bool shown = Offer(shop, i)->GetGameObject()->ActiveSelf();
      EXPECT_EQ(shown, c.shown[static_cast<std::size_t>(i)]) << i;
      anyHidden = anyHidden || !shown;
      // The handler is called directly, since a hidden button cannot be tapped. With missing
      // offers i lies past the end of the list, so the call must be turned down before i is used
      // as an index.
      if (!shown) shop->ButtonBuy(i, 50);  // as a stale tap would
    }
    EXPECT_EQ(engine::Log::CountContaining("unsellable"), anyHidden ? 1u : 0u) << "one line when the shop opens";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Ticket"), 5000) << "a hidden offer never sells";
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(Toasts().empty());
  }
}

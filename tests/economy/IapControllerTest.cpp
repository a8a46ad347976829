// The purchase service: each store answer matched to the pending buy by exact name and granted
// once (through its screen or by name), the alerts with their texts and their place between the
// grant by name and the screen's callback, answers from other threads handled only at the next
// frame, the catalogue's prices, and Restore kept apart from the pending buy.
#include <functional>
#include <optional>

#include "PurchaseFixture.h"
#include "economy/ProductGoods.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

enum class Kind { Completed, Failed };

// The defaults are the usual case: raised on another thread and in the same frame as the event
// before it. A row writing {Completed, k100, true, true} keeps the other thread but puts a frame
// in between.
struct StoreEvent {
  Kind kind;
  std::string product;
  bool otherThread = true;
  bool frameBefore = false;  // a frame runs before this event is raised
};

}  // namespace

class IapControllerTest : public PurchaseTest {};

TEST_F(IapControllerTest, EachAnswerIsMatchedByNameAndGrantedOnceThroughItsScreenOrByName) {
  struct Row {
    const char* name;
    bool initialised;
    // When this is empty Buy is not called at all, so an answer can only be granted by its product
    // name.
    std::optional<std::string> buy;  // a screen's pending buy
    bool closeScreen;                // the screen closes before the answers
    std::vector<StoreEvent> events;
    int screenGrants;
    int failureCalls;
    // The test's success callback only counts and gives no diamonds, so a change in the balance
    // can come only from a grant by name.
    int byNameDiamonds;
    std::vector<std::string> messages;
  };
  const std::string k100 = "100 Diamonds";
  const std::string k600 = "600 Diamonds";
  // In the row with two completions, the first ends the buy through its callback and the second
  // finds no buy, so it grants 100 by name. In the row with another product, 600 is granted by
  // name and the buy of 100 keeps waiting for its own answer. A name with a different letter case
  // still raises the alert but matches no product, so nothing is granted.
  const Row rows[] = {
      {"the screen's grant", true, k100, false, {{Kind::Completed, k100}}, 1, 0, 0, {Completed(k100)}},
      {"no buy: granted by name", true, {}, false, {{Kind::Completed, k600}}, 0, 0, 600, {Completed(k600)}},
      {"two completions in one frame",
       true,
       k100,
       false,
       {{Kind::Completed, k100}, {Kind::Completed, k100}},
       1,
       0,
       100,
       {Completed(k100), Completed(k100)}},
      {"another product, then its own",
       true,
       k100,
       false,
       {{Kind::Completed, k600}, {Kind::Completed, k100, true, true}},
       1,
       0,
       600,
       {Completed(k600), Completed(k100)}},
      {"a failure, then a lone completion",
       true,
       k100,
       false,
       {{Kind::Failed, k100}, {Kind::Completed, k100, true, true}},
       0,
       1,
       100,
       {Failed(k100), Completed(k100)}},
      {"another product's failure leaves the buy waiting",
       true,
       k100,
       false,
       {{Kind::Failed, k600}, {Kind::Completed, k100}},
       1,
       0,
       0,
       {Failed(k600), Completed(k100)}},
      {"a name one letter off",
       true,
       {},
       false,
       {{Kind::Completed, "100 diamonds"}},
       0,
       0,
       0,
       {Completed("100 diamonds")}},
      {"a completion on the main thread",
       true,
       k100,
       false,
       {{Kind::Completed, k100, false}},
       1,
       0,
       0,
       {Completed(k100)}},
      {"not initialised", false, k100, false, {}, 0, 1, 0, {IapController::kNotInitialisedMessage}},
      {"the screen closed before the answer",
       true,
       k100,
       true,
       {{Kind::Completed, k100, true, true}},
       0,
       0,
       100,
       {Completed(k100)}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Every row gets a fresh world, so no pending buy, alert or balance carries over from the row
    // before.
    TearDown();
    SetUp();
    StartHub();
    // This has to come before Buy, which decides by it whether the store is asked at all.
    Purchases().SetInitialised(row.initialised);
    const int diamonds = Diamonds();
    int screenGrants = 0;
    int failureCalls = 0;
    std::size_t alertsAtGrant = 0;
    engine::GameObject* screen = engine::GameObject::Create("TestScreen");
    if (row.buy) {
      // The screen goes along as the owner of the buy. Once it is destroyed its callback is no
      // longer used, and the product is granted by name instead, so the player still gets what was
      // paid for.
      Iap().Buy(
          *row.buy,
          [&] {
            ++screenGrants;
            alertsAtGrant = alerts->alerts.size();
          },
          [&] { ++failureCalls; }, engine::Ref<engine::GameObject>(screen));
      // An uninitialised store gets no request and nothing stays pending. The failure callback and
      // its alert are the whole answer.
      EXPECT_EQ(Purchases().PendingPurchase().has_value(), row.initialised);
      EXPECT_EQ(Iap().IsPendingFor(screen), row.initialised);
    }
    // The row that closes its screen also asks for a frame before the answer, so the screen is
    // gone by the time the answer arrives.
    if (row.closeScreen) engine::Destroy(screen);
    for (const StoreEvent& event : row.events) {
      // Without this frame the two answers would wait together and be handled in one go, which is
      // the separate case of two completions in one frame.
      if (event.frameBefore) RunFrames(1);
      auto raise = [&] {
        if (event.kind == Kind::Completed) {
          Purchases().purchaseCompleted.Raise(event.product);
        } else {
          Purchases().purchaseFailed.Raise(event.product);
        }
      };
      const std::size_t shown = alerts->alerts.size();
      event.otherThread ? FromOtherThread(raise) : raise();
      // This holds for the row that raises on the main thread too: an answer is always put off to
      // the next frame.
      EXPECT_EQ(alerts->alerts.size(), shown) << "nothing runs inside the store's call";
    }
    RunFrames(1);
    EXPECT_EQ(screenGrants, row.screenGrants);
    EXPECT_EQ(failureCalls, row.failureCalls);
    EXPECT_EQ(Diamonds() - diamonds, row.byNameDiamonds);
    EXPECT_EQ(alerts->Messages(), row.messages);
    for (const auto& alert : alerts->alerts) {
      EXPECT_EQ(alert.title, Title());
      EXPECT_TRUE(alert.onMainThread);
    }
    if (row.screenGrants > 0) {
      EXPECT_GE(alertsAtGrant, 1u) << "the screen's grant follows its alert";
    }
    if (row.byNameDiamonds > 0) {
      // The grant by name comes before its own alert.
      bool sawGranted = false;
      // Each recorded alert carries the balance at the time it was shown, so one above the
      // starting balance shows that the grant had already happened.
      for (const auto& alert : alerts->alerts) sawGranted |= alert.diamonds > diamonds;
      EXPECT_TRUE(sawGranted);
    }
    EXPECT_FALSE(Iap().IsPendingFor(screen)) << "every answer ended the buy";
    if (!row.initialised) {
      EXPECT_TRUE(Purchases().PurchaseRequests().empty()) << "the store is not asked";
    }
  }
}

TEST_F(IapControllerTest, ABuyWhileOneIsPendingReplacesItAndRestoreKeepsItsOwnCallbacks) {
  StartHub();
  int first = 0;
  int second = 0;
  Iap().Buy(
      "100 Diamonds", [&] { ++first; }, nullptr);
  // This buy takes the single pending place, and the first buy's callback is dropped without being
  // called.
  Iap().Buy(
      "600 Diamonds", [&] { ++second; }, nullptr);
  const int diamonds = Diamonds();
  Purchases().AnswerPurchase(true);  // the store answers the later buy
  RunFrames(1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // The matched buy is granted by its callback, which only counts here, so an unchanged balance
  // shows that no grant by name was added to it.
  EXPECT_EQ(Diamonds(), diamonds);

  int restored = 0;
  int restoreFailed = 0;
  int bought = 0;
  Iap().Buy(
      "1300 Diamonds", [&] { ++bought; }, nullptr);
  // Restore starts while a buy is pending, and each must later find its own callbacks.
  Iap().Restore([&] { ++restored; }, [&] { ++restoreFailed; });
  ASSERT_TRUE(Purchases().IsRestorePending());
  // The restored product differs from the pending 1300 Diamonds, so it is granted by name and
  // leaves the buy alone. It is raised before the restore's own answer, and the restore's message
  // is accordingly the last one shown.
  FromOtherThread([] { Purchases().purchaseCompleted.Raise("2000 Diamonds"); });  // restored
  FromOtherThread([] { Purchases().AnswerRestore(true); });
  RunFrames(1);
  EXPECT_EQ(restored, 1);
  EXPECT_EQ(restoreFailed, 0);
  EXPECT_EQ(Diamonds(), diamonds + 2000) << "the restored purchase is granted by name";
  EXPECT_EQ(bought, 0);
  EXPECT_EQ(Iap().PendingProduct(), "1300 Diamonds") << "the buy still waits";
  EXPECT_EQ(alerts->Messages().back(), IapController::kRestoredMessage);

  Iap().Restore([&] { ++restored; }, [&] { ++restoreFailed; });
  Purchases().AnswerRestore(false);
  RunFrames(1);
  EXPECT_EQ(restoreFailed, 1);
  EXPECT_EQ(alerts->Messages().back(), IapController::kRestoreFailedMessage);
}

TEST_F(IapControllerTest, PricesAreTheStoresOnceItHasThemAndOurOwnBefore) {
  StartHub();
  Purchases().SetInitialised(false);
  EXPECT_EQ(Iap().GetPriceOfProduct("100 Diamonds"), "$0.99");
  EXPECT_EQ(Iap().GetPriceOfProduct("Hero Package 2"), "$9.99");
  Purchases().SetLocalizedPrice("100 Diamonds", "22.000 d");
  // The store's price is already set at this point, but it is ignored until the store reports
  // itself initialised.
  EXPECT_EQ(Iap().GetPriceOfProduct("100 Diamonds"), "$0.99") << "no store price before initialisation";
  Purchases().SetInitialised(true);
  EXPECT_EQ(Iap().GetPriceOfProduct("100 Diamonds"), "22.000 d");
  // The fallback is decided per product: an initialised store without a price for this one still
  // leaves our own price in use.
  EXPECT_EQ(Iap().GetPriceOfProduct("600 Diamonds"), "$4.99") << "a product the store has no price for";
  // Clearing the log here ties the line found below to the lookup of the unknown product, which
  // answers with empty text.
  engine::Log::Clear();
  EXPECT_EQ(Iap().GetPriceOfProduct("Free Diamonds"), "");
  EXPECT_TRUE(engine::Log::Contains("not in the purchase catalogue"));
  // A product with goods but no catalogue entry could be granted by name yet never be priced, so
  // the two lists are held together here.
  for (const ProductGoods& goods : ProductGoods::Catalogue()) {
    EXPECT_TRUE(Purchases().CatalogueEntry(goods.name).has_value()) << goods.name;
  }
}

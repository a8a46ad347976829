// A purchase saves whole or not at all: the settings file is made to fail after its n-th write,
// for every n the purchase reaches, and the saved keys after reopening the file are all as before
// it or all as after it. Also: "Hero Package 1" bought from the hub as a player would, with its
// button still hidden after the hub is loaded again.
#include <functional>
#include <map>

#include "PurchaseFixture.h"
#include "economy/HeroGrant.h"
#include "economy/PanelRewardDial100.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/prefs/TempFolder.h"

namespace {

using Snapshot = std::map<std::string, std::string>;

// Compares snapshots of the seven saved keys a purchase may touch, written as strings so that
// whole states can be tested for equality. RunOnFile rebuilds the hub on an empty settings file,
// makes one purchase with writes failing after a given count, and takes a snapshot before it, one
// from memory after it and one from the reopened file. The first test runs a purchase once without
// failure to learn its result and its number of writes, then repeats it for each point of failure.
// The second follows one package from the hub's button to a reloaded hub.
Snapshot Take() {
  Snapshot keys;
  for (const char* key : {"HeroInfo", "UnlockPackage", "ItemCookies", "ItemBags"}) {
    keys[key] = engine::PlayerPrefs::GetString(key);
  }
  for (const char* key : {"Diamond", "Gold", "Energy"}) keys[key] = std::to_string(engine::PlayerPrefs::GetInt(key));
  return keys;
}

}  // namespace

class PurchaseSavesTest : public PurchaseTest {
 public:
  // For the actions' lambdas.
  void Frames(int frames) { RunFrames(frames); }
  void Seconds(float seconds) { RunSeconds(seconds); }

 protected:
  struct Action {
    const char* name;
    std::function<void(PurchaseSavesTest&)> open;  // before the writes are counted
    std::function<void(PurchaseSavesTest&)> run;
  };

  // A negative failAfter leaves the file working. The results come back through the reference
  // arguments, with writes counting just those made while run was active.
  void RunOnFile(const Action& action, int failAfter, Snapshot& before, Snapshot& inMemory, Snapshot& onFile,
                 int& writes) {
    // The fixture is taken down and set up again inside one test, so services and hub state from
    // the previous run cannot leak into this one.
    TearDown();
    SetUp();
    const auto path = folder.path / "settings.db";
    std::filesystem::remove(path);
    // Opened before the save is written, so that the starting state lands in this file and
    // survives the reopening below.
    engine::PlayerPrefs::Open(path);
    full_save::Write();
    EmptyBag();
    // Hero 10 is the one "Hero Package 1" grants; locked again, it gives the purchase something to
    // unlock.
    Relock(10);
    LoadNow(hub_content::kMain);
    RunFrames(1);
    action.open(*this);
    before = Take();
    engine::SettingsStore& store = engine::PlayerPrefs::Store();
    // The store has already counted the writes of the setup and of opening the shop, so the
    // purchase's own are found by difference.
    const int start = store.FileWriteCount();
    if (failAfter >= 0) store.FailWritesAfter(failAfter);
    action.run(*this);
    writes = store.FileWriteCount() - start;
    // Read before the file is closed, since after reopening the same calls return what reached the
    // file.
    inMemory = Take();
    // Closed with the failure still on, as a kill would leave it: waiting writes never land.
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(path);
    onFile = Take();
  }

  TempFolder folder;
};

TEST_F(PurchaseSavesTest, EveryPurchaseSavesWholeOrNotAtAll) {
  auto openGold = [](PurchaseSavesTest& t) {
    t.Main().ButtonOpenPanelShopGold();
    t.Seconds(0.45f);
  };
  auto openEnergy = [](PurchaseSavesTest& t) {
    t.Main().ButtonOpenPanelShopEnergy();
    t.Seconds(0.45f);
  };
  auto openHero = [](PurchaseSavesTest& t) {
    t.Main().ButtonOpenPanelGiftHero_1();
    t.Seconds(0.45f);
    // This press only asks the store. The goods come with the answer in run, so the request stays
    // outside the measured writes.
    ASSERT_TRUE(Press("ButtonBuy"));
  };
  const Action actions[] = {
      {"gold pack", openGold, [](PurchaseSavesTest&) { ASSERT_TRUE(Press("ButtonBuyGold3")); }},
      {"energy", openEnergy, [](PurchaseSavesTest&) { ASSERT_TRUE(Press("ButtonBuy")); }},
      {"hero package on its screen", openHero,
       [](PurchaseSavesTest& t) {
         Purchases().AnswerPurchase(true);
         t.Frames(1);
       }},
      {"big package by name", [](PurchaseSavesTest&) {},
       [](PurchaseSavesTest& t) {
         // The store reports a product nobody asked for in this session, so it must be granted by
         // its name with no shop screen open.
         Purchases().CompleteUnrequested("Big Package");
         t.Frames(1);
       }},
      {"gem stone by name", [](PurchaseSavesTest&) {},
       [](PurchaseSavesTest& t) {
         Purchases().CompleteUnrequested("Gem Stone");
         t.Frames(1);
       }},
  };
  for (const Action& action : actions) {
    SCOPED_TRACE(action.name);
    Snapshot before, after, saved;
    int writes = 0;
    RunOnFile(action, -1, before, after, saved, writes);
    // If the purchase changed nothing, before and after would be equal and the checks below would
    // pass without proving anything.
    ASSERT_NE(before, after) << "the purchase changes the save";
    ASSERT_EQ(saved, after) << "without a failure the whole purchase is on file";
    ASSERT_GT(writes, 0);
    // Both ends are included: 0 fails the first write and n equal to writes fails none. A purchase
    // with 2 writes is run three times, for 0, 1 and 2.
    for (int n = 0; n <= writes; ++n) {
      SCOPED_TRACE(testing::Message() << "failing after " << n << " of " << writes << " writes");
      Snapshot start, inMemory, onFile;
      int made = 0;
      RunOnFile(action, n, start, inMemory, onFile, made);
      EXPECT_EQ(start, before);
      EXPECT_EQ(inMemory, after) << "memory has the whole purchase at once";
      // Had the goods been split, say diamonds in one write and the hero in the next, a failure
      // after the first would leave a file that matches neither snapshot.
      EXPECT_TRUE(onFile == before || onFile == after) << "on file";
    }
  }
}

TEST_F(PurchaseSavesTest, HeroPackageOneBoughtFromTheHubStaysSoldAfterTheHubLoadsAgain) {
  full_save::Write();
  Relock(10);
  LoadNow(hub_content::kMain);
  RunFrames(1);
  const int diamonds = Diamonds();
  const int fragments = Fragments(10);
  ASSERT_TRUE(Press("ButtonGiftHero_1"));
  RunSeconds(0.45f);
  ASSERT_TRUE(Press("ButtonBuy"));
  ASSERT_EQ(Purchases().PendingPurchase(), std::optional<std::string>("Hero Package 1"));
  // The answer comes from another thread, and the goods are checked after the next frame.
  FromOtherThread([] { Purchases().AnswerPurchase(true); });
  RunFrames(1);
  EXPECT_EQ(Diamonds(), diamonds + 200);
  EXPECT_TRUE(Unlocked(10));
  EXPECT_EQ(Fragments(10), fragments + kHeroGrantFragments);
  ASSERT_EQ(Live<PanelRewardDial100>().size(), 1u);
  EXPECT_EQ(Live<PanelRewardDial100>()[0]->idHero, 10);
  EXPECT_FALSE(Shown(Main().packageObject[5]));
  EXPECT_EQ(alerts->Messages(), std::vector<std::string>{Completed("Hero Package 1")});
  LoadNow(hub_content::kMain);
  RunFrames(1);
  // The second hub is built from the save alone, so the button stays hidden only because the sold
  // flag at index 5 was stored.
  EXPECT_FALSE(Shown(Main().packageObject[5]));
  EXPECT_TRUE(Packages()[5]);
}

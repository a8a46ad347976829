// The state store: creation on a fresh install, currencies and their labels, progress values,
// scene loading, and its life after the hub scene has closed.
#include <gtest/gtest.h>

#include <string>

#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "hub/LoadingControl.h"
#include "hub/MapManager.h"
#include "hub/SelectMapManager.h"
#include "online/SyncController.h"
#include "StoreFixture.h"

using engine::Json;
using engine::PlayerPrefs;

namespace {

// Only lines at the error level count, so warnings and plain messages do not fail a test that uses
// this.
bool AnyErrorLogged() {
  for (const auto& line : engine::Log::Lines()) {
    if (line.level == engine::LogLevel::Error) return true;
  }
  return false;
}

}  // namespace

class DataManagerTest : public StoreTest {};

TEST_F(DataManagerTest, FreshInstallStoresEveryRecordWithItsDefault) {
  DataManager* store = CreateStore();
  ASSERT_EQ(DataManager::Instance.Value().get(), store);
  RunFrames(1);  // Start: the PvP shop is drawn

  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kSelectedHero), Json::Write(SelectedHero{}));
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kItemBags), Json::Write(ItemBags_Save{}));
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kItemCookies), Json::Write(ItemCookies_Save{}));
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kKitchen), Json::Write(Kitchen_Save{}));
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kSignReward), Json::Write(SignReward_Save{}));
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kChallenge), Json::Write(Challenge_Save{}));
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kMission), Json::Write(Mission_Save{}));
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kUnlockPackage), Json::Write(UnlockPackage_Save{}));
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kFragmentRewardGamePlay), Json::Write(FragmentRewardGamePlay_Save{}));
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kFriendZone), Json::Write(FriendZone_Save{}));

  // The roster is the default one with heroes 1 to 3 unlocked.
  HeroInfo_Save expected;
  // Index i holds hero i + 1, so indexes 0 to 2 are heroes 1 to 3.
  for (int i = 0; i < 3; ++i) expected.heroInfo[static_cast<std::size_t>(i)].isUnlock = true;
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kHeroInfo), Json::Write(expected));
  // The sorted list has two groups that together hold all 30 heroes. How they are divided is left
  // open here.
  ASSERT_EQ(store->sortHero.lstIDHero.size(), 2u);
  EXPECT_EQ(store->sortHero.lstIDHero[0].lstAllHero.size() + store->sortHero.lstIDHero[1].lstAllHero.size(), 30u);

  // "TimeEnergy" holds the creation time; the shop holds today's draw.
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kTimeEnergy), std::to_string(StartTime().ToBinary()));
  // The copy in memory must match the saved stamp, because the store keeps the energy time in both
  // places.
  EXPECT_EQ(store->timeEnergySave, StartTime().ToBinary());
  auto shop = SavedRecords::Read<ShopRewardPvP>(SaveKeys::kShopPvP);
  ASSERT_TRUE(shop);
  EXPECT_TRUE(shop->isRefresh);
  EXPECT_EQ(shop->shopPvP.size(), 6u);

  // Integer keys stay absent until something sets them; nothing went wrong on the way.
  EXPECT_FALSE(PlayerPrefs::HasKey(SaveKeys::kGold));
  EXPECT_EQ(store->GetLevelGamePlay(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::kLevelGamePlay), 1) << "reading an absent level writes 1";
  EXPECT_EQ(store->heroDataGet.lstHeroGet.size(), 30u);
  EXPECT_EQ(store->stageDataGet.lstStageGet.size(), 60u);
  // This comes last so that it also covers the reads above, not only the creation.
  EXPECT_FALSE(AnyErrorLogged());
}

TEST_F(DataManagerTest, SetLevelGamePlayOpensTheNextLevelOnlyAfterTheNewest) {
  struct Case {
    int stored, played, expected;
  };
  const Case cases[] = {
      {5, 5, 6},    // the newest level
      {5, 3, 5},    // a replay
      {60, 60, 61}, // the last level
      {0, 1, 2},    // absent counts as 1
      {0, 4, 1},    // absent is written as 1
  };
  DataManager* store = CreateStore();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " after " << c.played);
    // A stored 0 reads the same as an absent key, which is how the last two rows produce the
    // absent case.
    PlayerPrefs::SetInt(SaveKeys::kLevelGamePlay, c.stored);
    MapManager::LevelNow = c.played;
    // The level rises only when the level played equals the stored one: 5 and 5 give 6, while 5
    // and 3 stay at 5. A stored 0 first becomes 1, so playing 1 gives 2 and playing 4 leaves 1.
    store->SetLevelGamePlay();
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::kLevelGamePlay), c.expected);
  }
}

TEST_F(DataManagerTest, CurrenciesAndTheirLabels) {
  PlayerPrefs::SetInt(SaveKeys::kDiamond, 1000);
  PlayerPrefs::SetInt(SaveKeys::kGold, 50);
  PlayerPrefs::SetInt(SaveKeys::kEnergy, 98);
  // The argument asks for a store with its labels, which the text checks below need.
  DataManager* store = CreateStore(true);

  store->SetDiamondTut();
  // One call changes two currencies: diamonds go from 1000 down by 700 to 300, and gold goes from
  // 50 up by 10000 to 10050.
  EXPECT_EQ(store->GetDiamond(), 300) << "stored before the labels count";
  EXPECT_EQ(store->GetGold(), 10050);
  store->AddEnergy(5);
  EXPECT_EQ(store->GetEnergy(), 103) << "no upper bound";
  store->AddTicket(7);
  EXPECT_EQ(TextOf(store->ticketText), "7") << "tickets show at once";
  store->SubTicket(9);
  // 7 - 9 is stored as -2, so a caller has to compare the price with the balance before it spends.
  EXPECT_EQ(store->GetTicket(), -2) << "the store does not test amounts";

  // Diamond, gold and energy labels count towards their new values, so their texts can be checked
  // only once the count has ended.
  RunSeconds(0.6f);
  EXPECT_EQ(TextOf(store->diamondText1), "300");
  EXPECT_EQ(TextOf(store->diamondText2), "300");
  EXPECT_EQ(TextOf(store->goldText1), "10050");
  EXPECT_EQ(TextOf(store->goldText2), "10050");
  EXPECT_EQ(TextOf(store->energyText1), "103 / 100");
  EXPECT_EQ(TextOf(store->energyText2), "103 / 100");
  EXPECT_EQ(store->DiamondValue(), 300);
  EXPECT_EQ(store->EnergyValue(), 103);

  // CheckEnergy refills below 100 only, and leaves the labels alone.
  store->CheckEnergy();
  EXPECT_EQ(store->GetEnergy(), 103);
  PlayerPrefs::SetInt(SaveKeys::kEnergy, 40);
  store->CheckEnergy();
  EXPECT_EQ(store->GetEnergy(), 100);
  // The stored value is 100 by now, but the label keeps its old text until ShowEnergy is called,
  // so code that uses CheckEnergy has to refresh the label itself.
  EXPECT_EQ(TextOf(store->energyText1), "103 / 100");
  store->ShowEnergy();
  EXPECT_EQ(TextOf(store->energyText2), "100 / 100");
}

TEST_F(DataManagerTest, LabelTweenCountsToTheStoredValue) {
  PlayerPrefs::SetInt(SaveKeys::kGold, 100);
  DataManager* store = CreateStore(true);
  store->AddGold(900);
  // The stored amount changes at once; only the number shown takes time. Code that decides by the
  // balance must read GetGold, not GoldValue.
  EXPECT_EQ(store->GetGold(), 1000);
  EXPECT_EQ(store->GoldValue(), 100) << "the count starts at the old value";
  RunSeconds(0.25f);
  const int midway = store->GoldValue();
  // The bounds are strict but name no exact number, because the value midway depends on the frame
  // steps and the curve of the count.
  EXPECT_GT(midway, 100);
  EXPECT_LT(midway, 1000);
  EXPECT_EQ(TextOf(store->goldText1), std::to_string(midway));
  // Together with the first wait this makes 0.55 seconds, by which time the count must have
  // finished on the exact stored value.
  RunSeconds(0.3f);
  EXPECT_EQ(store->GoldValue(), 1000);
  EXPECT_EQ(TextOf(store->goldText1), "1000");
  EXPECT_EQ(TextOf(store->goldText2), "1000");
}

TEST_F(DataManagerTest, SpendingEnergyRestartsItsCountdown) {
  PlayerPrefs::SetInt(SaveKeys::kEnergy, 10);
  DataManager* store = CreateStore();
  // The clock moves on by 90 seconds so that the new stamp cannot be mistaken for the one written
  // at creation.
  engine::Clock::Advance(90.0);
  store->SubEnergy(5);
  EXPECT_EQ(store->GetEnergy(), 5);
  EXPECT_EQ(store->timeEnergySave, engine::Clock::Now().ToBinary());
  EXPECT_EQ(SavedRecords::ReadStamp(SaveKeys::kTimeEnergy), store->timeEnergySave);
}

TEST_F(DataManagerTest, CookiesChangeOnlyForCookieItems) {
  DataManager* store = CreateStore();
  // Ids 5 and 6 map to entries 0 and 1. The 3 added for id 6 appears in entry 1, ids 8 and 4
  // change nothing, and taking 2 from the empty entry 0 gives -2, as no lower bound applies.
  store->SetItemCookies(6, 3);
  store->SetItemCookies(8, 3);
  store->SetItemCookies(4, 3);
  store->SubItemCookies(5, 2);
  EXPECT_EQ(store->itemCookies.cookies, (std::vector<int>{-2, 3, 0}));
  EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::kItemCookies), Json::Write(store->itemCookies));
}

TEST_F(DataManagerTest, LabelTextsTranslate) {
  engine::Localization::LoadFromText("test.csv", "key,English\nHero/level,Level\n");
  DataManager* store = CreateStore();
  engine::Text* label = Label("label");
  // This form joins the translated text and the value with a colon and a space; the other form
  // writes the translation alone.
  store->ShowUITextType2(label, "Hero/level", "25");
  EXPECT_EQ(label->GetText(), "Level: 25");
  store->ShowUITextType1(label, "Hero/level");
  EXPECT_EQ(label->GetText(), "Level");
  store->ShowUITextType1(nullptr, "Hero/level");  // a missing label is not a crash
  // The translation table is shared by the whole process, so it is emptied here to keep it from
  // reaching later tests.
  engine::Localization::Clear();
}

TEST_F(DataManagerTest, ProgressValuesAndHandOver) {
  DataManager* store = CreateStore();
  MapManager::LevelNow = 23;

  // Without a world map, the next stage is the map of the level just played.
  store->SetNextLevel(1);
  // With level 23 just played, the next level is 23 + 1 = 24 and the stage worked out from the
  // level is 3. The argument of SetNextLevel is kept apart and comes back from GetNextLevel.
  EXPECT_EQ(SelectMapManager::nextLevel.Value(), 24);
  EXPECT_EQ(SelectMapManager::nextStage.Value(), 3);
  EXPECT_EQ(store->GetNextLevel(), 1);

  {
    engine::CreationScope scope;
    auto* mapObject = engine::GameObject::Create("Map");
    MapManager* map = mapObject->AddComponent<MapManager>();
    // Stage 5 differs from the 3 that level 23 gives, so the check below can tell which source was
    // used.
    map->StageNow = 5;
    MapManager::Instance = mapObject->Share(map);
  }
  store->SetNextLevel(2);
  EXPECT_EQ(SelectMapManager::nextStage.Value(), 5) << "the map the world map shows";
  EXPECT_EQ(store->GetNextLevel(), 2);
  store->ResetNextLevel();
  EXPECT_EQ(store->GetNextLevel(), 0);

  store->SetTut(3);
  EXPECT_EQ(store->GetTut(), 3);
  store->SetUserName("Mochi");
  EXPECT_EQ(SyncController::userOnline->userName, "Mochi");
  EXPECT_EQ(store->GetUserName(), "Mochi");
  EXPECT_EQ(PlayerPrefs::GetString("userName"), "") << "the sign-in name is not the PvP name";
}

TEST_F(DataManagerTest, LoadSceneGoesThroughTheLoadingScreen) {
  // The target scene has to be registered before the store asks for it; an empty one is enough to
  // see which scene becomes active.
  engine::Engine::RegisterScene("GameLoading", [] {});
  DataManager* store = CreateStore();
  store->LoadScene(3);
  EXPECT_EQ(LoadingControl::indexLoading.Value(), 3) << "set before the scene changes";
  // The new scene becomes active in the next frame, which leaves time to hand over the index
  // first.
  RunFrames(1);
  EXPECT_EQ(engine::Engine::Get().ActiveScene(), "GameLoading");
}

TEST_F(DataManagerTest, StoreStillAnswersAfterItsSceneHasClosed) {
  engine::Engine::RegisterScene("GamePlay", [] {});
  PlayerPrefs::SetInt(SaveKeys::kGold, 10);
  DataManager* store = CreateStore(true);
  RunFrames(1);
  store->AddGold(5);  // a tween still running when the scene closes
  engine::Engine::Get().LoadScene("GamePlay");
  RunFrames(1);

  // Instance still holds the store after its scene has closed, which is why the raw pointers may
  // be used here. IsDestroyed is true, but the object itself is still in memory.
  DataManager* kept = DataManager::Instance.Value().get();
  ASSERT_EQ(kept, store);
  EXPECT_TRUE(kept->IsDestroyed());
  EXPECT_FALSE(kept->goldText1) << "the hub's labels are gone";
  // The labels are gone, so these calls have to work without them. The balance still adds up: 10 +
  // 5 + 100 = 115.
  kept->AddGold(100);
  kept->AddEnergy(3);
  kept->SetFragmentRewardGamePlay(4);
  RunSeconds(1.f);
  EXPECT_EQ(kept->GetGold(), 115);
  EXPECT_EQ(kept->GetEnergy(), 3);
  EXPECT_EQ(kept->fragmentRewardGamePlay.fragmentReward[3], 1);
  EXPECT_EQ(kept->heroDataGet.lstHeroGet.size(), 30u) << "the tables stay readable";

  // The next hub load replaces it.
  DataManager* next = CreateStore();
  EXPECT_EQ(DataManager::Instance.Value().get(), next);
  // The new store is another object, so this value can only have come through the saved record
  // that the closed store wrote.
  EXPECT_EQ(next->fragmentRewardGamePlay.fragmentReward[3], 1);
}

TEST_F(DataManagerTest, SecondStoreInTheSameSceneDestroysItself) {
  DataManager* first = CreateStore();
  DataManager* second = CreateStore();
  EXPECT_EQ(DataManager::Instance.Value().get(), first);
  // The reference is taken before the frame because it turns empty when the store is destroyed;
  // the raw pointer must not be used after that.
  engine::Ref<DataManager> secondRef(second);
  RunFrames(1);
  EXPECT_FALSE(secondRef);
  // The store that came first keeps its place, so pointers already taken from Instance remain
  // valid.
  EXPECT_FALSE(first->IsDestroyed());
}

// The lobby's sub-screens and the ranking in the game's own scenes after a PvP battle, against
// the double: the history's first row is the battle just fought; the ranking's 20 rows with the
// own line and flags as pictures; a waiting reward claimed once; one purchase from the ticket shop.
#include <string>
#include <vector>

#include "PvPFixture.h"
#include "data/ShopRewardPvP.h"
#include "economy/PanelDialogReward.h"
#include "engine/render/PictureStore.h"
#include "engine/ui/Image.h"
#include "online/ButtonShopPvP.h"
#include "online/FrameHistory.h"
#include "online/FrameRankPvP.h"
#include "online/PanelHistoryPvP.h"
#include "online/PanelRanking.h"
#include "online/PanelRewardPvP.h"
#include "online/PanelShopPvP.h"

TEST_F(PvPTest, AfterABattleTheHistoryRankingRewardAndShopShowAndChangeWhatTheyShould) {
  full_save::Write();
  engine::PlayerPrefs::SetString(SaveKeys::kUserID, kUser);
  LoadNow(hub_content::kMain);
  SyncController::userOnline->userID = engine::PlayerPrefs::GetString(SaveKeys::kUserID);
  RunFrames(1);

  // A battle as the PvP loop fights it.
  ASSERT_TRUE(Press("ButtonPvP"));
  ASSERT_TRUE(Settle());
  RunSeconds(0.5f);
  ASSERT_TRUE(Press("ButtonStart_0"));
  ASSERT_TRUE(WaitFor([this] { return Scene() == battle_content::kScene; }, std::chrono::seconds(10)));
  auto panel = [] { return Find("PanelWinPvP") ? Find("PanelWinPvP") : Find("PanelLosePvP"); };
  ASSERT_TRUE(RunUntil([&] { return panel() != nullptr; }, 240.f)) << "the battle ends";
  const int victory = Find("PanelWinPvP") ? 1 : 0;
  ASSERT_TRUE(Settle());
  RunSeconds(0.5f);
  ASSERT_TRUE(Press("ButtonOK"));
  ASSERT_TRUE(WaitFor([] { return Scene() == hub_content::kMain && Lobby() && !Lobby()->myRankText->GetText().empty(); },
                      std::chrono::seconds(10)));
  ASSERT_TRUE(Settle());
  RunSeconds(0.5f);

  // The history: the battle just fought comes first.
  ASSERT_TRUE(Press("ButtonHistory"));
  ASSERT_TRUE(Settle());
  auto* history = engine::FindObjectOfType<PanelHistoryPvP>();
  ASSERT_NE(history, nullptr);
  ASSERT_EQ(history->Rows().size(), 1u);
  const FrameHistory* row = history->Rows()[0]->GetComponent<FrameHistory>();
  EXPECT_EQ(row->historyPvP.nameComperit, "Player 50");
  EXPECT_EQ(row->historyPvP.rankComperit, 50);
  EXPECT_EQ(row->historyPvP.victory, victory);
  EXPECT_EQ(row->resultImage->SpritePath(), history->resultSprite[static_cast<std::size_t>(victory)]);
  EXPECT_EQ(row->flagImage[0]->SpritePath(), "Flags/VN") << "the player's own country";
  EXPECT_TRUE(row->flagImage[0]->GetGameObject()->ActiveSelf());
  history->ButtonClose();
  RunFrames(1);

  // The rank reward: claimed once.
  server->PutReward(kUser, 5);
  const int tickets = engine::PlayerPrefs::GetInt("Ticket");
  const int diamonds = engine::PlayerPrefs::GetInt("Diamond");
  ASSERT_TRUE(Press("ButtonReward"));
  ASSERT_TRUE(Settle());
  RunSeconds(0.5f);
  ASSERT_TRUE(Press("ButtonReceiveReward"));
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Press("ButtonReceiveReward")) << "the button is gone";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Ticket"), tickets + 800);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Diamond"), diamonds + 170);
  auto* popup = engine::FindObjectOfType<PanelDialogReward>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->numberItem, (std::vector<int>{800, 170}));
  popup->ButtonClose();
  engine::FindObjectOfType<PanelRewardPvP>()->ButtonClose();
  RunFrames(1);

  // The ticket shop: one purchase of the day's first offer.
  ASSERT_TRUE(Press("ButtonShop"));
  RunSeconds(0.5f);
  const ShopPvP offer = Store().shopRewardPvP.shopPvP.at(0);
  ASSERT_TRUE(Press("ButtonShopPvP_0"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Ticket"), tickets + 800 - offer.price);
  EXPECT_EQ(Store().shopRewardPvP.shopPvP.at(0).number, offer.number - 1);
  engine::FindObjectOfType<PanelDialogReward>()->ButtonClose();
  engine::FindObjectOfType<PanelShopPvP>()->ButtonClose();
  Lobby()->ButtonClose();
  RunFrames(1);

  // The ranking from the hub: 20 rows with flags as pictures, the own line filled.
  ASSERT_TRUE(Press("ButtonRanking"));
  ASSERT_TRUE(Settle());
  auto* ranking = engine::FindObjectOfType<PanelRanking>();
  ASSERT_NE(ranking, nullptr);
  ASSERT_EQ(ranking->Rows().size(), 20u);
  for (const auto& object : ranking->Rows()) {
    const FrameRankPvP* rank = object->GetComponent<FrameRankPvP>();
    EXPECT_TRUE(rank->flagImage->GetGameObject()->ActiveSelf()) << rank->top;
    EXPECT_TRUE(engine::PictureStore::Has(rank->flagImage->SpritePath())) << rank->top;
  }
  EXPECT_TRUE(ranking->myRankText->GetGameObject()->ActiveSelf());
  EXPECT_EQ(ranking->myRankText->GetText(), server->PvPField(kUser, "rank"));
  EXPECT_EQ(Overlays(), 0);
}

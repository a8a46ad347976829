// The whole PvP loop in the game's own scenes, in simulated time against the double: the hub from
// the full save with a signed-in id, the PvP entry, the registration, a card's start, the battle
// through the loading screen to its end, the result post, OK, and the hub reopening the lobby with
// the new rank.
#include <string>
#include <vector>

#include "PvPFixture.h"
#include "battle/modes/ObjectGameManager.h"
#include "online/PanelLosePvP.h"
#include "online/PanelWinPvP.h"
#include "online/PvPManager.h"

TEST_F(PvPTest, ALobbyBattleAndBackInTheGamesScenes) {
  full_save::Write();
  engine::PlayerPrefs::SetString(SaveKeys::kUserID, kUser);
  LoadNow(hub_content::kMain);
  // The identity as the sign-in service loads it from "userID".
  SyncController::userOnline->userID = engine::PlayerPrefs::GetString(SaveKeys::kUserID);
  RunFrames(1);

  ASSERT_TRUE(Press("ButtonPvP"));
  ASSERT_TRUE(Settle());
  PanelPvP* lobby = Lobby();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->myRankText->GetText(), "51");
  RunSeconds(0.5f);  // the pop entry
  ASSERT_TRUE(Press("ButtonStart_0"));
  ASSERT_TRUE(WaitFor([this] { return Scene() == battle_content::kScene; }, std::chrono::seconds(10)));
  RunFrames(1);
  auto* driver = engine::FindObjectOfType<PvPManager>();
  ASSERT_NE(driver, nullptr);
  EXPECT_TRUE(driver->isStart);
  auto* registry = engine::FindObjectOfType<ObjectGameManager>();
  EXPECT_EQ(registry->lstHero.size(), 3u);
  EXPECT_EQ(registry->lstEnemy.size(), 3u);

  // The fight, frame by frame in game time, until a result panel is up.
  auto panel = [] { return Find("PanelWinPvP") ? Find("PanelWinPvP") : Find("PanelLosePvP"); };
  ASSERT_TRUE(RunUntil([&] { return panel() != nullptr; }, 240.f)) << "the battle ends";
  const bool won = Find("PanelWinPvP") != nullptr;
  ASSERT_TRUE(Settle()) << "the result post";
  EXPECT_EQ(server->Actions().back(), "ChangeRank");
  EXPECT_EQ(server->CountRows("history"), 1);
  EXPECT_EQ(server->PvPField(kUser, "energy"), "4");

  RunSeconds(0.5f);
  ASSERT_TRUE(Press("ButtonOK"));
  ASSERT_TRUE(WaitFor([this] { return Scene() == hub_content::kMain && Lobby() && Lobby()->myRankText &&
                                      !Lobby()->myRankText->GetText().empty(); },
                      std::chrono::seconds(10)));
  ASSERT_TRUE(Settle());
  const std::string rank = server->PvPField(kUser, "rank");
  EXPECT_EQ(rank, won ? "50" : "51");
  EXPECT_EQ(Lobby()->myRankText->GetText(), rank) << "the reopened lobby shows the new rank";
  EXPECT_EQ(Lobby()->myEnergyText->GetText(), "4/5");
  EXPECT_FALSE(MainManager::isEndPvP.Value());
}

// Scripted runs on a settings file: the hub from the full save, taps where a player taps, then the
// saved keys read back after reopening the file.
#include <map>

#include "EconomyFixture.h"
#include "economy/FragmentInDial.h"
#include "engine/prefs/TempFolder.h"

// Drives the hub by taps on a save kept in a temporary settings file, then checks what that file
// holds. A test writes the full save, loads the hub and taps through it; Reopen closes and opens
// the file again, so the checks after it see what was stored and not only what the screens show.
class SavedRunsTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    path = folder.path / "settings.db";
    engine::PlayerPrefs::Open(path);
  }
  void Reopen() {
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(path);
  }
  TempFolder folder;
  std::filesystem::path path;
};

TEST_F(SavedRunsTest, ACookOnStoveOneIsCollectedAfterAReloadHalfAnHourLater) {
  full_save::Write({.cookingStove = 0});
  const int before = Cookie(5);
  LoadNow(hub_content::kMain);
  RunFrames(1);
  ASSERT_TRUE(Press("ButtonKitchen"));
  ASSERT_TRUE(Press("ButtonCook1"));
  RunFrames(1);
  // 30 * 60 is 1800 seconds, passed before the hub loads again, so the reloaded kitchen finds the
  // cook already finished.
  engine::Clock::Advance(30. * 60.);
  LoadNow(hub_content::kMain);
  RunFrames(1);
  ASSERT_TRUE(Press("ButtonKitchen"));
  ASSERT_TRUE(Press("ButtonReceive1"));
  ASSERT_EQ(Live<PanelDialogReward>().size(), 1u);
  const std::vector<std::string> cells = CellTexts(*Live<PanelDialogReward>()[0]);
  ASSERT_EQ(cells.size(), 1u);
  // Skips the two characters before the number: "x 7" gives 7.
  const int n = std::stoi(cells[0].substr(2));
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 9);
  Reopen();
  EXPECT_EQ(Cookie(5), before + n);
  EXPECT_EQ(KitchenRecord().idCooking, 0);
  EXPECT_EQ(KitchenRecord().timeKitchen, (std::vector<std::int64_t>{0, 0, 0}));
}

TEST_F(SavedRunsTest, TenDrawsShowTenCellsWhoseUnlocksAndFragmentsAreSaved) {
  full_save::Write({.diamond = 900});
  const std::vector<HeroInfo> before = Heroes();
  LoadNow(hub_content::kMain);
  RunFrames(1);
  ASSERT_TRUE(Press("ButtonDial"));
  ASSERT_TRUE(Press("ButtonOpen900"));
  RunSeconds(2.85f);
  std::vector<FragmentInDial*> cells = Live<FragmentInDial>();
  ASSERT_EQ(cells.size(), 10u);
  std::map<int, int> unlocks, fragments;
  for (FragmentInDial* cell : cells) {
    EXPECT_TRUE(cell->GetGameObject()->ActiveInHierarchy());
    (cell->borderObject->ActiveSelf() ? unlocks : fragments)[cell->idHero] += 1;
  }
  Reopen();
  EXPECT_EQ(Diamonds(), 0);
  const std::vector<HeroInfo> after = Heroes();
  for (int hero = 1; hero <= 30; ++hero) {
    const auto i = static_cast<std::size_t>(hero - 1);
    SCOPED_TRACE(hero);
    // A hero that was not drawn reads as 0 from either map, so it must be unchanged.
    EXPECT_EQ(after[i].isUnlock && !before[i].isUnlock, unlocks[hero] == 1);
    EXPECT_LE(unlocks[hero], 1);
    // Two fragment cells of one hero add 10.
    EXPECT_EQ(after[i].numberFragment - before[i].numberFragment, 5 * fragments[hero]);
  }
}

// The world map and the level list: unlocking, the next-level map, the choice of level, scrolling,
// the reward preview and the enemy heads.
#include <string>
#include <vector>

#include "MainHubFixture.h"
#include "data/SaveKeys.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiInput.h"
#include "hub/ButtonBackControl.h"
#include "hub/HeadEnemyMap.h"
#include "hub/MapManager.h"
#include "hub/SelectMap.h"
#include "hub/SelectMapManager.h"

// Drives the hub from a save with a chosen LevelGamePlay, opens the map by one of its entries,
// opens a map's level list, and compares the buttons, marks, previews and heads with static values
// such as LevelNow and goldReward. Hub comes first in each test, because the other helpers go
// through MapManager::Instance to the live scene. Values a case needs in LevelNow, nextLevel or
// nextStage are set after Hub and before the map opens, since opening the map and its list is what
// reads them. Loops load a new hub for each case.
class WorldMapTest : public MainHubTest {
 protected:
  // The hub of the full save with "LevelGamePlay" `level` (0: unset), started.
  MainManager& Hub(int level) {
    // For 0 the save is written with 1 and the key is then deleted, so the map meets a missing key
    // and not a stored 0. The deletion comes before the first frame runs.
    MainManager& main = LoadHub({.levelGamePlay = level == 0 ? 1 : level});
    if (level == 0) engine::PlayerPrefs::DeleteKey(SaveKeys::kLevelGamePlay);
    RunFrames(1);
    return main;
  }
  // Both accessors dereference without a check, so they hold only once Hub has loaded the scene.
  static MapManager& Map() { return *MapManager::Instance.Value(); }
  static SelectMapManager& List() { return *Map()._SelectMap.Get(); }

  // The level buttons of the list, in order, destroyed ones left out.
  static std::vector<SelectMap*> Buttons() {
    // Tests open a list twice with no frame between, so a child may already be marked destroyed.
    // Inactive children are left out too, which keeps an index into the result equal to the
    // position minus one.
    std::vector<SelectMap*> buttons;
    for (engine::Transform* child : List().parentSelectMap->Children()) {
      engine::GameObject* object = child->GetGameObject();
      if (object->IsDestroyed() || !object->ActiveSelf()) continue;
      if (auto* b = object->GetComponent<SelectMap>()) buttons.push_back(b);
    }
    return buttons;
  }
  // Positions (1 to 10) whose chosen mark shows.
  static std::vector<int> Chosen() {
    std::vector<int> chosen;
    for (SelectMap* b : Buttons()) {
      if (b->chooseObject->ActiveSelf()) chosen.push_back(b->levelShow);
    }
    return chosen;
  }
  // Counts the maps whose button can be pressed and, on the way, checks that the lock and the name
  // board agree with it. The checks are EXPECTs, so one wrong map does not cut the count short.
  static int UnlockedMaps() {
    int n = 0;
    for (int i = 0; i < MapManager::kMaps; ++i) {
      const bool open = Map().btnStage[static_cast<std::size_t>(i)]->IsInteractable();
      EXPECT_EQ(open, !Map().lockStage[static_cast<std::size_t>(i)]->ActiveSelf()) << "map " << i + 1;
      EXPECT_EQ(open, Map().nameBoard[static_cast<std::size_t>(i)]->ActiveSelf()) << "map " << i + 1;
      n += open;
    }
    return n;
  }
};

TEST_F(WorldMapTest, BothEntriesUnlockTheMapsUpToTheHighestOpenLevel) {
  struct Case {
    int level;  // 0: unset
    int maps;
  };
  // Ten levels make a map, so level L opens (L - 1) / 10 + 1 maps: 10 gives 1, 11 gives 2, 51
  // gives 6. 61, the value once level 60 is won, would give 7 and stays at 6.
  for (const Case& c : {Case{0, 1}, Case{10, 1}, Case{11, 2}, Case{50, 5}, Case{51, 6}, Case{61, 6}}) {
    for (bool nextLevelEntry : {false, true}) {
      SCOPED_TRACE(std::to_string(c.level) + (nextLevelEntry ? " next-level entry" : " play"));
      MainManager& main = Hub(c.level);
      if (nextLevelEntry) {
        main.OpenSelectMapInNextLevel();
      } else {
        main.ButtonPlayOpenMap();
      }
      EXPECT_EQ(UnlockedMaps(), c.maps);
      EXPECT_EQ(Map().MaxLevel, c.level == 0 ? 1 : c.level);
      EXPECT_EQ(main.isPvP, 0);
    }
  }
  // Unset: the store writes 1, and map 1's list chooses level 1.
  Hub(0);
  Main().ButtonPlayOpenMap();
  ASSERT_TRUE(Press("ButtonStage01"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kLevelGamePlay), 1);
  EXPECT_EQ(Chosen(), std::vector<int>{1});
  EXPECT_EQ(MapManager::LevelNow.Value(), 1);
  // The id is 2 while a level list is open; pressing OK in the list moves it on to 3.
  EXPECT_EQ(ButtonBackControl::idButton.Value(), 2);
  EXPECT_FALSE(Press("ButtonStage02")) << "a locked map cannot be pressed";
}

TEST_F(WorldMapTest, ANegativeLevelGamePlayOpensLevelOne) {
  Hub(1);
  // Set after the hub has started, so it is the opening of the map that has to turn -4 into 1,
  // both in MaxLevel and in the store.
  engine::PlayerPrefs::SetInt(SaveKeys::kLevelGamePlay, -4);
  Main().ButtonPlayOpenMap();
  ASSERT_TRUE(Press("ButtonStage01"));
  EXPECT_EQ(Map().MaxLevel, 1);
  EXPECT_EQ(Chosen(), std::vector<int>{1});
  EXPECT_EQ(MapManager::LevelNow.Value(), 1) << "not a level 0 the tables lack";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kLevelGamePlay), 1);
}

TEST_F(WorldMapTest, TheNextLevelRouteOpensTheMapOfTheLevelAfterTheOneJustPlayed) {
  struct Case {
    int levelNow;
    int map;
  };
  // The map is that of levelNow + 1: after 9 comes level 10, still on map 1, and after 10 comes
  // 11, on map 2. After 60 there is no further map, so 6 stays. With 0, as when nothing was
  // played, level 1 opens map 1.
  for (const Case& c : {Case{9, 1}, Case{10, 2}, Case{60, 6}, Case{0, 1}}) {
    SCOPED_TRACE(c.levelNow);
    // 61 opens all the maps, so the route is decided by LevelNow alone.
    Hub(61);
    MapManager::LevelNow = c.levelNow;
    Main().OpenSelectMapInNextLevel();
    EXPECT_EQ(Map().StageNow, c.map);
    EXPECT_TRUE(Shown(Main().panelSelectMap));
    ASSERT_EQ(Buttons().size(), 10u);
    // The first button carries the map's first level, for example 10 * (2 - 1) + 1 = 11 on map 2.
    EXPECT_EQ(Buttons().front()->levelMap, 10 * (c.map - 1) + 1);
  }
}

TEST_F(WorldMapTest, AListChoosesTheNewestOrTheNextLevelAndNeverTwo) {
  struct Case {
    const char* what;
    // A nextLevel of 0 with a nextStage of -1 stands for no next level set; map is the list that
    // is opened.
    int maxLevel, nextLevel, nextStage, map;
    int position;  // 0: none
    int levelNow;
  };
  // The chosen level is 10 * (map - 1) + position, so map 3 with position 4 is level 24. A next
  // level counts if it lies on the opened map and is not above maxLevel: 13 wins on map 2 but not
  // on map 3, and 25 gives way to 24. At 61 no button stands for the newest level, so map 6 falls
  // back to its tenth, 60.
  const Case cases[] = {
      {"newest on its map", 24, 0, -1, 3, 4, 24},
      {"a cleared map falls back to its tenth", 24, 0, -1, 1, 10, 10},
      {"the next level on the map it was set on", 24, 13, 2, 2, 3, 13},
      {"the next level does not pull another map", 24, 13, 2, 3, 4, 24},
      {"the next level is the newest", 24, 24, 3, 3, 4, 24},
      {"a replayed last level leads on to the next map (mended)", 25, 11, 1, 2, 1, 11},
      {"the map it was set on, after that", 25, 11, 1, 1, 10, 10},
      {"the next level is the newest of the next map", 11, 11, 1, 2, 1, 11},
      {"all won, nothing set", 61, 0, -1, 6, 10, 60},
      {"all won, set on map 6", 61, 35, 6, 6, 10, 60},
      {"all won, set on another map (mended)", 61, 35, 4, 6, 10, 60},
      {"all won after the last level", 61, 61, 6, 6, 10, 60},
      {"a next level not open yet (a lost newest level)", 24, 25, 3, 3, 4, 24},
      {"a map with no open level", 5, 0, -1, 2, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hub(c.maxLevel);
    SelectMapManager::nextLevel = c.nextLevel;
    SelectMapManager::nextStage = c.nextStage;
    // A mark to recognise: in the row with no open level nothing is chosen, and LevelNow must
    // still be 3.
    MapManager::LevelNow = 3;
    Main().ButtonPlayOpenMap();
    // Called directly and not through Press, because the last row opens map 2 at level 5, when its
    // button is locked.
    Map().ButtonStage(c.map);
    // Comparing the whole vector also catches a second chosen mark, not just a wrong one.
    EXPECT_EQ(Chosen(), c.position ? std::vector<int>{c.position} : std::vector<int>{});
    EXPECT_EQ(MapManager::LevelNow.Value(), c.levelNow);
  }
  // Later openings of the same list keep the next level while it is a cleared level there.
  Hub(30);
  // Level 15 is position 5 of map 2. Opening map 1 in between chooses its tenth, and that must not
  // use up the next level, so map 2 comes back to 5.
  SelectMapManager::nextLevel = 15;
  SelectMapManager::nextStage = 2;
  Main().ButtonPlayOpenMap();
  Map().ButtonStage(2);
  Map().ButtonStage(1);
  EXPECT_EQ(Chosen(), std::vector<int>{10});
  Map().ButtonStage(2);
  EXPECT_EQ(Chosen(), std::vector<int>{5});
  EXPECT_TRUE(List().isNext);
}

TEST_F(WorldMapTest, TheListSlidesUpToItsChosenLevelAndThePlayerScrollsOnFromThere) {
  // Indexes count from 0. The expected targets follow 120 * (index - 3), held between 0 and 595:
  // index 2 would give -120 and rests at 0, index 4 gives 120, and index 8 would give 600 and
  // rests at 595.
  for (const auto& [index, target] : std::vector<std::pair<int, float>>{
           {0, 0.f}, {2, 0.f}, {3, 0.f}, {4, 120.f}, {5, 240.f}, {6, 360.f}, {7, 480.f}, {8, 595.f}, {9, 595.f}}) {
    EXPECT_EQ(SelectMapManager::ScrollTarget(index), target) << index;
  }
  struct Case {
    int maxLevel;  // chooses position maxLevel on map 1
    float target;
  };
  for (const Case& c : {Case{8, 480.f}, Case{5, 120.f}, Case{3, 0.f}, Case{9, 595.f}, Case{10, 595.f}}) {
    SCOPED_TRACE(c.maxLevel);
    Hub(c.maxLevel);
    Main().ButtonPlayOpenMap();
    Map().ButtonStage(1);
    // No frame has run since the list opened, so it still stands at the start of its slide. The
    // 0.8 seconds below are enough for the slide to end.
    EXPECT_EQ(List().ScrollMap(), SelectMapManager::kScrollStart);
    EXPECT_EQ(List().parentSelectMap->AnchoredPosition().y, SelectMapManager::kScrollStart);
    RunSeconds(0.8f);
    EXPECT_FLOAT_EQ(List().ScrollMap(), c.target);
    EXPECT_FLOAT_EQ(List().parentSelectMap->AnchoredPosition().y, c.target);
    EXPECT_FLOAT_EQ(List().parentSelectMap->AnchoredPosition().x, List().parentSelectMap->SizeDelta().x);
  }
  // Level 10 rests at 595; a drag up goes on from there, and one during the slide stops it.
  engine::Rect view = List().scrollView->ViewportRect();
  // Taken from the list the last case left open, whose slide has ended at 595. The same point
  // serves for the second drag, after the list is opened again.
  const engine::Vector2 centre{view.x + view.width / 2, view.y + view.height / 2};
  ASSERT_EQ(engine::UiInput::Scroll(centre, {0.f, -200.f}), List().scrollView.Get());
  RunFrames(1);
  // 595 - 200 = 395.
  EXPECT_FLOAT_EQ(List().ScrollMap(), 395.f);
  EXPECT_TRUE(Press("ButtonLevel_5")) << "scrolled into view";
  Map().ButtonStage(1);
  // 0.3 seconds stops partway through the new slide, so the drag below meets a list that is still
  // moving.
  RunSeconds(0.3f);
  engine::UiInput::Scroll(centre, {0.f, 30.f});
  // The place is read after the drag, not worked out, because where the slide stood at that moment
  // is not a fixed number. It then has to hold for a whole second.
  const float dragged = List().parentSelectMap->AnchoredPosition().y;
  RunSeconds(1.f);
  EXPECT_FLOAT_EQ(List().ScrollMap(), dragged) << "the slide gave way to the player";
  EXPECT_FLOAT_EQ(List().parentSelectMap->AnchoredPosition().y, dragged);
}

TEST_F(WorldMapTest, ThePreviewShowsWhatAWinPays) {
  Hub(24);
  DataManager& store = Store();
  // Rows are indexed by level minus one, so levels[23] is level 24.
  const std::vector<Stage_Get>& levels = store.stageDataGet.lstStageGet;
  Main().ButtonPlayOpenMap();
  Map().ButtonStage(3);
  SelectMapManager& list = List();
  // The newest level (24): half its gold, its second cookies, the first-clear fragment of map 3.
  EXPECT_EQ(SelectMapManager::goldReward.Value(), levels[23].golds / 2);
  EXPECT_EQ(SelectMapManager::cookiesReward.Value(), levels[23].materials[1]);
  // The value is a hero id counted from 1, which is why the picture below comes from row 11.
  EXPECT_EQ(SelectMapManager::fragmentReward.Value(), 12);
  EXPECT_EQ(TextOf(list.goldText), std::to_string(levels[23].golds / 2));
  EXPECT_EQ(TextOf(list.materialText), std::to_string(levels[23].materials[1]));
  EXPECT_TRUE(Shown(list.fragmentObject));
  EXPECT_EQ(list.fragmentRewardImage->SpritePath(), store.heroDataGet.lstHeroGet[11].fragment);
  EXPECT_EQ(TextOf(list.numberFragmentText), "1");
  EXPECT_EQ(TextOf(list.numberDiamondText), "40");

  // A cleared level whose first clear was paid: full gold, first cookies, no fragment or diamonds.
  list.ShowReward(23);
  EXPECT_EQ(SelectMapManager::goldReward.Value(), levels[22].golds);
  EXPECT_EQ(SelectMapManager::cookiesReward.Value(), levels[22].materials[0]);
  EXPECT_EQ(SelectMapManager::fragmentReward.Value(), 0);
  EXPECT_FALSE(Shown(list.fragmentObject));
  EXPECT_FALSE(Shown(list.diamondObject));

  // Diamonds by position: 23 reads 30, 20 reads 100.
  for (const auto& [level, diamonds] : std::vector<std::pair<int, const char*>>{{23, "30"}, {20, "100"}}) {
    // A 0 marks the first clear as unpaid, which brings the diamonds and the fragment back for a
    // cleared level. The diamonds match ten for each position: 3 gives 30 and 10 gives 100.
    store.fragmentRewardGamePlay.fragmentReward[static_cast<std::size_t>(level - 1)] = 0;
    list.ShowReward(level);
    EXPECT_TRUE(Shown(list.diamondObject));
    EXPECT_EQ(TextOf(list.numberDiamondText), diamonds) << level;
    EXPECT_EQ(SelectMapManager::fragmentReward.Value(), level == 20 ? 9 : 12);
  }
  // Each button shows its own level's fish.
  for (SelectMap* b : Buttons()) EXPECT_EQ(b->numberFish, levels[static_cast<std::size_t>(b->levelMap - 1)].fishs);
}

TEST_F(WorldMapTest, HeadsShowEachDogKindOnceFromTheHighestIdWithItsBorder) {
  Hub(24);
  DataManager& store = Store();
  // Index 4 is level 5. The row is held by reference, so new waves put into it are seen by the
  // next ShowHeadBoss without loading the hub again.
  Stage_Get& row = store.stageDataGet.lstStageGet[4];
  auto wave = [](std::vector<int> ids) {
    return Stage(std::make_shared<const std::vector<int>>(ids),
                 std::make_shared<const std::vector<int>>(std::vector<int>(ids.size(), 1)));
  };
  // Kind 3 comes in two waves but gets one head, so three distinct kinds remain, sorted downwards.
  row.lstStage = {wave({3, 15}), wave({3}), wave({7})};
  Main().ButtonPlayOpenMap();
  Map().ButtonStage(1);
  SelectMapManager& list = List();
  list.ShowHeadBoss(5);
  EXPECT_EQ(list.lstIDBoss, (std::vector<int>{15, 7, 3}));
  ASSERT_EQ(list.lstHead.size(), 3u);
  auto* boss = list.lstHead[0]->GetComponent<HeadEnemyMap>();
  EXPECT_EQ(boss->borderImage->SpritePath(), "HeadBorder/boss");
  EXPECT_EQ(boss->headImage->SpritePath(), store.enemyDatatGet.lstEnemyGet[14].strHeadImage);
  EXPECT_EQ(list.lstHead[2]->GetComponent<HeadEnemyMap>()->borderImage->SpritePath(), "HeadBorder/normal");
  // Three heads at 90 each plus 20 make 290.
  EXPECT_EQ(list.parentHead->SizeDelta(), (engine::Vector2{290.f, 100.f}));
  // Heads sit 90 apart after 10 units of padding.
  const float x0 = list.lstHead[0]->GetComponent<HeadEnemyMap>()->borderImage->GetRect().x;
  const float x1 = list.lstHead[1]->GetComponent<HeadEnemyMap>()->borderImage->GetRect().x;
  EXPECT_FLOAT_EQ(x1 - x0, 90.f);

  // A kind the enemies table does not hold: its border without a picture, one line.
  engine::Log::Clear();
  row.lstStage = {wave({25, 2})};
  list.ShowHeadBoss(5);
  EXPECT_EQ(list.lstIDBoss, (std::vector<int>{25, 2}));
  auto* unknown = list.lstHead[0]->GetComponent<HeadEnemyMap>();
  EXPECT_EQ(unknown->borderImage->SpritePath(), "HeadBorder/elite");
  EXPECT_FALSE(unknown->headImage->GetGameObject()->ActiveSelf());
  EXPECT_EQ(engine::Log::CountContaining("enemy 25 has no row"), 1u);
  // Replaced heads leave the scene when a frame runs; after it the two for 25 and 2 remain.
  RunFrames(1);
  EXPECT_EQ(LiveNamed("HeadEnemy"), 2) << "the earlier heads are gone";
}

TEST_F(WorldMapTest, PressingALevelChoosesItAndPressingTheChosenOneChangesNothing) {
  Hub(24);
  Main().ButtonPlayOpenMap();
  ASSERT_TRUE(Press("ButtonStage03"));
  RunSeconds(0.8f);
  ASSERT_TRUE(Press("ButtonLevel_22"));
  EXPECT_EQ(MapManager::LevelNow.Value(), 22);
  EXPECT_EQ(Chosen(), std::vector<int>{2});
  EXPECT_EQ(SelectMapManager::goldReward.Value(), Store().stageDataGet.lstStageGet[21].golds);
  // A value no reward has: if the second press filled the preview again, it would be overwritten.
  SelectMapManager::goldReward = -1;
  ASSERT_TRUE(Press("ButtonLevel_22"));
  EXPECT_EQ(SelectMapManager::goldReward.Value(), -1) << "the chosen level again does nothing";
  // Index 4 is the fifth button of map 3, level 25, one above the newest open level 24.
  EXPECT_FALSE(Buttons()[4]->btnSelectMap->IsInteractable()) << "level 25 is locked";
  EXPECT_EQ(Buttons()[4]->selectMapImage->SpritePath(), "SelectMap/ground_locked");
  EXPECT_EQ(Buttons()[3]->selectMapImage->SpritePath(), "SelectMap/ground_open");
  EXPECT_EQ(TextOf(Buttons()[3]->levelText), "3 - 4");
  EXPECT_FALSE(Press("ButtonLevel_25"));
  // OK opens the team for the chosen level.
  ASSERT_TRUE(Press("ButtonOk"));
  EXPECT_TRUE(Shown(Main().panelSelectHero));
  EXPECT_EQ(ButtonBackControl::idButton.Value(), 3);
}

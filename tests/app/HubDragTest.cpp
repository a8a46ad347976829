// The level list in a scripted run of the whole game from its first scene: a level scrolled out of
// view cannot be pressed until a drag brings it in.
#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/FrameLoop.h"
#include "app/Frontend.h"
#include "app/GameScenes.h"
#include "engine/core/Engine.h"
#include "hub/MapManager.h"
#include "hub/SelectMapManager.h"
#include "support/TestWorld.h"
#include "support/save/FullSave.h"

namespace {

class HubDragTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    RegisterGameScenes();
  }
};

TEST_F(HubDragTest, ADragBringsALevelOutOfViewIntoTheListAndItsPressChoosesIt) {
  // At level 9 map 1's list opens on levels 6 to 10.
  full_save::Write({.levelGamePlay = 9});
  engine::Engine::Get().LoadScene(kFirstScene);
  engine::Engine::Get().LoadPendingSceneNow();
  Frontend frontend(nullptr);
  AppOptions open = AppOptions::Parse({"--press", "ButtonOpen@4", "--press", "ButtonPlay@5", "--press",
                                       "ButtonStage01@6", "--press", "ButtonLevel_2@8", "--seconds", "8"});
  ASSERT_EQ(open.error, "");
  EXPECT_FALSE(FrameLoop::RunFrames(open, frontend)) << "level 2 lies above the viewport";
  EXPECT_EQ(MapManager::LevelNow, 9);

  // Four rows of 120 down, starting on a level button.
  AppOptions drag = AppOptions::Parse({"--drag", "480,780:480,300@0", "--press", "ButtonLevel_2@1", "--seconds", "1"});
  ASSERT_EQ(drag.error, "");
  EXPECT_TRUE(FrameLoop::RunFrames(drag, frontend));
  EXPECT_EQ(MapManager::LevelNow, 2);
  SelectMapManager* list = MapManager::Instance.Value()->_SelectMap.Get();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->ButtonSelectingMap);
  EXPECT_EQ(list->ButtonSelectingMap->Name(), "ButtonLevel_2");
}

}  // namespace

// The hub controller's screen services: main slot and overlays, toasts, the reward dialog, the
// loading overlay, the slides and pops, and screens created after the hub scene has closed.
#include <cstdio>
#include <filesystem>
#include <string>

#include "MainHubFixture.h"
#include "economy/PanelDialogReward.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class HubScreensTest : public MainHubTest {
 protected:
  // Loading leaves the hub awake but not started, so one frame is run to have the start sequence
  // behind each test.
  void SetUp() override {
    MainHubTest::SetUp();
    LoadHub();
    RunFrames(1);
  }
  static engine::Transform* Parent() { return Main().mainParent.Get(); }
};

TEST_F(HubScreensTest, TheMainSlotHoldsOneScreenAndOverlaysStay) {
  const std::string first = RegisterScreen("FirstScreen");
  const std::string second = RegisterScreen("SecondScreen");
  const std::string overlay = RegisterScreen("Overlay");
  MainManager& main = Main();
  engine::GameObject* a = main.SpawnByResource(first, Parent());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(main.TempPanelBot.Get(), a);
  EXPECT_EQ(a->GetTransform()->Parent(), Parent());
  // The overlay goes in between the two main screens, so replacing the first one would also show
  // if the overlay had been taken into the slot.
  EXPECT_NE(main.SpawnByResource_2(overlay, Parent()), nullptr);
  engine::GameObject* b = main.SpawnByResource(second, Parent());
  // The count is taken a frame after the replacement, when the removal of the first screen has
  // taken effect.
  RunFrames(1);
  EXPECT_EQ(LiveNamed("FirstScreen"), 0) << "replaced in the main slot";
  EXPECT_EQ(LiveNamed("Overlay"), 1) << "an overlay is not tracked";
  EXPECT_EQ(main.TempPanelBot.Get(), b);
  // Stretched placement: unscaled and filling the parent, whatever the template did.
  auto* rect = static_cast<engine::RectTransform*>(b->GetTransform());
  // Zero offsets put the edges of the rectangle exactly on its anchors, so no margin is left from
  // the template.
  EXPECT_EQ(rect->OffsetMin(), (engine::Vector2{0.f, 0.f}));
  EXPECT_EQ(rect->OffsetMax(), (engine::Vector2{0.f, 0.f}));

  // Cleared so that the messages checked below can come from the failing calls alone.
  engine::Log::Clear();
  // The three methods share one signature, so a member pointer can run the same unknown path
  // through each of them.
  for (auto spawn : {&MainManager::SpawnByResource, &MainManager::SpawnByResource_2, &MainManager::SpawnByResource_3}) {
    EXPECT_EQ((main.*spawn)("Test/Nowhere", Parent()), nullptr);
  }
  main.strDialogReward = "Test/NoReward";
  EXPECT_EQ(main.CreateDialogReward({1}, {5}), nullptr) << "its template is not registered";
  RunFrames(1);
  // The path has to be resolved before the old screen is given up; in the other order a wrong path
  // would leave the slot empty.
  EXPECT_EQ(main.TempPanelBot.Get(), b) << "an unknown path destroys nothing";
  EXPECT_TRUE(engine::Log::Contains("no screen at Test/Nowhere"));
  EXPECT_TRUE(engine::Log::Contains("no screen at Test/NoReward"));
}

TEST_F(HubScreensTest, TwoToastsBothShowAndEachLastsOneSecond) {
  MainManager& main = Main();
  // The sound count is a running total, so the test compares with its value at the start: two
  // toasts add 2.
  const std::size_t fails = engine::AudioManager::CountSound("Button", "fail");
  main.CreateDialogNotification(MainManager::kComingSoonKey);
  engine::GameObject* toast = Find("DialogNotification");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->GetTransform()->Parent(), Parent());
  // The toast is created at a tenth of its size and has grown to full size by the check at 0.5 s.
  EXPECT_FLOAT_EQ(toast->GetTransform()->LocalScale().x, 0.1f);
  EXPECT_EQ(toast->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>()->GetText(),
            engine::Localization::Get(MainManager::kComingSoonKey));
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(toast->GetTransform()->LocalScale().x, 1.f);
  main.CreateDialogNotification(MainManager::kRequirePvPKey);
  EXPECT_EQ(LiveNamed("DialogNotification"), 2);
  // The second toast is made at 0.5 s. At 1.02 s the first has passed its one second while the
  // second is 0.52 s old; the next 0.5 s bring the second to 1.02 s.
  RunSeconds(0.52f);
  EXPECT_EQ(LiveNamed("DialogNotification"), 1) << "the first one goes 1 s after its own creation";
  RunSeconds(0.5f);
  EXPECT_EQ(LiveNamed("DialogNotification"), 0);
  EXPECT_EQ(engine::AudioManager::CountSound("Button", "fail"), fails + 2);
}

TEST_F(HubScreensTest, TheLoadingOverlayIsShownOnceAndItsRemovalWithoutOneOnlyLogs) {
  MainManager& main = Main();
  main.CreatePanelLoadData();
  // The second request finds an overlay already up and adds none, so a single removal is enough to
  // clear it.
  main.CreatePanelLoadData();
  RunFrames(1);
  EXPECT_EQ(LiveNamed("PanelLoadData"), 1);
  main.DestroyPanelLoadData_PvP();
  RunFrames(1);
  EXPECT_EQ(LiveNamed("PanelLoadData"), 0);
  engine::Log::Clear();
  main.DestroyPanelLoadData_PvP();
  EXPECT_TRUE(engine::Log::Contains("Check Panel Load Data. Null"));
}

TEST_F(HubScreensTest, TheRewardDialogGetsTheShorterOfTheTwoLists) {
  MainManager& main = Main();
  main.strDialogReward = RegisterScreen<PanelDialogReward>("TestReward");
  const std::size_t sounds = engine::AudioManager::CountSound("Button", "receive_reward");
  // Items and counts are paired by position: 2 goes with 500 and 3 with 10. Item 7 has no count,
  // so it is dropped and the mismatch is logged.
  engine::GameObject* dialog = main.CreateDialogReward({2, 3, 7}, {500, 10});
  ASSERT_NE(dialog, nullptr);
  auto* reward = dialog->GetComponent<PanelDialogReward>();
  EXPECT_EQ(reward->idItem, (std::vector<int>{2, 3}));
  EXPECT_EQ(reward->numberItem, (std::vector<int>{500, 10}));
  EXPECT_TRUE(engine::Log::Contains("reward dialog with 3 items and 2 counts"));
  EXPECT_EQ(engine::AudioManager::CountSound("Button", "receive_reward"), sounds + 1);
}

namespace {

// A 400 x 200 box at local (100, 50) under the main parent, to slide and pop.
engine::Transform* MakeBox(engine::Transform* parent) {
  engine::GameObject* box = ui_widgets::Box("Sliding", parent, {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 200.f});
  // The position is set after creation so that it is in the parent's local coordinates, the same
  // ones the expected slide positions use.
  box->GetTransform()->SetLocalPosition({100.f, 50.f, 0.f});
  return box->GetTransform();
}

// End of the first leg, when a slide or pop stands at its overshoot.
constexpr float kFirst = 0.3f;
// End of both legs: the way back from the overshoot takes the remaining 0.12 s.
constexpr float kBoth = 0.42f;

}  // namespace

TEST_F(HubScreensTest, SlidesStartOffTheirPlaceOvershootAndSettle) {
  struct Case {
    int type;
    engine::Vector3 start;
    engine::Vector3 overshoot;
  };
  // Types 0 and 1 start 380 to the right and left of the rest position, types 2 and 3 start 180
  // above and below it. The overshoot lies 20 beyond the rest position on the far side. For type 0
  // that is x = 100 + 380 = 480, then 100 - 20 = 80, then 100.
  const Case cases[] = {
      {0, {480.f, 50.f, 0.f}, {80.f, 50.f, 0.f}},
      {1, {-280.f, 50.f, 0.f}, {120.f, 50.f, 0.f}},
      {2, {100.f, 230.f, 0.f}, {100.f, 30.f, 0.f}},
      {3, {100.f, -130.f, 0.f}, {100.f, 70.f, 0.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // A new box for each type keeps a rest position remembered for an earlier slide out of the
    // next case.
    engine::Transform* box = MakeBox(Parent());
    Main().SetMoveAnimTransition(box, c.type);
    // The box is moved to its start within the call, before a frame can show it at its place.
    EXPECT_EQ(box->LocalPosition(), c.start);
    RunSeconds(kFirst);
    EXPECT_EQ(box->LocalPosition(), c.overshoot);
    RunSeconds(kBoth - kFirst);
    EXPECT_EQ(box->LocalPosition(), (engine::Vector3{100.f, 50.f, 0.f}));
    engine::Destroy(box->GetGameObject());
  }
}

TEST_F(HubScreensTest, ASlideOrPopRestartedInFlightStillSettlesInItsPlace) {
  engine::Transform* box = MakeBox(Parent());
  Main().SetMoveAnimTransition(box, 2);
  RunSeconds(0.1f);
  // At 0.1 s the box is still on its way. A restart that took the current position as the rest
  // position would settle off its place, and further off with each restart.
  Main().SetMoveAnimTransition(box, 2);
  RunSeconds(0.15f);
  Main().SetMoveAnimTransition(box, 2);  // twice, and once in the second leg
  // 0.35 s lies between the end of the first leg at 0.3 s and the end of the second at 0.42 s, so
  // the next restart falls in the way back.
  RunSeconds(0.35f);
  Main().SetMoveAnimTransition(box, 2);
  RunSeconds(kBoth + 0.05f);
  EXPECT_EQ(box->LocalPosition(), (engine::Vector3{100.f, 50.f, 0.f}));

  // A scale other than 1 shows that the pop returns to the object's own scale. It overshoots by a
  // tenth in x, from 2 to 2.2, while z stops at 1.
  box->SetLocalScale({2.f, 2.f, 1.f});
  Main().SetScaleAnimTransition(box);
  EXPECT_EQ(box->LocalScale(), (engine::Vector3{0.f, 0.f, 0.f}));
  RunSeconds(kFirst);
  EXPECT_FLOAT_EQ(box->LocalScale().x, 2.2f);
  EXPECT_FLOAT_EQ(box->LocalScale().z, 1.f);
  // Restarted at the overshoot, the pop must still end at 2 and not take 2.2 as its new goal.
  Main().SetScaleAnimTransition(box);
  RunSeconds(kBoth + 0.05f);
  EXPECT_EQ(box->LocalScale(), (engine::Vector3{2.f, 2.f, 1.f}));

  // The hero screen's slide keeps its own rest position: unchanged by a restart.
  Main().SetMoveAnimTransition_3(box, 10.f, 20.f, 0.f);
  // The rest position comes from the arguments here, so the start is 10 - 380 = -370 in x, and the
  // box's earlier place at (100, 50) plays no part.
  EXPECT_EQ(box->LocalPosition(), (engine::Vector3{-370.f, 20.f, 0.f}));
  RunSeconds(kBoth + 0.05f);
  EXPECT_EQ(box->LocalPosition(), (engine::Vector3{10.f, 20.f, 0.f}));
}

TEST_F(HubScreensTest, TheLockedButtonsComeBackAfterTheFirstLegEvenWhenTheTabIsClosed) {
  // The buttons hang under the main parent and not under the tab, so they outlive it.
  auto button = [](const char* name) {
    return ui_widgets::CaptionButton(name, Parent(), {0.f, 0.f}, {0.f, 0.f}, {140.f, 100.f}, "", 30,
                                      engine::Color::White());
  };
  engine::Button* left = button("Left");
  engine::Button* right = button("Right");
  engine::Transform* tab = MakeBox(Parent());
  Main().SetMoveAnimTransition_2(tab, 1, left, right);
  EXPECT_FALSE(left->Interactable());
  EXPECT_FALSE(right->Interactable());
  RunSeconds(0.1f);
  // The tab goes while the buttons are locked. If the unlocking depended on the tab's own
  // animation, they would stay locked for good.
  engine::Destroy(tab->GetGameObject());
  RunSeconds(kFirst);
  EXPECT_TRUE(left->Interactable());
  EXPECT_TRUE(right->Interactable());
}

TEST_F(HubScreensTest, TheBattleCreatesScreensAndToastsThroughTheClosedHubsController) {
  // The shared pointer keeps the controller usable after its scene has closed; the static alone
  // would not promise that.
  std::shared_ptr<MainManager> hub = MainManager::Instance;
  LoadNow(hub_content::kGameLoading);
  RunFrames(1);
  ASSERT_TRUE(hub->IsDestroyed());
  engine::GameObject* canvas = ui_widgets::Canvas("BattleCanvas", 0);
  // The parent is passed in, so this call needs nothing of the closed hub's scene.
  engine::GameObject* panel = hub->SpawnByResource_3(hub_content::kPanelLoadData, canvas->GetTransform());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetTransform()->Parent(), canvas->GetTransform());
  // No parent is given, and the hub's main parent is gone with its scene, so the toast brings a
  // canvas. That canvas has to go with the toast, or one would be left behind for each message.
  hub->CreateDialogNotification(MainManager::kComingSoonKey);
  EXPECT_EQ(LiveNamed("DialogNotification"), 1) << "on a canvas of its own";
  RunSeconds(1.05f);
  EXPECT_EQ(LiveNamed("DialogNotification"), 0);
  EXPECT_EQ(LiveNamed("ToastCanvas"), 0);
  EXPECT_EQ(hub->isPvP, 0);
}

// The loading overlay and the talking cat are looked at here, rendered offscreen like the
// front-end's screenshots.
TEST_F(HubScreensTest, TheLoadingOverlayAndTheTalkingCatRender) {
  std::string error;
  auto device = engine::RenderDevice::CreateOffscreen(1920, 1080, error);
  ASSERT_NE(device, nullptr) << error;
  engine::SceneRenderer renderer(*device);
  MainManager& main = Main();
  // The cat is switched on by hand, so the picture does not depend on the battle count that
  // normally brings it.
  main._talkCat->SetActive(true);
  main._talkContent->SetText(engine::Localization::Get("Notification/notifi_main_cat_1"));
  RunFrames(1);
  renderer.Draw();
  // The row is flipped within the height of 1080, giving 1080 - 660 = 420. The same pixel is read
  // again under the overlay, and its colour must have changed.
  const engine::Color bubble = device->ReadPixel(960, 1080 - 660);
  ASSERT_TRUE(device->SavePng((std::filesystem::temp_directory_path() / "cats_hub_cat.png").string()));
  main.CreatePanelLoadData();
  RunFrames(1);
  renderer.Draw();
  const std::filesystem::path png = std::filesystem::temp_directory_path() / "cats_hub_loading_overlay.png";
  ASSERT_TRUE(device->SavePng(png.string()));
  EXPECT_NE(device->ReadPixel(960, 1080 - 660), bubble) << "the overlay dims the bubble";
  // A size check guards against an empty or cut-off picture file.
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  std::printf("hub rendered to %s\n", png.string().c_str());
}

/*
 * Checks what a skeleton component does around its animation state: which data, skin and starting
 * animation it puts on, and what a second Initialize keeps or drops. Settings such as data,
 * initial skin and starting animation are made first and take effect with Initialize, while
 * SetSkin and SetAnimation act at once. The same rules are tried on world skeletons and on the UI
 * graphic. Wrong names and missing data must leave the component usable and be logged once.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "AnimTestRig.h"
#include "engine/anim/SkeletonDataLibrary.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"

using engine::GameObject;
using engine::SkeletonAnimation;
using engine::SkeletonGraphic;
using Lines = std::vector<std::string>;

namespace {

class SkeletonBehaviourTest : public AnimTest {};

TEST_F(SkeletonBehaviourTest, InitializePutsOnTheInitialSkinAndPlaysTheStartingAnimation) {
  struct Case {
    const char* label;
    std::string initialSkin;
    std::string start;  // empty: the data's own
    bool loop;
    std::string expectedSkin;
    std::string expectedAnimation;
    bool expectedLoop;
  };
  const Case cases[] = {
      {"the data's own start and default skin", "", "", false, "default", "stand", true},
      {"an initial skin", "red", "", false, "red", "stand", true},
      {"an unknown initial skin keeps the default", "green", "", false, "default", "stand", true},
      {"a starting animation of the component", "blue", "tick", false, "blue", "tick", false},
  };
  for (const Case& c : cases) {
    auto* skeleton = GameObject::Create(c.label)->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(TestRigData());
    skeleton->SetInitialSkin(c.initialSkin);
    // Without this call the component follows the data, and the loop flag in the row is not used.
    // That is why the first three rows give false and still expect true, the rig's own
    // startingLoop.
    if (!c.start.empty()) skeleton->SetStartingAnimation(c.start, c.loop);
    skeleton->Initialize();
    EXPECT_EQ(skeleton->Skin(), c.expectedSkin) << c.label;
    ASSERT_NE(skeleton->State().GetCurrent(0), nullptr) << c.label;
    EXPECT_EQ(skeleton->AnimationName(), c.expectedAnimation) << c.label;
    EXPECT_EQ(skeleton->State().GetCurrent(0)->Loop(), c.expectedLoop) << c.label;
    EXPECT_EQ(skeleton->State().GetCurrent(0)->TrackTime(), 0.0) << c.label;
  }
  EXPECT_EQ(engine::Log::CountContaining("no skin 'green'"), 1u);
}

// With a time scale of 2, 0.1 s brings the attack to 0.2 s. Had it survived Initialize, the next
// 0.1 s would take it to 0.4 s, past its event at 0.3 s. Instead "stand" is new and has run 0.2 s,
// and the initial skin has replaced the one set by SetSkin.
TEST_F(SkeletonBehaviourTest, ReinitialisingRestartsWithoutFiringAndKeepsFacingAndTimeScale) {
  SkeletonAnimation* skeleton = MakeSkeleton();
  skeleton->SetFlipX(true);
  skeleton->SetTimeScale(2.f);
  Tick(0.f);
  skeleton->SetAnimation(0, "attack", false);
  skeleton->SetSkin("blue");
  Tick(0.1f);
  skeleton->SetInitialSkin("red");
  skeleton->Initialize();
  Tick(0.1f);  // attack's event would have come at 0.3 s of its time
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(skeleton->AnimationName(), "stand");
  EXPECT_EQ(skeleton->Skin(), "red");
  EXPECT_TRUE(skeleton->FlipX());
  EXPECT_NEAR(skeleton->State().GetCurrent(0)->TrackTime(), 0.2, 1e-6);
}

TEST_F(SkeletonBehaviourTest, SkinsChangeAtOnceAndUnknownOnesAreIgnored) {
  SkeletonAnimation* skeleton = MakeSkeleton();
  skeleton->SetSkin("blue");
  EXPECT_EQ(skeleton->Skin(), "blue");
  skeleton->SetSkin("purple");
  // Asked for twice to show that the repeat adds no second log line.
  skeleton->SetSkin("purple");
  EXPECT_EQ(skeleton->Skin(), "blue");
  EXPECT_EQ(engine::Log::CountContaining("no skin 'purple'"), 1u);
}

TEST_F(SkeletonBehaviourTest, AViewSwapsItsDataAtRunTime) {
  // A loading screen's running figure: new data, re-initialised, then its animation.
  auto* view = GameObject::Create("runningHero")->AddComponent<SkeletonGraphic>();
  view->SetSkeletonData(TestRigData("Test/first"));
  view->Initialize();
  Listen(view);
  Tick(0.f);
  view->SetAnimation(0, "two", false);
  // Stops short of "a" at 0.2 s, so an old entry that went on after the swap would show itself in
  // the journal.
  Tick(0.1f);

  view->SetSkeletonData(engine::SkeletonDataLibrary::Load("CatSpineSkeletonData/hero_7"));
  EXPECT_EQ(view->DataName(), "Test/first") << "the new data shows from the next Initialize";
  view->Initialize();
  EXPECT_EQ(view->DataName(), "CatSpineSkeletonData/hero_7");
  // The rig has no such animation, so a result other than null also shows that the name is looked
  // up in the new data.
  ASSERT_NE(view->SetAnimation(0, "hero_paobu", true), nullptr);
  Tick(2.f);
  EXPECT_EQ(view->AnimationName(), "hero_paobu");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "event a"), 0) << "the old entry fired nothing more";
  // Listen was called only once, before the swap, so these lines also show that listeners outlive
  // a second Initialize. Three completions in 2 s fit a loop longer than 0.5 s and at most 2/3 s.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "complete hero_paobu"), 3);
}

TEST_F(SkeletonBehaviourTest, SetupLoadsByResourcePath) {
  auto* ring = GameObject::Create("ring")->AddComponent<SkeletonAnimation>();
  // Loads the data, sets skin and facing and starts the animation in one call; no Initialize
  // follows here.
  ring->Setup({.data = "Effect/rotateRGB/rotateRGB_SkeletonData", .skin = "green", .flipX = true});
  EXPECT_EQ(ring->DataName(), "Effect/rotateRGB/rotateRGB_SkeletonData");
  EXPECT_EQ(ring->Skin(), "green");
  EXPECT_TRUE(ring->FlipX());
  EXPECT_FALSE(ring->AnimationName().empty());
}

TEST_F(SkeletonBehaviourTest, ASkeletonWithoutDataLogsOnceAndPlaysNothing) {
  auto* skeleton = GameObject::Create("empty")->AddComponent<SkeletonAnimation>();
  skeleton->Setup({.data = "Nowhere/none_SkeletonData"});
  skeleton->Initialize();
  EXPECT_EQ(skeleton->SetAnimation(0, "hero_daiji", true), nullptr);
  EXPECT_EQ(skeleton->SetAnimation(0, "hero_daiji", true), nullptr);
  // Frames with no data to advance must pass quietly too; the counts below would show a message
  // repeated per frame.
  RunFrames(3);
  EXPECT_EQ(skeleton->AnimationName(), "");
  EXPECT_EQ(skeleton->DataName(), "");
  EXPECT_EQ(engine::Log::CountContaining("no skeleton data at 'Nowhere/none_SkeletonData'"), 1u);
  EXPECT_EQ(engine::Log::CountContaining("has no data to show"), 1u);
  EXPECT_EQ(engine::Log::CountContaining("without data"), 1u);
}

}  // namespace

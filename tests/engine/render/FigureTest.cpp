// Skeletons drawn as figures: every skeleton the game names has a figure and a look, every
// animation it plays has a pose of its own, strikes land on their events, and a figure is drawn
// from cached textures.
#include <cmath>
#include <filesystem>
#include <set>
#include <memory>
#include <string>

#include "RenderFixture.h"
#include "engine/anim/FigureRig.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataLibrary.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/ArtIndex.h"

using engine::ArtIndex;
using engine::FigureRig;

TEST_F(RenderTest, EverySkeletonHasAFigureAndAPoseForEachOfItsAnimations) {
  std::vector<std::string> paths = engine::SkeletonDataLibrary::Paths();
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    const engine::ArtFigure* figure = ArtIndex::LookupFigure(path);
    ASSERT_NE(figure, nullptr) << path << " has no figure in the art index";
    std::shared_ptr<const FigureRig> rig = FigureRig::Load(figure->figure);
    ASSERT_NE(rig, nullptr) << figure->figure;
    std::shared_ptr<const engine::SkeletonData> data = engine::SkeletonDataLibrary::Load(path);
    ASSERT_NE(data, nullptr) << path;
    for (const engine::AnimationData& animation : data->Animations()) {
      const engine::FigurePose* pose = rig->PoseFor(animation.name, figure->look.style);
      ASSERT_NE(pose, nullptr) << path << " " << animation.name;
      // Effects (one pose for all) may use the rig's default; units need a pose per animation.
      if (figure->figure == "cat" || figure->figure == "dog") {
        EXPECT_TRUE(rig->HasPose(animation.name, figure->look.style)) << path << " plays " << animation.name;
      }
      // A strike keyed to an event sits exactly on it, inside the authored duration.
      std::vector<float> times = FigureRig::KeyTimes(*pose, animation);
      for (std::size_t k = 0; k < pose->keys.size(); ++k) {
        EXPECT_GE(times[k], 0.f);
        EXPECT_LE(times[k], animation.duration + 1e-4f);
        if (pose->keys[k].event.empty()) continue;
        bool found = false;
        for (const engine::AnimationEvent& e : animation.events) found |= e.name == pose->keys[k].event;
        EXPECT_TRUE(found) << path << " " << animation.name << " keys an event it does not have";
      }
    }
    for (const auto& [slot, file] : figure->look.parts) {
      EXPECT_TRUE(std::filesystem::exists(engine::Assets::Root() / "art" / file)) << path << " " << slot << " " << file;
    }
  }
}

TEST_F(RenderTest, TheThirtyHeroesLookDifferent) {
  std::set<std::string> seen;
  for (int n = 1; n <= 30; ++n) {
    const engine::ArtFigure* figure =
        ArtIndex::LookupFigure("Hero/hero_" + std::to_string(n) + "/hero_" + std::to_string(n) + "_SkeletonData");
    ASSERT_NE(figure, nullptr);
    const auto& look = figure->look;
    std::string key = look.parts.at("weapon") + look.parts.at("hat") + look.parts.at("pattern_body");
    for (const auto& [slot, c] : look.tints) key += std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b);
    EXPECT_TRUE(seen.insert(key).second) << "hero " << n << " looks like another";
  }
}

TEST_F(RenderTest, APoseMovesChildBonesWithTheirParentAndEasesBetweenKeys) {
  auto rig = FigureRig::FromText("test", R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "at": [10, 0]}],
    "parts": [],
    "poses": {"swing": [{"at": 0}, {"at": "attack", "root": [0, 0, 90], "flash": 1}, {"at": 1}]}})");
  ASSERT_NE(rig, nullptr);
  engine::AnimationData animation{"swing", 2.f, {{"attack", 0.5f}}};
  const engine::FigurePose* pose = rig->PoseFor("swing", "");
  ASSERT_NE(pose, nullptr);
  std::vector<engine::BoneState> bones;
  rig->Evaluate(*pose, &animation, 0.5f, bones);  // on the event: the root is turned a quarter
  EXPECT_NEAR(bones[0].turn, 90.f, 1e-3f);
  EXPECT_NEAR(bones[1].point.x, 0.f, 1e-3f) << "the arm turns with its parent";
  EXPECT_NEAR(bones[1].point.y, 10.f, 1e-3f);
  float flash = 0.f;
  rig->Evaluate(*pose, &animation, 0.25f, bones, &flash);  // half way to the event, eased
  EXPECT_NEAR(bones[0].turn, 45.f, 1e-3f);
  EXPECT_NEAR(flash, 0.5f, 1e-3f);
  rig->Evaluate(*pose, &animation, 2.f, bones);
  EXPECT_NEAR(bones[0].turn, 0.f, 1e-3f);

  engine::Log::Clear();
  EXPECT_EQ(FigureRig::FromText("broken", "[1, 2]"), nullptr);
  EXPECT_EQ(FigureRig::FromText("orphan", R"({"bones": [{"name": "a", "parent": "b"}]})"), nullptr);
  EXPECT_TRUE(engine::Log::Contains("anim: figure 'broken'"));
  EXPECT_TRUE(engine::Log::Contains("anim: figure 'orphan' bone 'a' names a parent not listed before it"));
}

TEST_F(RenderTest, AFigureIsDrawnFromCachedTexturesWithoutItsNames) {
  auto* object = engine::GameObject::Create("Hero");
  object->GetTransform()->SetPosition({0.f, -1.f, 0.f});
  auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
  skeleton->Setup({.data = "Hero/hero_7/hero_7_SkeletonData"});
  RunFrames(1);
  Draw();
  std::uint64_t first = scene->GetPainter().Pictures().Rasterised();
  EXPECT_GT(first, 5u) << "its parts";
  EXPECT_EQ(scene->Texts().BlockCount(), 0u) << "no rig or animation name is drawn";
  skeleton->SetAnimation(0, "hero_gongji1", false);
  for (int i = 0; i < 20; ++i) {
    RunFrames(1);
    Draw();
  }
  EXPECT_EQ(scene->GetPainter().Pictures().Rasterised(), first) << "poses turn the same textures";
  // The figure covers its feet's point with its colours (not the background).
  EXPECT_FALSE(SameColor(At(960.f, 540.f - 100.f + 60.f), engine::SceneRenderer::kBackground));
}

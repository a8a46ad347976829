/*
 * Drives a camera object frame by frame and compares its position with worked values. CameraFollow
 * moves it towards a target, CameraRooms limits where the view may go and CameraShake adds a
 * fading offset, all as components on the same object. A test places a hero, adds it as a target,
 * runs frames and then reads the follow position. The frame count matters throughout, since 60
 * frames make one second and blends and shakes are timed in seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera/CameraFollow.h"
#include "engine/camera/CameraRooms.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

using engine::CameraFollow;
using engine::CameraRooms;
using engine::CameraShake;
using engine::CameraTargetDef;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Walks right at a fixed speed, like a hero with no target.
class Walker : public engine::Behaviour {
 public:
  // Units per second, scaled by the frame time in Update, so at speed 2 thirty frames cover about
  // one unit.
  float speed = 1.f;
  void Update() override { GetTransform()->Translate({speed * engine::Time::DeltaTime(), 0.f, 0.f}); }
};

class CameraTest : public TestWorld {
 protected:
  GameObject* camera = nullptr;
  CameraFollow* follow = nullptr;
  void SetUp() override {
    TestWorld::SetUp();
    camera = GameObject::Create("Main Camera");
    // Several tests look for this y of 1 and z of -10 afterwards, to show that the follow left
    // those axes alone.
    camera->GetTransform()->SetPosition({0.f, 1.f, -10.f});
    follow = camera->AddComponent<CameraFollow>();
  }
  Transform* Hero(const std::string& name, Vector3 at, float speed = 0.f) {
    GameObject* hero = GameObject::Create(name);
    hero->GetTransform()->SetPosition(at);
    hero->AddComponent<Walker>()->speed = speed;
    return hero->GetTransform();
  }
  // The battle's follow settings: x only, a small lead, half a second of blend.
  static CameraTargetDef Battle(float blend = 0.5f) {
    // With no vertical influence y stays where it was. A blend of 0 puts the camera on the target
    // at once.
    return {.horizontalInfluence = 1.f, .verticalInfluence = 0.f, .offset = {0.3f, 0.f}, .blendInDuration = blend};
  }
};

TEST_F(CameraTest, FollowsTheTargetsXWithItsOffsetsAndKeepsYAndZ) {
  Transform* hero = Hero("hero", {4.f, -2.f, -2.f}, 1.f);
  follow->AddTarget(hero, Battle(0.f));
  follow->SetHorizontalOffset(0.35f);
  RunFrames(60);
  Vector3 p = follow->Position();
  // Compared with where the hero is now, after its last step. The hero moves about 0.017 a frame,
  // so a camera one frame behind would miss the 1e-4 tolerance.
  EXPECT_NEAR(p.x, hero->Position().x + 0.3f + 0.35f, 1e-4f);
  EXPECT_EQ(p.y, 1.f);
  EXPECT_EQ(p.z, -10.f);
}

TEST_F(CameraTest, FullInfluenceOnBothAxesFollowsBoth) {
  Transform* target = Hero("target", {3.f, 4.f, 0.f});
  // Influence is left at its default, which the results show to be full on both axes: 3 + 1 = 4
  // and 4 - 1 = 3.
  follow->AddTarget(target, {.offset = {1.f, -1.f}});
  RunFrames(2);
  EXPECT_NEAR(follow->Position().x, 4.f, 1e-5f);
  EXPECT_NEAR(follow->Position().y, 3.f, 1e-5f);
  // Settings written without an offset mean none.
  follow->AddTarget(target, {.horizontalInfluence = 1.f, .verticalInfluence = 1.f});
  // Adding a target that is already followed replaces its settings. With the offset gone the
  // camera goes from (4, 3) to (3, 4), the target's own position.
  RunFrames(1);
  EXPECT_NEAR(follow->Position().x, 3.f, 1e-5f);
  EXPECT_NEAR(follow->Position().y, 4.f, 1e-5f);
}

TEST_F(CameraTest, BlendInGlidesFromWhereTheCameraWasAndArrivesWhenItEnds) {
  Transform* hero = Hero("hero", {10.f, 0.f, 0.f});
  follow->AddTarget(hero, Battle(0.5f));
  RunFrames(15);  // a quarter second of follow: half the blend
  // The camera starts at x = 0 and the goal is 10 + 0.3, so half the blend gives 5.15.
  EXPECT_NEAR(follow->Position().x, 10.3f * 0.5f, 1e-3f);
  float last = follow->Position().x;
  // Frames 16 to 29 of the 30-frame blend: x must grow on each of them. An even pace reaches 10.3
  // * 29 / 30 = 9.96, still under 10, and the 30th frame arrives.
  for (int i = 0; i < 14; ++i) {
    RunFrames(1);
    EXPECT_GT(follow->Position().x, last);
    last = follow->Position().x;
  }
  EXPECT_LT(last, 10.f);
  RunFrames(1);
  EXPECT_NEAR(follow->Position().x, 10.3f, 1e-4f);
}

TEST_F(CameraTest, ANewTargetTakesOverAndTheOldOneLeaves) {
  Transform* first = Hero("first", {2.f, 0.f, 0.f});
  Transform* second = Hero("second", {6.f, 0.f, 0.f});
  follow->AddTarget(first, Battle(0.f));
  RunFrames(5);
  EXPECT_NEAR(follow->Position().x, 2.3f, 1e-4f);
  // Re-adding the same target every 0.2 s changes nothing.
  for (int i = 0; i < 3; ++i) {
    // Uses the default half-second blend, unlike the first call. If adding the target again
    // restarted the blend or added a second entry, the position or the count below would change.
    follow->AddTarget(first, Battle());
    RunFrames(12);
  }
  EXPECT_EQ(follow->TargetCount(), 1u);
  EXPECT_NEAR(follow->Position().x, 2.3f, 1e-4f);
  follow->AddTarget(second, Battle(0.5f));
  // Half of the blend from 2.3 to 6.3. The 20 frames further down bring the total to 35, past the
  // 30 the blend lasts.
  RunFrames(15);
  float midway = follow->Position().x;
  EXPECT_GT(midway, 2.3f);
  EXPECT_LT(midway, 6.3f);
  RunFrames(20);
  EXPECT_NEAR(follow->Position().x, 6.3f, 1e-4f);
  EXPECT_EQ(follow->TargetCount(), 1u);
}

TEST_F(CameraTest, RemovingTargetsOrLosingThemStopsTheFollowAtOnce) {
  struct Case {
    const char* name;
    // Takes both the follow and the target, as a target can be lost from either side.
    void (*lose)(CameraFollow*, Transform*);
  };
  const Case cases[] = {
      {"remove all", [](CameraFollow* f, Transform*) { f->RemoveAllTargets(); }},
      {"remove one", [](CameraFollow* f, Transform* t) { f->RemoveTarget(t); }},
      {"target destroyed", [](CameraFollow*, Transform* t) { engine::Destroy(t->GetGameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* hero = Hero(std::string("hero ") + c.name, {1.f, 0.f, 0.f}, 2.f);
    follow->AddTarget(hero, Battle(0.f));
    RunFrames(30);
    c.lose(follow, hero);
    // One frame lets the loss take effect before the position is noted. In the two removal cases
    // the hero walks on for another unit, so a follow still attached would show in the exact
    // comparison below.
    RunFrames(1);
    float stopped = follow->Position().x;
    RunFrames(30);
    EXPECT_EQ(follow->Position().x, stopped);
    EXPECT_EQ(follow->TargetCount(), 0u);
  }
}

TEST_F(CameraTest, ADisabledFollowMovesNothingWhateverIsAdded) {
  follow->SetEnabled(false);
  follow->AddTarget(Hero("hero", {5.f, 0.f, 0.f}, 1.f), Battle(0.f));
  // A running shake is added as well, to show that it cannot move the camera past a disabled
  // follow either.
  camera->AddComponent<CameraShake>()->Shake(1);
  RunFrames(60);
  EXPECT_EQ(follow->Position().x, 0.f);
  EXPECT_EQ(follow->Position().y, 1.f);
}

TEST_F(CameraTest, RoomsHoldTheViewInsideTheirBoundsWhileEnabled) {
  follow->SetViewHalfSize({2.f, 1.f});
  auto* rooms = camera->AddComponent<CameraRooms>();
  rooms->AddRoom("0", {.x = -10.f, .y = -5.f, .width = 20.f, .height = 10.f});
  Transform* hero = Hero("hero", {0.f, 0.f, 0.f}, 6.f);
  follow->AddTarget(hero, {.offset = {0.f, 0.f}});
  RunSeconds(3.f);  // the hero walks to x = 18, past the room's right wall at 10
  // The view reaches 2 to each side of the camera, so its centre must stop at 10 - 2 = 8 for the
  // edge to touch the wall.
  EXPECT_NEAR(follow->Position().x, 8.f, 1e-4f);
  rooms->SetEnabled(false);
  RunFrames(1);
  EXPECT_NEAR(follow->Position().x, hero->Position().x, 1e-4f);
  rooms->SetEnabled(true);
  // Enabled but without a room there is nothing to clamp to, so the camera stays on the hero.
  rooms->RemoveRoom("0");
  RunFrames(1);
  EXPECT_NEAR(follow->Position().x, hero->Position().x, 1e-4f);
}

TEST_F(CameraTest, RoomClampPicksTheRoomAndCentresANarrowOne) {
  // Not attached to an object: Clamp works from the rooms alone and needs no frame to run.
  CameraRooms rooms;
  rooms.AddRoom("left", {.x = 0.f, .y = 0.f, .width = 10.f, .height = 10.f});
  rooms.AddRoom("narrow", {.x = 20.f, .y = 0.f, .width = 2.f, .height = 10.f});
  struct Case {
    engine::Vector2 point;
    engine::Vector2 expected;
  };
  const Case cases[] = {
      {{5.f, 5.f}, {5.f, 5.f}},    // inside, away from the walls
      {{0.5f, 9.5f}, {2.f, 9.f}},  // inside, view pushed off two walls
      {{-30.f, 5.f}, {2.f, 5.f}},  // outside: the nearest room
      {{25.f, 5.f}, {21.f, 5.f}},  // nearer the narrow room: centred on it in x
  };
  for (const Case& c : cases) {
    // With a half size of (2, 1) the left room allows x from 2 to 8 and y from 1 to 9, so (0.5,
    // 9.5) becomes (2, 9). The narrow room is 2 wide and the view 4, so no x fits and its centre
    // 21 is used.
    engine::Vector2 got = rooms.Clamp(c.point, {2.f, 1.f});
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.point.x << "," << c.point.y;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.point.x << "," << c.point.y;
  }
  EXPECT_EQ(CameraRooms().Clamp({3.f, 4.f}, {2.f, 1.f}).x, 3.f);
}

TEST_F(CameraTest, ShakesDecayToNothingAndLeaveTheCameraOnItsFollowPoint) {
  auto* shake = camera->AddComponent<CameraShake>();
  Transform* hero = Hero("hero", {3.f, 0.f, 0.f});
  follow->AddTarget(hero, Battle(0.f));
  RunFrames(2);
  const Vector3 rest = follow->Position();
  for (std::size_t preset : {0u, 1u}) {
    SCOPED_TRACE("preset " + std::to_string(preset));
    const engine::CameraShakeDef def = shake->Preset(preset);
    shake->Shake(preset);
    EXPECT_TRUE(shake->IsShaking());
    float firstHalfMax = 0.f;
    float secondHalfMax = 0.f;
    // Rounded up to whole frames. The loop runs one frame more, so that rounding in the summed
    // frame times cannot leave the shake just short of its end.
    int frames = static_cast<int>(std::ceil(def.duration * 60.f));
    for (int i = 1; i <= frames + 1; ++i) {
      RunFrames(1);
      Vector3 p = follow->Position();
      float off = std::max(std::fabs(p.x - rest.x), std::fabs(p.y - rest.y));
      // The allowed offset shrinks evenly to zero. For a duration of 0.5 s, frame 15 gives 1 -
      // 0.25 / 0.5 = 0.5, half the strength.
      float fade = std::max(0.f, 1.f - i / 60.f / def.duration);
      EXPECT_LE(off, std::max(def.strength.x, def.strength.y) * fade + 1e-4f) << "frame " << i;
      (i * 2 <= frames ? firstHalfMax : secondHalfMax) = std::max(i * 2 <= frames ? firstHalfMax : secondHalfMax, off);
    }
    // The first check rules out a shake that never moves, which would pass the upper limit on
    // every frame.
    EXPECT_GT(firstHalfMax, 0.f);
    EXPECT_LT(secondHalfMax, firstHalfMax);
    EXPECT_FALSE(shake->IsShaking());
    // Exact equality: an offset that built up in the resting point would show here and carry over
    // into the next preset.
    EXPECT_EQ(follow->Position().x, rest.x);
    EXPECT_EQ(follow->Position().y, rest.y);
    EXPECT_EQ(follow->Position().z, rest.z);
  }
  EXPECT_GT(shake->Preset(1).strength.x, shake->Preset(0).strength.x);
}

TEST_F(CameraTest, AnUnknownShakePresetLogsAndShakesNothing) {
  auto* shake = camera->AddComponent<CameraShake>();
  shake->Shake(7);
  EXPECT_FALSE(shake->IsShaking());
  EXPECT_TRUE(engine::Log::Contains("camera: no shake preset 7"));
  shake->SetPreset(3, {.strength = {1.f, 0.f}, .duration = 0.1f});
  shake->Shake(3);
  EXPECT_TRUE(shake->IsShaking());
  // Storing a preset at index 3 makes the count 4, the highest index plus one.
  EXPECT_EQ(shake->PresetCount(), 4u);
}

TEST_F(CameraTest, AScriptPlacingTheCameraMovesItsRestingPoint) {
  // Lets the follow run once from the starting position, so the later move has to replace a point
  // it has already seen.
  RunFrames(1);
  camera->GetTransform()->SetPosition({7.f, 2.f, -10.f});
  RunFrames(5);
  EXPECT_EQ(follow->Position().x, 7.f);
  EXPECT_EQ(follow->Position().y, 2.f);
}

}  // namespace

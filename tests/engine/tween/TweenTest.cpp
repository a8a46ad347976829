/*
 * Drives tweens through whole simulated frames and checks where the target stands, whether the
 * handle is active and how often callbacks ran. The fixture makes a fresh object for a test, a
 * test starts tweens on it, and RunFrames advances the world; the expected counts rest on 60
 * frames per second, so 0.5 s is 30 frames. Tables of cases reuse one object in several tests,
 * which is why they put its position back before starting the next tween. Callbacks capture locals
 * by reference, so those locals must outlive the frames in which the tween can still step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "support/TestWorld.h"

using engine::Ease;
using engine::GameObject;
using engine::Transform;
using engine::Tween;
using engine::TweenDef;
using engine::Vector3;

namespace {

class TweenTest : public TestWorld {
 protected:
  Transform* unit = nullptr;
  void SetUp() override {
    TestWorld::SetUp();
    // The base set-up has to run first, since the object is created in the world it prepares.
    unit = GameObject::Create("unit")->GetTransform();
  }
  // Frames until `tween` is no longer active, at most `limit`.
  int FramesUntilDone(const Tween& tween, int limit = 1000) {
    int frames = 0;
    // The limit keeps a tween that never ends from hanging the test. A handle that is already
    // inactive gives 0 frames.
    while (tween.IsActive() && frames < limit) {
      RunFrames(1);
      ++frames;
    }
    return frames;
  }
};

// Writes chosen axes of its object every frame, as the units' depth sorting does with z.
class AxisWriter : public engine::Behaviour {
 public:
  bool writeX = false, writeY = false, writeZ = false;
  float value = 0.f;
  void Update() override {
    value += 1.f;
    Vector3 p = GetTransform()->Position();
    if (writeX) p.x = value;
    if (writeY) p.y = -value;
    if (writeZ) p.z = value * 2.f;
    GetTransform()->SetPosition(p);
  }
};

// Runs to one frame before the expected end, then one frame more, so being early or late by a
// single frame fails. For 0.5 s after a 0.25 s delay that is 44 frames and then the 45th. A tween
// of zero length still takes one frame: it is active until the first step.
TEST_F(TweenTest, EndsOnTheFrameItsDelayAndDurationAddUpTo) {
  struct Case {
    float duration;
    float delay;
    int frames;
  };
  const Case cases[] = {{0.5f, 0.f, 30}, {1.f, 0.f, 60}, {0.5f, 0.25f, 45},
                        {0.2f, 1.f, 72}, {0.f, 0.f, 1},  {0.f, 0.5f, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE("duration " + std::to_string(c.duration) + " delay " + std::to_string(c.delay));
    // The case before left x at 10, which would make the check for x below 10 fail at once.
    unit->SetPosition({0.f, 0.f, 0.f});
    int completed = 0;
    Tween tween = Tween::MoveX(unit, 10.f, {.duration = c.duration, .delay = c.delay}).OnComplete([&] { ++completed; });
    RunFrames(c.frames - 1);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_LT(unit->Position().x, 10.f);
    RunFrames(1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(unit->Position().x, 10.f);
  }
}

TEST_F(TweenTest, ValuesFollowTheEaseAndTheDefaultIsOutQuad) {
  struct Case {
    const char* name;
    TweenDef def;
    float atHalf;  // from 0 to 8, after half the duration
  };
  // The expected values are 8 times the curve at 0.5. The default gives 8 * 0.75 = 6, which only
  // OutQuad among the listed curves does.
  const Case cases[] = {
      {"default", {.duration = 1.f}, 6.f},
      {"linear", {.duration = 1.f, .ease = Ease::Linear}, 4.f},
      {"in quad", {.duration = 1.f, .ease = Ease::InQuad}, 2.f},
      {"out back", {.duration = 1.f, .ease = Ease::OutBack}, 8.f * 1.0876975f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unit->SetLocalPosition({0.f, 0.f, 0.f});
    Tween::LocalMove(unit, {8.f, 0.f, 0.f}, c.def);
    RunFrames(30);
    EXPECT_NEAR(unit->LocalPosition().x, c.atHalf, 1e-3f);
    RunFrames(30);
    // Exact even for OutBack, which comes back to 8 from beyond it.
    EXPECT_EQ(unit->LocalPosition().x, 8.f);
  }
}

TEST_F(TweenTest, SetEaseOnTheHandleChangesTheCurve) {
  Tween::MoveX(unit, 8.f, 1.f).SetEase(Ease::Linear);
  RunFrames(15);
  // A quarter of the way, linear gives 8 * 0.25 = 2, where the default OutQuad would give 8 *
  // 0.4375 = 3.5.
  EXPECT_NEAR(unit->Position().x, 2.f, 1e-3f);
}

// Each case starts at position (1, 2, 3) and scale 1 and compares all six numbers, so a tween that
// also touches a value it doesn't own fails. Relative targets are added to the start: (1, 2, 3)
// plus (1, 1, 0) ends at (2, 3, 3).
TEST_F(TweenTest, EachKindWritesItsOwnValueAndRelativeAddsToTheStart) {
  struct Case {
    const char* name;
    // The lambdas in the table capture nothing, which is what lets them convert to a plain
    // function pointer.
    Tween (*make)(Transform*);
    Vector3 position;
    Vector3 scale;
  };
  const Case cases[] = {
      {"move",
       [](Transform* t) {
         return Tween::Move(t, {4.f, 5.f, 6.f}, 0.5f);
       },
       {4.f, 5.f, 6.f},
       {1.f, 1.f, 1.f}},
      {"move relative",
       [](Transform* t) {
         return Tween::Move(t, {1.f, 1.f, 0.f}, {.duration = 0.5f, .relative = true});
       },
       {2.f, 3.f, 3.f},
       {1.f, 1.f, 1.f}},
      {"move x relative",
       [](Transform* t) { return Tween::MoveX(t, 0.7f, {.duration = 0.2f, .relative = true}); },
       {1.7f, 2.f, 3.f},
       {1.f, 1.f, 1.f}},
      {"move y", [](Transform* t) { return Tween::MoveY(t, -1.f, 0.5f); }, {1.f, -1.f, 3.f}, {1.f, 1.f, 1.f}},
      {"move z", [](Transform* t) { return Tween::MoveZ(t, 9.f, 0.5f); }, {1.f, 2.f, 9.f}, {1.f, 1.f, 1.f}},
      {"scale uniform",
       [](Transform* t) { return Tween::Scale(t, 0.13f, 0.3f); },
       {1.f, 2.f, 3.f},
       {0.13f, 0.13f, 0.13f}},
      {"scale vector",
       [](Transform* t) {
         return Tween::Scale(t, {2.2f, 2.2f, 1.f}, 0.3f);
       },
       {1.f, 2.f, 3.f},
       {2.2f, 2.2f, 1.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unit->SetPosition({1.f, 2.f, 3.f});
    unit->SetLocalScale({1.f, 1.f, 1.f});
    Tween tween = c.make(unit);
    // Runs as long as the tween needs, so cases of different lengths share one loop.
    FramesUntilDone(tween);
    Vector3 p = unit->Position();
    Vector3 s = unit->LocalScale();
    EXPECT_NEAR(p.x, c.position.x, 1e-5f);
    EXPECT_NEAR(p.y, c.position.y, 1e-5f);
    EXPECT_NEAR(p.z, c.position.z, 1e-5f);
    EXPECT_NEAR(s.x, c.scale.x, 1e-5f);
    EXPECT_NEAR(s.y, c.scale.y, 1e-5f);
    EXPECT_NEAR(s.z, c.scale.z, 1e-5f);
  }
}

TEST_F(TweenTest, WorldMoveOfAChildAndLocalMoveDiffer) {
  Transform* parent = GameObject::Create("parent")->GetTransform();
  parent->SetPosition({10.f, 0.f, 0.f});
  unit->SetParent(parent, false);
  Tween::Move(unit, {12.f, 1.f, 0.f}, 0.5f);
  RunFrames(30);
  // The world target 12 under a parent at 10 leaves a local x of 2.
  EXPECT_NEAR(unit->LocalPosition().x, 2.f, 1e-5f);
  Tween::LocalMove(unit, {0.f, 0.f, 0.f}, 0.5f);
  RunFrames(30);
  // Local zero is the parent's own place, so the world x ends at 10.
  EXPECT_NEAR(unit->Position().x, 10.f, 1e-5f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  unit->SetPosition({0.f, 0.f, 0.f});
  Tween::MoveX(unit, 1.f, {.duration = 0.5f, .delay = 0.5f, .relative = true});
  RunFrames(10);
  unit->SetPosition({5.f, 0.f, 0.f});  // moved while the tween waits
  RunFrames(60);
  // The start is read at 5, after the move, so the end is 5 + 1 = 6. Reading it when the tween was
  // made would end at 1.
  EXPECT_NEAR(unit->Position().x, 6.f, 1e-5f);
}

// The tween and the script write the same position in the same frame. A tween that remembered all
// three axes at its start would put old values back over the script's, so the untweened axes are
// compared after every frame.
TEST_F(TweenTest, AOneAxisTweenKeepsWhatAScriptWritesIntoTheOtherAxes) {
  struct Case {
    const char* name;
    Tween (*make)(Transform*);
    int axis;  // 0 x, 1 y, 2 z: the tweened one
  };
  const Case cases[] = {
      {"x", [](Transform* t) { return Tween::MoveX(t, 5.f, 0.5f); }, 0},
      {"y", [](Transform* t) { return Tween::MoveY(t, 5.f, 0.5f); }, 1},
      {"z", [](Transform* t) { return Tween::MoveZ(t, 5.f, 0.5f); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* object = GameObject::Create(std::string("writer ") + c.name);
    auto* writer = object->AddComponent<AxisWriter>();
    writer->writeX = c.axis != 0;
    writer->writeY = c.axis != 1;
    writer->writeZ = c.axis != 2;
    RunFrames(1);  // the writer starts
    Tween tween = c.make(object->GetTransform());
    // 40 frames cover the 30 of the tween and ten more, so the check also holds across its end.
    for (int frame = 0; frame < 40; ++frame) {
      RunFrames(1);
      Vector3 p = object->GetTransform()->Position();
      float axes[3] = {p.x, p.y, p.z};
      float written[3] = {writer->value, -writer->value, writer->value * 2.f};
      for (int a = 0; a < 3; ++a) {
        if (a != c.axis) {
          EXPECT_EQ(axes[a], written[a]) << "axis " << a << " frame " << frame;
        }
      }
    }
    Vector3 p = object->GetTransform()->Position();
    float axes[3] = {p.x, p.y, p.z};
    // The script writes back the x, y or z it read, so the tweened axis stays at its target after
    // the tween is gone.
    EXPECT_EQ(axes[c.axis], 5.f);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTest, AOneAxisTweenLeavesTheOtherLocalAxesAsTheyWere) {
  // Under a parent that is scaled (a popup growing from nothing) or moved off the origin, the
  // untouched axes keep their local values exactly instead of going through the world and back.
  struct Case {
    const char* name;
    Vector3 parentScale;
    Tween (*make)(Transform*);
    int axis;
  };
  // A parent scale of 0 on an axis can't be undone when going from world back to local, and odd
  // scales such as 0.7 lose bits on the way. Either would show on the untouched axes.
  const Case cases[] = {
      {"x under a parent flat on y", {1.f, 0.f, 1.f}, [](Transform* t) { return Tween::MoveX(t, 5.f, 0.3f); }, 0},
      {"y under a parent flat on x", {0.f, 1.f, 1.f}, [](Transform* t) { return Tween::MoveY(t, 5.f, 0.3f); }, 1},
      {"x under an odd scale", {0.7f, 0.3f, 1.f}, [](Transform* t) { return Tween::MoveX(t, 5.f, 0.3f); }, 0},
      {"z under an odd scale", {0.7f, 0.3f, 0.9f}, [](Transform* t) { return Tween::MoveZ(t, 5.f, 0.3f); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* parent = GameObject::Create("popup")->GetTransform();
    parent->SetPosition({100.3f, 200.7f, 0.1f});
    parent->SetLocalScale(c.parentScale);
    Transform* child = GameObject::Create("row", parent)->GetTransform();
    const Vector3 local{-3.3f, -7.1f, 0.7f};
    child->SetLocalPosition(local);
    c.make(child);
    // 0.3 s is 18 frames; the rest let the tween finish.
    RunFrames(25);
    Vector3 now = child->LocalPosition();
    float axes[3] = {now.x, now.y, now.z};
    float before[3] = {local.x, local.y, local.z};
    for (int a = 0; a < 3; ++a) {
      if (a != c.axis) {
        // Exact on purpose: a tolerance would hide the small drift of a round trip through the
        // world.
        EXPECT_EQ(axes[a], before[a]) << "axis " << a;
      }
    }
  }
}

// One tween moves the object's transform and the other only calls back, with the object as its
// owner. Both must end with the object, without running their completion.
TEST_F(TweenTest, TweensDieSilentlyWithTheirTarget) {
  GameObject* doomed = GameObject::Create("doomed");
  Transform* t = doomed->GetTransform();
  int completed = 0;
  int steps = 0;
  Tween move = Tween::MoveX(t, 5.f, 1.f).OnComplete([&] { ++completed; });
  Tween count = Tween::Int(
                    doomed, 0, 100, [&](int) { ++steps; }, 1.f)
                    .OnComplete([&] { ++completed; });
  RunFrames(10);
  int stepsBefore = steps;
  engine::Destroy(doomed);
  RunFrames(1);  // destroyed at the end of this frame; it still stepped in it
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(count.IsActive());
  // Counted after the frame of the destroy, because a step in that frame is allowed; from here on
  // the count must stand still.
  int stepsAtDestroy = steps;
  EXPECT_GE(stepsAtDestroy, stepsBefore);
  RunFrames(120);
  EXPECT_EQ(steps, stepsAtDestroy);
  EXPECT_EQ(completed, 0);
  move.Complete();  // on a dead tween: nothing
  count.Kill(true);
  EXPECT_EQ(completed, 0);
  // The handles being inactive is not enough: the system itself must hold no tween any more.
  EXPECT_EQ(engine::Engine::Get().System<engine::TweenSystem>().ActiveCount(), 0u);
}

// Three loops of 30 frames. Frame 45 is half-way through the second loop, so x is 1.5; after frame
// 89 the tween still runs, and frame 90 ends it. The completion counts once for the whole tween,
// not once per loop.
TEST_F(TweenTest, LoopsRestartFromTheStartAndCompleteAfterTheLast) {
  unit->SetPosition({0.f, 0.f, 0.f});
  int completed = 0;
  Tween tween =
      Tween::MoveX(unit, 3.f, {.duration = 0.5f, .ease = Ease::Linear, .loops = 3}).OnComplete([&] { ++completed; });
  RunFrames(30);
  EXPECT_NEAR(unit->Position().x, 0.f, 1e-4f);  // the first loop ended, the second begins at the start
  RunFrames(15);
  EXPECT_NEAR(unit->Position().x, 1.5f, 1e-3f);
  RunFrames(44);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_EQ(completed, 0);
  RunFrames(1);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(completed, 1);
  // The last loop stays at the end value instead of going back to the start as the earlier ones
  // do.
  EXPECT_EQ(unit->Position().x, 3.f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompletedOrKilled) {
  int completed = 0;
  Tween endless = Tween::MoveY(unit, 1.f, 0.25f).SetLoops(-1).OnComplete([&] { ++completed; });
  // 600 frames of a 15-frame loop, so 40 loops pass without a completion.
  RunSeconds(10.f);
  EXPECT_TRUE(endless.IsActive());
  endless.Complete();
  EXPECT_FALSE(endless.IsActive());
  EXPECT_EQ(completed, 1);
  // Completing lands on the end value even though an endless tween has no last loop.
  EXPECT_EQ(unit->Position().y, 1.f);
}

TEST_F(TweenTest, AnEndlessLoopTooShortToSeeHoldsItsEndWithoutStallingTheFrame) {
  // A length computed from a tiny distance; the frame must not spin on its loops.
  for (float duration : {1e-6f, 1e-9f}) {
    SCOPED_TRACE(duration);
    unit->SetPosition({0.f, 0.f, 0.f});
    Tween endless = Tween::MoveX(unit, 2.f, {.duration = duration, .loops = -1});
    RunFrames(3);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_EQ(unit->Position().x, 2.f);
    endless.Kill();
  }
}

// Complete and Kill(true) both jump to the end value and run the callback once, also while the
// delay still waits. A plain Kill leaves the value where it is and calls nothing.
TEST_F(TweenTest, CompleteAndKillEndTheTweenWithOrWithoutItsEnd) {
  struct Case {
    const char* name;
    void (*end)(Tween&);
    int framesFirst;
    float value;
    int callbacks;
  };
  const Case cases[] = {
      {"complete midway", [](Tween& t) { t.Complete(); }, 10, 4.f, 1},
      {"complete during the delay", [](Tween& t) { t.Complete(); }, 0, 4.f, 1},
      {"kill with complete", [](Tween& t) { t.Kill(true); }, 10, 4.f, 1},
      {"kill", [](Tween& t) { t.Kill(); }, 0, 0.f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unit->SetPosition({0.f, 0.f, 0.f});
    int callbacks = 0;
    Tween tween = Tween::MoveX(unit, 4.f, 1.f).OnComplete([&] { ++callbacks; });
    // No frames first means the tween is ended while it is still in its delay.
    if (c.framesFirst == 0) tween.SetDelay(0.5f);
    RunFrames(c.framesFirst);
    c.end(tween);
    EXPECT_FALSE(tween.IsActive());
    float now = unit->Position().x;
    if (c.value == 0.f && c.framesFirst == 0) {
      EXPECT_EQ(now, 0.f);
    }
    if (c.callbacks == 1) {
      EXPECT_EQ(now, c.value);
    }
    tween.Complete();  // a second time: nothing
    // 90 frames are the longest delay plus duration, 0.5 s and 1 s, so a tween that survived its
    // end would have moved the object or called back by then.
    RunFrames(90);
    EXPECT_EQ(unit->Position().x, now);
    EXPECT_EQ(callbacks, c.callbacks);
  }
}

TEST_F(TweenTest, ACompletedBarTweenLetsTheNextStartFromItsEnd) {
  // The health bar pattern: complete the running tween, then tween on from where it landed.
  unit->SetPosition({1.f, 0.f, 0.f});
  Tween first = Tween::MoveX(unit, 0.5f, 0.3f);
  RunFrames(3);
  first.Complete();
  Tween::MoveX(unit, 0.25f, {.duration = 0.3f, .ease = Ease::Linear});
  RunFrames(9);
  // Completing puts x at 0.5, so the second tween goes from 0.5 to 0.25 and stands at 0.375 after
  // 9 of its 18 frames.
  EXPECT_NEAR(unit->Position().x, 0.375f, 1e-4f);
}

// One object carries a scaled tween on x and an unscaled one on y, so the pause must hold one
// tween and not the object. The flag works both in the definition and through the handle.
TEST_F(TweenTest, UnscaledTweensGoOnWhileThePauseHoldsScaledOnes) {
  Transform* other = GameObject::Create("other")->GetTransform();
  Tween scaled = Tween::MoveX(unit, 1.f, 0.5f);
  Tween unscaled = Tween::MoveX(other, 1.f, {.duration = 0.5f, .unscaled = true});
  Tween switched = Tween::MoveY(unit, 1.f, 0.5f).SetUnscaled(true);
  engine::Time::SetTimeScale(0.f);
  RunFrames(30);
  EXPECT_EQ(unit->Position().x, 0.f);
  EXPECT_TRUE(scaled.IsActive());
  EXPECT_EQ(other->Position().x, 1.f);
  EXPECT_FALSE(unscaled.IsActive());
  EXPECT_EQ(unit->Position().y, 1.f);
  EXPECT_FALSE(switched.IsActive());
  engine::Time::SetTimeScale(1.f);
  // The pause used up none of the scaled tween's time, so it needs its full 30 frames now.
  RunFrames(30);
  EXPECT_EQ(unit->Position().x, 1.f);
}

TEST_F(TweenTest, IntegerTweenReportsEachNewValueOnceAndEndsOnTheTarget) {
  struct Case {
    int from;
    int to;
  };
  // Covers going up, going down, no distance at all, and values near two billion, where
  // neighbouring floats are 128 apart and the start 1999000000 has no exact float.
  const Case cases[] = {{0, 10}, {250, 100}, {5, 5}, {1999000000, 2000000000}};

  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    std::vector<int> steps;
    int completed = 0;
    Tween::Int(
        unit, c.from, c.to, [&](int v) { steps.push_back(v); }, 0.5f)
        .OnComplete([&] {
          ++completed;
          EXPECT_FALSE(steps.empty());
          if (!steps.empty()) {
            EXPECT_EQ(steps.back(), c.to);  // the last step comes before the completion
          }
        });
    EXPECT_TRUE(steps.empty());  // nothing before the first frame
    RunFrames(1);
    // One value per frame at most, and the first frame always reports, even from 5 to 5.
    ASSERT_EQ(steps.size(), 1u);
    RunFrames(40);
    EXPECT_EQ(completed, 1);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), c.to);
    for (std::size_t i = 1; i < steps.size(); ++i) {
      // Frames whose rounded value has not changed are skipped, so neighbours in the list differ.
      EXPECT_NE(steps[i], steps[i - 1]);
      EXPECT_EQ(steps[i] > steps[i - 1], c.to > c.from) << "values go one way";
    }
    if (c.from == c.to) {
      // With no distance to cover, the one report of the first frame is the only one.
      EXPECT_EQ(steps, std::vector<int>{c.from});
    }
  }
}

TEST_F(TweenTest, AnIntegerTweenThatOvershootsStaysWithinTheIntRange) {
  // A back ease swells past the end; near the int limits the swell is held at the limit.
  for (int to : {2000000000, -2000000000}) {
    SCOPED_TRACE(to);
    std::vector<int> steps;
    Tween::Int(unit, 0, to, [&](int v) { steps.push_back(v); }, {.duration = 0.5f, .ease = Ease::OutBack});
    RunFrames(31);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), to);
    for (int v : steps) {
      EXPECT_EQ(v >= 0, to > 0) << v << " went the wrong way round the int range";
    }
  }
}

// Inside one completion callback a tween is started on the same object, 200 more are made, and
// others are killed and completed. The step that called back must not rely on references into
// storage that may have moved meanwhile.
TEST_F(TweenTest, CallbacksMayMakeCompleteAndKillTweens) {
  // The slide pattern: a first leg whose completion starts the second leg, plus enough new tweens
  // made inside the callback that the tween storage has to grow under the one being stepped.
  unit->SetLocalPosition({100.f, 0.f, 0.f});
  Tween other = Tween::MoveZ(GameObject::Create("other")->GetTransform(), 1.f, 5.f);
  Tween second;
  std::vector<Tween> extra;
  Tween first = Tween::LocalMove(unit, {-20.f, 0.f, 0.f}, 0.3f).OnComplete([&] {
    second = Tween::LocalMove(unit, {0.f, 0.f, 0.f}, 0.1f);
    for (int i = 0; i < 200; ++i) extra.push_back(Tween::MoveY(GameObject::Create("e")->GetTransform(), 1.f, 1.f));
    other.Kill();
    extra[3].Complete();
  });
  // 0.3 s is 18 frames, so the callback runs within the last of these.
  RunFrames(18);
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(second.IsActive());
  EXPECT_FALSE(other.IsActive());
  EXPECT_FALSE(extra[3].IsActive());
  EXPECT_EQ(unit->LocalPosition().x, -20.f);  // the second leg steps from the next frame on
  // The second leg lasts 0.1 s, 6 frames counted from the one after it was made.
  RunFrames(6);
  EXPECT_EQ(unit->LocalPosition().x, 0.f);
  EXPECT_FALSE(second.IsActive());
  EXPECT_TRUE(extra[0].IsActive());
}

TEST_F(TweenTest, AHandleFromBeforeAnEngineResetFindsNothing) {
  Tween old = Tween::MoveX(unit, 1.f, 1.f);
  engine::Engine::Reset();
  Tween fresh = Tween::MoveX(GameObject::Create("new")->GetTransform(), 1.f, 1.f);
  EXPECT_FALSE(old.IsActive());
  // The old handle must not reach the fresh tween, although both were the first one made in their
  // world.
  old.Kill();
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, MissingTargetsMakeNoTweenAndLogWhy) {
  EXPECT_FALSE(Tween::MoveX(nullptr, 1.f).IsActive());
  EXPECT_FALSE(Tween::ToFloat(
                   unit, nullptr, [](float) {}, 1.f)
                   .IsActive());
  EXPECT_TRUE(engine::Log::Contains("tween: no target transform"));
  // Frames run afterwards to show that the refused calls left nothing behind that breaks a step.
  RunFrames(2);
}

}  // namespace

/*
 * Plays the rig's short animations, moves game time by chosen steps and compares what the
 * animation state reports with the exact list expected. MakeSkeleton adds the journal's listeners
 * before a test adds its own, so the journal is written first, even when a later listener replaces
 * the animation or switches the skeleton off. A Tick of zero comes before SetAnimation, so that
 * the skeleton has started when time begins to move. Tests that loop over cases reset the engine
 * and clear the journal for each case, since both would otherwise carry over.
 */
#include <ostream>
#include <string>
#include <vector>

#include "AnimTestRig.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

using engine::GameObject;
using engine::SkeletonAnimation;
using engine::TrackEntry;
using Lines = std::vector<std::string>;

namespace {

// One row of the table below: play an animation, tick through the steps in seconds, then compare
// the whole journal. An empty expected list means that nothing at all may be reported.
struct AdvanceCase {
  const char* label;
  const char* animation;
  bool loop;
  std::vector<float> steps;
  Lines expected;
  // Makes googletest print the label for a failing parameter instead of the raw bytes of the
  // struct.
  friend void PrintTo(const AdvanceCase& c, std::ostream* os) { *os << c.label; }
};

// Joins the skeleton fixture with the parameter, so each case runs as a test of its own with a new
// journal.
class AdvanceOrderTest : public AnimTest, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(AdvanceOrderTest, EventsThenCompletionInTimeOrder) {
  const AdvanceCase& c = GetParam();
  SkeletonAnimation* skeleton = MakeSkeleton();
  Tick(0.f);  // Start
  // Replaces the looping "stand" that the rig starts with, so the steps count from time zero of
  // the case's animation.
  skeleton->SetAnimation(0, c.animation, c.loop);
  for (float step : c.steps) Tick(step);
  EXPECT_EQ(journal, c.expected) << c.label;
}

// The expected lists follow from the rig's times. For the 1.3 s step over the 0.5 s loop, the
// ticks fall at 0.25, 0.75 and 1.25 s and the completions at 0.5 and 1.0 s, which makes five lines
// in turn. Tests are named by index because the labels hold spaces and punctuation, which
// googletest doesn't allow in a name.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdvanceOrderTest,
    ::testing::Values(
        AdvanceCase{"one-shot in small steps", "attack", false, {0.2f, 0.2f, 0.2f}, {"event attack", "complete attack"}},
        AdvanceCase{"one-shot in one big step: the event still comes first", "attack", false, {1.f},
                    {"event attack", "complete attack"}},
        AdvanceCase{"a finished one-shot fires nothing more", "attack", false, {0.7f, 1.f, 1.f},
                    {"event attack", "complete attack"}},
        AdvanceCase{"an event exactly at a frame's end fires in that frame", "tick", true,
                    {0.25f, 0.25f, 0.25f, 0.25f, 0.25f},
                    {"event tick", "complete tick", "event tick", "complete tick", "event tick"}},
        AdvanceCase{"a loop crossed twice in one step fires each loop's events and completion", "tick", true, {1.3f},
                    {"event tick", "complete tick", "event tick", "complete tick", "event tick"}},
        AdvanceCase{"two events in order, then the completion", "two", false, {0.5f, 0.5f},
                    {"event a", "event b", "complete two"}},
        AdvanceCase{"nothing before the first event", "two", false, {0.1f}, {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

class AnimationStateTest : public AnimTest {};

// Sixty float steps of 1/60 s need not add up to exactly 1, yet the completion has to come on
// frame 60, neither one frame early nor one late.
TEST_F(AnimationStateTest, OneSecondOfFramesEndsAOneSecondAnimationOnTheLastFrame) {
  SkeletonAnimation* skeleton = MakeSkeleton();
  Tick(0.f);
  skeleton->SetAnimation(0, "stand", false);
  RunFrames(59);
  EXPECT_TRUE(journal.empty());
  RunFrames(1);
  EXPECT_EQ(journal, (Lines{"complete stand"}));
  const TrackEntry* entry = skeleton->State().GetCurrent(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->IsComplete());
  EXPECT_EQ(skeleton->AnimationName(), "stand") << "a finished one-shot stays current";
}

TEST_F(AnimationStateTest, SetAnimationReplacesAtOnceFromTimeZero) {
  struct Case {
    const char* first;
    const char* second;
    float before;
    float after;
    Lines expected;
  };
  const Case cases[] = {
      // attack's event at 0.3 never comes: it was replaced at 0.2.
      {"attack", "two", 0.2f, 0.25f, {"event a"}},
      // The same name again restarts it: its event fires a second time, its end moves.
      {"attack", "attack", 0.4f, 0.4f, {"event attack", "event attack"}},
  };
  for (const Case& c : cases) {
    // Without a new engine, the skeleton of the case before could go on reporting into the same
    // journal.
    engine::Engine::Reset();
    journal.clear();
    SkeletonAnimation* skeleton = MakeSkeleton();
    Tick(0.f);
    skeleton->SetAnimation(0, c.first, false);
    Tick(c.before);
    skeleton->SetAnimation(0, c.second, false);
    EXPECT_EQ(skeleton->State().GetCurrent(0)->TrackTime(), 0.0) << c.first << " -> " << c.second;
    Tick(c.after);
    // In the second case the attack has run 0.8 s in all, longer than its 0.6 s, but the restart
    // puts it at 0.4 s. So its event comes twice and its completion not at all.
    EXPECT_EQ(journal, c.expected) << c.first << " -> " << c.second;
    EXPECT_EQ(skeleton->AnimationName(), c.second);
    EXPECT_NEAR(skeleton->State().GetCurrent(0)->TrackTime(), c.after, 1e-6);
  }
}

TEST_F(AnimationStateTest, AListenerThatReplacesTheAnimationEndsTheOldEntry) {
  SkeletonAnimation* skeleton = MakeSkeleton();
  // Runs after the journal's listener, which is why "event a" is recorded although the entry is
  // replaced here. The entry is passed by reference and is read again after SetAnimation, so the
  // state has to keep a replaced entry alive until the callback returns.
  skeleton->State().AddEventListener(nullptr, [&](const TrackEntry& entry, const engine::AnimationEvent& e) {
    if (e.name != "a") return;
    skeleton->SetAnimation(0, "attack", false);
    EXPECT_EQ(entry.AnimationName(), "two") << "the entry given stays readable";
  });
  Tick(0.f);
  skeleton->SetAnimation(0, "two", false);
  Tick(2.f);  // covers "a", "b" and the end of "two"
  EXPECT_EQ(journal, (Lines{"event a"})) << "no \"b\", no completion, and the later listener is not told";
  EXPECT_EQ(skeleton->AnimationName(), "attack");
  EXPECT_EQ(skeleton->State().GetCurrent(0)->TrackTime(), 0.0) << "the new entry waits for the next advance";
  Tick(0.3f);
  // The new entry began at 0 and not at the 1.8 s left over from the long step, so its event at
  // 0.3 s falls due just now.
  EXPECT_EQ(journal, (Lines{"event a", "event attack"}));
}

TEST_F(AnimationStateTest, ACompletionListenerCanChainTheNextAnimation) {
  // Like a unit that goes back to standing when its attack ends.
  SkeletonAnimation* skeleton = MakeSkeleton();
  // The name is checked because this listener hears every completion. Without the check, each
  // finished loop of "tick" would set "tick" again and restart it.
  skeleton->State().AddCompleteListener(nullptr, [&](const TrackEntry& entry) {
    if (entry.AnimationName() == "attack") skeleton->SetAnimation(0, "tick", true);
  });
  Tick(0.f);
  skeleton->SetAnimation(0, "attack", false);
  Tick(0.7f);
  EXPECT_EQ(skeleton->AnimationName(), "tick");
  Tick(0.25f);
  EXPECT_EQ(journal, (Lines{"event attack", "complete attack", "event tick"}));
}

TEST_F(AnimationStateTest, AListenerMayDestroyTheObject) {
  SkeletonAnimation* skeleton = MakeSkeleton();
  GameObject* object = skeleton->GetGameObject();
  // The raw pointer can't tell when its object is gone, but the ref turns false. After the Tick
  // below, neither object nor skeleton may be used.
  engine::Ref<GameObject> ref(object);
  skeleton->State().AddCompleteListener(nullptr, [&](const TrackEntry&) { engine::Destroy(object); });
  Tick(0.f);
  skeleton->SetAnimation(0, "tick", true);
  Tick(0.6f);
  // Destruction waits for the end of the frame: the rest of the advance still reports.
  EXPECT_EQ(journal, (Lines{"event tick", "complete tick"}));
  EXPECT_FALSE(ref);
  // A whole second in which a living "tick" loop would have added two events and two completions.
  RunFrames(60);
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(AnimationStateTest, ListenersAddedOrRemovedDuringANotification) {
  SkeletonAnimation* skeleton = MakeSkeleton();
  auto& state = skeleton->State();
  int late = 0;
  // Declared before the call and captured by reference, because the id is known only once
  // AddEventListener has returned, while the callback needs it later.
  engine::ListenerId self = 0;
  self = state.AddEventListener(nullptr, [&](const TrackEntry&, const engine::AnimationEvent&) {
    // The callback goes on to use its captures after it has removed itself, so the state must keep
    // a removed callback alive until it returns.
    state.RemoveListener(self);
    state.AddEventListener(nullptr, [&](const TrackEntry&, const engine::AnimationEvent&) { ++late; });
  });
  Tick(0.f);
  skeleton->SetAnimation(0, "two", false);
  Tick(0.3f);  // "a": the new listener is not told of the event that added it
  EXPECT_EQ(late, 0);
  Tick(0.5f);  // "b"
  EXPECT_EQ(late, 1) << "the removed listener added no second one";
}

TEST_F(AnimationStateTest, AListenerWhoseOwnerIsDestroyedIsDropped) {
  SkeletonAnimation* skeleton = MakeSkeleton();
  auto* listenerObject = GameObject::Create("listener");
  auto* owner = listenerObject->AddComponent<engine::Behaviour>();
  int heard = 0;
  // The owner ties the listener to another object's life. The journal's listeners pass nullptr and
  // have no such tie.
  skeleton->State().AddEventListener(owner, [&](const TrackEntry&, const engine::AnimationEvent&) { ++heard; });
  Tick(0.f);
  skeleton->SetAnimation(0, "tick", true);
  Tick(0.3f);
  EXPECT_EQ(heard, 1);
  engine::Destroy(listenerObject);
  // Gives the destruction a frame to take effect without moving the animation. The next step then
  // runs from 0.3 to 0.8 s, past the loop's second event at 0.75 s, which a listener still in
  // place would have heard.
  Tick(0.f);
  Tick(0.5f);
  EXPECT_EQ(heard, 1);
}

// Both skeletons use the same data, so six failed calls across two objects must leave a single log
// line. A failed call returns null and changes nothing on the track.
TEST_F(AnimationStateTest, UnknownNamesAreLoggedOnceAndIgnored) {
  SkeletonAnimation* first = MakeSkeleton("first");
  SkeletonAnimation* second = MakeSkeleton("second");  // the same data
  Tick(0.f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(first->SetAnimation(0, "hero_fly", true), nullptr);
    EXPECT_EQ(second->SetAnimation(0, "hero_fly", true), nullptr);
    RunFrames(1);
  }
  EXPECT_EQ(engine::Log::CountContaining("'hero_fly'"), 1u);
  EXPECT_EQ(first->AnimationName(), "stand") << "the current entry goes on";
  EXPECT_GT(first->State().GetCurrent(0)->TrackTime(), 0.0);

  // Valid tracks run from 0 to kMaxTracks - 1, so these are the nearest wrong values on either
  // side.
  EXPECT_EQ(first->SetAnimation(-1, "attack", false), nullptr);
  EXPECT_EQ(first->SetAnimation(engine::AnimationState::kMaxTracks, "attack", false), nullptr);
  EXPECT_EQ(first->AnimationName(), "stand");
}

// Thirty frames are 0.5 s, and the expected time is that times both scales: 0.5 x 1 x 2 = 1.0 and
// 0.5 x 0.5 x 1 = 0.25. A zero in either place stops the skeleton.
TEST_F(AnimationStateTest, TimeScalesOfTheGameAndOfTheSkeletonMultiply) {
  struct Case {
    float game;
    float skeleton;
    double expected;  // track time after 30 frames of 1/60 s
  };
  const Case cases[] = {{1.f, 1.f, 0.5}, {0.f, 1.f, 0.0}, {1.f, 0.f, 0.0}, {1.f, 2.f, 1.0}, {0.5f, 1.f, 0.25}};
  for (const Case& c : cases) {
    engine::Engine::Reset();
    journal.clear();
    SkeletonAnimation* skeleton = MakeSkeleton();
    skeleton->SetTimeScale(c.skeleton);
    Tick(0.f);
    skeleton->SetAnimation(0, "stand", true);
    engine::Time::SetTimeScale(c.game);
    RunFrames(30);
    EXPECT_NEAR(skeleton->State().GetCurrent(0)->TrackTime(), c.expected, 1e-5) << c.game << " x " << c.skeleton;
    if (c.expected == 0.0) {
      EXPECT_TRUE(journal.empty());
    }
  }
}

TEST_F(AnimationStateTest, ASkeletonAdvancesFromTheFrameAfterItsStart) {
  SkeletonAnimation* maker = MakeSkeleton("maker");
  SkeletonAnimation* made = nullptr;
  // The new skeleton is created while the state is in the middle of an advance, so adding one must
  // not disturb the step that is running.
  maker->State().AddEventListener(nullptr, [&](const TrackEntry&, const engine::AnimationEvent&) {
    // Made inside the animation step, like a skill object made on a release event.
    auto* object = GameObject::Create("made");
    made = object->AddComponent<SkeletonAnimation>();
    made->SetSkeletonData(TestRigData());
    made->Initialize();
  });
  Tick(0.f);
  maker->SetAnimation(0, "attack", false);
  Tick(0.3f);
  ASSERT_NE(made, nullptr);
  // The frame that created the skeleton gives it none of its 0.3 s. The next frame counts in full,
  // so it then stands at 0.1 s.
  EXPECT_EQ(made->State().GetCurrent(0)->TrackTime(), 0.0);
  Tick(0.1f);
  EXPECT_NEAR(made->State().GetCurrent(0)->TrackTime(), 0.1, 1e-6);
}

// The two ways a skeleton is switched off and on again.
struct SwitchCase {
  const char* label;
  // Plain function pointers are enough because the lambdas in the table capture nothing.
  void (*off)(SkeletonAnimation*);
  void (*on)(SkeletonAnimation*);
};
// Deactivating the object and disabling the component are separate switches, and the skeleton must
// behave the same under both.
const SwitchCase kSwitchCases[] = {
    {"object deactivated", [](SkeletonAnimation* s) { s->GetGameObject()->SetActive(false); },
     [](SkeletonAnimation* s) { s->GetGameObject()->SetActive(true); }},
    {"component disabled", [](SkeletonAnimation* s) { s->SetEnabled(false); },
     [](SkeletonAnimation* s) { s->SetEnabled(true); }},
};

TEST_F(AnimationStateTest, AnInactiveOrDisabledSkeletonHoldsStill) {
  for (const SwitchCase& c : kSwitchCases) {
    engine::Engine::Reset();
    journal.clear();
    SkeletonAnimation* skeleton = MakeSkeleton();
    Tick(0.f);
    skeleton->SetAnimation(0, "attack", false);
    Tick(0.2f);
    c.off(skeleton);
    // A full second passes while it is off. If that time were counted, the attack would have
    // reached its event and its end, and would stand at 1.4 s instead of 0.4 s.
    Tick(1.f);
    EXPECT_TRUE(journal.empty()) << c.label;
    c.on(skeleton);
    Tick(0.2f);
    EXPECT_EQ(journal, (Lines{"event attack"})) << c.label << ": it goes on where it stopped";
    EXPECT_NEAR(skeleton->State().GetCurrent(0)->TrackTime(), 0.4, 1e-6) << c.label;
  }
}

TEST_F(AnimationStateTest, AListenerThatDisablesItsSkeletonStopsItsLaterFrames) {
  SkeletonAnimation* skeleton = MakeSkeleton();
  skeleton->State().AddEventListener(nullptr, [&](const TrackEntry&, const engine::AnimationEvent&) {
    skeleton->GetGameObject()->SetActive(false);
  });
  Tick(0.f);
  skeleton->SetAnimation(0, "tick", true);
  // Two seconds of a 0.5 s loop would hold four tick events. Only the first may come, because its
  // listener hides the object.
  RunFrames(120);
  EXPECT_EQ(journal, (Lines{"event tick"}));
}

TEST_F(AnimationStateTest, AListenerThatSwitchesItsSkeletonOffStopsTheRestOfThatAdvance) {
  // A long frame covers the blow and the end of the attack, and a second track's tick. Once the
  // blow's listener has hidden the unit, nothing more of that frame is told; shown again, the
  // skeleton goes on from the blow.
  for (const SwitchCase& c : kSwitchCases) {
    engine::Engine::Reset();
    journal.clear();
    SkeletonAnimation* skeleton = MakeSkeleton();
    skeleton->State().AddEventListener(nullptr, [&](const TrackEntry&, const engine::AnimationEvent& e) {
      if (e.name == "attack") c.off(skeleton);
    });
    Tick(0.f);
    skeleton->SetAnimation(0, "attack", false);
    skeleton->SetAnimation(1, "tick", false);
    Tick(1.f);
    // Neither the attack's end at 0.6 s nor the second track's tick may be told, although the 1 s
    // step covers both.
    EXPECT_EQ(journal, (Lines{"event attack"})) << c.label;
    c.on(skeleton);
    Tick(0.4f);
    // Track 0 goes on from 0.3 to 0.7 s and so passes its end at 0.6 s. Track 1 had not moved, so
    // 0.4 s takes it past its event at 0.25 s but not to its end at 0.5 s.
    EXPECT_EQ(journal, (Lines{"event attack", "complete attack", "event tick"})) << c.label;
  }
}

}  // namespace

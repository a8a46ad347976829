/*
 * Checks how coroutine sequences and timed calls run and end along with the object that owns them.
 * Stepper supplies short sequences that append to steps at each stage, and counters raised by
 * calls made by name; the tests start them, advance frames and compare what was recorded. A
 * sequence runs to its first wait inside StartCoroutine and goes on during later frames, so the
 * number of frames run decides the expected steps. Where a test reads a Stepper after its object
 * is destroyed, it first takes a shared pointer to keep the data alive.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

using engine::Coroutine;
using engine::CoroutineHandle;
using engine::GameObject;

namespace {

class Stepper : public engine::Behaviour {
 public:
  std::vector<std::string> steps;
  std::function<void()> onDestroy;
  int fired = 0;
  int repeated = 0;

  // Invoke finds its target by name, so the names are bound here, before a test makes a timed
  // call.
  void Awake() override {
    BindInvoke("Fire", &Stepper::Fire);
    BindInvoke("Repeat", &Stepper::Repeat);
  }

  Coroutine Scaled() {
    steps.push_back("begin");
    co_await engine::WaitForSeconds{1.f};
    steps.push_back("after 1s");
  }
  Coroutine Realtime() {
    co_await engine::WaitForSecondsRealtime{1.f};
    steps.push_back("after 1s real");
  }
  // Adds one step per frame run after the start and ends in the same frame as its nth step.
  Coroutine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await engine::NextFrame{};
      steps.push_back("frame");
    }
  }
  Coroutine Until(const bool* flag) {
    // The flag is read through the pointer at each check, so it must outlive the sequence.
    co_await engine::WaitUntil([flag] { return *flag; });
    steps.push_back("until");
  }
  Coroutine Parent() {
    // Waits on the handle of a second sequence on the same component and goes on when that one
    // ends.
    co_await StartCoroutine(Frames(2));
    steps.push_back("child done");
  }
  // The label is taken by value, so the coroutine holds its own copy while it is suspended.
  Coroutine Await(CoroutineHandle target, std::string label) {
    co_await target;
    steps.push_back(label);
  }
  // Starts awaiting a frame after it was started.
  Coroutine AwaitLater(CoroutineHandle target, std::string label) {
    co_await engine::NextFrame{};
    co_await target;
    steps.push_back(label);
  }
  Coroutine StopsItself() {
    steps.push_back("before");
    // This does not cut the running code short: the sequence goes on to its next co_await and is
    // not resumed from there.
    StopAllCoroutines();
    co_await engine::NextFrame{};
    steps.push_back("never");
  }

  void OnDestroy() override {
    if (onDestroy) onDestroy();
  }

  void Fire() { ++fired; }
  void Repeat() { ++repeated; }
};

// Bound before Awake, so it can take timed calls on an object that will never wake it.
class EarlyBound : public Stepper {
 public:
  EarlyBound() { BindInvoke("Fire", &Stepper::Fire); }
};

class SequenceTest : public TestWorld {
 protected:
  Stepper* stepper = nullptr;
  void SetUp() override {
    TestWorld::SetUp();
    stepper = GameObject::Create("s")->AddComponent<Stepper>();
  }
  using Steps = std::vector<std::string>;
};

TEST_F(SequenceTest, FirstSegmentRunsInsideStartCoroutine) {
  stepper->StartCoroutine(stepper->Scaled());
  EXPECT_EQ(stepper->steps, Steps{"begin"});
  // One second is 60 frames, so after 59 the wait is still pending and the next frame ends it.
  RunFrames(59);
  EXPECT_EQ(stepper->steps, Steps{"begin"});
  RunFrames(1);
  EXPECT_EQ(stepper->steps, (Steps{"begin", "after 1s"}));
}

TEST_F(SequenceTest, ScaledWaitsStopAtTimeScaleZeroWhileRealtimeWaitsGoOn) {
  stepper->StartCoroutine(stepper->Scaled());
  stepper->StartCoroutine(stepper->Realtime());
  engine::Time::SetTimeScale(0.f);
  // The realtime wait ends during these two seconds, but at scale 0 the scaled one uses up none of
  // its time and still needs its full second afterwards.
  RunSeconds(2.f);
  EXPECT_EQ(stepper->steps, (Steps{"begin", "after 1s real"}));
  engine::Time::SetTimeScale(1.f);
  RunSeconds(1.f);
  EXPECT_EQ(stepper->steps, (Steps{"begin", "after 1s real", "after 1s"}));
}

TEST_F(SequenceTest, NextFrameUntilAndAwaitingAnotherSequence) {
  bool flag = false;
  stepper->StartCoroutine(stepper->Until(&flag));
  stepper->StartCoroutine(stepper->Parent());
  RunFrames(2);
  // The parent goes on in the same frame in which its child takes the second step and ends.
  EXPECT_EQ(stepper->steps, (Steps{"frame", "frame", "child done"}));
  flag = true;
  RunFrames(1);
  EXPECT_EQ(stepper->steps.back(), "until");
}

TEST_F(SequenceTest, ASequenceEndsWithItsObject) {
  struct Case {
    const char* name;
    // Null stands for stopping by handle, which needs more than the component.
    void (*end)(Stepper*);
  };
  const Case cases[] = {
      {"destroyed", [](Stepper* s) { engine::Destroy(s->GetGameObject()); }},
      {"deactivated", [](Stepper* s) { s->GetGameObject()->SetActive(false); }},
      {"stopped by handle", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* object = GameObject::Create(c.name);
    auto* s = object->AddComponent<Stepper>();
    auto keep = object->Share(s);  // the steps stay readable after a destroy
    CoroutineHandle handle = s->StartCoroutine(s->Frames(10));
    RunFrames(1);
    if (c.end) {
      c.end(s);
    } else {
      s->StopCoroutine(handle);
    }
    RunFrames(1);  // a destroy takes effect at the end of the frame
    EXPECT_FALSE(engine::Engine::Get().IsSequenceRunning(handle));
    // Counted only now, since a sequence whose object is being destroyed may still take a step in
    // the frame before the destroy takes effect.
    std::size_t seen = s->steps.size();
    RunFrames(3);
    EXPECT_EQ(s->steps.size(), seen);
  }
}

// Waiters of one child go on in the frame it ends, in the order they were started (not the order
// they began to wait in); one stopped while waiting stays stopped.
TEST_F(SequenceTest, WaitersOfOneChildGoOnInStartOrderInTheFrameItEnds) {
  CoroutineHandle child = stepper->StartCoroutine(stepper->Frames(3));
  // Starts before "third" but begins to wait a frame later than it; going first in the end shows
  // that start order decides.
  stepper->StartCoroutine(stepper->AwaitLater(child, "first"));
  CoroutineHandle stopped = stepper->StartCoroutine(stepper->Await(child, "stopped"));
  stepper->StartCoroutine(stepper->Await(child, "third"));
  RunFrames(1);
  stepper->StopCoroutine(stopped);
  RunFrames(1);
  EXPECT_EQ(stepper->steps, (Steps{"frame", "frame"}));
  RunFrames(1);
  // The child's third step ends it, and both remaining waiters go on within that frame.
  EXPECT_EQ(stepper->steps, (Steps{"frame", "frame", "frame", "first", "third"}));
  EXPECT_EQ(engine::Engine::Get().RunningSequenceCount(), 0u);
}

// However the awaited sequence ends, its waiter on another object goes on once, by the next frame;
// a waiter whose own object goes first never resumes.
TEST_F(SequenceTest, AWaiterGoesOnHoweverTheAwaitedSequenceEnds) {
  struct Case {
    const char* name;
    void (*end)(Stepper* child, CoroutineHandle handle);
  };
  const Case cases[] = {
      {"returns", [](Stepper*, CoroutineHandle) {}},
      {"stopped by handle", [](Stepper* c, CoroutineHandle h) { c->StopCoroutine(h); }},
      {"all of its object's stopped", [](Stepper* c, CoroutineHandle) { c->StopAllCoroutines(); }},
      {"its object deactivated", [](Stepper* c, CoroutineHandle) { c->GetGameObject()->SetActive(false); }},
      {"its object destroyed", [](Stepper* c, CoroutineHandle) { engine::Destroy(c->GetGameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* child = GameObject::Create("child")->AddComponent<Stepper>();
    auto* parent = GameObject::Create("parent")->AddComponent<Stepper>();
    CoroutineHandle handle = child->StartCoroutine(child->Frames(3));
    parent->StartCoroutine(parent->Await(handle, "went on"));
    RunFrames(1);
    c.end(child, handle);
    // Long enough for each case: a child left alone needs two more of its three frames, and a
    // waiter may need one more after the end. Comparing the whole list also catches a waiter
    // resumed twice.
    RunFrames(4);
    EXPECT_EQ(parent->steps, Steps{"went on"});
    EXPECT_FALSE(engine::Engine::Get().IsSequenceRunning(handle));
  }
  auto* child = GameObject::Create("child")->AddComponent<Stepper>();
  GameObject* gone = GameObject::Create("parent going first");
  auto* parent = gone->AddComponent<Stepper>();
  auto keep = gone->Share(parent);
  parent->StartCoroutine(parent->Await(child->StartCoroutine(child->Frames(3)), "went on"));
  // The waiter's object goes at the end of the first frame, while the child still has two steps to
  // take. The child finishes all three, and the waiter records nothing.
  engine::Destroy(gone);
  RunFrames(4);
  EXPECT_EQ(child->steps.size(), 3u);
  EXPECT_TRUE(parent->steps.empty());
  EXPECT_EQ(engine::Engine::Get().RunningSequenceCount(), 0u);
}

// Records of ended sequences are reused; the old handle must not reach the new sequence.
TEST_F(SequenceTest, AnEndedSequencesHandleDoesNotReachItsSuccessor) {
  CoroutineHandle ended = stepper->StartCoroutine(stepper->Frames(1));
  RunFrames(2);
  CoroutineHandle next = stepper->StartCoroutine(stepper->Frames(2));
  EXPECT_NE(ended, next);
  EXPECT_FALSE(engine::Engine::Get().IsSequenceRunning(ended));
  // Stopping through the old handle does nothing, even if the new sequence took over the same
  // record.
  stepper->StopCoroutine(ended);
  EXPECT_TRUE(engine::Engine::Get().IsSequenceRunning(next));
  auto* other = GameObject::Create("other")->AddComponent<Stepper>();
  other->StartCoroutine(other->Await(ended, "old handle"));  // already over: goes straight on
  EXPECT_EQ(other->steps, Steps{"old handle"});
  RunFrames(2);
  // One step from the ended sequence and two from its successor, which the old handle did not
  // stop.
  EXPECT_EQ(stepper->steps, (Steps{"frame", "frame", "frame"}));
}

TEST_F(SequenceTest, ASequenceThatStopsItselfEndsAtItsNextSuspension) {
  stepper->StartCoroutine(stepper->StopsItself());
  RunFrames(3);
  EXPECT_EQ(stepper->steps, Steps{"before"});
  EXPECT_EQ(engine::Engine::Get().RunningSequenceCount(), 0u);
}

// Nothing runs on an object that is inactive, destroyed or being destroyed. A child's OnDestroy
// comes after its parent's, so a sequence it started on the parent would run after the parent's
// own OnDestroy.
TEST_F(SequenceTest, NoSequenceStartsOnAnInactiveDestroyedOrDyingObject) {
  struct Case {
    const char* name;
    void (*prepare)(Stepper* target, GameObject* child, CoroutineHandle* started);
    bool destroy;  // destroy the target's object in the frame after preparing
  };
  const Case cases[] = {
      {"inactive", [](Stepper* t, GameObject*, CoroutineHandle*) { t->GetGameObject()->SetActive(false); }, false},
      {"destroyed", [](Stepper* t, GameObject*, CoroutineHandle*) { engine::Destroy(t->GetGameObject()); }, false},
      {"dying, from its own OnDestroy",
       [](Stepper* t, GameObject*, CoroutineHandle* started) {
         // Only stores the attempt; it runs when the loop below destroys the object, while started
         // is still in scope.
         t->onDestroy = [t, started] { *started = t->StartCoroutine(t->Scaled()); };
       },
       true},
      {"dying, from its child's OnDestroy",
       [](Stepper* t, GameObject* child, CoroutineHandle* started) {
         child->AddComponent<Stepper>()->onDestroy = [t, started] { *started = t->StartCoroutine(t->Scaled()); };
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* object = GameObject::Create(c.name);
    GameObject* child = GameObject::Create("child", object->GetTransform());
    auto* target = object->AddComponent<Stepper>();
    // Keeps the component usable after the destroy, both for the late StartCoroutine call and for
    // reading its steps.
    auto keep = object->Share(target);
    CoroutineHandle started;
    c.prepare(target, child, &started);
    RunFrames(1);
    if (c.destroy) {
      engine::Destroy(object);
      RunFrames(1);
    } else {
      started = target->StartCoroutine(target->Scaled());
    }
    EXPECT_FALSE(started);
    // Scaled records "begin" before its first wait, so an empty list means that not even the first
    // segment ran.
    EXPECT_TRUE(target->steps.empty());
    // A handle that was never assigned is also false, so the log line is what proves that a start
    // was tried and refused. Clearing the log makes each case produce its own.
    EXPECT_TRUE(engine::Log::Contains("a sequence cannot start"));
    engine::Log::Clear();
  }
}

TEST_F(SequenceTest, TimedCallsByName) {
  stepper->Invoke("Fire", 0.5f);
  stepper->Invoke("Fire", 1.f);
  stepper->InvokeRepeating("Repeat", 0.f, 0.25f);
  // Two calls are pending under this name, at 0.5 s and 1 s; the name counts as invoking until the
  // last has fired.
  EXPECT_TRUE(stepper->IsInvoking("Fire"));
  RunSeconds(0.5f);
  EXPECT_EQ(stepper->fired, 1);
  stepper->CancelInvoke("Repeat");
  EXPECT_TRUE(stepper->IsInvoking("Fire")) << "cancelling one name leaves the others";
  EXPECT_FALSE(stepper->IsInvoking("Repeat"));
  int repeats = stepper->repeated;
  // Due at 0, 0.25 and 0.5 s. The last falls on the edge of the time run, so only two are
  // required.
  EXPECT_GE(repeats, 2);
  RunSeconds(0.6f);
  EXPECT_EQ(stepper->fired, 2);
  EXPECT_EQ(stepper->repeated, repeats);
  EXPECT_FALSE(stepper->IsInvoking("Fire"));
}

// Cancelling a name twice, or a call that has fired, leaves the other names pending.
TEST_F(SequenceTest, CancelledAndFiredCallsLeaveTheOthersPending) {
  stepper->Invoke("Fire", 0.f);
  stepper->InvokeRepeating("Repeat", 1.f, 1.f);
  stepper->Invoke("Fire", 5.f);
  // Cancels both pending calls, the one due at once and the one due in 5 s; the second cancel
  // finds nothing and must not touch Repeat.
  stepper->CancelInvoke("Fire");
  stepper->CancelInvoke("Fire");
  EXPECT_FALSE(stepper->IsInvoking("Fire"));
  EXPECT_TRUE(stepper->IsInvoking("Repeat"));
  stepper->Invoke("Fire", 0.f);
  RunFrames(2);
  // Exactly one: the new call fired, and the cancelled call with the same zero delay did not.
  EXPECT_EQ(stepper->fired, 1);
  EXPECT_TRUE(stepper->IsInvoking("Repeat"));
  RunSeconds(1.f);
  EXPECT_EQ(stepper->repeated, 1);
}

// A component that a later destroy hook of the same frame adds to an object already destroyed goes
// with that object, and so do its timed calls.
TEST_F(SequenceTest, TimedCallsOfAComponentAddedToADestroyedObjectEndWithIt) {
  GameObject* first = GameObject::Create("destroyed first");
  GameObject* second = GameObject::Create("destroyed second");
  std::shared_ptr<EarlyBound> added;
  second->AddComponent<Stepper>()->onDestroy = [first, &added] {
    added = first->Share(first->AddComponent<EarlyBound>());  // readable after the destroy
    added->InvokeRepeating("Fire", 0.f, 0.1f);
  };
  // The order matters: first must already be destroyed when second's OnDestroy adds a component to
  // it.
  engine::Destroy(first);
  engine::Destroy(second);
  RunSeconds(0.5f);
  // Proves that the hook ran; otherwise a count of zero would mean nothing.
  ASSERT_TRUE(added);
  EXPECT_EQ(added->fired, 0);
}

TEST_F(SequenceTest, RepeatingCallsFollowTheirPeriodAndEndWithTheObject) {
  stepper->InvokeRepeating("Repeat", 1.f, 1.f);
  RunSeconds(3.f);
  EXPECT_EQ(stepper->repeated, 3);
  // Without a name it cancels all timed calls of the component.
  stepper->CancelInvoke();
  RunSeconds(2.f);
  EXPECT_EQ(stepper->repeated, 3);
  stepper->InvokeRepeating("Repeat", 0.f, 1.f);
  auto keep = stepper->GetGameObject()->Share(stepper);  // readable after the destroy
  engine::Destroy(stepper->GetGameObject());
  RunSeconds(2.f);
  EXPECT_EQ(stepper->repeated, 4) << "one call in the frame before the destroy takes effect, then none";
}

}  // namespace

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

using engine::Coroutine;
using engine::CoroutineHandle;
using engine::GameObject;

namespace {

class Stepper : public engine::Behaviour {
 public:
  std::vector<std::string> steps;
  int fired = 0;
  int repeated = 0;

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
  Coroutine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await engine::NextFrame{};
      steps.push_back("frame");
    }
  }
  Coroutine Until(const bool* flag) {
    co_await engine::WaitUntil([flag] { return *flag; });
    steps.push_back("until");
  }
  Coroutine Parent() {
    co_await StartCoroutine(Frames(2));
    steps.push_back("child done");
  }
  Coroutine StopsItself() {
    steps.push_back("before");
    StopAllCoroutines();
    co_await engine::NextFrame{};
    steps.push_back("never");
  }

  void Fire() { ++fired; }
  void Repeat() { ++repeated; }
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
  RunFrames(59);
  EXPECT_EQ(stepper->steps, Steps{"begin"});
  RunFrames(1);
  EXPECT_EQ(stepper->steps, (Steps{"begin", "after 1s"}));
}

TEST_F(SequenceTest, ScaledWaitsStopAtTimeScaleZeroWhileRealtimeWaitsGoOn) {
  stepper->StartCoroutine(stepper->Scaled());
  stepper->StartCoroutine(stepper->Realtime());
  engine::Time::SetTimeScale(0.f);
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
  EXPECT_EQ(stepper->steps, (Steps{"frame", "frame", "child done"}));
  flag = true;
  RunFrames(1);
  EXPECT_EQ(stepper->steps.back(), "until");
}

TEST_F(SequenceTest, ASequenceEndsWithItsObject) {
  struct Case {
    const char* name;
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
    std::size_t seen = s->steps.size();
    RunFrames(3);
    EXPECT_EQ(s->steps.size(), seen);
  }
}

TEST_F(SequenceTest, ASequenceThatStopsItselfEndsAtItsNextSuspension) {
  stepper->StartCoroutine(stepper->StopsItself());
  RunFrames(3);
  EXPECT_EQ(stepper->steps, Steps{"before"});
  EXPECT_EQ(engine::Engine::Get().RunningSequenceCount(), 0u);
}

TEST_F(SequenceTest, NoSequenceStartsOnAnInactiveObject) {
  stepper->GetGameObject()->SetActive(false);
  EXPECT_FALSE(stepper->StartCoroutine(stepper->Scaled()));
  EXPECT_TRUE(stepper->steps.empty());
}

TEST_F(SequenceTest, TimedCallsByName) {
  stepper->Invoke("Fire", 0.5f);
  stepper->Invoke("Fire", 1.f);
  stepper->InvokeRepeating("Repeat", 0.f, 0.25f);
  EXPECT_TRUE(stepper->IsInvoking("Fire"));
  RunSeconds(0.5f);
  EXPECT_EQ(stepper->fired, 1);
  stepper->CancelInvoke("Repeat");
  EXPECT_TRUE(stepper->IsInvoking("Fire")) << "cancelling one name leaves the others";
  EXPECT_FALSE(stepper->IsInvoking("Repeat"));
  int repeats = stepper->repeated;
  EXPECT_GE(repeats, 2);
  RunSeconds(0.6f);
  EXPECT_EQ(stepper->fired, 2);
  EXPECT_EQ(stepper->repeated, repeats);
  EXPECT_FALSE(stepper->IsInvoking("Fire"));
}

TEST_F(SequenceTest, RepeatingCallsFollowTheirPeriodAndEndWithTheObject) {
  stepper->InvokeRepeating("Repeat", 1.f, 1.f);
  RunSeconds(3.f);
  EXPECT_EQ(stepper->repeated, 3);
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

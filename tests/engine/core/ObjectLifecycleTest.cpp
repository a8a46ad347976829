/*
 * Checks when engine objects get their hooks, from creation to destruction, and also covers
 * lookup, parenting and the resetting of static values. In the hook tests, recorders write
 * "id.Hook" lines into the fixture's journal, the test steps frames, and the whole journal is
 * compared, so an extra, absent or misplaced hook fails. Clearing the journal between phases
 * limits the next comparison to what happened since. Recorders count their updates, and the one
 * test that wants those as lines sets logUpdates.
 */
#include <memory>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "support/TestWorld.h"

using engine::Engine;
using engine::GameObject;
using engine::Ref;
using Lines = std::vector<std::string>;

namespace {

class LifecycleTest : public JournalWorld {};

// A template of a root with two children, each with a recorder; "b" starts inactive.
engine::Template ThreeObjectTemplate(Journal* journal) {
  // The journal pointer is captured by value, so the journal must outlive the template. The
  // recorder is added before its journal and id are set, which works because Instantiate holds
  // Awake back until the builder has returned.
  return {"Test/Three", [journal](engine::Transform* parent) {
            auto* root = GameObject::Create("root", parent);
            auto add = [&](GameObject* o, const char* id) {
              auto* r = o->AddComponent<Recorder>();
              r->journal = journal;
              r->id = id;
            };
            add(root, "root");
            auto* a = GameObject::Create("a", root->GetTransform());
            add(a, "a");
            auto* b = GameObject::Create("b", root->GetTransform());
            add(b, "b");
            // Switched off only after its recorder is added, yet "b" gets no Awake, again because
            // hooks wait for the end of the build.
            b->SetActive(false);
            return root;
          }};
}

TEST_F(LifecycleTest, InstantiateAwakesEverythingInCreationOrderBeforeReturning) {
  GameObject* root = engine::Instantiate(ThreeObjectTemplate(&journal));
  ASSERT_NE(root, nullptr);
  // Awake and OnEnable come as a pair for each object, not all Awakes first, so root's OnEnable
  // runs before "a" is awake. Start waits for the next frame.
  EXPECT_EQ(journal.lines, (Lines{"root.Awake", "root.OnEnable", "a.Awake", "a.OnEnable"}));
  journal.lines.clear();
  RunFrames(1);
  EXPECT_EQ(journal.lines, (Lines{"root.Start", "a.Start"}));
}

TEST_F(LifecycleTest, StartComesBeforeTheFirstUpdateAndOnlyOnce) {
  GameObject* o;
  {
    // Hooks wait for the closing brace, so the recorder is fully set up before its Awake.
    engine::CreationScope scope;
    o = GameObject::Create("o");
    auto* r = AddRecorder(o, "o");
    r->logUpdates = true;
  }
  RunFrames(2);
  EXPECT_EQ(journal.lines, (Lines{"o.Awake", "o.OnEnable", "o.Start", "o.Update", "o.Update"}));
}

// Update and LateUpdate in the shapes a script may give them: private, inherited from a parent
// class, only one of the two, or neither (which the frame may pass by: it would be an empty call).
class Steps : public engine::Behaviour {
 public:
  Journal* journal = nullptr;
  std::string id;

 protected:
  // There is no null check: journal and id must be set before the first frame runs.
  void Note(const char* hook) { journal->lines.push_back(id + "." + hook); }
};
// A private override still runs, since C++ checks access against the type the call is made
// through, not the overriding class.
class PrivateUpdate : public Steps {
  void Update() override { Note("Update"); }
};
// Declares no Update of its own, so a check that looked only at the class itself would wrongly
// pass it by.
class InheritedUpdate : public PrivateUpdate {};
class LateOnly : public Steps {
 public:
  void LateUpdate() override { Note("LateUpdate"); }
};
class BothSteps : public Steps {
 public:
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
};
class NoSteps : public Steps {};

TEST_F(LifecycleTest, EveryUpdateAndLateUpdateRunsInCreationOrderWhateverTheScriptsShape) {
  auto add = [this]<class T>(T* step, const char* id) {
    step->journal = &journal;
    step->id = id;
  };
  GameObject* o = GameObject::Create("o");
  add(o->AddComponent<NoSteps>(), "none");
  add(o->AddComponent<LateOnly>(), "late");
  add(o->AddComponent<PrivateUpdate>(), "private");
  // Made on another object between two components of "o", so the expected order shows that steps
  // follow component creation and are not grouped by object.
  add(GameObject::Create("p")->AddComponent<BothSteps>(), "both");
  add(o->AddComponent<InheritedUpdate>(), "inherited");
  RunFrames(1);
  // Every Update runs before the first LateUpdate, which is why "late" comes after "inherited"
  // though it was created earlier. "none" leaves no line.
  EXPECT_EQ(journal.lines, (Lines{"private.Update", "both.Update", "inherited.Update", "late.LateUpdate",
                                  "both.LateUpdate"}));
  journal.lines.clear();
  engine::Destroy(o->GetComponent<PrivateUpdate>());  // the first; InheritedUpdate is one too
  RunFrames(2);
  // The destroyed component still updates in the first frame, as removal waits for the frame's
  // end. That gives five lines, then four without "private.Update".
  EXPECT_EQ(journal.lines, (Lines{"private.Update", "both.Update", "inherited.Update", "late.LateUpdate",
                                  "both.LateUpdate", "both.Update", "inherited.Update", "late.LateUpdate",
                                  "both.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
  GameObject* root = engine::Instantiate(ThreeObjectTemplate(&journal));
  GameObject* b = root->GetTransform()->Find("b")->GetGameObject();
  RunFrames(1);
  journal.lines.clear();
  b->SetActive(true);
  // No frame has run since the activation: both hooks are called inside SetActive.
  EXPECT_EQ(journal.lines, (Lines{"b.Awake", "b.OnEnable"}));
  b->SetActive(false);
  b->SetActive(true);
  RunFrames(1);
  // Switching off and on again repeats OnEnable but not Awake. Start comes once, with the next
  // frame, although the object was enabled twice before it.
  EXPECT_EQ(journal.lines, (Lines{"b.Awake", "b.OnEnable", "b.OnDisable", "b.OnEnable", "b.Start"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButStartsWhenFirstEnabled) {
  Recorder* r;
  {
    engine::CreationScope scope;
    auto* o = GameObject::Create("o");
    r = AddRecorder(o, "r");
    r->SetEnabled(false);
  }
  RunFrames(2);
  // Awake depends on the object being active; OnEnable, Start and Update also need the component
  // enabled.
  EXPECT_EQ(journal.lines, (Lines{"r.Awake"}));
  EXPECT_EQ(r->updates, 0);
  r->SetEnabled(true);
  RunFrames(1);
  EXPECT_EQ(journal.lines, (Lines{"r.Awake", "r.OnEnable", "r.Start"}));
  // Start and the first Update share a frame, so one frame is enough to count 1.
  EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndStopsTheirUpdates) {
  GameObject* root = engine::Instantiate(ThreeObjectTemplate(&journal));
  RunFrames(1);
  auto* a = root->GetTransform()->Find("a")->GetGameObject()->GetComponent<Recorder>();
  journal.lines.clear();
  root->SetActive(false);
  // "b" is absent because it was never enabled, so it has nothing to disable.
  EXPECT_EQ(journal.lines, (Lines{"root.OnDisable", "a.OnDisable"}));
  EXPECT_FALSE(a->GetGameObject()->ActiveInHierarchy());
  // The child's own flag is untouched by its parent; only the state worked out through the
  // hierarchy changes.
  EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
  int before = a->updates;
  RunFrames(3);
  EXPECT_EQ(a->updates, before);
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndTakesChildren) {
  GameObject* root = engine::Instantiate(ThreeObjectTemplate(&journal));
  RunFrames(1);
  Ref<GameObject> rootRef(root);
  Ref<GameObject> childRef(root->GetTransform()->Find("a")->GetGameObject());
  Ref<Recorder> recorderRef(root->GetComponent<Recorder>());
  engine::Destroy(root);
  EXPECT_TRUE(rootRef);  // still there until the frame ends
  journal.lines.clear();
  RunFrames(1);
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recorderRef);
  // The whole tree is disabled before anything is destroyed, parent before child in both passes,
  // so an OnDestroy hook finds no part of the tree still enabled.
  EXPECT_EQ(journal.lines, (Lines{"root.OnDisable", "a.OnDisable", "root.OnDestroy", "a.OnDestroy"}))
      << "b was never awake, so it gets no hooks";
  EXPECT_EQ(Engine::Get().FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, DestroyAfterADelay) {
  GameObject* o = GameObject::Create("o");
  Ref<GameObject> ref(o);
  engine::Destroy(o, 0.5f);
  // With frames of 1/60 s, 29 frames make about 0.483 s, just short of the delay, and the 30th
  // reaches 0.5 s.
  RunFrames(29);
  EXPECT_TRUE(ref);
  RunFrames(1);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, StrongStaticKeepsDataReadableAfterTheEngineDestroysIt) {
  std::shared_ptr<Recorder> strong;
  {
    engine::CreationScope scope;
    auto* o = GameObject::Create("store");
    auto* r = AddRecorder(o, "store");
    // Sharing ownership keeps the component's memory alive after the engine has let go of it; a
    // plain pointer would dangle.
    strong = o->Share(r);
  }
  Ref<Recorder> ref(strong.get());
  engine::Destroy(strong->GetGameObject());
  RunFrames(1);
  // A further Update would raise this count, so finding 42 after two more frames shows that none
  // ran.
  strong->updates = 42;
  EXPECT_FALSE(ref) << "Refs read null once destroyed";
  EXPECT_TRUE(strong->IsDestroyed());
  EXPECT_EQ(strong->updates, 42) << "data stays readable";
  // The object is gone although the component is readable, so holders of such a pointer must not
  // reach through it to the object.
  EXPECT_EQ(strong->GetGameObject(), nullptr);
  RunFrames(2);
  EXPECT_EQ(strong->updates, 42) << "no more hooks";
}

TEST_F(LifecycleTest, GetComponentFindsByBaseClassAndInChildren) {
  GameObject* root = engine::Instantiate(ThreeObjectTemplate(&journal));
  EXPECT_NE(root->GetComponent<engine::Behaviour>(), nullptr);
  EXPECT_NE(root->GetComponent<engine::Transform>(), nullptr);
  auto* b = root->GetTransform()->Find("b")->GetGameObject();
  root->GetComponent<Recorder>()->id = "x";
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u) << "b is inactive";
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 3u);
  // The search starts at the object itself, so b's own recorder is skipped for being inactive
  // unless inactive objects are asked for.
  EXPECT_EQ(b->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(b->GetComponentInChildren<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, FindByTagAndTypeSkipInactiveObjects) {
  auto* hero = GameObject::Create("hero");
  hero->SetTag("Hero");
  auto* dog = GameObject::Create("dog");
  dog->SetTag("Dog");
  EXPECT_EQ(Engine::Get().FindWithTag("Hero"), hero);
  dog->SetActive(false);
  EXPECT_EQ(Engine::Get().FindWithTag("Dog"), nullptr);
  EXPECT_EQ(Engine::Get().FindGameObjectsWithTag("Hero").size(), 1u);
}

TEST_F(LifecycleTest, UnknownTemplateGivesNullAndALogLine) {
  engine::Template missing = engine::Resources::Load("Nope/Missing");
  EXPECT_FALSE(missing);
  // An empty template may be passed on to Instantiate, which gives null.
  EXPECT_EQ(engine::Instantiate(missing), nullptr);
  EXPECT_TRUE(engine::Log::Contains("Nope/Missing"));
}

TEST_F(LifecycleTest, SetParentKeepsWorldPosition) {
  auto* parent = GameObject::Create("p");
  parent->GetTransform()->SetPosition({10.f, 5.f, 0.f});
  parent->GetTransform()->SetLocalScale({2.f, 2.f, 1.f});
  auto* child = GameObject::Create("c");
  child->GetTransform()->SetPosition({14.f, 9.f, 3.f});
  child->GetTransform()->SetParent(parent->GetTransform());
  EXPECT_EQ(child->GetTransform()->Position(), (engine::Vector3{14.f, 9.f, 3.f}));
  // The local position undoes the parent's offset and scale: (14 - 10) / 2 = 2, (9 - 5) / 2 = 2
  // and 3 / 1 = 3.
  EXPECT_EQ(child->GetTransform()->LocalPosition(), (engine::Vector3{2.f, 2.f, 3.f}));
  // With false the local values are kept instead, so without a parent (2, 2, 3) becomes the world
  // position.
  child->GetTransform()->SetParent(nullptr, false);
  EXPECT_EQ(child->GetTransform()->Position(), (engine::Vector3{2.f, 2.f, 3.f}));
}

// One plain value and one owning pointer, as a reset must restore the first to 1 and release what
// the second holds.
struct Counters {
  static inline engine::GameStatic<int> level{1};
  static inline engine::GameStatic<std::shared_ptr<int>> instance{};
};

TEST_F(LifecycleTest, GameStaticsGoBackToTheirInitialValues) {
  Counters::level = 7;
  ++Counters::level;
  Counters::instance = std::make_shared<int>(3);
  EXPECT_EQ(Counters::level, 8);
  EXPECT_EQ(*Counters::instance.Value(), 3);
  // ResetAll is not handed the two statics, yet it restores both to the values they were built
  // with.
  engine::GameStatics::ResetAll();
  EXPECT_EQ(Counters::level, 1);
  EXPECT_EQ(Counters::instance.Value(), nullptr);
}

}  // namespace

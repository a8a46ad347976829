// Hooks that change the hierarchy they are called from: activation changed inside a creation
// scope or from inside OnEnable/Awake, objects made or moved under a dying object, a wait whose
// predicate ends its own sequence, a delayed destroy across a scene load.
#include <functional>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "support/TestWorld.h"

using engine::Coroutine;
using engine::Engine;
using engine::GameObject;
using engine::Ref;
using Lines = std::vector<std::string>;

namespace {

// Runs a callback from one of its hooks.
class Hooked : public engine::Behaviour {
 public:
  std::function<void(Hooked&)> onAwake;
  std::function<void(Hooked&)> onEnable;
  std::function<void(Hooked&)> onDestroy;
  void Awake() override {
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override {
    if (onEnable) onEnable(*this);
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy(*this);
  }
  Coroutine WaitFor(std::function<bool()> predicate, bool* resumed) {
    co_await engine::WaitUntil(std::move(predicate));
    *resumed = true;
  }
};

// Notes its Awake and OnEnable in a journal set before it is added.
class Added : public engine::Behaviour {
 public:
  static inline Journal* journal = nullptr;
  void Awake() override { journal->Add("added.Awake"); }
  void OnEnable() override { journal->Add("added.OnEnable"); }
};

class HookReentrancyTest : public JournalWorld {};

// An object that already exists keeps getting its hooks when a template build or a scene
// builder (a creation scope) changes it.
TEST_F(HookReentrancyTest, ExistingObjectsChangedInsideACreationScopeGetTheirHooks) {
  struct Case {
    const char* name;
    bool startActive;
    std::function<void(GameObject*, Recorder*)> change;
    Lines hooks;         // hooks of the change, once the scope has closed
    bool updatesAfter;  // Update runs in the frames after
  };
  const std::vector<Case> cases = {
      {"deactivate", true, [](GameObject* o, Recorder*) { o->SetActive(false); }, {"o.OnDisable"}, false},
      {"disable", true, [](GameObject*, Recorder* r) { r->SetEnabled(false); }, {"o.OnDisable"}, false},
      {"first activation", false, [](GameObject* o, Recorder*) { o->SetActive(true); }, {"o.Awake", "o.OnEnable"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    journal.lines.clear();
    GameObject* o = GameObject::Create("o");
    o->SetActive(c.startActive);
    Recorder* r = AddRecorder(o, "o");
    RunFrames(1);
    journal.lines.clear();
    int updates = r->updates;
    {
      engine::CreationScope scope;
      GameObject::Create("new");
      c.change(o, r);
    }
    EXPECT_EQ(journal.lines, c.hooks);
    RunFrames(2);
    EXPECT_EQ(r->updates > updates, c.updatesAfter);
  }
}

// An OnEnable or Awake that hides its own object: the rest of the object and its children stay
// inactive and get no hooks of an activation that did not happen.
TEST_F(HookReentrancyTest, AHookThatDeactivatesItsOwnObjectLeavesItAndItsChildrenInactive) {
  for (bool inAwake : {false, true}) {
    SCOPED_TRACE(inAwake ? "Awake" : "OnEnable");
    Engine::Reset();
    journal.lines.clear();
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* hider = parent->AddComponent<Hooked>();
    (inAwake ? hider->onAwake : hider->onEnable) = [](Hooked& h) { h.GetGameObject()->SetActive(false); };
    AddRecorder(parent, "sibling");
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    Recorder* childRecorder = AddRecorder(child, "child");
    parent->SetActive(true);
    EXPECT_FALSE(parent->ActiveInHierarchy());
    EXPECT_FALSE(child->ActiveInHierarchy());
    RunFrames(2);
    EXPECT_EQ(childRecorder->updates, 0);
    // Whatever ran, every OnEnable was matched by an OnDisable.
    int balance = 0;
    for (const std::string& line : journal.lines) {
      if (line.ends_with(".OnEnable")) ++balance;
      if (line.ends_with(".OnDisable")) --balance;
    }
    EXPECT_EQ(balance, 0) << ::testing::PrintToString(journal.lines);
  }
}

// Objects made under a dying object, or moved under it, by its destroy hooks go with it; a child
// that its hooks move to a live parent leaves no trace in that parent.
TEST_F(HookReentrancyTest, ObjectsMovedOrMadeUnderADyingObjectByItsHooksGoWithIt) {
  GameObject* survivor = GameObject::Create("survivor");
  GameObject* outsider = GameObject::Create("outsider");
  GameObject* dying = GameObject::Create("dying");
  GameObject* child = GameObject::Create("child", dying->GetTransform());
  Ref<GameObject> made;
  auto* hooks = dying->AddComponent<Hooked>();
  hooks->onDestroy = [&](Hooked& h) {
    made = GameObject::Create("effect", h.GetTransform());
    outsider->GetTransform()->SetParent(h.GetTransform());
    child->GetTransform()->SetParent(survivor->GetTransform());
  };
  Ref<GameObject> outsiderRef(outsider);
  Ref<GameObject> childRef(child);
  Destroy(dying);
  RunFrames(1);
  EXPECT_FALSE(made);
  EXPECT_FALSE(outsiderRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(survivor->GetTransform()->ChildCount(), 0);
  for (const auto& object : Engine::Get().Objects()) {
    EXPECT_FALSE(object->IsDestroyed());
    if (engine::Transform* parent = object->GetTransform()->Parent()) {
      EXPECT_FALSE(parent->GetGameObject() == nullptr || parent->GetGameObject()->IsDestroyed()) << object->Name();
    }
  }
  RunFrames(1);
}

// Once an object's destroy has begun, its hooks may still touch it, but nothing on it awakes or
// is enabled again.
TEST_F(HookReentrancyTest, DestroyHooksCannotWakeOrEnableTheDyingObjects) {
  struct Case {
    const char* name;
    std::function<void(GameObject* dying, GameObject* child, Recorder* disabled)> inOnDestroy;
  };
  const std::vector<Case> cases = {
      {"activate a child", [](GameObject*, GameObject* child, Recorder*) { child->SetActive(true); }},
      {"enable a component", [](GameObject*, GameObject*, Recorder* disabled) { disabled->SetEnabled(true); }},
      {"add a component", [](GameObject* dying, GameObject*, Recorder*) { dying->AddComponent<Added>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    journal.lines.clear();
    Added::journal = &journal;
    GameObject* dying = GameObject::Create("dying");
    GameObject* child = GameObject::Create("child", dying->GetTransform());
    AddRecorder(child, "child");
    child->SetActive(false);
    Recorder* disabled = AddRecorder(dying, "disabled");
    disabled->SetEnabled(false);
    auto* hooks = dying->AddComponent<Hooked>();
    hooks->onDestroy = [&](Hooked&) { c.inOnDestroy(dying, child, disabled); };
    RunFrames(1);
    journal.lines.clear();
    Destroy(dying);
    RunFrames(2);
    EXPECT_EQ(journal.lines, (Lines{"disabled.OnDestroy", "child.OnDestroy"}));
  }
}

// A wait whose predicate deactivates its own object ends that sequence; the predicate is not
// freed while it runs (the sanitizer build checks).
TEST_F(HookReentrancyTest, AWaitPredicateMayEndItsOwnSequence) {
  GameObject* o = GameObject::Create("o");
  auto* h = o->AddComponent<Hooked>();
  bool resumed = false;
  std::string label = "a label long enough to live on the heap, not in the closure";
  h->StartCoroutine(h->WaitFor(
      [o, label] {
        o->SetActive(false);
        return !label.empty();
      },
      &resumed));
  RunFrames(2);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(Engine::Get().RunningSequenceCount(), 0u);
}

// A persistent object's delayed destroy still happens after a scene load.
TEST_F(HookReentrancyTest, ADelayedDestroyOfAPersistentObjectSurvivesASceneLoad) {
  Engine::RegisterScene("HookReentrancyEmpty", [] { GameObject::Create("scene object"); });
  GameObject* toast = GameObject::Create("toast");
  engine::DontDestroyOnLoad(toast);
  Ref<GameObject> ref(toast);
  Destroy(toast, 0.5f);
  Engine::Get().LoadScene("HookReentrancyEmpty");
  RunFrames(1);
  EXPECT_TRUE(ref);
  RunSeconds(1.f);
  EXPECT_FALSE(ref);
}

}  // namespace

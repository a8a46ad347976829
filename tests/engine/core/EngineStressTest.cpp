// A seeded storm of engine calls made from inside hooks, sequences, wait predicates and timed
// calls: objects made, destroyed (now and later), switched on and off, moved between parents,
// components added, disabled and destroyed, sequences and timed calls started and stopped, scene
// loads. The sanitizer build catches memory faults; each frame end checks what must hold.
#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "support/TestWorld.h"

using engine::Coroutine;
using engine::Engine;
using engine::GameObject;
using engine::Ref;

namespace {

// Declared ahead because Storm keeps references to Chaos while the hooks of Chaos call back into
// Storm.
class Chaos;

// What the storm shares: its random source, every object it made, and what the hooks saw.
struct Storm {
  // The choices of the storm are drawn from here, so its seed decides the run and a failure can be
  // repeated.
  std::mt19937 random;
  std::vector<Ref<GameObject>> objects;
  std::vector<Ref<Chaos>> destroyedBehaviours;   // OnDestroy ran: must read null after the frame
  std::vector<engine::CoroutineHandle> handles;  // sequences started, running or long over
  int depth = 0;                                 // nesting of operations run from hooks
  // The counters from here to resumedBeforeAwaitedEnded record broken rules and must end at zero.
  // Hooks count instead of asserting, and the test checks the totals after the last frame.
  int updateBeforeStart = 0;
  int updateWhileOff = 0;
  int awakeWhileInactive = 0;
  int hooksAfterDestroy = 0;
  int resumedBeforeAwaitedEnded = 0;
  int operations = 0;

  // Gives 0 to below - 1, so below must be at least 1. Chance(15) is true for the rolls 0 to 14.
  int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }
  bool Chance(int percent) { return Roll(100) < percent; }
  // Drops references whose object is gone before choosing, and returns null when none is left, so
  // callers have to test the result.
  GameObject* Pick() {
    std::erase_if(objects, [](const Ref<GameObject>& r) { return !r; });
    if (objects.empty()) return nullptr;
    return objects[static_cast<std::size_t>(Roll(static_cast<int>(objects.size())))].Get();
  }
  Chaos* PickBehaviour();
  // Mostly a recent one, which may still run; now and then one long over.
  engine::CoroutineHandle PickHandle() {
    if (handles.empty()) return {};
    int size = static_cast<int>(handles.size());
    // With 20 handles this is usually 12, which picks from 12 to 19. With 8 or fewer it is 0, so
    // the roll below covers at least one entry.
    int from = Chance(80) ? std::max(0, size - 8) : 0;
    return handles[static_cast<std::size_t>(from + Roll(size - from))];
  }
  void Operate();
};

// Hooks, the template and the scene builder get no storm passed to them and reach it here. It must
// be set before the first Chaos is made, because Awake already uses it.
Storm* storm = nullptr;

class Chaos : public engine::Behaviour {
 public:
  bool started = false;
  bool destroyedHook = false;

  void Awake() override {
    // Timed calls name their method by string, and this ties the name used in Operate to the
    // method.
    BindInvoke("Act", &Chaos::Act);
    if (!GetGameObject()->ActiveInHierarchy()) ++storm->awakeWhileInactive;
    Hook(10);
  }
  void OnEnable() override { Hook(10); }
  void Start() override {
    started = true;
    Hook(10);
  }
  void Update() override {
    if (!started) ++storm->updateBeforeStart;
    if (!IsActiveAndEnabled()) ++storm->updateWhileOff;
    Hook(4);
  }
  void LateUpdate() override { Hook(2); }
  void OnDisable() override { Hook(8); }
  void OnDestroy() override {
    // Must come before the flag is set, or the first OnDestroy would count itself as a late hook.
    CheckAlive();  // OnDestroy comes once
    destroyedHook = true;
    storm->destroyedBehaviours.emplace_back(this);
    // Hook is not used here: it begins with CheckAlive, which would count an error now that
    // destroyedHook is set.
    if (storm->depth < 3 && storm->Chance(15)) storm->Operate();
  }

  // Waits in a random way on each step, then checks that its owner is still alive. A sequence that
  // went on after its behaviour was destroyed is counted there.
  Coroutine Run(int steps) {
    for (int i = 0; i < steps; ++i) {
      switch (storm->Roll(5)) {
        case 0:
          co_await engine::NextFrame{};
          break;
        case 1:
          co_await engine::WaitForSeconds{0.05f * static_cast<float>(storm->Roll(4))};
          break;
        case 2:
          // The predicate itself may run operations, so objects and sequences can change while the
          // engine is testing waits.
          co_await engine::WaitUntil([] {
            if (storm->Chance(20)) storm->Operate();
            return storm->Chance(50);
          });
          break;
        case 3: {
          // A child has 0 to 2 steps, and one step in five starts another child, so the chain dies
          // out. The handle is recorded at once because the frame check expects each running
          // sequence to be in the list.
          engine::CoroutineHandle child = StartCoroutine(Run(storm->Roll(3)));
          storm->handles.push_back(child);
          co_await child;
          break;
        }
        default: {
          // Any sequence, on any object, perhaps ended long ago.
          engine::CoroutineHandle awaited = storm->PickHandle();
          co_await awaited;
          // The awaited sequence must be over by now, whether it finished, was stopped or lost its
          // owner.
          if (Engine::Get().IsSequenceRunning(awaited)) ++storm->resumedBeforeAwaitedEnded;
          break;
        }
      }
      CheckAlive();
      if (storm->Chance(60)) storm->Operate();
    }
  }

  void Act() {
    CheckAlive();
    storm->Operate();
  }

 private:
  void CheckAlive() {
    if (destroyedHook || IsDestroyed()) ++storm->hooksAfterDestroy;
  }
  // An operation can fire hooks that run further operations. The depth limit stops this nesting:
  // hooks fired at depth 3 only check that they are alive.
  void Hook(int percent) {
    CheckAlive();
    if (storm->depth < 3 && storm->Chance(percent)) storm->Operate();
  }
};

// Null when there is no object or when the chosen one has lost its Chaos, so each caller tests it.
Chaos* Storm::PickBehaviour() {
  GameObject* object = Pick();
  return object ? object->GetComponent<Chaos>() : nullptr;
}

GameObject* MakeObject(Storm& s) {
  GameObject* parent = s.Chance(50) ? s.Pick() : nullptr;
  GameObject* object = GameObject::Create("chaos", parent ? parent->GetTransform() : nullptr);
  // Recorded before the component is added, so operations run from its Awake can already pick this
  // object.
  s.objects.emplace_back(object);
  // Switched off first, so adding the component must not run Awake yet. The counter
  // awakeWhileInactive catches it if it does.
  if (s.Chance(20)) object->SetActive(false);
  object->AddComponent<Chaos>();
  if (s.Chance(30)) object->AddComponent<Chaos>()->SetEnabled(s.Chance(50));
  return object;
}

// Builds a root with two children and records each object before it gets its component. The
// children are switched off after the component is added, the reverse of the order in MakeObject.
const engine::Template kChaosTemplate{"Stress/Chaos", [](engine::Transform* parent) {
                                        GameObject* root = GameObject::Create("chaos root", parent);
                                        storm->objects.emplace_back(root);
                                        root->AddComponent<Chaos>();
                                        for (int i = 0; i < 2; ++i) {
                                          GameObject* child = GameObject::Create("chaos child", root->GetTransform());
                                          storm->objects.emplace_back(child);
                                          child->AddComponent<Chaos>();
                                          if (storm->Chance(30)) child->SetActive(false);
                                        }
                                        if (storm->Chance(30)) storm->Operate();  // mid-build
                                        return root;
                                      }};

// Performs one random operation. Each case leaves by break and not by return, so depth is always
// lowered again at the end.
void Storm::Operate() {
  ++depth;
  ++operations;
  bool crowded = objects.size() > 150;
  // Over 150 objects the roll loses two of the four numbers that end in default. Plain creation
  // then falls from 4 in 16 to 2 in 14, while destruction rises from 2 in 16 to 2 in 14.
  switch (Roll(crowded ? 14 : 16)) {
    case 0:
    case 1: {
      GameObject* object = Pick();
      if (object) engine::Destroy(object, Chance(70) ? 0.f : 0.1f * static_cast<float>(Roll(5)));
      break;
    }
    case 2:
      if (GameObject* object = Pick()) object->SetActive(Chance(50));
      break;
    case 3:
      if (GameObject* object = Pick()) {
        // The second pick may be the object itself or one of its descendants, so SetParent is also
        // asked for moves that would close a loop.
        GameObject* parent = Chance(70) ? Pick() : nullptr;
        object->GetTransform()->SetParent(parent ? parent->GetTransform() : nullptr, Chance(50));
      }
      break;
    case 4:
      // The handle goes into the list because the frame check compares the running handles there
      // with the engine's own count.
      if (Chaos* b = PickBehaviour()) handles.push_back(b->StartCoroutine(b->Run(1 + Roll(4))));
      break;
    case 5:
      if (Chaos* b = PickBehaviour()) {
        if (Chance(50)) {
          b->Invoke("Act", 0.05f * static_cast<float>(Roll(4)));
        } else {
          b->InvokeRepeating("Act", 0.f, 0.1f);
        }
      }
      break;
    case 6:
      if (Chaos* b = PickBehaviour()) {
        if (Chance(40)) {
          b->CancelInvoke("Act");
        } else if (Chance(50)) {
          b->StopAllCoroutines();
        } else {
          b->StopCoroutine(PickHandle());  // a handle of any object's sequence
        }
      }
      break;
    case 7:
      if (Chaos* b = PickBehaviour()) b->SetEnabled(Chance(50));
      break;
    case 8:
      if (GameObject* object = Pick()) {
        if (Chance(50)) {
          object->AddComponent<Chaos>();
        } else if (auto list = object->GetComponents<Chaos>(); !list.empty()) {
          engine::Destroy(list.back());
        }
      }
      break;
    case 9:
      if (Chance(10)) {
        Engine::Get().LoadScene("StressScene");
      } else if (GameObject* object = Pick()) {
        engine::DontDestroyOnLoad(object);
      }
      break;
    case 10: {
      // Lives until the end of the case, so the new object and the nested operation both fall
      // inside the scope.
      engine::CreationScope scope;
      MakeObject(*this);
      if (Chance(50)) Operate();
      break;
    }
    case 11: {
      GameObject* parent = Pick();
      engine::Instantiate(kChaosTemplate, parent && Chance(50) ? parent->GetTransform() : nullptr);
      break;
    }
    default:
      MakeObject(*this);
      break;
  }
  --depth;
}

class EngineStressTest : public TestWorld {};

TEST_F(EngineStressTest, ASeededStormOfCallsFromHooksKeepsTheEngineConsistent) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    // Starts each seed from a fresh engine, so objects, sequences and time scale of the previous
    // run cannot leak in.
    Engine::Reset();
    Storm local;
    local.random.seed(seed);
    storm = &local;
    Engine::RegisterScene("StressScene", [] {
      for (int i = 0; i < 3; ++i) MakeObject(*storm);
    });
    for (int i = 0; i < 20; ++i) MakeObject(local);
    for (int frame = 0; frame < 300; ++frame) {
      // At scale 0 scaled time stands still while frames go on, so hooks and frame waits are also
      // tried in a paused world.
      if (local.Chance(3)) Engine::Get().timeScale = local.Chance(50) ? 0.f : 1.f;
      // These operations run outside the tick, in addition to those made from hooks inside it.
      for (int i = 0; i < 2; ++i) local.Operate();
      Engine::Get().Tick(kFrame);

      std::set<const GameObject*> live;
      // The live set is completed before the links are checked, because a parent may come later in
      // the list than its child.
      for (const auto& object : Engine::Get().Objects()) {
        ASSERT_FALSE(object->IsDestroyed()) << "frame " << frame;
        live.insert(object.get());
      }
      for (const auto& object : Engine::Get().Objects()) {
        engine::Transform* parent = object->GetTransform()->Parent();
        if (parent) {
          ASSERT_TRUE(parent->GetGameObject() && live.count(parent->GetGameObject())) << "frame " << frame;
          const auto& siblings = parent->Children();
          // The link must hold both ways: the parent is alive and also lists this object among its
          // children.
          ASSERT_NE(std::find(siblings.begin(), siblings.end(), object->GetTransform()), siblings.end());
        }
        bool parentActive = !parent || parent->GetGameObject()->ActiveInHierarchy();
        // An object is active in the hierarchy exactly when it is switched on itself and its
        // parent is active, or it has no parent.
        ASSERT_EQ(object->ActiveInHierarchy(), parentActive && object->ActiveSelf()) << "frame " << frame;
      }
      for (const Ref<GameObject>& ref : local.objects) {
        if (GameObject* object = ref.Get()) {
          // A reference that still resolves must point to an object the engine still lists.
          ASSERT_TRUE(live.count(object)) << "frame " << frame;
        }
      }
      for (const Ref<Chaos>& ref : local.destroyedBehaviours) ASSERT_FALSE(ref) << "frame " << frame;
      std::size_t running = 0;
      for (engine::CoroutineHandle handle : local.handles) running += Engine::Get().IsSequenceRunning(handle) ? 1 : 0;
      // Holds only while each started sequence is recorded once in handles. A new StartCoroutine
      // call that skips the list would fail here.
      ASSERT_EQ(running, Engine::Get().RunningSequenceCount()) << "frame " << frame;
      local.destroyedBehaviours.clear();
    }
    EXPECT_EQ(local.updateBeforeStart, 0);
    EXPECT_EQ(local.updateWhileOff, 0);
    EXPECT_EQ(local.awakeWhileInactive, 0);
    EXPECT_EQ(local.hooksAfterDestroy, 0);
    EXPECT_EQ(local.resumedBeforeAwaitedEnded, 0);
    // The frame loop alone makes 2 * 300 = 600 operations, so this fails if the storm hardly ran.
    EXPECT_GT(local.operations, 500);
    // Reset comes while storm is still set, since hooks that run during the teardown would use it.
    Engine::Reset();
    storm = nullptr;
  }
}

}  // namespace

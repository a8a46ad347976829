/*
 * Checks how a service is found, created, kept and switched off, using a small component that has
 * no behaviour of its own. The first access to Instance looks for a placed object and creates one
 * if there is none; later accesses return the one registered. Destroying that object or quitting
 * ends the service, and further accesses give null and log an error. The state belongs to the type
 * and not to an object, so the order of accesses and removals within a test matters.
 */
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Singleton.h"
#include "support/TestWorld.h"

namespace {

class Probe : public Singleton<Probe> {
 public:
  // Gives the name for a created object and appears in the error line.
  static constexpr const char* kSingletonName = "Probe";
};

constexpr const char* kErrorLine =
    "Probe [Singleton] is already destroyed. Returning null. Please check HasInstance first before accessing "
    "instance in destructor.";

int ObjectsNamed(const std::string& name) {
  int n = 0;
  for (const auto& object : engine::Engine::Get().Objects()) n += !object->IsDestroyed() && object->Name() == name;
  return n;
}

Probe* PlaceProbe(const std::string& name, engine::Transform* parent = nullptr) {
  return engine::GameObject::Create(name, parent)->AddComponent<Probe>();
}

void LoadOtherScene() {
  engine::Engine::RegisterScene("Empty", [] {});
  engine::Engine::Get().LoadScene("Empty");
  // The tick carries out the requested load, so the old scene is gone when the helper returns.
  engine::Engine::Get().Tick(1.f / 60);
}

}  // namespace

class SingletonTest : public TestWorld {};

TEST_F(SingletonTest, FindsAPlacedInstanceAndCreatesNone) {
  Probe* placed = PlaceProbe("placed");
  // Asking HasInstance does not search the scene, so it stays false although an object is already
  // placed.
  EXPECT_FALSE(Singleton<Probe>::HasInstance) << "nothing is registered before the first Instance";
  EXPECT_EQ(Singleton<Probe>::Instance.Get(), placed);
  // The placed object has another name, so an object called "Probe" could only be one created in
  // addition.
  EXPECT_EQ(ObjectsNamed("Probe"), 0);
  EXPECT_TRUE(Singleton<Probe>::HasInstance);
  EXPECT_FALSE(Singleton<Probe>::IsDestroyed);
}

TEST_F(SingletonTest, CreatesOneRootObjectNamedAfterTheTypeThatSurvivesSceneLoads) {
  engine::Ref<Probe> created = Singleton<Probe>::Instance.Get();
  ASSERT_TRUE(created);
  EXPECT_EQ(created->GetGameObject()->Name(), "Probe");
  EXPECT_EQ(created->GetTransform()->Parent(), nullptr);
  EXPECT_EQ(Singleton<Probe>::Instance.Get(), created.Get());
  EXPECT_EQ(ObjectsNamed("Probe"), 1);
  LoadOtherScene();
  // The reference would be empty here if the load had taken the created object along.
  ASSERT_TRUE(created);
  EXPECT_EQ(Singleton<Probe>::Instance.Get(), created.Get());
}

TEST_F(SingletonTest, AfterTheInstanceIsDestroyedEveryCallGivesNoneWithTheErrorLine) {
  Probe* first = Singleton<Probe>::Instance;
  engine::Destroy(first->GetGameObject());
  RunFrames(1);
  EXPECT_TRUE(Singleton<Probe>::IsDestroyed);
  EXPECT_FALSE(Singleton<Probe>::HasInstance);
  // Once destroyed, the service stays off: neither this live object is taken up nor a new one
  // made. Both accesses log, hence two lines.
  PlaceProbe("another");  // a live object is no longer looked for
  EXPECT_EQ(Singleton<Probe>::Instance.Get(), nullptr);
  EXPECT_EQ(Singleton<Probe>::Instance.Get(), nullptr);
  EXPECT_EQ(engine::Log::CountContaining(kErrorLine), 2u);
  EXPECT_EQ(ObjectsNamed("Probe"), 0);
}

TEST_F(SingletonTest, QuittingSwitchesTheServiceOff) {
  ASSERT_NE(Singleton<Probe>::Instance.Get(), nullptr);
  engine::Application::Quit();
  EXPECT_FALSE(Singleton<Probe>::HasInstance);
  EXPECT_EQ(Singleton<Probe>::Instance.Get(), nullptr);
  EXPECT_TRUE(engine::Log::Contains(kErrorLine));
}

TEST_F(SingletonTest, TwoObjectsCoexistAndADestroyedDuplicateLeavesTheServiceAlive) {
  Probe* first = PlaceProbe("first");
  // A reference is used and not a raw pointer, so that it turns empty if the duplicate is removed.
  engine::Ref<Probe> second = PlaceProbe("second");
  RunFrames(1);
  EXPECT_EQ(Singleton<Probe>::Instance.Get(), first);
  ASSERT_TRUE(second) << "duplicates are not looked for";
  // Only the end of the registered object may switch the service off; the duplicate's end must
  // leave that state alone.
  engine::Destroy(second->GetGameObject());
  RunFrames(1);
  EXPECT_TRUE(Singleton<Probe>::HasInstance);
  EXPECT_EQ(Singleton<Probe>::Instance.Get(), first);
  EXPECT_FALSE(engine::Log::Contains(kErrorLine));
}

TEST_F(SingletonTest, AScreenUnderACanvasGoesWithItsSceneAndDoesNotKeepTheCanvas) {
  auto* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
  // An object with a parent is not kept across scene loads. Keeping it would also hold the canvas
  // above it, so both references must be empty after the load.
  engine::Ref<Probe> screen = PlaceProbe("PanelLogin", canvas->GetTransform());
  engine::Ref<engine::GameObject> canvasRef = canvas;
  EXPECT_EQ(Singleton<Probe>::Instance.Get(), screen.Get());
  LoadOtherScene();
  EXPECT_FALSE(canvasRef);
  EXPECT_FALSE(screen);
  EXPECT_FALSE(Singleton<Probe>::HasInstance);
}

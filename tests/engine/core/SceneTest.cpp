/*
 * Checks that a scene load is only a request until the frame ends, and what then goes or stays.
 * SetUp registers two scenes whose builders add recorders, and the tests load them by name, run a
 * frame and look at the journal, the active scene and Refs to old objects.
 */
#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "support/TestWorld.h"

using engine::Engine;
using engine::GameObject;
using engine::Ref;
using Lines = std::vector<std::string>;

namespace {

class SceneTest : public TestWorld {
 protected:
  // Static so that the captureless builders can reach it. They read it when the scene is built, so
  // SetUp must point it at this test's journal before a load.
  static inline Journal* journal = nullptr;
  Journal local;
  void SetUp() override {
    TestWorld::SetUp();
    journal = &local;
    Engine::RegisterScene("TestA", [] {
      for (const char* id : {"first", "second", "third"}) {
        auto* r = GameObject::Create(id)->AddComponent<Recorder>();
        r->journal = journal;
        r->id = id;
      }
    });
    Engine::RegisterScene("TestB", [] {
      auto* r = GameObject::Create("b")->AddComponent<Recorder>();
      r->journal = journal;
      r->id = "b";
    });
  }
};

TEST_F(SceneTest, LoadTakesEffectAtTheEndOfTheFrameAndAwakesInBuilderOrder) {
  Engine::Get().LoadScene("TestA");
  EXPECT_TRUE(local.lines.empty());
  RunFrames(1);
  EXPECT_EQ(local.lines, (Lines{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable", "third.Awake",
                                "third.OnEnable"}));
  EXPECT_EQ(Engine::Get().ActiveScene(), "TestA");
  local.lines.clear();
  // Start comes a frame after Awake, because the scene was built at the end of the previous frame.
  RunFrames(1);
  EXPECT_EQ(local.lines, (Lines{"first.Start", "second.Start", "third.Start"}));
}

TEST_F(SceneTest, PersistentObjectsSurviveALoadAndOthersAreDestroyed) {
  Engine::Get().LoadScene("TestA");
  RunFrames(1);
  auto* keep = Engine::Get().Find("second");
  engine::DontDestroyOnLoad(keep);
  // Never marked persistent itself; it survives because its parent does.
  auto* child = GameObject::Create("child", keep->GetTransform());
  Ref<GameObject> keepRef(keep), childRef(child), firstRef(Engine::Get().Find("first"));
  Engine::Get().LoadScene("TestB");
  RunFrames(1);
  EXPECT_TRUE(keepRef);
  EXPECT_TRUE(childRef);
  EXPECT_FALSE(firstRef);
  EXPECT_NE(Engine::Get().Find("b"), nullptr);
}

TEST_F(SceneTest, UnknownSceneLogsAndChangesNothing) {
  Engine::Get().LoadScene("TestA");
  RunFrames(1);
  Engine::Get().LoadScene("NoSuchScene");
  RunFrames(1);
  EXPECT_EQ(Engine::Get().ActiveScene(), "TestA");
  EXPECT_NE(Engine::Get().Find("first"), nullptr);
  EXPECT_TRUE(engine::Log::Contains("NoSuchScene"));
}

}  // namespace

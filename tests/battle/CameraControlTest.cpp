/*
 * Checks how the camera picks the hero furthest along x, follows it at a fixed lead, and stops
 * when told to or when no hero is left. The fixture builds a bare registry and one camera object
 * carrying all four components; tests move hero objects by hand and run frames between steps.
 * CameraControl reads the registry's hero list on a repeating invoke and passes its choice to the
 * follow controller, whose target count, offset and position the tests read back. Shakes and rooms
 * are driven through the same control, without any hero.
 */
#include "battle/BattleFixture.h"
#include "battle/CameraControl.h"
#include "engine/camera/CameraFollow.h"
#include "engine/camera/CameraRooms.h"
#include "engine/camera/CameraShake.h"

namespace {

// A camera with its follow controller and CameraControl over a registry whose heroes are plain
// objects the test moves.
class CameraControlTest : public BattleTest {
 protected:
  // The references are assigned while the creation scope is still open and before any frame runs,
  // so CameraControl has its registry, follow controller and rooms by its first step.
  void SetUp() override {
    BattleTest::SetUp();
    engine::CreationScope scope;
    registry = engine::GameObject::Create("ObjectGameManager")->AddComponent<ObjectGameManager>();
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    follow = camera->AddComponent<engine::CameraFollow>();
    shake = camera->AddComponent<engine::CameraShake>();
    rooms = camera->AddComponent<engine::CameraRooms>();
    control = camera->AddComponent<CameraControl>();
    control->_ObjectGame = registry;
    control->proCamera = follow;
    control->rooms = rooms;
  }

  // Appends to the registry's list, so the order of calls is the order that settles ties. The
  // object has no hero component; its position is all the camera can go by.
  engine::GameObject* AddHero(float x) {
    engine::GameObject* hero = engine::GameObject::Create("hero");
    hero->GetTransform()->SetPosition({x, -1.f, 0.f});
    registry->lstHero.emplace_back(hero);
    return hero;
  }
  float CameraX() const { return follow->GetTransform()->Position().x; }

  ObjectGameManager* registry = nullptr;
  engine::CameraFollow* follow = nullptr;
  engine::CameraShake* shake = nullptr;
  engine::CameraRooms* rooms = nullptr;
  CameraControl* control = nullptr;
};

TEST_F(CameraControlTest, FollowsTheFrontHeroAndOnATieTheEarlierOne) {
  AddHero(2.f);
  engine::GameObject* tiedFirst = AddHero(4.f);
  engine::GameObject* tiedSecond = AddHero(4.f);
  RunFrames(2);             // the first step comes in the frame after the start
  control->CancelInvoke();  // one follow step, then the test moves the heroes
  EXPECT_EQ(follow->TargetCount(), 1u);
  EXPECT_FLOAT_EQ(follow->HorizontalOffset(), 0.35f);
  // The second of the tied heroes walks on; the camera stays with the first.
  tiedSecond->GetTransform()->SetPosition({9.f, -1.f, 0.f});
  RunSeconds(3.f);
  // The first tied hero stands at 4, so the camera settles at 4 + 0.3 + 0.35 = 4.65. Following the
  // one that walked on would give 9.65.
  EXPECT_NEAR(CameraX(), tiedFirst->GetTransform()->Position().x + 0.3f + 0.35f, 0.05f);
}

TEST_F(CameraControlTest, RepeatsEveryFifthOfASecondAndDropsTargetsAtOnceWhenNoHeroIsLeft) {
  engine::GameObject* hero = AddHero(1.f);
  RunFrames(1);
  EXPECT_TRUE(control->IsInvoking("SetCameraTarget"));
  RunSeconds(2.f);
  EXPECT_NEAR(CameraX(), 1.65f, 0.05f);
  engine::Destroy(hero);
  // Longer than the 0.2 s repeat, so at least one follow step runs after the hero is gone.
  RunSeconds(0.25f);
  EXPECT_EQ(follow->TargetCount(), 0u);
  EXPECT_FLOAT_EQ(follow->HorizontalOffset(), 0.f);
  float stayed = CameraX();
  RunSeconds(1.f);
  EXPECT_FLOAT_EQ(CameraX(), stayed);
}

TEST_F(CameraControlTest, AfterDisableProCameraTheCameraStays) {
  engine::GameObject* hero = AddHero(0.f);
  RunSeconds(1.f);
  // Both the old hero at 20 and the new one at 30 would pull the camera away if a later step still
  // set a target.
  control->DisableProCamera();
  float stayed = CameraX();
  hero->GetTransform()->SetPosition({20.f, -1.f, 0.f});
  AddHero(30.f);
  RunSeconds(3.f);
  EXPECT_FLOAT_EQ(CameraX(), stayed);
}

TEST_F(CameraControlTest, TenMinutesOfOvertakingKeepTheTargetListSmall) {
  std::vector<engine::GameObject*> heroes = {AddHero(0.f), AddHero(-1.f), AddHero(-2.f)};
  // The factor below swings between 0.2 and 1.8, so heroes never walk back, and the phase shift of
  // 2.1 per hero keeps them from speeding up together.
  const float speeds[] = {0.9f, 1.f, 1.1f};
  std::size_t most = 0;
  for (int frame = 0; frame < 60 * 600; ++frame) {
    for (std::size_t i = 0; i < heroes.size(); ++i) {
      // Each hero speeds up and slows down on its own rhythm, so the front changes hands often.
      float phase = static_cast<float>(frame) / 60.f + static_cast<float>(i) * 2.1f;
      float speed = speeds[i] * (1.f + 0.8f * std::sin(phase * 0.7f));
      heroes[i]->GetTransform()->Translate({speed * kFrame, 0.f, 0.f});
    }
    RunFrames(1);
    // The peak is taken every frame, because a list that grows for a while and shrinks again would
    // look fine at the end.
    most = std::max(most, follow->TargetCount());
  }
  EXPECT_LE(most, 4u);
  float front = std::max({heroes[0]->GetTransform()->Position().x, heroes[1]->GetTransform()->Position().x,
                          heroes[2]->GetTransform()->Position().x});
  // The wide tolerance allows for the camera trailing a front that is still moving and changing.
  EXPECT_NEAR(CameraX(), front + 0.65f, 1.5f);
}

TEST_F(CameraControlTest, ShakesPlayTheirPresetsAndRoomsGo) {
  shake->SetPreset(0, {.strength = {0.1f, 0.1f}, .duration = 0.2f});
  shake->SetPreset(1, {.strength = {0.4f, 0.4f}, .duration = 0.5f});
  control->ShakeCameraOfSkill();
  EXPECT_TRUE(shake->IsShaking());
  // The same 0.3 s wait tells the presets apart: it outlasts the 0.2 s shake and falls short of
  // the 0.5 s one.
  RunSeconds(0.3f);
  EXPECT_FALSE(shake->IsShaking());
  control->ShakeCameraOfSpecialSkill();
  RunSeconds(0.3f);
  EXPECT_TRUE(shake->IsShaking()) << "the strong preset lasts longer";
  rooms->AddRoom("0", {-5.f, -5.f, 17.f, 10.f});
  rooms->AddRoom("1", {0.f, 0.f, 1.f, 1.f});
  control->RemoveRooms();
  ASSERT_EQ(rooms->Rooms().size(), 1u);
  EXPECT_EQ(rooms->Rooms()[0].name, "1");
}

}  // namespace

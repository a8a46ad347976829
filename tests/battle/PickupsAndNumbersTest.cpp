/*
 * Follows two kinds of short-lived objects that float upwards: pickups that pay into the store,
 * and damage numbers. Each is instantiated from its template, given its value before the first
 * frame, and then watched as simulated time passes. A pickup pays at the end of its rise and not
 * when it appears, so leaving the scene earlier forfeits it.
 */
#include "battle/BattleFixture.h"
#include "battle/hud/FlyDiamondDrop.h"
#include "battle/hud/FlyHealthEnemy.h"
#include "battle/hud/FlyHealthHero.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace {

class PickupsAndNumbersTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    store = CreateStore();
  }
  // The value is set before a frame has run, so the label read after the first frame already shows
  // it. The start height of -1 is the baseline for the rising check.
  static engine::GameObject* Drop(const char* path, int value) {
    engine::GameObject* object = engine::Instantiate(engine::Resources::Load(path), engine::Vector3{2.f, -1.f, 0.f});
    object->GetComponent<FlyDiamondDrop>()->valueElement = value;
    return object;
  }
  DataManager* store = nullptr;
};

TEST_F(PickupsAndNumbersTest, GoldShowsItsAmountAndPaysAfterOneAndAHalfSeconds) {
  int gold = store->GetGold();
  engine::Ref<engine::GameObject> pickup = Drop(battle_content::kGoldDrop, 25);
  RunFrames(1);
  EXPECT_EQ(pickup->GetComponent<FlyDiamondDrop>()->_txtValue->GetText(), "+25");
  // One frame has already run, so this lands on 1.4 s. The 0.12 s that follows reaches 1.52 s,
  // just past the moment of payment.
  RunSeconds(1.4f - kFrame);
  EXPECT_EQ(store->GetGold(), gold) << "not yet paid at 1.4 s";
  EXPECT_GT(pickup->GetTransform()->Position().y, -1.f) << "rising";
  RunSeconds(0.12f);
  EXPECT_EQ(store->GetGold(), gold + 25);
  // The payment and the removal are checked a frame apart; the Ref turns false once its object is
  // destroyed.
  RunFrames(1);
  EXPECT_FALSE(pickup);
}

TEST_F(PickupsAndNumbersTest, DiamondPaysOneWhateverItsValue) {
  int diamonds = store->GetDiamond();
  engine::Ref<engine::GameObject> pickup = Drop(battle_content::kDiamondDrop, 500);
  // A diamond has no amount label, in keeping with its fixed payment: 500 still adds 1.
  EXPECT_FALSE(pickup->GetComponent<FlyDiamondDrop>()->_txtValue);
  RunSeconds(1.6f);
  EXPECT_EQ(store->GetDiamond(), diamonds + 1);
  EXPECT_FALSE(pickup);
}

TEST_F(PickupsAndNumbersTest, PickupStillRisingWhenTheSceneIsLeftIsNotPaid) {
  engine::Engine::RegisterScene("PickupsTest/Elsewhere", [] {});
  int gold = store->GetGold();
  Drop(battle_content::kGoldDrop, 40);
  // Leaves at 1.2 s, before the payment is due; the second after the scene change carries the
  // clock to 2.2 s, well past it.
  RunSeconds(1.2f);
  engine::Engine::Get().LoadScene("PickupsTest/Elsewhere");
  RunSeconds(1.f);
  EXPECT_EQ(DataManager::Instance->GetGold(), gold);
}

TEST_F(PickupsAndNumbersTest, PickupWithoutAStoreOnlyLogs) {
  // The store made in SetUp is dropped again. The pickup must still remove itself at the end of
  // its rise.
  DataManager::Instance = nullptr;
  engine::Ref<engine::GameObject> pickup = Drop(battle_content::kGoldDrop, 5);
  RunSeconds(1.6f);
  EXPECT_TRUE(engine::Log::Contains("a pickup pays nothing"));
  EXPECT_FALSE(pickup);
}

struct NumberCase {
  const char* name;
  const char* path;
  bool crit;  // dog numbers only
  int damage;
  const char* shown;
  float scale;     // after the grow
  float lifetime;  // seconds to its destroy
};

class FloatingNumberTest : public BattleTest, public ::testing::WithParamInterface<NumberCase> {};

// The waits add up to exact points on the number's clock: 0.31 s when the growth is over, then two
// frames before its lifetime ends, then two frames after. A lifetime that is off by more than two
// frames fails on one side or the other.
TEST_P(FloatingNumberTest, ShowsGrowsDriftsAndGoesOnTime) {
  const NumberCase& c = GetParam();
  engine::Ref<engine::GameObject> number =
      engine::Instantiate(engine::Resources::Load(c.path), engine::Vector3{0.f, 0.f, 0.f});
  // The template's component decides which call is made; a hero's number takes no critical flag.
  bool hero = number->GetComponent<FlyHealthHero>() != nullptr;
  if (hero) {
    number->GetComponent<FlyHealthHero>()->GetObject(c.damage);
  } else {
    number->GetComponent<FlyHealthEnemy>()->GetObject(c.damage, c.crit);
    EXPECT_EQ(number->GetComponent<FlyHealthEnemy>()->criticalObject->ActiveSelf(), c.crit);
  }
  RunFrames(1);
  auto* text = number->GetComponent<engine::Text>();
  EXPECT_EQ(text->GetText(), c.shown);
  EXPECT_EQ(text->SortingOrder(), 10);
  RunSeconds(0.31f - kFrame);
  EXPECT_NEAR(number->GetTransform()->LocalScale().x, c.scale, 1e-4f);
  RunSeconds(c.lifetime - 0.31f - 2 * kFrame);
  ASSERT_TRUE(number) << "gone too early";
  EXPECT_GT(number->GetTransform()->Position().y, 0.2f) << "drifting up";
  RunSeconds(4 * kFrame);
  EXPECT_FALSE(number) << "still there after its lifetime";
}

// A critical number is given 37 and shows 74, so the doubling happens in the number itself and
// callers pass the plain damage.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FloatingNumberTest,
    ::testing::Values(NumberCase{"DogNormal", battle_content::kFlyHealthEnemy, false, 37, "37", 0.1f, 0.7f},
                      NumberCase{"DogCriticalShowsTwice", battle_content::kFlyHealthEnemy, true, 37, "74", 0.13f, 1.f},
                      NumberCase{"DogSkill", battle_content::kFlyHealthEnemySkill, false, 5, "5", 0.1f, 0.7f},
                      NumberCase{"Hero", battle_content::kFlyHealthHero, false, 12, "12", 0.13f, 0.8f}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Checks what a hero holds one frame after it is placed: its stats, tag, facing, health bar,
 * target search and ring skin, and whose record its level and star come from. Each test opens a
 * scene and fills the shared DataManager before it places a hero; for an opposing hero the static
 * PanelPvP::countEnemy says which competitor's record applies. Expected stats are computed by
 * HeroRecipe from the same table rows, so new table values do not break the tests.
 */
#include "battle/HeroFixture.h"
#include "data/HeroRecipe.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "online/PanelPvP.h"

namespace {

struct SetupCase {
  const char* name;
  int tutStage;  // -1: no tutorial state (done)
  // Goes straight to OpenScene. An opposing case needs 0 or 1 here, because the expectations below
  // test the value for truth and -1 would count as PvP.
  int isPvP;
  bool opposing;
  bool immortal;
  // Multiplies the expected maximum health only; the damage is compared without it.
  bool tenfold;
  const char* tag;
  bool facesLeft;
};

class HeroSetupTest : public HeroTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(HeroSetupTest, StatsTagFacingAndBarsFollowTheSideAndTheTutorial) {
  const SetupCase& c = GetParam();
  OpenScene(c.tutStage, c.isPvP);
  DataManager* data = DataManager::Instance.Value().get();
  if (c.opposing) {
    EnemPvP_Get opponent;
    // Records are indexed by hero id minus one, so index 4 is hero 5, the hero placed below.
    opponent._heroInfo.heroInfo[4].level = 1;
    data->enemyPvP_Get.listCompetitor = {opponent};
    PanelPvP::countEnemy = 0;
  }
  UIGameManager* hud = Hud();
  // Three separate images let the test tell by pointer which bar the hero bound. They go to index
  // 1 because the hero is placed in slot 1.
  auto bar = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<engine::Image>(); };
  engine::Image* stage = bar("stage");
  engine::Image* pvpOwn = bar("pvpOwn");
  engine::Image* pvpFoe = bar("pvpFoe");
  hud->healthBarHeroImage[1] = stage;
  hud->playerHealthPvPImage[1] = pvpOwn;
  hud->enemyHealthPvPImage[1] = pvpFoe;

  HeroControl* hero = Place(5, 1, c.opposing, {0.f, -1.f, 0.f});
  RunFrames(1);
  // Level 1, star 0 and three zeros. The own side sets no level in this test, so those cases also
  // rely on the store's starting record for hero 5 being level 1.
  HeroRecipe::Stats expected =
      HeroRecipe::Compute(data->heroDataGet.lstHeroGet[4], 1, 0, std::vector<int>{0, 0, 0}, data->friendZoneSave);
  EXPECT_EQ(hero->immortal, c.immortal);
  EXPECT_EQ(hero->maxHealthHero, expected[0] * (c.tenfold ? 10 : 1));
  EXPECT_EQ(hero->healthNow, hero->maxHealthHero);
  EXPECT_EQ(hero->damageNow, expected[1]);
  EXPECT_EQ(hero->GetGameObject()->Tag(), c.tag);
  EXPECT_EQ(hero->anim->FlipX(), c.facesLeft);
  // With isPvP 1 the own side binds pvpOwn and the opposing side pvpFoe; with 0 or -1 an own hero
  // binds the stage bar.
  engine::Image* bound = c.opposing && c.isPvP ? pvpFoe : (c.isPvP > 0 ? pvpOwn : stage);
  EXPECT_EQ(hero->healthBarImageUI.Get(), bound);
  EXPECT_EQ(hero->strSkill, "hero5_skill_1");
  EXPECT_EQ(hero->firstTF.Get(), registry->heroPointNotTarget[1].Get());
  // The table holds the reach in hundredths: a distanceAttack of 250 would give 2.5.
  EXPECT_FLOAT_EQ(hero->minDistanceAttackX, data->heroDataGet.lstHeroGet[4].distanceAttack / 100.f);
  EXPECT_TRUE(hero->IsInvoking(c.opposing && c.isPvP ? "UpdateTargetPvP" : "UpdateTarget"));
}

// Own heroes are immortal in tutorial stages 0 to 3 but have tenfold health only in 0 and 1. The
// last case shows that an opposing hero in stage 1 shares the immortality and not the tenfold
// health. The names become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Sides, HeroSetupTest,
                         ::testing::Values(SetupCase{"NoTutorialState", -1, -1, false, false, false, "Hero", false},
                                           SetupCase{"Stage0", 0, 0, false, true, true, "Hero", false},
                                           SetupCase{"Stage1", 1, 0, false, true, true, "Hero", false},
                                           SetupCase{"Stage2", 2, 0, false, true, false, "Hero", false},
                                           SetupCase{"Stage3", 3, 0, false, true, false, "Hero", false},
                                           SetupCase{"Stage4", 4, 0, false, false, false, "Hero", false},
                                           SetupCase{"OwnSideInPvP", 4, 1, false, false, false, "Hero", false},
                                           SetupCase{"OpposingInPvP", 4, 1, true, false, false, "PvP", true},
                                           SetupCase{"OpposingInPvPDuringTutorial", 1, 1, true, true, false, "PvP",
                                                     true}),
                         [](const ::testing::TestParamInfo<SetupCase>& info) { return std::string(info.param.name); });

TEST_F(HeroSetupTest, RingSkinFollowsTheGroupAndAnUnknownGroupKeepsTheTemplateSkin) {
  OpenScene();
  auto& rows = DataManager::Instance->heroDataGet.lstHeroGet;
  rows[0].typeHero1 = 1;
  rows[1].typeHero1 = 2;
  rows[2].typeHero1 = 3;
  // A group with no skin of its own, which must end on "default".
  rows[3].typeHero1 = 7;
  const char* skins[] = {"red", "green", "blue", "default"};
  // Ids 1 to 4 read rows 0 to 3, so the rows must have their groups before the hero is placed.
  for (int id = 1; id <= 4; ++id) {
    HeroControl* hero = Place(id, 0, false, {0.f, -1.f, 0.f});
    RunFrames(1);
    engine::SkeletonAnimation* ring = nullptr;
    for (engine::Transform* child : hero->GetTransform()->Children()) {
      if (child->GetGameObject()->Name() == "rotateRGBPrefab")
        ring = child->GetGameObject()->GetComponent<engine::SkeletonAnimation>();
    }
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->Skin(), skins[id - 1]) << "hero " << id;
    EXPECT_EQ(ring->GetTransform()->LocalPosition(), (engine::Vector3{0.f, 0.f, 0.f}));
  }
}

TEST_F(HeroSetupTest, TheSameHeroOnBothSidesTakesTwoRecords) {
  OpenScene(4, 1);
  DataManager* data = DataManager::Instance.Value().get();
  data->heroInfoSave.heroInfo[6].level = 12;
  EnemPvP_Get opponent;
  opponent._heroInfo.heroInfo[6].level = 3;
  opponent._heroInfo.heroInfo[6].star = 2;
  // The real opponent comes second, behind a default entry, so a lookup that ignored countEnemy
  // and took the first would miss level 3 and star 2.
  data->enemyPvP_Get.listCompetitor = {EnemPvP_Get{}, opponent};
  PanelPvP::countEnemy = 1;
  HeroControl* own = Place(7, 0, false, {-3.f, -1.f, 0.f});
  HeroControl* foe = Place(7, 0, true, {3.f, -1.f, 0.f});
  RunFrames(1);
  const Hero_Get& row = data->heroDataGet.lstHeroGet[6];
  EXPECT_EQ(own->maxHealthHero, HeroRecipe::Compute(row, 12, 0, std::vector<int>{0, 0, 0}, data->friendZoneSave)[0]);
  EXPECT_EQ(foe->maxHealthHero, HeroRecipe::Compute(row, 3, 2, std::vector<int>{0, 0, 0}, data->friendZoneSave)[0]);
}

TEST_F(HeroSetupTest, AnOpponentOutsideTheListFightsWithTheDefaultRecord) {
  OpenScene(4, 1);
  // Index 9 is past the end of the competitor list, so the hero must fall back to level 1, star 0
  // and log the index along with the hero id.
  PanelPvP::countEnemy = 9;
  HeroControl* foe = Place(2, 0, true, {3.f, -1.f, 0.f});
  RunFrames(1);
  DataManager* data = DataManager::Instance.Value().get();
  EXPECT_EQ(foe->maxHealthHero, HeroRecipe::Compute(data->heroDataGet.lstHeroGet[1], 1, 0, std::vector<int>{0, 0, 0},
                                                    data->friendZoneSave)[0]);
  EXPECT_TRUE(engine::Log::Contains("opponent 9 has no record of hero 2"));
}

}  // namespace

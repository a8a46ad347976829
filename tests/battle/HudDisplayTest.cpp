// The HUD's display: the top bar by battle kind, the start step, the skill banners' slide, the boss
// layout with its warning and music, pause, the loading overlay and the portraits.
#include <string>
#include <vector>

#include "battle/HudFixture.h"
#include "battle/skills/SkillLabel.h"
#include "data/HeroPvP_Get.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "online/PanelPvP.h"
#include "platform/services/Services.h"
#include "platform/services/SimulatedAds.h"

namespace {

// Calls the HUD's methods or taps its buttons, then reads back texts, sprites, active flags, log
// lines and the audio journal. Two tests load a whole battle; the others build the HUD alone
// through MakeHud and drive it directly. Timed effects are checked shortly before and shortly
// after the moment they should change. Where portraits or boss heads matter, the store is created
// before the HUD, and its tables supply the expected values.
class HudDisplayTest : public HudTest {
 protected:
  // The banner's x tells its state: -76 is hidden, 76 is fully out.
  static float BannerX(UIGameManager* hud, int slot) {
    auto* image = hud->labelTxtSkill[static_cast<std::size_t>(slot)]->_labelSkill.Get();
    return static_cast<engine::RectTransform*>(image->GetTransform())->AnchoredPosition().x;
  }
  // Counts starts in the journal, not what is playing now, so music that was started again would
  // show as a second start.
  static std::size_t ClipStarts(const std::string& clip) {
    std::size_t count = 0;
    for (const auto& event : engine::AudioManager::Journal()) {
      if (event.kind == engine::AudioEventKind::Clip && event.name == clip) ++count;
    }
    return count;
  }
};

TEST_F(HudDisplayTest, TheStartShowsTheTopBarOfTheBattlesKindCountsTheBattleAndLoadsTheAds) {
  for (int isPvP : {-1, 0, 1}) {  // -1: no hub controller
    SCOPED_TRACE(isPvP);
    // Each round gets a fresh world; otherwise the hub controller and the count of started battles
    // would carry over, and timeLevelStart could not be 1 every time.
    TearDown();
    SetUp();
    DataManager* store = PrepareStore(1);
    // A lobby's choice, which the PvP driver needs to start the battle.
    store->enemyPvP_Get.listCompetitor = {EnemPvP_Get{}};
    // Index into listCompetitor, which holds a single entry here.
    PanelPvP::countEnemy = 0;
    if (isPvP >= 0) InstallHub(isPvP);
    // The hub controller asks for ads of its own when it is made: count the battle's alone.
    auto& ads = static_cast<platform::SimulatedAds&>(platform::Services::Ads());
    int rewarded = ads.RewardedLoadRequests(), interstitial = ads.InterstitialLoadRequests();
    LoadBattle();
    RunFrames(1);
    UIGameManager* hud = Hud();
    // Exactly one of the two bars shows. Without a hub controller the battle counts as a stage
    // battle, just as with isPvP 0.
    EXPECT_EQ(Active(hud->topPvPObject), isPvP == 1);
    EXPECT_EQ(Active(hud->topGamePlayObject), isPvP != 1);
    EXPECT_EQ(App::timeLevelStart.Value(), 1);
    EXPECT_EQ(ads.RewardedLoadRequests() - rewarded, 1);
    EXPECT_EQ(ads.InterstitialLoadRequests() - interstitial, 1);
  }
}

TEST_F(HudDisplayTest, AStageBattleShowsItsLevelWaveAndTeamPortraits) {
  DataManager* store = PrepareStore(13, {4, 7, 9});
  // Records are indexed by id - 1, so this is hero 7, second in the team, whose level appears in
  // levelHeroText[1]. It is set before the battle loads so that the portraits pick it up.
  store->heroInfoSave.heroInfo[6].level = 17;
  LoadBattle();
  RunFrames(1);
  UIGameManager* hud = Hud();
  // Ten levels make up a map: 13 is the third level of the second.
  EXPECT_EQ(TextOf(hud->stageNumberText), "2-3");
  // Only the current wave is compared, since the total comes from the stage's data.
  EXPECT_EQ(TextOf(hud->waveNumberText).substr(0, 2), "1/");
  const std::vector<int> team = {4, 7, 9};
  for (std::size_t i = 0; i < team.size(); ++i) {
    EXPECT_EQ(hud->avatarHeroImage[i]->SpritePath(), store->heroDataGet.lstHeroGet[team[i] - 1].avatar);
  }
  EXPECT_EQ(TextOf(hud->levelHeroText[1]), "17");
  EXPECT_EQ(TextOf(hud->levelHeroText[0]), "1");
}

TEST_F(HudDisplayTest, TheSkillBannerSlidesOutStaysASecondAndSlidesBackAndARestartBeginsAgain) {
  UIGameManager* hud = MakeHud();
  hud->MakeLabelSkill(1, 2, "Ember Swipe");
  SkillLabel* label = hud->labelTxtSkill[1].Get();
  EXPECT_EQ(label->_labelText->GetText(), "Ember Swipe");
  // The sprite's number is the group plus one: group 2 takes label_skill_3.
  EXPECT_EQ(label->_labelSkill->SpritePath(), "Game/label_skill_3");
  EXPECT_FLOAT_EQ(BannerX(hud, 1), -76.f);
  struct Mark {
    float seconds;
    float x;
  };
  float now = 0.f;
  // The marks are times since the banner started, so each step runs only the difference: 0.5, 1.0
  // and 0.55 s. The banner is out by 0.5 s, still out at 1.5 s and hidden again by 2.05 s.
  for (Mark mark : {Mark{0.5f, 76.f}, Mark{1.5f, 76.f}, Mark{2.05f, -76.f}}) {
    SCOPED_TRACE(mark.seconds);
    RunSeconds(mark.seconds - now);
    now = mark.seconds;
    EXPECT_NEAR(BannerX(hud, 1), mark.x, 1.f);
  }
  EXPECT_FLOAT_EQ(BannerX(hud, 0), -76.f) << "the other slots' banners stay";

  // A second skill 0.7 s after the first: the banner starts again from hidden and the first
  // banner's slide-out (due at 1.5 s) never pulls it back early.
  hud->MakeLabelSkill(0, 0, "First");
  RunSeconds(0.7f);
  hud->MakeLabelSkill(0, 1, "Second");
  EXPECT_FLOAT_EQ(BannerX(hud, 0), -76.f);
  RunSeconds(0.5f);
  EXPECT_NEAR(BannerX(hud, 0), 76.f, 1.f);
  RunSeconds(0.9f);  // 1.4 s after the restart: the first slide-out would be well under way
  EXPECT_NEAR(BannerX(hud, 0), 76.f, 1.f);
  // Brings the second banner to 0.5 + 0.9 + 0.65 = 2.05 s after its own start, when it is hidden
  // again.
  RunSeconds(0.65f);
  EXPECT_NEAR(BannerX(hud, 0), -76.f, 1.f);
  EXPECT_EQ(hud->labelTxtSkill[0]->_labelText->GetText(), "Second");

  // Slots 3 and -1 must be harmless calls. An unknown group such as 5 still shows its text and
  // falls back to the sprite of group 0.
  hud->MakeLabelSkill(3, 0, "none");
  hud->MakeLabelSkill(-1, 0, "none");
  hud->MakeLabelSkill(2, 5, "Odd group");
  EXPECT_EQ(hud->labelTxtSkill[2]->_labelText->GetText(), "Odd group");
  EXPECT_EQ(hud->labelTxtSkill[2]->_labelSkill->SpritePath(), "Game/label_skill_1");
}

TEST_F(HudDisplayTest, ABossWaveSwitchesTheBarWarnsAndChangesTheMusicOnce) {
  DataManager* store = CreateStore();
  UIGameManager* hud = MakeHud();
  // A known playlist to start from, so that the change to the boss music can be seen.
  engine::AudioManager::ChangePlaylistByName("GameMusic_1");
  hud->ShowHPBoss(false, 0);
  EXPECT_TRUE(Active(hud->bgStage));
  EXPECT_FALSE(Active(hud->bgBoss));
  hud->ShowHPBoss(true, 15);
  EXPECT_FALSE(Active(hud->bgStage));
  EXPECT_TRUE(Active(hud->bgBoss));
  // Boss ids start at 1, so boss 15 is entry 14 of the table.
  EXPECT_EQ(hud->headBossImage->SpritePath(), store->enemyDatatGet.lstEnemyGet[14].strHeadImage);
  EXPECT_EQ(engine::AudioManager::CountSound("Button", "warning"), 1u);
  EXPECT_EQ(LiveObjectsNamed("BossWarning"), 1);
  EXPECT_EQ(hud->uiParent->Children().back()->GetGameObject()->Name(), "BossWarning");

  // The warning lasts 3 s: it is still there at 2.9 s and gone at 3.05 s, and the music changes
  // only then.
  RunSeconds(2.9f);
  EXPECT_EQ(LiveObjectsNamed("BossWarning"), 1);
  EXPECT_EQ(ClipStarts("warnBGM"), 0u);
  RunSeconds(0.15f);
  EXPECT_EQ(LiveObjectsNamed("BossWarning"), 0);
  EXPECT_EQ(engine::AudioManager::CurrentPlaylist(), "ChallengeMusic");
  EXPECT_TRUE(engine::AudioManager::IsClipPlaying("warnBGM"));
  EXPECT_EQ(ClipStarts("warnBGM"), 1u);

  // A second boss wave while the boss music plays: a new warning, the music goes on.
  hud->ShowHPBoss(true, 16);
  RunSeconds(3.2f);
  EXPECT_EQ(ClipStarts("warnBGM"), 1u);
  EXPECT_EQ(engine::AudioManager::CountSound("Button", "warning"), 2u);

  // A boss outside the enemy table: the layout switches, the head stays, a line says so.
  hud->ShowHPBoss(false, 0);
  hud->ShowHPBoss(true, 21);
  EXPECT_TRUE(Active(hud->bgBoss));
  // The head is still that of boss 16, entry 15, the last one shown from the table.
  EXPECT_EQ(hud->headBossImage->SpritePath(), store->enemyDatatGet.lstEnemyGet[15].strHeadImage);
  EXPECT_TRUE(engine::Log::Contains("boss 21"));
}

TEST_F(HudDisplayTest, PauseStopsTheGameAndTakesTheTapsUntilContinue) {
  UIGameManager* hud = MakeHud();
  // The point (1836, 996), 84 in from two edges of a 1920 x 1080 screen. It is picked again after
  // the tap to show that the panel now covers the button.
  const engine::Vector2 pauseButton{1920.f - 84.f, 1080.f - 84.f};
  EXPECT_EQ(engine::UiInput::Pick(pauseButton)->GetGameObject()->Name(), "ButtonPause");
  engine::UiInput::Tap(pauseButton);
  EXPECT_TRUE(Active(hud->panelPause));
  EXPECT_EQ(engine::Engine::Get().timeScale, 0.f);
  EXPECT_EQ(engine::UiInput::Pick(pauseButton)->GetGameObject()->Name(), "panelPause")
      << "the HUD beneath takes no tap";
  // The click comes while timeScale is 0, so Continue has to work without game time passing.
  ASSERT_TRUE(ButtonIn(hud->panelPause, "ButtonContinue")->Click());
  EXPECT_FALSE(Active(hud->panelPause));
  EXPECT_EQ(engine::Engine::Get().timeScale, 1.f);
}

TEST_F(HudDisplayTest, TheLoadingOverlayIsOneAtATimeAndItsRemovalWithoutOneOnlyLogs) {
  UIGameManager* hud = MakeHud();
  hud->CreatePanelLoadData();
  // A second request while an overlay is up must not add another.
  hud->CreatePanelLoadData();
  RunFrames(1);
  EXPECT_EQ(LiveObjectsNamed("PanelLoadData"), 1);
  ASSERT_TRUE(hud->TempPanelLoadData);
  EXPECT_EQ(hud->TempPanelLoadData->GetTransform()->Parent(), hud->uiParent.Get());
  auto* rect = static_cast<engine::RectTransform*>(hud->TempPanelLoadData->GetTransform());
  EXPECT_EQ(rect->GetRect().width, 1920.f);
  hud->DestroyPanelLoadData_PvP();
  RunFrames(1);
  EXPECT_EQ(LiveObjectsNamed("PanelLoadData"), 0);
  // Cleared so that the one line found below can only come from the removal that has no overlay to
  // remove.
  engine::Log::Clear();
  hud->DestroyPanelLoadData_PvP();
  auto lines = engine::Log::Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Check Panel Load Data. Null");
}

TEST_F(HudDisplayTest, PvPPortraitsShowEachSideFromItsOwnRecord) {
  DataManager* store = CreateStore();
  store->heroInfoSave.heroInfo[4].level = 3;  // the player's hero 5
  EnemPvP_Get other;
  EnemPvP_Get opponent;
  opponent._heroInfo.heroInfo[4].level = 28;
  opponent._heroInfo.heroInfo[10].level = 12;
  // countEnemy picks the second entry. The first keeps its default levels, so reading the wrong
  // competitor would not give 28 or 12. Hero 5 is on both sides with levels 3 and 28, which shows
  // up a mix-up of the two records.
  store->enemyPvP_Get.listCompetitor = {other, opponent};
  PanelPvP::countEnemy = 1;
  UIGameManager* hud = MakeHud();
  hud->ShowHeroPvP({5, 1, 2});
  hud->ShowEnemyPvP({5, 11, 1});
  EXPECT_EQ(TextOf(hud->playerLevelPvPText[0]), "3");
  EXPECT_EQ(TextOf(hud->enemyLevelPvPText[0]), "28");
  EXPECT_EQ(TextOf(hud->enemyLevelPvPText[1]), "12");
  EXPECT_EQ(hud->enemyAvatarPvPImage[1]->SpritePath(), store->heroDataGet.lstHeroGet[10].avatar);
  EXPECT_EQ(hud->playerAvatarPvPImage[2]->SpritePath(), store->heroDataGet.lstHeroGet[1].avatar);

  // Bad server data leaves the slot as it was and logs; nothing reads out of range.
  hud->ShowEnemyPvP({0, 31, 5});
  EXPECT_EQ(TextOf(hud->enemyLevelPvPText[0]), "28");
  EXPECT_EQ(TextOf(hud->enemyLevelPvPText[1]), "12");
  // Three records leave heroes 1 to 3. Heroes 1 and 2 are still shown, while hero 4 would need
  // index 3.
  store->enemyPvP_Get.listCompetitor[1]._heroInfo.heroInfo.resize(3);
  hud->ShowEnemyPvP({1, 2, 4});
  EXPECT_EQ(TextOf(hud->enemyLevelPvPText[0]), "1");
  EXPECT_EQ(TextOf(hud->enemyLevelPvPText[2]), "28") << "hero 4 is beyond the short record";
  EXPECT_TRUE(engine::Log::Contains("has no hero 4"));
  // Both values lie outside the list of two, one on each side, so no slot may change.
  for (int bad : {-1, 2}) {
    PanelPvP::countEnemy = bad;
    hud->ShowEnemyPvP({2, 2, 2});
    EXPECT_EQ(TextOf(hud->enemyLevelPvPText[2]), "28");
  }
  hud->ShowHeroPvP({40, 0, 7});
  EXPECT_EQ(TextOf(hud->playerLevelPvPText[0]), "3");
}

TEST_F(HudDisplayTest, HideTopTutHidesTheLevelTheWaveAndThePauseButton) {
  UIGameManager* hud = MakeHud();
  ASSERT_EQ(hud->hideTopTut.size(), 3u);
  EXPECT_EQ(hud->hideTopTut[0]->Name(), "stageNumberText");
  EXPECT_EQ(hud->hideTopTut[1], hud->waveObject);
  hud->HideTopTut();
  for (const auto& part : hud->hideTopTut) EXPECT_FALSE(Active(part));
  // Active looks at the whole hierarchy, so hiding the entire bar would also pass the loop above;
  // this line proves that only the parts were hidden.
  EXPECT_TRUE(Active(hud->topGamePlayObject));
}

}  // namespace

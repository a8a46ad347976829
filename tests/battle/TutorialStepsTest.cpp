// The first battle's steps one by one on the HUD of the loaded scene, and the controller's wave
// progression, with stand-in heroes and dogs.
#include <string>
#include <vector>

#include "battle/heroes/Hero_13.h"
#include "battle/TutorialFixture.h"
#include "engine/l10n/Localization.h"

namespace {

// Loads a battle scene with one placed hero and one placed dog, and checks what the step counter
// countTut makes happen. Control reaches the steps by two paths: ShowTut and taps switch HUD
// pieces and move the counter on, while plain frames move the wave steps on once the enemy list is
// empty. Tests write countTut directly, so a step can be entered without playing the ones before
// it. SetAll, Read and After turn the HUD and unit switches into strings of digits, which lets one
// table row describe a whole step. The units sit in the registry's own lists, so the battle code
// works on the same objects the tests inspect.
class TutorialStepsTest : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    PrepareStore(1, {1, 2, 13});
    tutorial = InstallTutorial(0, 0);
    registry = LoadBattle();
    hud = Hud();
    game = registry->_TutGame.Get();
    hero = Place(kHeroPath, 1, registry->lstHero);
    dog = Place(kDogPath, 1, registry->lstEnemy);
  }
  static engine::GameObject* Place(const char* prefix, int id, std::vector<engine::Ref<engine::GameObject>>& list) {
    engine::GameObject* unit = engine::Instantiate(engine::Resources::Load(prefix + std::to_string(id)));
    list.emplace_back(unit);
    return unit;
  }
  HeroControl* Hero() const { return hero->GetComponent<HeroControl>(); }
  EnemyControl* Dog() const { return dog->GetComponent<EnemyControl>(); }
  // Builds the key from the number, so Line(8) looks up "Tut/tut_said_8". Checks compare against
  // the looked-up text and do not depend on the wording.
  static std::string Line(int n) { return engine::Localization::Get("Tut/tut_said_" + std::to_string(n)); }

  // Everything the rows switch, set to `on`: the panel, the box, the three bubbles, the panel's
  // taps, the units' stop flags and the skill bar.
  void SetAll(bool on) {
    for (auto* object : {&hud->panelTut, &hud->dialogTutObject, &hud->dialogSaidObject[0], &hud->dialogSaidObject[1],
                         &hud->dialogSaidObject[2]})
      (*object)->SetActive(on);
    hud->panelTut->GetComponent<engine::BlockingPanel>()->SetBlocking(on);
    hud->panelTut->GetComponent<engine::Button>()->SetInteractable(on);
    Hero()->isStop = Dog()->isStop = on;
    // Attack is set opposite to stop, so a unit never starts a row both held and attacking. Read
    // looks at isStop alone.
    Hero()->isAttack = Dog()->isAttack = !on;
    hud->_SkillFrame->isStartSpawnCart = on;
    // Blank texts keep a line shown by an earlier row from satisfying the text check of this one.
    for (auto& label : hud->saidText) label->SetText("");
    hud->tutText->SetText("");
  }
  // One digit per switch, on or off.
  std::string Read() const {
    auto* panel = hud->panelTut.Get();
    std::string s;
    auto put = [&s](bool on) { s += on ? '1' : '0'; };
    // The nine digits must keep the column order of the change strings; moving one put shifts the
    // meaning of every row.
    put(panel->ActiveSelf());
    put(hud->dialogTutObject->ActiveSelf());
    for (auto& bubble : hud->dialogSaidObject) put(bubble->ActiveSelf());
    // Two settings share this digit: it is 1 only if the panel blocks and its button is
    // interactable, so a step that turns on just one of them still reads 0.
    put(panel->GetComponent<engine::BlockingPanel>()->Blocking() && panel->GetComponent<engine::Button>()->Interactable());
    put(Hero()->isStop);
    put(Dog()->isStop);
    put(hud->_SkillFrame->isStartSpawnCart);
    return s;
  }
  // A row's change ('+' on, '-' off, '.' as it was) as the digits Read gives.
  static std::string After(const char* change, bool was) {
    std::string s;
    // Step 5's "-.--....." gives 010011111 from all on and 000000000 from all off.
    for (const char* c = change; *c; ++c) s += *c == '+' ? '1' : *c == '-' ? '0' : was ? '1' : '0';
    return s;
  }

  TutManager* tutorial = nullptr;
  ObjectGameManager* registry = nullptr;
  UIGameManager* hud = nullptr;
  TutGameManager* game = nullptr;
  engine::GameObject* hero = nullptr;
  engine::GameObject* dog = nullptr;
};

TEST_F(TutorialStepsTest, EachStepSwitchesItsPiecesAndMovesOn) {
  struct Row {
    int step;
    const char* change;  // panel, box, bubbles 1 2 3, taps, hero held, dog held, skill bar
    int bubble;  // the bubble (1 to 3) or 4 the box that shows text `text`; 0 none
    int text;
    int next;
  };
  // Where next equals step, ShowTut leaves the counter alone. Step 6 waits for the third arrival,
  // and 11, 14, 15, 16 and 25 are moved on by an empty field, as the wave test shows.
  const Row rows[] = {
      {1, "+.+......", 1, 1, 2},   {2, "..-+.....", 2, 2, 3},   {3, "..+-.....", 1, 3, 4},
      {4, "..-+.....", 2, 4, 5},   {5, "-.--.....", 0, 0, 6},   {6, ".........", 0, 0, 6},
      {14, "++....++-", 4, 8, 14}, {15, "--....--+", 0, 0, 15}, {16, "+-.......", 0, 0, 16},
      {18, "+-..++++-", 3, 9, 19}, {19, "..+.-....", 1, 10, 20}, {20, "..-.+....", 3, 11, 21},
      {21, "..+.-....", 1, 12, 22}, {22, "..+......", 1, 13, 23}, {23, "..-.+....", 3, 14, 24},
      {24, "....+....", 3, 15, 25}, {25, "-.....--+", 0, 0, 25}, {28, "..-.++.+.", 3, 16, 29},
      {11, ".........", 0, 0, 11}, {13, ".........", 0, 0, 13}, {17, ".........", 0, 0, 17},
      {31, ".........", 0, 0, 31},
  };
  for (const Row& row : rows) {
    // Both starting states are needed: from all off a '-' looks the same as a '.', and from all on
    // a '+' does.
    for (bool was : {false, true}) {
      SCOPED_TRACE("step " + std::to_string(row.step) + (was ? " from all on" : " from all off"));
      SetAll(was);
      tutorial->countTut = row.step;
      hud->ShowTut();
      EXPECT_EQ(Read(), After(row.change, was));
      EXPECT_EQ(tutorial->countTut, row.next);
      if (row.bubble >= 1 && row.bubble <= 3) {
        EXPECT_EQ(TextOf(hud->saidText[static_cast<std::size_t>(row.bubble - 1)]), Line(row.text));
      } else if (row.bubble == 4) {
        EXPECT_EQ(TextOf(hud->tutText), Line(row.text));
      }
    }
  }
}

TEST_F(TutorialStepsTest, TheArrivalsTheHighlightsAndTheRaisedCard) {
  tutorial->countTut = 0;
  hud->ShowTut();  // hero 1 has walked in: step 0 runs step 1 at once
  EXPECT_EQ(tutorial->countTut, 2);
  EXPECT_TRUE(Active(hud->panelTut));

  tutorial->countTut = 6;
  hud->countNumberHero = 2;
  hud->ShowTut();
  EXPECT_EQ(tutorial->countTut, 6) << "two heroes have arrived";
  hud->countNumberHero = 3;
  hud->ShowTut();
  EXPECT_EQ(tutorial->countTut, 8) << "the third arrival runs step 7 at once";
  // Index 0 in chidrenTut, curParentTut and preParentTut belongs to the portraits and index 1 to
  // the skill bar. A highlighted piece hangs under curParentTut and returns to preParentTut at the
  // next step.
  engine::Transform* portraits = hud->chidrenTut[0]->GetTransform();
  EXPECT_EQ(portraits->Parent(), hud->curParentTut[0].Get());
  EXPECT_EQ(TextOf(hud->tutText), Line(5));

  hud->ShowTut();  // step 8: the portraits back, the skill bar up
  engine::Transform* bar = hud->chidrenTut[1]->GetTransform();
  EXPECT_EQ(portraits->Parent(), hud->preParentTut[0].Get());
  EXPECT_EQ(bar->Parent(), hud->curParentTut[1].Get());
  EXPECT_TRUE(hud->skillFrameObject->ActiveSelf());

  hud->ShowTut();  // step 9: the first card goes up, the bar back in its place under the panels
  EXPECT_EQ(tutorial->countTut, 10);
  EXPECT_EQ(bar->Parent(), hud->preParentTut[1].Get());
  // The right parent alone is not enough. The bar must also come before the win panel in sibling
  // order, which attaching it at the end would not give.
  EXPECT_LT(bar->GetSiblingIndex(), hud->panelWin->GetTransform()->GetSiblingIndex());
  auto raised = hud->curParentTut[2]->Children();
  ASSERT_EQ(raised.size(), 1u);
  auto* card = raised[0]->GetGameObject()->GetComponent<ButtonSkillControl>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->idSkill, 1) << "the first card belongs to team slot 0";
  EXPECT_FALSE(PanelTakesTaps(hud));
  EXPECT_TRUE(TapOn(ButtonOf(card))) << "the raised card takes the finger above the panel";
  // The single tap moves the counter from 10 to 11, closes the panel and sets the flags that start
  // the enemies and the cards.
  EXPECT_EQ(tutorial->countTut, 11);
  EXPECT_FALSE(Active(hud->panelTut));
  EXPECT_TRUE(game->isSpawnEnemy);
  EXPECT_TRUE(hud->_SkillFrame->isStartSpawnCart);
}

TEST_F(TutorialStepsTest, WithoutACardToRaiseStepNineWaits) {
  tutorial->countTut = 9;
  // The team is emptied after the scene has loaded. Step 9 has to hold here, because step 10 waits
  // for a tap on a raised card that would not exist.
  DataManager::Instance->selectedHero.selected = {0, 0, 0};  // no card can be dealt
  hud->ShowTut();
  EXPECT_EQ(tutorial->countTut, 9);
  EXPECT_TRUE(hud->curParentTut[2]->Children().empty());
}

TEST_F(TutorialStepsTest, TheFinalHoldEndsTheFightAndTheWinPointsAtHome) {
  auto* thirteen = engine::GameObject::Create("hero13")->AddComponent<Hero_13>();
  registry->lstHero.emplace_back(thirteen->GetGameObject());
  // The test keeps its own Ref because it turns false once the object is gone, which a raw pointer
  // could not show.
  engine::Ref<engine::GameObject> trooper(engine::GameObject::Create("trooper"));
  thirteen->trooperObject = trooper;

  hud->panelTut->SetActive(true);  // shown by step 26, not taking taps
  tutorial->countTut = 27;          // a special card tapped while the three dogs march in
  hud->ShowTut();
  RunFrames(1);
  EXPECT_TRUE(hud->isTut1);
  EXPECT_TRUE(Hero()->isStop);
  EXPECT_FALSE(trooper) << "hero 13's trooper goes";
  EXPECT_EQ(tutorial->countTut, 29) << "the hold runs the last line at once";
  EXPECT_EQ(TextOf(hud->saidText[2]), Line(16));
  EXPECT_TRUE(PanelTakesTaps(hud));

  // The first call went from 27 to 29 and left isTut1 set; a second call with the flag set must
  // leave the counter where it is.
  tutorial->countTut = 27;
  hud->ShowTut();
  EXPECT_EQ(tutorial->countTut, 27) << "only once";

  tutorial->countTut = 29;
  dog->GetTransform()->SetPosition({3.f, -1.f, 0.f});
  EXPECT_TRUE(TapScreen());
  EXPECT_EQ(tutorial->countTut, 30);
  EXPECT_EQ(tutorial->TutIndex, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kTut), 1);
  EXPECT_TRUE(Active(hud->panelWin));
  EXPECT_TRUE(registry->isWin);
  EXPECT_TRUE(registry->lstHero.empty());
  EXPECT_FALSE(PanelTakesTaps(hud));
  EXPECT_FALSE(Active(hud->fragmentGameObject));
  EXPECT_FALSE(ButtonIn(hud->panelWin, "ButtonNextLevel")->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(ButtonIn(hud->panelWin, "ButtonHero")->GetGameObject()->ActiveSelf());
  EXPECT_EQ(tutorial->tempAddOjectCanvas.Get(), hud->buttonHomeTut.Get());
  ASSERT_NE(tutorial->tempArrowTut.Get(), nullptr);
  EXPECT_EQ(tutorial->tempArrowTut->GetTransform()->LocalPosition().y, -15.f);
  RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(dog->GetTransform()->Position().x, 200.f) << "the dogs run off";

  // A tap on the panel over a later win replays nothing: the stage is no longer 0.
  tutorial->countTut = 5;
  hud->ButtonPanelTut();
  EXPECT_EQ(tutorial->countTut, 5);
}

TEST_F(TutorialStepsTest, TheWavesMoveOnWhileTheFieldIsEmpty) {
  struct Row {
    int step;
    bool empty;
    int next;
    bool spawns;  // isSpawnEnemy set
  };
  // The next step is not always one higher. Step 16 ends at 19, for example, which agrees with the
  // HUD table, where step 18 moves on to 19.
  const Row rows[] = {{11, true, 12, true},  {12, true, 14, true},   {14, true, 15, false}, {15, true, 16, true},
                      {16, true, 19, false}, {25, true, 27, false},  {11, false, 11, false}, {14, false, 14, false},
                      {13, true, 13, false}, {10, true, 10, false}, {19, true, 19, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE("step " + std::to_string(row.step) + (row.empty ? " empty" : " with a dog"));
    // A spawn begun by the previous row waits two seconds before its first dog. Left running, it
    // could add a dog or clear the flag during a later row.
    game->StopAllCoroutines();
    game->isSpawnEnemy = false;
    // Clearing drops the list's entries, not the dog itself, so later rows can put the same object
    // back.
    registry->lstEnemy.clear();
    if (!row.empty) registry->lstEnemy.emplace_back(dog);
    tutorial->countTut = row.step;
    RunFrames(1);
    EXPECT_EQ(tutorial->countTut, row.next);
    EXPECT_EQ(game->isSpawnEnemy, row.spawns);
  }
  // While a wave spawns nothing moves on.
  registry->lstEnemy.clear();
  game->isSpawnEnemy = true;
  tutorial->countTut = 11;
  RunFrames(1);
  EXPECT_EQ(tutorial->countTut, 11);
}

TEST_F(TutorialStepsTest, AWaveSpawnsItsDogsAfterTwoSecondsThenClearsTheFlag) {
  registry->lstEnemy.clear();
  StandInDog::births.clear();
  tutorial->countTut = 15;
  RunFrames(1);  // the boss's wave: its bar and one dog of kind 15
  EXPECT_TRUE(Active(hud->bgBoss));
  // The waits bracket the two-second delay: nothing is born by 1.9 seconds, one dog is there by
  // 2.1, and at 2.6 the half second after the birth has passed too.
  RunSeconds(1.9f);
  EXPECT_TRUE(StandInDog::births.empty());
  RunSeconds(0.2f);
  ASSERT_EQ(StandInDog::births.size(), 1u);
  EXPECT_EQ(StandInDog::births[0].id, 15);
  EXPECT_FLOAT_EQ(StandInDog::births[0].position.x, StandInDog::births[0].spawnPointX - 2.f);
  EXPECT_TRUE(game->isSpawnEnemy) << "until the last dog's half second";
  RunSeconds(0.5f);
  EXPECT_FALSE(game->isSpawnEnemy);

  game->SpawnEnemyWave3();
  // The boss wave's dog is still in the record, so three new births make four and the new ones are
  // at indexes 1 to 3.
  ASSERT_EQ(StandInDog::births.size(), 4u);
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(StandInDog::births[i].id, 10);
    auto* unit = StandInDog::births[i].object->GetComponent<EnemyControl>();
    EXPECT_EQ(unit->maxHealth, 100000);
  }
  // Health is checked on both sides of this frame, because a unit's start runs in it and could
  // replace the value given at the spawn.
  RunFrames(1);
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(StandInDog::births[i].object->GetComponent<EnemyControl>()->healthNow, 100000) << "kept by its start";
  }
}

}  // namespace

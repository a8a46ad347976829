// The tutorial state: what each stage's opening writes and raises at a hub load, the raising and
// pointing primitives, and its registration beside the state store.
#include <optional>
#include <string>
#include <vector>

#include "battle/TutorialFixture.h"
#include "data/SavedRecords.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Canvas.h"
#include "hub/LoadingControl.h"
#include "engine/ui/UiWidgets.h"
#include "hub/MainManager.h"

namespace {

// Checks the tutorial state through real hub loads and on its own. The hub tests prepare the saved
// preferences, where needed through a temporary store, then call LoadMain and read the new store
// and tutorial state through their Instance pointers. Everything a stage depends on must be saved
// before LoadMain, because the opening has already run when it returns. Pointers and references
// taken before a load belong to the closed scene, so later checks fetch them anew. The other tests
// put a bare TutManager on an object to try raising, arrows and registration without a hub.
class TutManagerTest : public TutorialTest {
 protected:
  // A player's state before the hub load: gold 500, diamonds 5, energy 20, hero 20 unlocked,
  // hero 1 with 12 fragments, cookie 5 at 9, team 4, 5, 6, a stove cooking, and the name "Mia".
  void WritePriorState() {
    DataManager* store = CreateStore();
    store->AddGold(500);
    store->AddDiamond(5);
    // Subtracts the surplus, so energy ends at 20 whatever a new store starts with: from 100 this
    // takes off 80. The fragment line below reaches 12 the same way.
    store->SubEnergy(store->GetEnergy() - 20);
    store->UnlockHero(20);
    store->AddFragment(1, 12 - store->heroInfoSave.heroInfo[0].numberFragment);
    store->SetItemCookies(5, 9);
    for (int slot = 0; slot < 3; ++slot) store->SetSelectHero(slot, 4 + slot);
    store->SetKitchen(2);
    store->heroInfoSave.nameUser = "Mia";
    // The name is assigned straight to the record, past any setter, so the record is written out
    // here for the next store to find.
    SavedRecords::Write(SaveKeys::kHeroInfo, store->heroInfoSave);
    // This store exists only to write the save. It must be gone before the hub load, so that the
    // checks read what the hub's own store loaded.
    engine::Destroy(store->GetGameObject());
    RunFrames(1);
  }
  // LoadScene only requests the scene; the second call carries the load out at once, so a test can
  // look at the opening before any frame has run.
  static void LoadMain() {
    engine::Engine::Get().LoadScene(hub_content::kMain);
    engine::Engine::Get().LoadPendingSceneNow();
  }
  static std::vector<int> Team() { return DataManager::Instance->selectedHero.selected; }
  // Ids start at 1 and the list at 0, so hero 20 is entry 19. The reference points into the
  // current store and must not be kept across a load.
  static const HeroInfo& Hero(int id) { return DataManager::Instance->heroInfoSave.heroInfo[static_cast<std::size_t>(id - 1)]; }
  // A canvas alone is not enough: a lowered object keeps its canvas with the sorting override off,
  // and counts as not raised. A null object gives false.
  static bool Raised(engine::GameObject* object) {
    auto* canvas = object ? object->GetComponent<engine::Canvas>() : nullptr;
    return canvas && canvas->OverrideSorting() && canvas->SortingOrder() == TutManager::kRaisedSorting;
  }
};

TEST_F(TutManagerTest, EachSavedStageOpensItsLessonsAtTheHubLoad) {
  enum class Opening { FirstBattle, Avatar, HeroUpgrade, Kitchen, None };
  struct Case {
    std::optional<int> saved;  // none: "Tut" absent
    Opening opening;
    int stage;
  };
  // Absent and 0 both mean the first battle. Numbers outside 0 to 4, here -1 and 7, run as stage
  // 4, which opens nothing.
  const Case cases[] = {{std::nullopt, Opening::FirstBattle, 0}, {0, Opening::FirstBattle, 0},
                        {1, Opening::Avatar, 1},                 {2, Opening::HeroUpgrade, 2},
                        {3, Opening::Kitchen, 3},                {4, Opening::None, 4},
                        {-1, Opening::None, 4},                  {7, Opening::None, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved ? std::to_string(*c.saved) : std::string("absent"));
    engine::PlayerPrefs::OpenInMemory();
    engine::Log::Clear();
    // This value is static and outlives a scene load; cleared here, the 3 left by a first-battle
    // case cannot pass into a case that expects 0.
    LoadingControl::indexLoading = 0;
    WritePriorState();
    if (c.saved) engine::PlayerPrefs::SetInt(SaveKeys::kTut, *c.saved);
    LoadMain();
    TutManager& tut = Tut();
    DataManager& store = *DataManager::Instance.Value();
    MainManager& hub = *MainManager::Instance.Value();
    EXPECT_EQ(tut.TutIndex, c.stage);
    EXPECT_EQ(tut._Main.Get(), &hub);
    // Only the running stage is corrected: for a saved 7, TutIndex is 4 while the preference still
    // reads 7.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kTut), c.saved.value_or(0)) << "the saved value stays";
    EXPECT_EQ(engine::Log::CountContaining("is not a stage"), c.saved && (*c.saved < 0 || *c.saved > 4) ? 1u : 0u);
    EXPECT_EQ(LoadingControl::indexLoading, c.opening == Opening::FirstBattle ? 3 : 0);
    EXPECT_EQ(tut.parentTut->ActiveSelf(), c.opening == Opening::Avatar || c.opening == Opening::HeroUpgrade ||
                                               c.opening == Opening::Kitchen);
    engine::GameObject* arrow = tut.tempArrowTut.Get();
    engine::GameObject* raised = tut.tempAddOjectCanvas.Get();
    switch (c.opening) {
      case Opening::FirstBattle:
        for (int id : {1, 2, 13}) EXPECT_EQ(Hero(id).idSkill_Lw, 4);
        EXPECT_EQ(Team(), (std::vector<int>{1, 2, 13}));
        // The prior 500 is untouched, so this opening hands out no lesson gold.
        EXPECT_EQ(store.GetGold(), 500);
        break;
      case Opening::Avatar:
        EXPECT_EQ(store.GetEnergy(), 100);
        EXPECT_EQ(store.heroInfoSave.nameUser, "Mia");
        EXPECT_FALSE(Hero(20).isUnlock) << "the roster is reset";
        for (int id : {1, 2, 3, 14}) EXPECT_TRUE(Hero(id).isUnlock) << id;
        for (int id : {1, 2, 3}) EXPECT_EQ(Hero(id).idSkill_Lw, 0);
        // The player came with 5 diamonds and 500 gold; adding instead of setting would give 305
        // and 10500.
        EXPECT_EQ(store.GetDiamond(), 300);
        EXPECT_EQ(store.GetGold(), 10000) << "exactly, whatever the player had";
        EXPECT_EQ(Team(), (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(raised, nullptr);
        EXPECT_EQ(tut.countTut, 0);
        break;
      case Opening::HeroUpgrade:
        EXPECT_EQ(store.GetEnergy(), 100);
        EXPECT_FALSE(Hero(20).isUnlock);
        EXPECT_EQ(Team(), (std::vector<int>{1, 2, 3}));
        // Hero 1 had 12 fragments, so the opening also lowers a count that is above the lesson's.
        // Diamonds, by contrast, keep the player's 5.
        EXPECT_EQ(Hero(1).numberFragment, 5);
        EXPECT_EQ(store.GetGold(), 10000);
        EXPECT_EQ(store.itemCookies.cookies[0], 5);
        EXPECT_EQ(store.GetDiamond(), 5);
        EXPECT_EQ(raised, tut.buttonHeroObject.Get());
        EXPECT_EQ(tut.countTut, 1);
        break;
      case Opening::Kitchen:
        EXPECT_EQ(store.kitchenSave.idCooking, 0);
        EXPECT_EQ(store.kitchenSave.timeKitchen, (std::vector<std::int64_t>{0, 0, 0}));
        EXPECT_EQ(raised, tut.buttonKitchenTut.Get());
        break;
      case Opening::None:
        // Team and gold are exactly what WritePriorState saved, which shows that no opening
        // touched them.
        EXPECT_EQ(Team(), (std::vector<int>{4, 5, 6}));
        EXPECT_EQ(store.GetGold(), 500);
        EXPECT_EQ(raised, nullptr);
        EXPECT_EQ(arrow, nullptr);
        break;
    }
    // The avatar opening is left out because it raises nothing at the load.
    if (c.opening == Opening::HeroUpgrade || c.opening == Opening::Kitchen) {
      ASSERT_NE(raised, nullptr);
      EXPECT_TRUE(Raised(raised));
      ASSERT_NE(arrow, nullptr);
      EXPECT_EQ(arrow->GetTransform()->Parent(), raised->GetTransform());
      EXPECT_EQ(arrow->GetTransform()->LocalPosition().y, -50.f);
    }
  }
}

TEST_F(TutManagerTest, ASavedStageThatIsNoNumberSendsOnlyAFreshPlayerIntoTheFirstBattle) {
  for (bool progress : {true, false}) {
    SCOPED_TRACE(progress ? "level 12 open" : "a fresh save");
    engine::PlayerPrefs::OpenInMemory();
    LoadingControl::indexLoading = 0;
    WritePriorState();
    engine::PlayerPrefs::SetString(SaveKeys::kTut, "x");
    // The level is the only difference between the two runs; the gold, heroes and team are the
    // same, so it alone decides what counts as a fresh player.
    if (progress) engine::PlayerPrefs::SetInt(SaveKeys::kLevelGamePlay, 12);
    LoadMain();
    EXPECT_EQ(Tut().TutIndex, progress ? 4 : 0);
    // Unlike an out-of-range number, the unreadable text is replaced: with level 12 open the key
    // now reads 4.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kTut), progress ? 4 : 0);
    EXPECT_EQ(LoadingControl::indexLoading, progress ? 0 : 3);
    EXPECT_EQ(Team(), (progress ? std::vector<int>{4, 5, 6} : std::vector<int>{1, 2, 13}));
  }
}

TEST_F(TutManagerTest, AStageOneRestartAppliesItsOpeningAgainAndThenPointsAtPlay) {
  engine::PlayerPrefs::SetInt(SaveKeys::kTut, 1);
  LoadMain();
  DataManager* store = DataManager::Instance.Value().get();
  EXPECT_EQ(store->GetGold(), 10000);
  // These three changes must not survive the restart: hero 20 is locked again, and the totals
  // return to 300 and 10000 rather than 350 and 10002.
  store->UnlockHero(20);
  store->AddDiamond(50);  // a summon draw's leftovers, say
  store->AddGold(2);
  // Set by hand to skip the avatar steps, so that ShowTut2 goes straight to the play button.
  Tut().countTut = 1;
  Tut().ShowTut2();
  EXPECT_EQ(Tut().tempAddOjectCanvas.Get(), MainManager::Instance->buttonPlayTut.Get());
  ASSERT_NE(Tut().tempArrowTut.Get(), nullptr);

  // Quitting now and starting again: the same opening once more.
  LoadMain();
  EXPECT_EQ(Tut().countTut, 0);
  EXPECT_FALSE(DataManager::Instance->heroInfoSave.heroInfo[19].isUnlock);
  EXPECT_EQ(DataManager::Instance->GetDiamond(), 300);
  EXPECT_EQ(DataManager::Instance->GetGold(), 10000) << "the lesson's gold is given once, not once per start";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kGold), 10000);
  int profiles = 0;
  // Objects of the closed hub may still be listed, so destroyed ones are skipped and only the new
  // hub's panel counts.
  for (const auto& object : engine::Engine::Get().Objects()) {
    profiles += !object->IsDestroyed() && object->Name() == "PanelSetAvatar";
  }
  EXPECT_EQ(profiles, 1) << "the avatar panel opens again, in the new hub";
}

TEST_F(TutManagerTest, OnlyTheLastRaisedObjectIsLoweredAndOneArrowPointsAtATime) {
  auto* object = engine::GameObject::Create("TutManager");
  TutManager* tut = object->AddComponent<TutManager>();
  engine::GameObject* canvasRoot = ui_widgets::Canvas("Hub", 0);
  engine::GameObject* first = ui_widgets::Box("first", canvasRoot->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 10.f});
  engine::GameObject* second = ui_widgets::Box("second", canvasRoot->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 10.f});

  tut->RemoveCanvas();  // nothing raised yet: nothing happens
  EXPECT_FALSE(canvasRoot->GetComponent<engine::Canvas>()->OverrideSorting());

  tut->AddCanvas(first);
  tut->AddCanvas(second);
  tut->AddCanvas(second);  // an object that has its canvas keeps it
  EXPECT_EQ(second->GetComponents<engine::Canvas>().size(), 1u);
  tut->RemoveCanvas();
  // Only the latest object is remembered, so raising the second without lowering the first leaves
  // the first raised for good. Call RemoveCanvas before moving on to another object.
  EXPECT_TRUE(Raised(first));
  EXPECT_FALSE(second->GetComponent<engine::Canvas>()->OverrideSorting());
  EXPECT_NE(second->GetComponent<engine::Canvas>(), nullptr) << "the canvas stays on the object";

  tut->CreateArrowTut(first);
  engine::Ref<engine::GameObject> firstArrow = tut->tempArrowTut;
  tut->CreateArrowTut(second);
  // The frame lets the first arrow's destruction finish before the live ones are counted.
  RunFrames(1);
  EXPECT_FALSE(firstArrow);
  EXPECT_EQ(LiveObjectsNamed("ArrowTut"), 1);
  engine::Transform* arrow = tut->tempArrowTut->GetTransform();
  EXPECT_EQ(arrow->Parent(), second->GetTransform());
  EXPECT_EQ(arrow->LocalPosition(), (engine::Vector3{0.f, -50.f, 0.f}));
  EXPECT_EQ(arrow->LocalScale(), (engine::Vector3{1.f, 1.f, 1.f}));
  tut->CreateArrowTutGame(first);
  EXPECT_EQ(tut->tempArrowTut->GetTransform()->LocalPosition(), (engine::Vector3{0.f, -15.f, 0.f}));

  // Without an object: a log line, nothing raised, and the old arrow still goes.
  engine::Log::Clear();
  tut->AddCanvas(nullptr);
  tut->CreateArrowTut(nullptr);
  RunFrames(1);
  EXPECT_EQ(tut->tempAddOjectCanvas.Get(), second);
  EXPECT_EQ(LiveObjectsNamed("ArrowTut"), 0);
  // One line from each of the two calls. AddCanvas(nullptr) also leaves the second object
  // remembered, so a later RemoveCanvas would still lower that one.
  EXPECT_EQ(engine::Log::CountContaining("tutorial:"), 2u);

  // The remembered object gone: lowering does nothing.
  engine::Destroy(second);
  RunFrames(1);
  tut->RemoveCanvas();
  // With the remembered object destroyed, RemoveCanvas does not fall back to the one raised before
  // it.
  EXPECT_TRUE(Raised(first));
}

TEST_F(TutManagerTest, ALiveStateWinsAndOneOfAClosedSceneGivesWay) {
  engine::PlayerPrefs::SetInt(SaveKeys::kTut, 4);
  auto* first = engine::GameObject::Create("TutManager")->AddComponent<TutManager>();
  EXPECT_EQ(TutManager::Instance.Value().get(), first);
  EXPECT_EQ(first->strTutGameSaid[0], engine::Localization::Get("Tut/tut_said_1"));
  EXPECT_EQ(first->strTutGameSaid[15], engine::Localization::Get("Tut/tut_said_16"));
  EXPECT_NE(first->strTutGameSaid[15], "Tut/tut_said_16") << "every line is authored";
  engine::Ref<engine::GameObject> duplicate(engine::GameObject::Create("TutManager"));
  duplicate->AddComponent<TutManager>();
  RunFrames(1);
  EXPECT_EQ(TutManager::Instance.Value().get(), first);
  EXPECT_FALSE(duplicate) << "a second state destroys its own object";

}

TEST_F(TutManagerTest, AReloadInTheFirstBattleStartsItAgainOnTheNewStateOnly) {
  LoadMain();  // a fresh save: stage 0 heads for the battle
  // The shared pointer keeps the old state's memory alive after its scene closes, so its fields
  // can still be read below; a plain reference from Tut() would dangle.
  const std::shared_ptr<TutManager> first = TutManager::Instance;
  first->countTut = 20;  // left in the middle of the boss's talk
  LoadMain();
  EXPECT_TRUE(first->IsDestroyed());
  EXPECT_EQ(first->countTut, 20) << "the closed scene's state is not reached";
  ASSERT_NE(TutManager::Instance.Value(), first);
  EXPECT_EQ(Tut().countTut, 0);
  EXPECT_EQ(Tut().TutIndex, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::kTut), 0);
  EXPECT_EQ(LoadingControl::indexLoading, 3);
  // The new store must hold the new state too, or its calls would go to the closed scene's one.
  EXPECT_EQ(DataManager::Instance->_TutManager.Get(), TutManager::Instance.Value().get());
}

}  // namespace

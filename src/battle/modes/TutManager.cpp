/*
 * Registers the tutorial state, picks the lesson for the saved stage and sets up the data that
 * lesson starts from. CheckLoadTut resets the step and calls the stage's opening, which loads the
 * battle, or dims the hub and then opens a panel or points at a button. The openings write through
 * the state store; without one they log it, and the hub ones still show their guidance. Raising
 * and pointing share two remembered objects, the one raised last and the arrow shown now.
 */
#include "battle/modes/TutManager.h"

#include <string>

#include "data/DataManager.h"
#include "data/SavedProgress.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "hub/MainManager.h"

namespace {

constexpr int kBattleScene = 3;
constexpr int kSpecialSkillOfFirstBattle = 4;
constexpr int kFirstBattleTeam[] = {1, 2, 13};
// Hero 14 is unlocked for the lessons but belongs to neither of the two teams.
constexpr int kLessonHeroes[] = {1, 2, 3, 14};
constexpr int kStageTwoTeam[] = {1, 2, 3};
constexpr int kStageTwoGold = 10000;
constexpr int kStageTwoFragments = 5;
constexpr int kStageTwoCookie = 5;  // the cookie item whose count is set
constexpr int kStageTwoCookies = 5;

// The state store, or nullptr with one line naming the opening that needs it.
DataManager* Store(const char* opening) {
  DataManager* store = DataManager::Instance.Value().get();
  if (!store) engine::Log::Error(std::string("tutorial: no state store; ") + opening + " changes nothing");
  return store;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void TutManager::Awake() {
  const std::shared_ptr<TutManager>& current = Instance.Value();
  // Instance keeps the last hub's object alive after its scene closes, so a non-null pointer is
  // not enough: the other state wins only while it is not destroyed.
  if (current && current.get() != this && !current->IsDestroyed()) {
    engine::Log::Debug("tutorial: a second tutorial state in the scene destroys itself");
    engine::Destroy(GetGameObject());
    return;
  }
  Instance = GetGameObject()->Share(this);
  GetData();
}

// The texts are looked up once and kept as strings: entry 0 holds key 1, entry 15 holds key 16. A
// change of language reaches them only through another GetData.
void TutManager::GetData() {
  for (int i = 0; i < kTexts; ++i) {
    strTutGameSaid[static_cast<std::size_t>(i)] = engine::Localization::Get(kTextKeyPrefix + std::to_string(i + 1));
  }
}

void TutManager::CheckLoadTut() {
  countTut = 0;
  DataManager* store = DataManager::Instance.Value().get();
  // The store calls this while it is being created, so Instance may still be empty; the saved
  // stage is then read directly.
  int saved = store ? store->GetTut() : SavedProgress::ReadTut();
  if (saved < 0 || saved > kLastStage) {
    // Any stage below 4 keeps every hero immortal, so a foreign value must not hold one for good.
    engine::Log::Error("tutorial: saved stage " + std::to_string(saved) +
                       " is not a stage; read as the tutorial done (the saved value stays)");
    saved = kLastStage;
  }
  TutIndex = saved;
  switch (TutIndex) {
    case 0:
      LoadTut1();
      break;
    case 1:
      ShowTut2();
      break;
    case 2:
      ShowTut3();
      break;
    case 3:
      LoadTut4();
      break;
    default:
      break;
  }
}

// Slots follow the order of kFirstBattleTeam: hero 1 in slot 0, hero 2 in slot 1, hero 13 in slot
// 2. Without a store the scene does not change either.
void TutManager::LoadTut1() {
  DataManager* store = Store("the first battle's opening");
  if (!store) return;
  engine::PlayerPrefs::Batch batch;  // the team and its skills together
  for (int id : kFirstBattleTeam) store->SetSkillLwHero(id, kSpecialSkillOfFirstBattle);
  for (int slot = 0; slot < 3; ++slot) store->SetSelectHero(slot, kFirstBattleTeam[slot]);
  store->LoadScene(kBattleScene);
}

// Works at two steps: 0 prepares the data and opens the avatar panel, 1 points at the play button.
// It does not advance countTut itself, so the step has to be set to 1 elsewhere before the second
// half can run.
void TutManager::ShowTut2() {
  if (countTut == 1) {
    if (!playTutObject1.empty()) {
      RaiseAndPoint(playTutObject1[0], "the play button");
    } else {
      engine::Log::Error("tutorial: no play button to point at");
    }
    return;
  }
  if (countTut != 0) return;
  DataManager* store = Store("stage 1's opening");
  if (store) {
    engine::PlayerPrefs::Batch batch;  // the lesson's roster, team and currencies: all or none
    store->CheckEnergy();
    const std::string name = store->heroInfoSave.nameUser;  // a copy: the reset clears the record first
    store->ResetHero(name);
    for (int id : kLessonHeroes) store->UnlockHero(id);
    for (int id : kStageTwoTeam) store->SetSkillLwHero(id, 0);
    // Exactly 10000 gold, as stage 2 gives: a player who leaves before the lesson ends and starts
    // it again must not be paid once more.
    store->SubGold(store->GetGold());
    store->SetDiamondTut();
    for (int slot = 0; slot < 3; ++slot) store->SetSelectHero(slot, 0);
  }
  ShowDimming();
  if (MainManager* hub = _Main.Get()) {
    hub->ButtonOpenPanelSetAvatar();
  } else {
    engine::Log::Error("tutorial: no hub controller; the avatar panel of stage 1 does not open");
  }
}

void TutManager::ShowTut3() {
  if (countTut != 0) return;
  if (DataManager* store = Store("stage 2's opening")) {
    engine::PlayerPrefs::Batch batch;  // the lesson's roster, team and currencies: all or none
    store->CheckEnergy();
    const std::string name = store->heroInfoSave.nameUser;  // a copy: the reset clears the record first
    store->ResetHero(name);
    for (int id : kLessonHeroes) store->UnlockHero(id);
    for (int slot = 0; slot < 3; ++slot) store->SetSelectHero(slot, kStageTwoTeam[slot]);
    // Exact amounts, whatever the player had.
    const auto& roster = store->heroInfoSave.heroInfo;
    // Subtracting what is there before adding gives an exact count: 3 fragments become 0, then 5.
    // An empty roster has nothing to subtract.
    if (!roster.empty()) store->SubFragment(1, roster[0].numberFragment);
    store->AddFragment(1, kStageTwoFragments);
    store->SubGold(store->GetGold());
    store->AddGold(kStageTwoGold);
    store->SubItemCookies(kStageTwoCookie, store->itemCookies.cookies[kStageTwoCookie - 5]);
    store->SetItemCookies(kStageTwoCookie, kStageTwoCookies);
  }
  ShowDimming();
  RaiseAndPoint(buttonHeroObject, "the hero button");
  // Uses up step 0, so a second call returns before it could reset the roster again.
  countTut = 1;
}

void TutManager::LoadTut4() {
  if (countTut != 0) return;
  if (DataManager* store = Store("stage 3's opening")) {
    engine::PlayerPrefs::Batch batch;
    store->ResetKitchen();
  }
  ShowDimming();
  RaiseAndPoint(buttonKitchenTut, "the kitchen button");
}

void TutManager::ShowDimming() {
  if (!parentTut) {
    engine::Log::Error("tutorial: no dimming layer to show");
    return;
  }
  SetShown(parentTut, true);
}

// A missing target still goes through both calls: AddCanvas keeps the object remembered before,
// while CreateArrow takes the old arrow away.
void TutManager::RaiseAndPoint(const engine::Ref<engine::GameObject>& target, const char* what) {
  if (!target) engine::Log::Error(std::string("tutorial: ") + what + " is not in the scene");
  AddCanvas(target.Get());
  CreateArrowTut(target.Get());
}

void TutManager::AddCanvas(engine::GameObject* temp) {
  if (!temp) {
    engine::Log::Error("tutorial: nothing to raise above the dimming layer");
    return;
  }
  auto* canvas = temp->GetComponent<engine::Canvas>();
  if (!canvas) canvas = temp->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kRaisedSorting);
  // Only the latest object can be lowered again, so call RemoveCanvas before raising another.
  tempAddOjectCanvas = temp;
}

void TutManager::RemoveCanvas() {
  engine::GameObject* raised = tempAddOjectCanvas.Get();
  if (!raised) return;
  // The canvas stays on the object with its override off, and a later AddCanvas reuses it.
  if (auto* canvas = engine::Canvas::Nearest(raised->GetTransform())) canvas->SetOverrideSorting(false);
}

void TutManager::CreateArrowTut(engine::GameObject* ArrowParent) {
  CreateArrow(ArrowParent, kArrowBelowHub, "CreateArrowTut");
}

void TutManager::CreateArrowTutGame(engine::GameObject* ArrowParent) {
  CreateArrow(ArrowParent, kArrowBelowBattle, "CreateArrowTutGame");
}

void TutManager::CreateArrow(engine::GameObject* parent, float below, const char* caller) {
  // The old arrow goes first, even when no new one can be made, so at most one is shown. Clearing
  // the reference keeps a failed call from leaving it on a destroyed arrow.
  if (engine::GameObject* old = tempArrowTut.Get()) engine::Destroy(old);
  tempArrowTut = nullptr;
  if (!parent) {
    engine::Log::Error(std::string("tutorial: ") + caller + " has no object to point at");
    return;
  }
  engine::Template arrow = arrowTut ? arrowTut : engine::Resources::Load(kArrowPath);
  engine::GameObject* made = arrow ? engine::Instantiate(arrow, parent->GetTransform()) : nullptr;
  if (!made) {
    engine::Log::Error(std::string("tutorial: no arrow template at ") + kArrowPath);
    return;
  }
  engine::Transform* transform = made->GetTransform();
  transform->SetLocalScale({1.f, 1.f, 1.f});
  transform->SetLocalPosition({0.f, below, 0.f});
  tempArrowTut = made;
}

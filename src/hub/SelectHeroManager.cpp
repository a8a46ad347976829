// Team selection: the hero list, the three slots and the start button. The PvP uploads:
// SelectHeroManager_PvP.cpp.
#include "hub/SelectHeroManager.h"

#include <string>

#include "battle/modes/TutManager.h"
#include "data/DataManager.h"
#include "data/HeroRecipe.h"
#include "engine/anim/SkeletonDataLibrary.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "hub/MainManager.h"
#include "hub/SelectHero.h"

namespace {

// May be null; callers test it before reading the save.
DataManager* Store() { return DataManager::Instance.Value().get(); }

// A tutorial manager already marked as destroyed counts as none, so callers need only a null test.
TutManager* Tutorial() {
  TutManager* tut = TutManager::Instance.Value().get();
  return tut && !tut->IsDestroyed() ? tut : nullptr;
}

bool TutorialAt(int stage) {
  TutManager* tut = Tutorial();
  return tut && tut->TutIndex == stage;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetButtonEnabled(const engine::Ref<engine::GameObject>& object, bool enabled) {
  engine::GameObject* o = object.Get();
  if (!o) return;
  if (auto* button = o->GetComponent<engine::Button>()) button->SetInteractable(enabled);
}

}  // namespace

// Also resets the mode, then does the same as Start. Both may run on one object, because
// SpawnButtonSelectHero removes the old buttons before it adds new ones.
void SelectHeroManager::GetObject() {
  idMode = 0;
  SpawnButtonSelectHero();
  CheckShowHero();
}

void SelectHeroManager::Start() {
  SpawnButtonSelectHero();
  CheckShowHero();
}

// Returns the member array itself, not a copy. A slot other than 1 or 2 gets the first array, so
// callers check the range beforehand, as ShowHero does.
std::array<engine::Ref<engine::GameObject>, SelectHeroManager::kStars>& SelectHeroManager::StarsOf(int idSlot) {
  if (idSlot == 1) return starHero2;
  if (idSlot == 2) return starHero3;
  return starHero1;
}

// Appends to lstSelectHero in the order of the ids given. That order matters: the tutorial
// addresses buttons by their place in the list. If a button cannot be built, those already added
// stay and the rest are left out.
void SelectHeroManager::AddHeroButtons(const std::vector<int>& heroes, bool tutorial) {
  engine::Transform* parent = baseSelectHero.Get();
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    engine::GameObject* object = btnSelectHeroPrefabs ? engine::Instantiate(btnSelectHeroPrefabs, parent) : nullptr;
    auto* button = object ? object->GetComponent<SelectHero>() : nullptr;
    if (!button) {
      engine::Log::Error("hub: the hero button template builds no hero button; the hero list stops");
      return;
    }
    object->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
    object->SetName("SelectHero_" + std::to_string(heroes[i]));
    button->GetObject(heroes[i], this);
    lstSelectHero.emplace_back(object);
    // The tutorial's first arrow points at the first button; AdvanceTutorial sets the later ones.
    if (tutorial && i == 0) {
      if (TutManager* tut = Tutorial()) tut->CreateArrowTut(object);
    }
  }
}

// Rebuilds the hero list from the first two saved views, the first ahead of the second. A missing
// store or view just gives a shorter or empty list.
void SelectHeroManager::SpawnButtonSelectHero() {
  for (const auto& old : lstSelectHero) {
    // Out of the row at once; gone at the end of the frame.
    if (engine::GameObject* o = old.Get()) {
      o->SetActive(false);
      engine::Destroy(o);
    }
  }
  lstSelectHero.clear();
  DataManager* store = Store();
  const std::vector<Sort>* views = store ? &store->sortHero.lstIDHero : nullptr;
  const bool tutorial = TutorialAt(1);
  if (views && !views->empty()) AddHeroButtons((*views)[0].lstAllHero, tutorial);
  if (views && views->size() > 1) AddHeroButtons((*views)[1].lstAllHero, false);
  // Laid out once, after both groups are in the row.
  if (engine::Transform* parent = baseSelectHero.Get()) {
    if (auto* layout = parent->GetGameObject()->GetComponent<engine::LayoutGroup>()) layout->Arrange();
  }
  if (tutorial) {
    // The first choice is guided one hero at a time: only the first button is open to begin with.
    for (const auto& slot : heroButton) {
      if (engine::Button* b = slot.Get()) b->SetInteractable(false);
    }
    // Buttons 1 and 2 wait for AdvanceTutorial to open them in turn. The bound on the list size
    // covers a player with fewer than three heroes.
    for (std::size_t i = 1; i <= 2 && i < lstSelectHero.size(); ++i) SetButtonEnabled(lstSelectHero[i], false);
    if (TutManager* tut = Tutorial()) {
      if (engine::GameObject* start = buttonStartGameTut.Get()) tut->AddCanvas(start);
      if (engine::GameObject* list = parentSelectHeroObjectTut.Get()) tut->AddCanvas(list);
    }
  } else if (TutorialAt(2)) {
    if (engine::GameObject* start = buttonStartGameTut.Get()) {
      // Tutorial() cannot be null here, as TutorialAt(2) has just found it.
      Tutorial()->AddCanvas(start);
      Tutorial()->CreateArrowTut(start);
    }
  }
}

// One step of the guided choice, counted by countTut. At 0 the arrow goes to button 1, which opens
// while button 0 closes; at 1 the same happens with buttons 2 and 1; at 2 the arrow goes to the
// start button and button 2 closes. From 3 on, calls do nothing.
void SelectHeroManager::AdvanceTutorial() {
  TutManager* tut = Tutorial();
  if (!tut || tut->TutIndex != 1 || countTut >= 3) return;
  const auto step = static_cast<std::size_t>(countTut);
  // With no next hero in the list the arrow stays away for this step, but the count still rises,
  // so the start button gets its turn.
  if (step + 1 < lstSelectHero.size() && countTut < 2) {
    tut->CreateArrowTut(lstSelectHero[step + 1].Get());
    SetButtonEnabled(lstSelectHero[step + 1], true);
  } else if (countTut == 2) {
    if (engine::GameObject* start = buttonStartGameTut.Get()) tut->CreateArrowTut(start);
  }
  if (step < lstSelectHero.size()) SetButtonEnabled(lstSelectHero[step], false);
  ++countTut;
}

// Brings the three figures in line with the saved team, and repairs the save where a slot holds an
// impossible id.
void SelectHeroManager::CheckShowHero() {
  DataManager* store = Store();
  if (!store) return;
  engine::PlayerPrefs::Batch batch;  // the slots it empties are saved together
  for (int slot = 0; slot < kSlots; ++slot) {
    const std::vector<int>& team = store->selectedHero.selected;
    // A saved team shorter than the slot count reads as 0, which means an empty slot.
    const int id = static_cast<std::size_t>(slot) < team.size() ? team[static_cast<std::size_t>(slot)] : 0;
    if (id < 0 || id > DataManager::kHeroes) {
      // A damaged or downloaded save: the slot could never be cleared otherwise.
      engine::Log::Debug("hub: team slot " + std::to_string(slot) + " holds hero " + std::to_string(id) +
                         ", none of 1 to 30; the slot is emptied");
      store->SetSelectHero(slot, 0);
      HideHero(slot);
    } else if (id != 0) {
      ShowHero(slot, id);
    } else {
      HideHero(slot);
    }
  }
}

void SelectHeroManager::ShowHero(int idSlot, int idHero) {
  if (idSlot < 0 || idSlot >= kSlots) return;
  const auto slot = static_cast<std::size_t>(idSlot);
  if (engine::Text* caption = btnStartText.Get()) {
    // The same test of isSelectPVP decides in ButtonPlayGame what the button does, so caption and
    // action have to change together.
    caption->SetText(engine::Localization::Get(isSelectPVP == 1 ? kConfirmKey : kStartKey));
  }
  SetShown(heroObject[slot], true);
  DataManager* store = Store();
  const std::vector<Hero_Get>* heroes = store ? &store->heroDataGet.lstHeroGet : nullptr;
  // Hero ids start at 1 and rows at 0, so hero 5 is row 4, and id 0 has no row. This test also
  // covers a missing store, which is used without a further check below.
  if (!heroes || idHero < 1 || idHero > static_cast<int>(heroes->size())) {
    engine::Log::Debug("hub: team slot " + std::to_string(idSlot) + " cannot show hero " + std::to_string(idHero));
    return;
  }
  const Hero_Get& row = (*heroes)[static_cast<std::size_t>(idHero - 1)];
  if (engine::SkeletonGraphic* figure = animHero[slot].Get()) {
    // The order matters: the skeleton data goes in first, Initialize follows, and only then does
    // the idle animation start, looping.
    figure->SetSkeletonData(engine::SkeletonDataLibrary::Load(row.asset + strAdd));
    figure->Initialize();
    figure->SetAnimation(0, kIdleAnimation, true);
    const float scale = row.scale * kFigureScale;
    figure->GetTransform()->SetLocalScale({scale, scale, scale});
  }
  if (engine::Text* name = nameText[slot].Get()) {
    name->SetText(engine::Localization::Get("Hero/hero_name_" + std::to_string(idHero)));
  }
  // The saved roster may be shorter than the hero table. A hero beyond its end is drawn with the
  // values of a default HeroInfo.
  const std::vector<HeroInfo>& roster = store->heroInfoSave.heroInfo;
  const HeroInfo info =
      static_cast<std::size_t>(idHero - 1) < roster.size() ? roster[static_cast<std::size_t>(idHero - 1)] : HeroInfo{};
  if (engine::Text* power = powerText[slot].Get()) {
    HeroRecipe* recipe = HeroRecipe::Instance.Value().get();
    const int value = recipe ? recipe->ReturnPowerHero(idHero, info.level, info.star, info.slot) : 0;
    power->SetText(engine::Localization::Get(kPowerKey) + " " + std::to_string(value));
  }
  if (engine::Image* type = typeImage[slot].Get()) {
    type->SetSprite(row.typeImage);
    type->SetNativeSize();
  }
  auto& stars = StarsOf(idSlot);
  // All stars go off first, since the slot may have shown a hero with more of them. Stars beyond
  // kStars are not drawn.
  for (auto& star : stars) SetShown(star, false);
  for (int s = 0; s < info.star && s < kStars; ++s) SetShown(stars[static_cast<std::size_t>(s)], true);
}

// Changes only the picture; the saved team stays as it is, so whoever frees a slot must also store
// 0 there.
void SelectHeroManager::HideHero(int idSlot) {
  if (idSlot < 0 || idSlot >= kSlots) return;
  SetShown(heroObject[static_cast<std::size_t>(idSlot)], false);
}

// Takes the hero out of a tapped slot: hides the figure, finds the hero's button in the list,
// stores 0 for the slot and removes the button's chosen mark.
void SelectHeroManager::ButtonHeroSlot(int idSlot) {
  HideHero(idSlot);
  DataManager* store = Store();
  if (!store) return;
  const std::vector<int>& team = store->selectedHero.selected;
  // A negative idSlot becomes a huge index in the cast, so it fails the size test and reads as 0,
  // just like a slot past the end.
  const int id = static_cast<std::size_t>(idSlot) < team.size() ? team[static_cast<std::size_t>(idSlot)] : 0;
  for (const auto& entry : lstSelectHero) {
    engine::GameObject* object = entry.Get();
    auto* button = object ? object->GetComponent<SelectHero>() : nullptr;
    if (!button || button->idHero != id) continue;
    store->SetSelectHero(idSlot, 0);
    if (engine::GameObject* mark = button->chooseObject.Get()) mark->SetActive(false);
    return;
  }
}

// A missing store or a short list counts as not full, and so does a single 0: a team of 4, 0, 9 is
// refused.
bool SelectHeroManager::CheckFullSlot() const {
  DataManager* store = Store();
  if (!store) return false;
  const std::vector<int>& team = store->selectedHero.selected;
  if (team.size() < kSlots) return false;
  for (std::size_t i = 0; i < kSlots; ++i) {
    if (team[i] == 0) return false;
  }
  return true;
}

// The full-team test comes before both ways on, so neither the PvP upload nor the scene load
// starts with an empty slot.
void SelectHeroManager::ButtonPlayGame() {
  if (!CheckFullSlot()) {
    if (MainManager* main = MainManager::Instance.Value().get()) main->CreateDialogNotification(kFullSlotKey);
    return;
  }
  // In PvP selection the tap starts the upload coroutine and returns, so this method loads no
  // scene itself.
  if (isSelectPVP == 1) {
    StartCoroutine(UpdatePvPData());
    return;
  }
  if (DataManager* store = Store()) store->LoadScene(3);
}

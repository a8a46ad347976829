/*
 * Draws one hero's button and moves that hero in or out of the team when it is tapped. GetObject
 * has to come first, since it sets the hero id and the panel that the rest relies on. The team
 * itself lives in DataManager: the slot searches read it, OnClick changes it through
 * SetSelectHero, and the panel is then told to show or hide the slot.
 */
#include "hub/SelectHero.h"

#include <string>

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hub/MainManager.h"
#include "hub/SelectHeroManager.h"

namespace {

DataManager* Store() { return DataManager::Instance.Value().get(); }

const std::vector<int>* Team() {
  DataManager* store = Store();
  return store ? &store->selectedHero.selected : nullptr;
}

}  // namespace

void SelectHero::GetObject(int id, SelectHeroManager* obj) {
  _SelectHeroManager = obj;
  idHero = id;
  ShowUI();
}

void SelectHero::ShowUI() {
  DataManager* store = Store();
  if (engine::GameObject* mark = chooseObject.Get()) mark->SetActive(ReturnIDSlotContainsIDHero() != kNone);
  const std::vector<Hero_Get>* heroes = store ? &store->heroDataGet.lstHeroGet : nullptr;
  if (!heroes || idHero < 1 || idHero > static_cast<int>(heroes->size())) {
    engine::Log::Debug("hub: team selection has no row for hero " + std::to_string(idHero));
    return;
  }
  const Hero_Get& row = (*heroes)[static_cast<std::size_t>(idHero - 1)];
  if (engine::Image* head = headImage.Get()) head->SetSprite(row.avatar);
  const std::vector<HeroInfo>& roster = store->heroInfoSave.heroInfo;
  // The roster is indexed by id - 1, and a hero beyond its end counts as locked.
  const bool unlocked =
      static_cast<std::size_t>(idHero - 1) < roster.size() && roster[static_cast<std::size_t>(idHero - 1)].isUnlock;
  if (unlocked) {
    if (engine::Image* frame = border.Get()) frame->SetSprite(row.border);
    return;
  }
  MainManager* main = MainManager::Instance.Value().get();
  const engine::Material* gray = main ? main->grayMaterial : &engine::Material::Gray();
  if (engine::Image* frame = border.Get()) frame->SetMaterial(gray);
  if (engine::Image* head = headImage.Get()) head->SetMaterial(gray);
  if (engine::Button* button = selectHeroButton.Get()) button->SetInteractable(false);
}

int SelectHero::ReturnIDSlotEmpty() const {
  const std::vector<int>* team = Team();
  if (!team) return kNone;
  for (std::size_t i = 0; i < team->size() && i < SelectHeroManager::kSlots; ++i) {
    if ((*team)[i] == 0) return static_cast<int>(i);
  }
  return kNone;
}

int SelectHero::ReturnIDSlotContainsIDHero() const {
  const std::vector<int>* team = Team();
  if (!team) return kNone;
  for (std::size_t i = 0; i < team->size() && i < SelectHeroManager::kSlots; ++i) {
    // Needs an idHero of at least 1, because 0 is the mark of an empty slot and would match one.
    if ((*team)[i] == idHero) return static_cast<int>(i);
  }
  return kNone;
}

void SelectHero::OnClick() {
  DataManager* store = Store();
  SelectHeroManager* panel = _SelectHeroManager.Get();
  if (!store || !panel) return;
  const int empty = ReturnIDSlotEmpty();
  const int slot = ReturnIDSlotContainsIDHero();
  // Removal is tested first, so a hero already in the team leaves it even when another slot is
  // free. With the team {4, 0, 9}, tapping hero 4 clears slot 0 and tapping hero 7 fills slot 1.
  if (slot != kNone) {
    store->SetSelectHero(slot, 0);
    if (engine::GameObject* mark = chooseObject.Get()) mark->SetActive(false);
    panel->HideHero(slot);
    return;
  }
  // A full team ignores the tap; no hero is replaced.
  if (empty == kNone) return;
  store->SetSelectHero(empty, idHero);
  if (engine::GameObject* mark = chooseObject.Get()) mark->SetActive(true);
  panel->ShowHero(empty, idHero);
  // Only adding a hero moves the tutorial on, not taking one out.
  panel->AdvanceTutorial();
}

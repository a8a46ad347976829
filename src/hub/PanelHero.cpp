// The hero screen's start, frames, tabs, grid, hero displays and arrows.
#include "hub/PanelHero.h"

#include <string>

#include "data/DataManager.h"
#include "engine/anim/SkeletonDataLibrary.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/ButtonHeroInHero.h"
#include "hub/HeroLesson.h"
#include "hub/HeroValues.h"
#include "hub/MainManager.h"
#include "hub/PanelBag.h"
#include "hub/PanelSpecialSkill.h"
#include "hub/PanelStats.h"

namespace {

DataManager* Store() { return DataManager::Instance.Value().get(); }

// The store keeps two sort records: index 0 for unlocked heroes and index 1 for locked ones. Null
// means that the store is missing or its records are not filled that far.
const Sort* SortOf(bool unlocked) {
  DataManager* store = Store();
  const std::size_t index = unlocked ? 0 : 1;
  if (!store || store->sortHero.lstIDHero.size() <= index) return nullptr;
  return &store->sortHero.lstIDHero[index];
}

// Static, so that ListOf can return a reference to it that stays valid after the call.
const std::vector<int>& Empty() {
  static const std::vector<int> none;
  return none;
}

// Returns a reference into the store's own list, without copying. Each picker therefore spells out
// its reference return type: a lambda left to deduce it would return a copy, and the reference
// handed back here would dangle. The result should not be kept across a change of the sort
// records.
template <class Pick>
const std::vector<int>& ListOf(bool unlocked, Pick pick) {
  const Sort* sort = SortOf(unlocked);
  return sort ? pick(*sort) : Empty();
}

// A hero with no saved entry counts as locked.
bool Unlocked(int idHero) {
  const HeroInfo* hero = hero_values::Saved(idHero);
  return hero && hero->isUnlock;
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
  if (engine::Image* i = image.Get()) i->SetSprite(sprite);
}

}  // namespace

void PanelHero::Awake() {
  _PanelHero = this;
  BindInvoke("DelayHideEffectLevelUp", &PanelHero::DelayHideEffectLevelUp);
}

void PanelHero::Start() {
  // Joins both lists, unlocked heroes first, into the order that the arrows walk through. Clearing
  // first keeps a repeated run from doubling the ids.
  lstAllHeroID.clear();
  for (bool unlocked : {true, false}) {
    const std::vector<int>& ids =
        ListOf(unlocked, [](const Sort& s) -> const std::vector<int>& { return s.lstAllHero; });
    lstAllHeroID.insert(lstAllHeroID.end(), ids.begin(), ids.end());
  }
  ButtonOpenFragmentHero();
  // Comes after the grid has opened, because ButtonAllHero may change idHeroNow and this display
  // has to show the final choice.
  ShowInfoAll_2();
  if (hero_lesson::On()) hero_lesson::RaiseAndPoint(buttonStatsTut.Get());
}

// ---- Entry points ------------------------------------------------------------------------------

void PanelHero::ButtonOpenStats_2() {
  if (DataManager* store = Store(); store && !store->selectedHero.selected.empty()) {
    const int first = store->selectedHero.selected[0];
    // Only ids from 1 to 30 are taken over. A 0 is an empty team slot and passes without a log
    // line; in both rejected cases the hero shown before stays.
    if (first >= 1 && first <= hero_values::kHeroes) {
      idHeroNow = first;
    } else if (first != 0) {
      engine::Log::Debug("hero screen: team slot 1 holds hero " + std::to_string(first) + ", none of 1 to 30; ignored");
    }
  }
  StartCoroutine(DelayOpenStats());
}

engine::Coroutine PanelHero::DelayOpenStats() {
  // Start brings the grid to the front and hides the tab frame. If it runs after the request, the
  // wait lets the stats tab open on top of that instead of being hidden by it.
  co_await engine::WaitForSeconds{kDelayOpenStatsSeconds};
  ButtonOpenStats();
}

// ---- Frames and tabs ---------------------------------------------------------------------------

void PanelHero::HighlightTab(int tab) {
  for (int k = 0; k < static_cast<int>(buttonImage.size()); ++k) {
    const bool chosen = k == tab;
    SetSprite(buttonImage[static_cast<std::size_t>(k)], spriteButton[chosen ? 1 : 0]);
    // The icons lie in pairs, plain then chosen. Tab 1 uses index 2 when plain and 3 when chosen,
    // so spriteButtonTab needs two sprites for each tab in this order.
    SetSprite(iconButtonTab[static_cast<std::size_t>(k)],
              spriteButtonTab[static_cast<std::size_t>(2 * k + (chosen ? 1 : 0))]);
  }
}

void PanelHero::ButtonOpenFragmentHero() {
  HighlightTab(0);
  if (engine::Transform* left = leftFrame.Get()) {
    if (MainManager* main = MainManager::Instance.Value().get()) {
      main->SetMoveAnimTransition_3(left, kSlideRestX, left->LocalPosition().y, 0.f);
    }
  }
  // Hides the frame but does not destroy the tab inside it. TempResourceObject still refers to
  // that tab until the next one is spawned.
  SetShown(frameSpecialSkillAndBag, false);
  SetShown(frameHero, true);
  ButtonAllHero();
}

void PanelHero::ButtonOpenFragmentSpecialSkill() {
  HighlightTab(1);
  OpenTab(strBGSpecialSkill);
}

void PanelHero::ButtonOpenBag() {
  HighlightTab(2);
  OpenTab(strBGBag);
}

// Leaves the tab highlight as it is, since the stats tab has no HighlightTab call of its own.
void PanelHero::ButtonOpenStats() { OpenTab(strBGStats); }

// Switches to the tab frame, then spawns the tab and links it to this screen. The tab's component
// decides which GetObject is called, so a new kind of tab needs its own branch here or it never
// learns which hero is shown.
void PanelHero::OpenTab(const std::string& path) {
  SetShown(frameHero, false);
  SetShown(frameSpecialSkillAndBag, true);
  engine::GameObject* tab = SpawnByResource(path, rightFrameParent.Get());
  // With a bad path the earlier tab is still in place and linked, so there is nothing to hand
  // over.
  if (!tab) return;
  if (auto* stats = tab->GetComponent<PanelStats>()) {
    stats->GetObject(this);
  } else if (auto* skills = tab->GetComponent<PanelSpecialSkill>()) {
    skills->GetObject(this);
  } else if (auto* bag = tab->GetComponent<PanelBag>()) {
    bag->GetObject(this);
  }
}

engine::GameObject* PanelHero::SpawnByResource(std::string_view path, engine::Transform* parent) {
  // Checked before anything is destroyed; otherwise a wrong path would close the open tab and
  // leave the frame empty.
  if (!engine::Resources::Has(path)) {
    engine::Log::Debug("hero screen: no tab at " + std::string(path) + "; the open tab stays");
    return nullptr;
  }
  if (engine::GameObject* old = TempResourceObject.Get()) engine::Destroy(old);
  // Cleared before the new tab is created. If creation fails, the screen then holds no reference
  // to the tab it has just given up.
  TempResourceObject = nullptr;
  engine::GameObject* tab = engine::Instantiate(engine::Resources::Load(path), parent);
  if (!tab) return nullptr;
  engine::Transform* transform = tab->GetTransform();
  transform->SetLocalScale({1.f, 1.f, 1.f});
  transform->SetLocalPosition({0.f, 0.f, 0.f});
  // Stretching needs a RectTransform; a tab with a plain transform keeps only the reset scale and
  // position.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform)) rect->StretchToParent();
  TempResourceObject = tab;
  return tab;
}

// ---- The grid ----------------------------------------------------------------------------------

void PanelHero::MarkFilter(int filter) {
  for (std::size_t i = 0; i < buttonImage1.size(); ++i) {
    if (engine::Image* image = buttonImage1[i].Get()) {
      image->SetMaterial(static_cast<int>(i) == filter ? &engine::Material::Gray() : nullptr);
    }
  }
}

void PanelHero::ClearList() {
  for (const engine::Ref<engine::GameObject>& entry : lstButtonHero) {
    if (engine::GameObject* object = entry.Get()) {
      object->SetActive(false);  // out of the grid's layout at once; destruction waits for the frame's end
      engine::Destroy(object);
    }
  }
  lstButtonHero.clear();
  // The highlight belongs to one of the cards just destroyed, so the reference must not outlive
  // the list.
  chooseHeroObject = nullptr;
}

// Adds one card to the grid and to lstButtonHero. A failed card is left out of the list, so the
// list size, from which the content height is worked out, counts only cards that exist.
engine::GameObject* PanelHero::AddEntry(int idHero) {
  engine::GameObject* entry = engine::Instantiate(heroButtonTemplate, parentButtonHero.Get());
  if (!entry) return nullptr;
  entry->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
  entry->GetTransform()->SetLocalPosition({0.f, 0.f, 0.f});
  if (auto* button = entry->GetComponent<ButtonHeroInHero>()) button->GetObject(idHero, this);
  entry->SetName("HeroCard_" + std::to_string(idHero));
  lstButtonHero.emplace_back(entry);
  return entry;
}

void PanelHero::SetContentHeight(float height) {
  if (engine::RectTransform* content = parentButtonHero.Get()) {
    content->SetSizeDelta({content->SizeDelta().x, height});
  }
}

// Fills the grid with every hero, unlocked ones first, and marks the first card. The variable
// first keeps the id of the first card that was really created, or 0 when there is none.
void PanelHero::ButtonAllHero() {
  MarkFilter(0);
  ClearList();
  int first = 0;
  for (bool unlocked : {true, false}) {
    for (int id : ListOf(unlocked, [](const Sort& s) -> const std::vector<int>& { return s.lstAllHero; })) {
      if (!AddEntry(id)) continue;
      if (first == 0) first = id;
    }
  }
  if (!lstButtonHero.empty()) {
    if (auto* button = lstButtonHero.front()->GetComponent<ButtonHeroInHero>()) {
      SetShown(button->chooseObject, true);
      chooseHeroObject = button->chooseObject;
    }
  }
  // The division works on whole numbers before the conversion: 30 cards make 30 / 3 = 10 rows, so
  // the height is 10 * kRowHeight + 20.
  SetContentHeight(static_cast<float>(lstButtonHero.size() / 3) * kRowHeight + 20.f);
  // Hero 1 gives way to the first card's hero. Any other id is kept, so a hero reached with the
  // arrows is still the one shown after a return to the grid.
  if (idHeroNow == 1 && first != 0) idHeroNow = first;
  ShowInfoAll_1(idHeroNow);
}

void PanelHero::ButtonGroupHero1() {
  MarkFilter(1);
  SpawnButtonHero(ListOf(true, [](const Sort& s) -> const std::vector<int>& { return s.lstGroup1; }),
                  ListOf(false, [](const Sort& s) -> const std::vector<int>& { return s.lstGroup1; }));
}

void PanelHero::ButtonGroupHero2() {
  MarkFilter(2);
  SpawnButtonHero(ListOf(true, [](const Sort& s) -> const std::vector<int>& { return s.lstGroup2; }),
                  ListOf(false, [](const Sort& s) -> const std::vector<int>& { return s.lstGroup2; }));
}

void PanelHero::ButtonGroupHero3() {
  MarkFilter(3);
  SpawnButtonHero(ListOf(true, [](const Sort& s) -> const std::vector<int>& { return s.lstGroup3; }),
                  ListOf(false, [](const Sort& s) -> const std::vector<int>& { return s.lstGroup3; }));
}

// Fills the grid with one group. Each id is checked against the saved data again, so a hero whose
// list and saved state disagree gets no card in either loop.
void PanelHero::SpawnButtonHero(const std::vector<int>& lstGroupUnlock, const std::vector<int>& lstGroupNotUnlock) {
  ClearList();
  for (int id : lstGroupUnlock) {
    if (Unlocked(id)) AddEntry(id);
  }
  for (int id : lstGroupNotUnlock) {
    if (!Unlocked(id)) AddEntry(id);
  }
  // The first entry is the first list's first hero, or the second list's when the first is empty.
  if (!lstButtonHero.empty()) {
    if (auto* button = lstButtonHero.front()->GetComponent<ButtonHeroInHero>()) {
      SetShown(button->chooseObject, true);
      chooseHeroObject = button->chooseObject;
      // Unlike ButtonAllHero, a filter moves the screen to its first card's hero every time. An
      // empty group has no card to take over, and the earlier hero stays.
      idHeroNow = button->idHero;
    }
  }
  // With 8 cards, 8 / 3 counts 2 full rows, and the height is 2 * kRowHeight + 164.
  SetContentHeight(static_cast<float>(lstButtonHero.size() / 3) * kRowHeight + 164.f);
  ShowInfoAll_1(idHeroNow);
}

// ---- Displays ----------------------------------------------------------------------------------

void PanelHero::SetStars(const std::array<engine::Ref<engine::Image>, 3>& stars, int full) {
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    // With full = 2 the sprites are 1, 1, 0. A value of 0 empties all three stars, and one above 3
    // simply fills them all.
    SetSprite(stars[static_cast<std::size_t>(i)], starSprite[i < full ? 1 : 0]);
  }
}

void PanelHero::ShowClass(engine::Image* badge, engine::Image* effect, int idHero) {
  const Hero_Get* row = hero_values::Row(idHero);
  const int index = row ? hero_values::ClassIndex(*row) : -1;
  for (engine::Image* image : {badge, effect}) {
    // A hero without a table row, or with a negative class index, hides both images, so the
    // previous hero's badge does not remain. The return below also keeps the negative index away
    // from the sprite arrays.
    if (image) image->GetGameObject()->SetActive(index >= 0);
  }
  if (index < 0) return;
  if (badge) badge->SetSprite(typeHeroSprite[static_cast<std::size_t>(index)]);
  if (effect) effect->SetSprite(effectTypeHeroSprite[static_cast<std::size_t>(index)]);
}

void PanelHero::ShowSkeleton(engine::SkeletonGraphic* view) {
  // The path is stored even when there is no view to draw on, so strHeroUIAsset still follows the
  // hero.
  strHeroUIAsset = hero_values::SkeletonPath(idHeroNow);
  if (!view) return;
  view->SetSkeletonData(engine::SkeletonDataLibrary::Load(strHeroUIAsset));
  view->Initialize();
}

// Draws the grid side for the hero passed in, which need not be idHeroNow. It shares isUnlockHero
// and strHeroUIAsset with ShowInfoAll_2, so both hold the values of whichever display ran last.
void PanelHero::ShowInfoAll_1(int idHero) {
  // Emptied first, because a hero without saved data skips the later call and would otherwise keep
  // the previous hero's stars.
  SetStars(starImage1, 0);
  const HeroInfo* hero = hero_values::Saved(idHero);
  isUnlockHero = hero && hero->isUnlock;
  DataManager* store = Store();
  if (store) store->ShowUITextType1(nameFragmentHeroText.Get(), "Hero/hero_name_" + std::to_string(idHero));
  strHeroUIAsset = hero_values::SkeletonPath(idHero);
  if (engine::SkeletonGraphic* view = animFragmentHero.Get()) {
    view->SetSkeletonData(engine::SkeletonDataLibrary::Load(strHeroUIAsset));
    // Follows SetSkeletonData, so that the view is set up from the new hero's data.
    view->Initialize();
  }
  ShowClass(typeHeroImage1.Get(), effectTypeHero[0].Get(), idHero);
  if (hero) SetStars(starImage1, hero_values::HeldStar(*hero, idHero));
  // Colour, caption and clickability of the stats button all depend on the same flag and have to
  // change together. A locked hero gets a grey button with the "locked" caption that cannot be
  // pressed.
  if (engine::Image* image = btnStatsImage.Get())
    image->SetMaterial(isUnlockHero ? nullptr : &engine::Material::Gray());
  if (store) {
    store->ShowUITextType1(nameBtnStatsText.Get(),
                           isUnlockHero ? "Main/hero_btn_stats_stats" : "Main/hero_ui_hero_locked");
  }
  if (engine::Button* button = btnStats.Get()) button->SetInteractable(isUnlockHero);
}

// Draws the tab side for idHeroNow, so that field must be set before the call, as Browse does. A
// hero without saved data is shown at level 1, with no stars and with the locked cover on.
void PanelHero::ShowInfoAll_2() {
  SetStars(starImage2, 0);
  const HeroInfo* hero = hero_values::Saved(idHeroNow);
  isUnlockHero = hero && hero->isUnlock;
  if (DataManager* store = Store()) {
    store->ShowUITextType1(nameText.Get(), "Hero/hero_name_" + std::to_string(idHeroNow));
    const int level = hero ? hero_values::HeldLevel(*hero, idHeroNow) : 1;
    store->ShowUITextType2(levelText.Get(), "Main/hero_btn_level", std::to_string(level));
  }
  ShowClass(typeHeroImage2.Get(), effectTypeHero[1].Get(), idHeroNow);
  if (hero) SetStars(starImage2, hero_values::HeldStar(*hero, idHeroNow));
  ShowSkeleton(animSpecialAndBag.Get());
  SetShown(notUnlockObject, !isUnlockHero);
}

void PanelHero::ShowFragmentHero(engine::Image* fragmentImage, engine::Text* numberFragmentText) {
  // Picture and count come from separate sources, the hero table and the saved data. If one is
  // missing, only that part keeps its earlier content.
  if (const Hero_Get* row = hero_values::Row(idHeroNow); row && fragmentImage) fragmentImage->SetSprite(row->fragment);
  if (const HeroInfo* hero = hero_values::Saved(idHeroNow); hero && numberFragmentText) {
    numberFragmentText->SetText(std::to_string(hero->numberFragment));
  }
}

// ---- Browsing ----------------------------------------------------------------------------------

void PanelHero::ButtonLeft() { Browse(-1); }
void PanelHero::ButtonRight() { Browse(1); }

void PanelHero::Browse(int step) {
  const int count = static_cast<int>(lstAllHeroID.size());
  if (count == 0) return;
  // Browsing goes on from the hero shown now, which a grid choice may have changed.
  if (countIDHero < 0 || countIDHero >= count || lstAllHeroID[static_cast<std::size_t>(countIDHero)] != idHeroNow) {
    for (int i = 0; i < count; ++i) {
      if (lstAllHeroID[static_cast<std::size_t>(i)] == idHeroNow) {
        countIDHero = i;
        break;
      }
    }
  }
  countIDHero += step;
  // Wraps at both ends. With 30 heroes, left from index 0 gives -1 and lands on 29; right from 29
  // gives 30 and lands on 0.
  if (countIDHero < 0) countIDHero = count - 1;
  if (countIDHero >= count) countIDHero = 0;
  idHeroNow = lstAllHeroID[static_cast<std::size_t>(countIDHero)];
  ShowInfoAll_2();
  // Runs after idHeroNow has changed, since the open tab is redrawn for that id.
  RefreshOpenTab();
}

// False also when no tab is open.
bool PanelHero::OpenTabIs(const char* tag) const {
  const engine::GameObject* tab = TempResourceObject.Get();
  return tab && tab->CompareTag(tag);
}

// Redraws the open tab for the new hero through ShowUI and not GetObject: the tab is already
// linked, and the bag's GetObject would draw ShowInfoAll_2 a second time. The choice goes by tag,
// so a tab with none of these three tags stays unchanged.
void PanelHero::RefreshOpenTab() {
  engine::GameObject* tab = TempResourceObject.Get();
  if (!tab) return;
  if (tab->CompareTag(kStatsTag)) {
    if (auto* stats = tab->GetComponent<PanelStats>()) stats->ShowUI(idHeroNow);
  } else if (tab->CompareTag(kSpecialSkillTag)) {
    if (auto* skills = tab->GetComponent<PanelSpecialSkill>()) skills->ShowUI(idHeroNow);
  } else if (tab->CompareTag(kBagTag)) {
    if (auto* bag = tab->GetComponent<PanelBag>()) bag->ShowUI(idHeroNow);
  }
}

// ---- Helpers -----------------------------------------------------------------------------------

void PanelHero::Toast(std::string_view key) {
  if (MainManager* main = MainManager::Instance.Value().get()) main->CreateDialogNotification(key);
}

void PanelHero::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

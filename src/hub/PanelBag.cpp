/*
 * Moves gems between the bag and the slots of the hero shown on the hero screen. GetObject links
 * the tab to that screen, and the slot display and both moves take the hero id from there. Each
 * move asks the state store to do the change, compares the data before and after to learn whether
 * it happened, then redraws the slots and respawns the kind list. The floating text appears only
 * for a move that took place. Respawning replaces the list entries, so an entry must not be used
 * after it.
 */
#include "hub/PanelBag.h"

#include <string>

#include "data/DataManager.h"
#include "data/HeroInfo_Save.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "hub/ButtonItem.h"
#include "hub/GemValues.h"
#include "hub/HeroValues.h"
#include "hub/MainManager.h"
#include "hub/PanelHero.h"

namespace {

constexpr engine::Color kAddColor{1.f, 1.f, 0.f, 1.f};     // plain yellow
constexpr engine::Color kRemoveColor{0.f, 0.f, 1.f, 1.f};  // plain blue

// Enabled with no material, or disabled and grey.
void SetUsable(const engine::Ref<engine::Button>& button, bool usable) {
  engine::Button* b = button.Get();
  if (!b) return;
  b->SetInteractable(usable);
  if (auto* image = b->GetGameObject()->GetComponent<engine::Image>()) {
    image->SetMaterial(usable ? nullptr : &engine::Material::Gray());
  }
}

void Toast(const char* key) {
  if (MainManager* main = MainManager::Instance.Value().get()) main->CreateDialogNotification(key);
}

bool IsGem(int id) { return id >= gem_values::kFirstGem && id <= gem_values::kLastGem; }

}  // namespace

// Takes the arrow buttons from the hero screen for the opening animation. Without a linked screen
// both are passed as null. It ends by opening the first gem kind, so the list is filled without a
// press.
void PanelBag::Start() {
  if (MainManager* main = MainManager::Instance.Value().get()) {
    PanelHero* hero = _PanelHero.Get();
    engine::Button* left = hero ? hero->buttonLeftRight[0].Get() : nullptr;
    engine::Button* right = hero ? hero->buttonLeftRight[1].Get() : nullptr;
    main->SetMoveAnimTransition_2(bgBag.Get(), 0, left, right);
    main->SetScaleAnimTransition(bgBot.Get());
  }
  _PanelBag = this;
  ButtonBag1();
}

// The link is stored before anything is drawn, because HeroNow and the buttons depend on it. A
// null screen is stored too, and leaves the slots as they are.
void PanelBag::GetObject(PanelHero* panelHero) {
  _PanelHero = panelHero;
  if (!panelHero) return;
  panelHero->ShowInfoAll_2();
  ShowUI(panelHero->idHeroNow);
}

// Hero ids start at 1, so 0 stands for "no hero screen linked".
int PanelBag::HeroNow() const {
  const PanelHero* hero = _PanelHero.Get();
  return hero ? hero->idHeroNow : 0;
}

void PanelBag::ShowUI(int idHero) {
  const HeroInfo* hero = hero_values::Saved(idHero);
  for (std::size_t k = 0; k < slotImage.size(); ++k) {
    engine::Image* image = slotImage[k].Get();
    if (!image) continue;
    // A hero without saved data, or with fewer saved slots than pictures, reads as 0 here, which
    // hides the picture just as an empty slot does.
    const int id = hero && k < hero->slot.size() ? hero->slot[k] : 0;
    if (id >= 1 && !IsGem(id)) {
      engine::Log::Debug("gem bag: slot " + std::to_string(k + 1) + " of hero " + std::to_string(idHero) + " holds " +
                         std::to_string(id) + ", not a gem; no picture");
    }
    image->GetGameObject()->SetActive(IsGem(id));
    if (IsGem(id)) image->SetSprite(gem_values::Sprite(id));
  }
  // A hero without saved data counts as star 0 and as having no unlocked skill, so neither
  // condition greys out its button.
  const int star = hero ? hero_values::HeldStar(*hero, idHero) : 0;
  SetUsable(starUpButton, star < hero_values::kMaxStar);
  SetUsable(activeSkillButton, !(hero && hero->isUnlockSkill));
}

void PanelBag::ChooseKind(int typeItem) {
  for (std::size_t k = 0; k < buttonGemBag.size(); ++k) {
    if (engine::Image* image = buttonGemBag[k].Get()) {
      // Grey marks the chosen kind here, unlike in SetUsable, where it marks a disabled button.
      // The button itself stays pressable.
      image->SetMaterial(static_cast<int>(k) == typeItem ? &engine::Material::Gray() : nullptr);
    }
  }
  SpawnItem(typeItem);
}

void PanelBag::OpenKindOf(int idGem) {
  DataManager* store = DataManager::Instance.Value().get();
  // The store counts kinds from 1 and the tabs count from 0: kind 2 opens the same list as
  // ButtonBag2. Kind 0 means no known kind, and the open list stays.
  const int kind = store ? store->CheckIdItem(idGem) : 0;
  if (kind >= 1) ChooseKind(kind - 1);
}

void PanelBag::SpawnItem(int typeItem) {
  // Nothing stays selected from the list about to go.
  itemSelected = nullptr;
  gem_values::RespawnEntries(lstItem, itemTemplate, bagParent.Get(), "ButtonItem_", typeItem,
                             [this](ButtonItem* entry, int id, int place) { entry->GetObject(this, id, place); });
  ButtonItem* first = lstItem.empty() ? nullptr : lstItem.front().Get();
  // An idItem of 0 marks an entry without a gem. If even the first entry is empty, itemSelected
  // stays null and ButtonAdd has nothing to move.
  if (first && first->idItem != 0) {
    itemSelected = first;
    ShowItemSelected(first);
  }
}

// Changes only the highlight. The caller has to keep itemSelected in step with it.
void PanelBag::ShowItemSelected(ButtonItem* curObject) {
  if (curObject && curObject->selectedObject) curObject->selectedObject->SetActive(true);
}

void PanelBag::HideItemSelected(ButtonItem* preObject) {
  if (preObject && preObject->selectedObject) preObject->selectedObject->SetActive(false);
}

void PanelBag::ShowInfoGemStone(int idGem) {
  if (engine::GameObject* bubble = bgInfoGemStoneObject.Get()) bubble->SetActive(true);
  const std::string id = std::to_string(idGem);
  if (engine::Text* name = nameGemStoneText.Get()) name->SetText(engine::Localization::Get("Item/item_name_" + id));
  if (engine::Text* info = infoGemStoneText.Get()) {
    info->SetText(engine::Localization::Get("Main/hero_ui_hero_infoGem_" + id));
  }
}

void PanelBag::HideInfoGemStone() {
  if (engine::GameObject* bubble = bgInfoGemStoneObject.Get()) bubble->SetActive(false);
}

// The checks run from hero to slot to selection. A locked hero and full slots each bring a
// message, while a missing selection or store ends the press silently.
void PanelBag::ButtonAdd() {
  const int idHero = HeroNow();
  const HeroInfo* hero = hero_values::Saved(idHero);
  if (!hero || !hero->isUnlock) {
    Toast(kNotUnlockKey);
    return;
  }
  bool anyEmpty = false;
  for (int id : hero->slot) anyEmpty = anyEmpty || id == 0;
  if (!anyEmpty) {
    Toast(kFullSlotKey);
    return;
  }
  ButtonItem* selected = itemSelected.Get();
  DataManager* store = DataManager::Instance.Value().get();
  if (!selected || selected->idItem == 0 || !store) return;
  // Copied out of the entry because OpenKindOf respawns the list, and the selected entry goes with
  // it.
  const int id = selected->idItem;
  const std::vector<Item>* list = gem_values::KindList(store->CheckIdItem(id) - 1);
  // The store call's success is read from the list size: 5 gems before and 4 after means the gem
  // left the bag. The same vector is measured both times, so the pointer has to stay valid across
  // the call.
  const std::size_t before = list ? list->size() : 0;
  store->AddSlotGemStone(idHero, id, selected->idPos);
  const bool moved = list && list->size() < before;
  ShowUI(idHero);
  OpenKindOf(id);
  if (moved) ShowInfoGemWhenAdd(id);
}

// Takes a slot's gem back into the bag. Slots count from 0 here, so ButtonSlot1 passes 0. An index
// outside the saved slots, or an empty slot, does nothing.
void PanelBag::UpdateItem(int idSlot) {
  const int idHero = HeroNow();
  const HeroInfo* hero = hero_values::Saved(idHero);
  if (!hero || idSlot < 0 || static_cast<std::size_t>(idSlot) >= hero->slot.size()) return;
  const int id = hero->slot[static_cast<std::size_t>(idSlot)];
  if (id < 1) return;
  DataManager* store = DataManager::Instance.Value().get();
  if (!store) return;
  if (!IsGem(id)) {
    engine::Log::Debug("gem bag: slot " + std::to_string(idSlot + 1) + " holds " + std::to_string(id) +
                       ", not a gem; left in place");
    return;
  }
  const std::vector<Item>* list = gem_values::KindList(store->CheckIdItem(id) - 1);
  // Room is checked before the slot is emptied, since the list shows at most kEntries places. An
  // unknown kind has no list and is turned away in the same manner.
  if (!list || list->size() >= static_cast<std::size_t>(gem_values::kEntries)) {
    Toast(kBagFullKey);  // the gem stays in its slot
    return;
  }
  store->RemoveSlotGemStone(idHero, idSlot);
  // The hero is looked up again because the store call may have changed the saved data. A 0 in the
  // slot proves that the gem left it.
  const HeroInfo* after = hero_values::Saved(idHero);
  const bool moved = after && after->slot[static_cast<std::size_t>(idSlot)] == 0;
  ShowUI(idHero);
  OpenKindOf(id);
  if (moved) ShowInfoGemWhenRemove(id);
}

void PanelBag::ShowInfoGemWhenAdd(int idGem) {
  ShowFloatingText("Main/hero_ui_hero_addGem_" + std::to_string(idGem), kAddColor);
}

void PanelBag::ShowInfoGemWhenRemove(int idGem) {
  ShowFloatingText("Main/hero_ui_hero_removeGem_" + std::to_string(idGem), kRemoveColor);
}

void PanelBag::ShowFloatingText(const std::string& key, engine::Color color) {
  engine::GameObject* object = engine::Instantiate(floatingTextTemplate, GetTransform());
  if (!object) return;
  engine::Transform* t = object->GetTransform();
  t->SetLocalScale({1.f, 1.f, 1.f});
  t->SetLocalPosition(kFloatingTextStart);
  if (auto* text = object->GetComponentInChildren<engine::Text>()) {
    text->SetText(engine::Localization::Get(key));
    text->SetColor(color);
  }
  // The text climbs from y -120 to -120 + 300 = 180. Movement and destruction share the same
  // duration, so the object goes as it arrives.
  engine::Vector3 end = kFloatingTextStart;
  end.y += kFloatingTextRise;
  engine::Tween::LocalMove(t, end, kFloatingTextSeconds);
  engine::Destroy(object, kFloatingTextSeconds);
}

// The merge tab is loaded first. If that fails, this tab stays open and the main manager is not
// told of any merge screen.
void PanelBag::ButtonMerge() {
  PanelHero* hero = _PanelHero.Get();
  if (!hero) return;
  // Loading the merge tab destroys this one, the hero screen's open tab.
  if (!hero->SpawnByResource(strMerge, hero->rightFrameParent.Get())) return;
  if (MainManager* main = MainManager::Instance.Value().get()) main->ButtonOpenMerge();
}

void PanelBag::ButtonStarUp() {
  if (PanelHero* hero = _PanelHero.Get()) hero->ButtonOpenPanelStarUp();
}

void PanelBag::ButtonActiveSkill() {
  if (PanelHero* hero = _PanelHero.Get()) hero->ButtonOpenPanelActiveSkill();
}

void PanelBag::ButtonInfo() {
  if (PanelHero* hero = _PanelHero.Get()) hero->ButtonOpenPanelInfoHero();
}

/*
 * Fills a list with the bag's gems of one kind, collects matching entries in the merge slots and
 * trades a full set for one new gem. lstMerge is the shared state: it refers to entries of the
 * spawned list, so a rebuild of the list goes together with emptying the slots. Choosing a kind
 * leads through ChooseKind to SpawnItem and ClearListMerge; ButtonMerge ends with the same pair
 * once the bag is changed.
 */
#include "hub/PanelMerge.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "hub/ButtonItemMerge.h"
#include "hub/GemValues.h"
#include "hub/MainManager.h"

namespace {

void SetShown(engine::Image* image, bool shown) {
  if (image) image->GetGameObject()->SetActive(shown);
}

}  // namespace

void PanelMerge::Start() {
  for (auto& slot : lstMerge) slot = nullptr;
  ButtonBag1();
  if (MainManager* main = MainManager::Instance.Value().get()) {
    main->SetMoveAnimTransition(bgMerge.Get(), 0);
    main->SetMoveAnimTransition(bgBag.Get(), 1);
  }
}

void PanelMerge::ChooseKind(int typeItem) {
  // The button of the chosen kind turns grey and the others lose their material, so the grey one
  // marks the list on show.
  for (std::size_t k = 0; k < buttonGemBag.size(); ++k) {
    if (engine::Image* image = buttonGemBag[k].Get()) {
      image->SetMaterial(static_cast<int>(k) == typeItem ? &engine::Material::Gray() : nullptr);
    }
  }
  SpawnItem(typeItem);
  ClearListMerge();
}

// Each entry gets its gem id and its place in the kind's list; ButtonMerge later needs the place
// to find the very gem again.
void PanelMerge::SpawnItem(int typeItem) {
  typeShown = typeItem;
  gem_values::RespawnEntries(
      lstItem, itemTemplate, bagParent.Get(), "ButtonItemMerge_", typeItem,
      [this](ButtonItemMerge* entry, int id, int place) { entry->GetObject(nullptr, this, id, place); });
}

int PanelMerge::ReturnNumberSlotMerge() const {
  return static_cast<int>(std::count_if(lstMerge.begin(), lstMerge.end(), [](const auto& s) { return bool(s); }));
}

int PanelMerge::ReturnPos() const {
  for (int k = 0; k < kSlots; ++k) {
    if (lstMerge[static_cast<std::size_t>(k)]) return k;
  }
  return kNone;
}

// With slots 0 and 2 filled and 1 empty, this gives 1 while ReturnPos gives 0.
int PanelMerge::ReturnPosSlotMerge() const {
  for (int k = 0; k < kSlots; ++k) {
    if (!lstMerge[static_cast<std::size_t>(k)]) return k;
  }
  return kNone;
}

// Compares entries, not gems: another entry with an equal gem is not a match, so equal gems can
// still be added side by side.
bool PanelMerge::CheckItemOnSlot(const ButtonItemMerge* itemObject) const {
  return std::any_of(lstMerge.begin(), lstMerge.end(), [itemObject](const auto& s) { return s == itemObject; });
}

void PanelMerge::AddGemStoneToSlotMerge(ButtonItemMerge* itemObject) {
  if (!itemObject) return;
  const int filled = ReturnNumberSlotMerge();
  if (filled == 0) {
    PutInSlot(0, itemObject);
    return;
  }
  // The same entry twice would count one gem of the bag as two.
  if (filled == kSlots || CheckItemOnSlot(itemObject)) return;
  // At least one slot is filled here, so ReturnPos cannot give kNone. The filled slot need not be
  // 0: after slot 0 is emptied, slot 1 sets the gem to match.
  const ButtonItemMerge* first = lstMerge[static_cast<std::size_t>(ReturnPos())].Get();
  if (!first || first->idItem != itemObject->idItem || first->levelItem != itemObject->levelItem) return;
  PutInSlot(ReturnPosSlotMerge(), itemObject);
}

// Moves the gem's picture from the list to the slot, so that it is seen in one place. The range
// test also turns away kNone.
void PanelMerge::PutInSlot(int slot, ButtonItemMerge* itemObject) {
  if (slot < 0 || slot >= kSlots) return;
  const auto k = static_cast<std::size_t>(slot);
  if (engine::Image* image = slotMergeImage[k].Get()) {
    image->SetSprite(gem_values::Sprite(itemObject->idItem));
    SetShown(image, true);
  }
  lstMerge[k] = itemObject;
  SetShown(itemObject->itemImage.Get(), false);
}

// The reverse of PutInSlot. The other slots keep their gems and do not move up; the gap is the
// next place filled.
void PanelMerge::RemoveGemstoneFromSlotMerge(int idSlot) {
  if (idSlot < 0 || idSlot >= kSlots) return;
  const auto k = static_cast<std::size_t>(idSlot);
  ButtonItemMerge* entry = lstMerge[k].Get();
  if (!entry) return;
  SetShown(entry->itemImage.Get(), true);
  SetShown(slotMergeImage[k].Get(), false);
  lstMerge[k] = nullptr;
}

// Does not show the entries' own pictures again, unlike RemoveGemstoneFromSlotMerge. Both callers
// rebuild the list with SpawnItem as well, which replaces those entries.
void PanelMerge::ClearListMerge() {
  for (std::size_t k = 0; k < lstMerge.size(); ++k) {
    lstMerge[k] = nullptr;
    SetShown(slotMergeImage[k].Get(), false);
  }
}

void PanelMerge::ButtonMerge() {
  if (ReturnNumberSlotMerge() < kSlots) return;
  DataManager* store = DataManager::Instance.Value().get();
  if (!store) return;
  // Slot 0 speaks for all three, as AddGemStoneToSlotMerge admits only an equal id and level.
  const int id = lstMerge[0]->idItem;
  const int kind = lstMerge[0]->typeItem;
  std::array<int, kSlots> positions{};
  for (std::size_t k = 0; k < lstMerge.size(); ++k) positions[k] = lstMerge[k]->idPos;
  // Highest place first: for places 2, 5 and 7 the removal order is 7, 5, 2, so closing a gap
  // never shifts a place still to be removed.
  std::sort(positions.begin(), positions.end(), std::greater<>());
  // The bag may have changed under the tab (a purchase appends gems): merge only what is still there.
  const std::vector<Item>* list = gem_values::KindList(kind);
  const bool stillThere = list && std::all_of(positions.begin(), positions.end(), [list, id](int pos) {
                            return pos >= 0 && static_cast<std::size_t>(pos) < list->size() &&
                                   (*list)[static_cast<std::size_t>(pos)].id == id;
                          });
  if (!stillThere) {
    engine::Log::Debug("merge: the bag no longer holds gem " + std::to_string(id) +
                       " at the chosen places; nothing merged");
    ClearListMerge();
    SpawnItem(kind);
    return;
  }
  {
    // Three gems out and the new one in, saved together: a cut never destroys gems.
    engine::PlayerPrefs::Batch batch;
    for (int pos : positions) store->RemoveItemBag(id, pos);
    store->SetItemBag(id + 1);
  }
  // The batch has ended with its block, so the list is rebuilt from the bag after the trade.
  ClearListMerge();
  SpawnItem(kind);
}

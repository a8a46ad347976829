/*
 * Looks up an item's icon in the store's table and its room in the saved bag.
 */
#include "economy/EconomyItems.h"

#include "data/DataManager.h"
#include "data/ItemBags_Save.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/core/Log.h"

namespace economy_items {

std::string IconPath(int idItem) {
  const DataManager* store = DataManager::Instance.Value().get();
  // Ids count from 1 and rows from 0; the lower bound is tested first so that id 0 never becomes a
  // huge index.
  if (store && idItem >= 1 && static_cast<std::size_t>(idItem) <= store->produceDataGet.lstProduce.size()) {
    return store->produceDataGet.lstProduce[static_cast<std::size_t>(idItem - 1)].pathAsset;
  }
  engine::Log::Debug("economy: no items-table row for item " + std::to_string(idItem) + "; no icon");
  return {};
}

bool BagHasRoomFor(int idItem) {
  DataManager* store = DataManager::Instance.Value().get();
  if (!store) return true;
  const int kind = store->CheckIdItem(idItem);
  if (kind == 0) return true;
  // With no saved bag the lists are empty, so the gem fits.
  const ItemBags_Save bags = SavedRecords::Read<ItemBags_Save>(SaveKeys::kItemBags).value_or(ItemBags_Save{});
  // Kind 0 has left above; anything but 1 and 2 takes the third list.
  const std::vector<Item>& list = kind == 1 ? bags.lstItem1 : kind == 2 ? bags.lstItem2 : bags.lstItem3;
  return list.size() < static_cast<std::size_t>(ItemBags_Save::kMaxPerKind);
}

}  // namespace economy_items

/*
 * Turns a kind index into a pointer to the store's own bag list, and a gem id into an icon path
 * read from the items table. Both ask for the store again at each call, so nothing is cached here
 * between them.
 */
#include "hub/GemValues.h"

#include "data/DataManager.h"
#include "engine/core/Log.h"

namespace gem_values {

std::vector<Item>* KindList(int typeItem) {
  DataManager* store = DataManager::Instance.Value().get();
  if (!store) return nullptr;
  switch (typeItem) {
    case 0:
      return &store->itemBags.lstItem1;
    case 1:
      return &store->itemBags.lstItem2;
    case 2:
      return &store->itemBags.lstItem3;
    default:
      engine::Log::Debug("gems: no bag list of kind index " + std::to_string(typeItem));
      return nullptr;
  }
}

std::string Sprite(int idGem) {
  DataManager* store = DataManager::Instance.Value().get();
  // Id 8 reads row 7 and id 16 row 15; an id of 0 wraps to a huge row, but the range test rejects
  // it before the row is used.
  const auto row = static_cast<std::size_t>(idGem - 1);
  if (idGem < kFirstGem || idGem > kLastGem || !store || row >= store->produceDataGet.lstProduce.size()) {
    engine::Log::Debug("gems: no picture for item " + std::to_string(idGem));
    return {};
  }
  return store->produceDataGet.lstProduce[row].pathAsset;
}

}  // namespace gem_values

/*
 * Turns two parallel lists, item ids and counts, into a row of cells. GetObject takes over both
 * lists and SpawnItem walks them by a shared index, checking each id against the size of the
 * store's items table before a cell is made.
 */
#include "economy/PanelDialogReward.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/DataManager.h"
#include "economy/ItemReward.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {

// The items table's size, or 0 without a store (then every id is refused).
int ItemRows() {
  DataManager* store = DataManager::Instance.Value().get();
  return store ? static_cast<int>(store->produceDataGet.lstProduce.size()) : 0;
}

}  // namespace

void PanelDialogReward::GetObject(std::vector<int> idItem_, std::vector<int> number) {
  idItem = std::move(idItem_);
  numberItem = std::move(number);
  SpawnItem();
}

void PanelDialogReward::SpawnItem() {
  // Pairs stop at the shorter list, so the index stays inside both: three ids with two counts give
  // two cells.
  const std::size_t count = std::min(idItem.size(), numberItem.size());
  if (idItem.size() != numberItem.size()) {
    engine::Log::Debug("economy: reward popup with " + std::to_string(idItem.size()) + " items and " +
                       std::to_string(numberItem.size()) + " counts; the first " + std::to_string(count) + " shown");
  }
  engine::Transform* row = parent.Get();
  if (!row || !itemTemplate) return;
  const int rows = ItemRows();
  for (std::size_t i = 0; i < count; ++i) {
    // Ids count from 1, so with 20 rows the ids 1 and 20 pass, while 0 and 21 are logged and
    // skipped.
    if (idItem[i] < 1 || idItem[i] > rows) {
      engine::Log::Error("economy: reward item " + std::to_string(idItem[i]) +
                         " is not in the items table; no cell for it");
      continue;
    }
    engine::GameObject* cell = engine::Instantiate(itemTemplate, row);
    if (!cell) continue;
    cell->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
    if (auto* item = cell->GetComponent<ItemReward>()) item->GetObject(idItem[i], numberItem[i]);
  }
}

void PanelDialogReward::ButtonClose() { engine::Destroy(GetGameObject()); }

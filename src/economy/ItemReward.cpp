/*
 * Fills one reward cell: GetObject stores the item id and count, and ShowUI looks the id up in the
 * items table for the icon and writes the count, skipping a widget that is not set.
 */
#include "economy/ItemReward.h"

#include <string>

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ItemReward::GetObject(int idItem_, int numberItem_) {
  idItem = idItem_;
  numberItem = numberItem_;
  ShowUI();
}

void ItemReward::ShowUI() {
  if (engine::Image* image = itemImage.Get()) {
    DataManager* store = DataManager::Instance.Value().get();
    const auto* rows = store ? &store->produceDataGet.lstProduce : nullptr;
    // Ids start at 1 and rows at 0, so id 1 reads row 0; an id of 0 or past the table leaves the
    // icon as it was and logs it.
    if (rows && idItem >= 1 && idItem <= static_cast<int>(rows->size())) {
      image->SetSprite((*rows)[static_cast<std::size_t>(idItem - 1)].pathAsset);
      image->SetNativeSize();
    } else {
      engine::Log::Error("economy: reward item " + std::to_string(idItem) + " has no row in the items table");
    }
  }
  if (engine::Text* text = numberItemText.Get()) text->SetText("x " + std::to_string(numberItem));
}

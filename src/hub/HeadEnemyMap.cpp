/*
 * Dresses one enemy head by enemy id: the border is picked by id range and the picture from the
 * enemies table, with the head image hidden when the table has no such row.
 */
#include "hub/HeadEnemyMap.h"

#include <string>

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "hub/SelectMapManager.h"

int HeadEnemyMap::BorderIndex(int idBoss) {
  // Ids 15 and 20 give 0, 21 gives 1, and 14 gives 2.
  if (idBoss >= 15 && idBoss <= 20) return 0;
  return idBoss > 20 ? 1 : 2;
}

void HeadEnemyMap::GetObject(SelectMapManager* list, int idBoss) {
  if (engine::Image* border = borderImage.Get(); border && list) {
    border->SetSprite(list->sprBorderHeadBoss[static_cast<std::size_t>(BorderIndex(idBoss))]);
  }
  engine::Image* head = headImage.Get();
  if (!head) return;
  DataManager* store = DataManager::Instance.Value().get();
  const std::vector<Enemy_Get>* rows = store ? &store->enemyDatatGet.lstEnemyGet : nullptr;
  if (!rows || idBoss < 1 || idBoss > static_cast<int>(rows->size())) {
    // A wave may name a kind the enemies table does not hold: the border alone shows it.
    engine::Log::Debug("hub: enemy " + std::to_string(idBoss) +
                       " has no row in the enemies table; its head shows no picture");
    head->SetSprite("");
    head->GetGameObject()->SetActive(false);
    return;
  }
  // Needed when the same head is filled again after an id without a row, which had switched the
  // image off.
  head->GetGameObject()->SetActive(true);
  head->SetSprite((*rows)[static_cast<std::size_t>(idBoss - 1)].strHeadImage);
}

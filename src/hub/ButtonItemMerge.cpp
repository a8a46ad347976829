/*
 * Shows one gem place of the merge tab and offers its gem to the merge panel on a tap.
 */
#include "hub/ButtonItemMerge.h"

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "hub/GemValues.h"
#include "hub/PanelMerge.h"

void ButtonItemMerge::GetObject(PanelHero* /*unused*/, PanelMerge* panelMerge, int idItem_, int idPos_) {
  _PanelMerge = panelMerge;
  idItem = idItem_;
  idPos = idPos_;
  ShowUI();
}

void ButtonItemMerge::ShowUI() {
  if (engine::Image* image = itemImage.Get()) {
    image->GetGameObject()->SetActive(idItem != 0);
    if (idItem != 0) image->SetSprite(gem_values::Sprite(idItem));
  }
  DataManager* store = DataManager::Instance.Value().get();
  levelItem = store && idItem != 0 ? store->ReturnLevelItem(idItem) : 0;
  // A kind of 1 is kept as 0, which is also the value of an empty entry, so test idItem for
  // emptiness.
  typeItem = store && idItem != 0 ? store->CheckIdItem(idItem) - 1 : 0;
}

void ButtonItemMerge::ButtonClick() {
  // Level 3 gems are refused, as is level 0, left when there is no store.
  if (idItem == 0 || levelItem < 1 || levelItem > 2) return;
  if (PanelMerge* panel = _PanelMerge.Get()) panel->AddGemStoneToSlotMerge(this);
}

/*
 * Shows one gem place of the bag and reports taps, presses and releases to the bag panel; an empty
 * place, id 0, reports nothing.
 */
#include "hub/ButtonItem.h"

#include "engine/ui/Image.h"
#include "hub/GemValues.h"
#include "hub/PanelBag.h"

void ButtonItem::GetObject(PanelBag* panelBag, int idItem_, int idPos_) {
  _PanelBag = panelBag;
  idItem = idItem_;
  idPos = idPos_;
  ShowUI();
}

void ButtonItem::ShowUI() {
  engine::Image* image = itemImage.Get();
  if (!image) return;
  image->GetGameObject()->SetActive(idItem != 0);
  if (idItem != 0) image->SetSprite(gem_values::Sprite(idItem));
}

void ButtonItem::ButtonClick() {
  PanelBag* panel = _PanelBag.Get();
  if (idItem == 0 || !panel) return;
  // The old selection must be cleared before itemSelected is overwritten, or the panel would lose
  // track of which entry to unmark.
  panel->HideItemSelected(panel->itemSelected.Get());
  panel->itemSelected = this;
  panel->ShowItemSelected(this);
}

void ButtonItem::ButtonPressed() {
  if (PanelBag* panel = _PanelBag.Get(); panel && idItem != 0) panel->ShowInfoGemStone(idItem);
}

void ButtonItem::ButtonDisable() {
  if (PanelBag* panel = _PanelBag.Get(); panel && idItem != 0) panel->HideInfoGemStone();
}

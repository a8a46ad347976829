/*
 * Fills one avatar entry and forwards its clicks to the owning panel. GetObject must run first,
 * since it sets the panel and hero id that drawing and clicking use.
 */
#include "economy/ButtonAvatar.h"

#include <string>

#include "data/HeroData_Get.h"
#include "data/HeroInfo_Save.h"
#include "economy/PanelSetAvatar.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "hub/HeroValues.h"
#include "hub/MainManager.h"

void ButtonAvatar::GetObject(PanelSetAvatar* panel, int idHero_) {
  _PanelSetAvatar = panel;
  idHero = idHero_;
  GetGameObject()->SetName("ButtonAvatar_" + std::to_string(idHero));
  ShowUI();
}

bool ButtonAvatar::IsUnlocked() const {
  const HeroInfo* hero = hero_values::Saved(idHero);
  // A hero without a saved entry counts as locked.
  return hero && hero->isUnlock;
}

void ButtonAvatar::ShowUI() {
  engine::Image* image = heroImage.Get();
  if (!image) return;
  if (const Hero_Get* row = hero_values::Row(idHero)) image->SetSprite(row->avatar);
  if (!IsUnlocked()) {
    MainManager* main = MainManager::Instance.Value().get();
    // Without a MainManager instance the engine's own grey material stands in.
    image->SetMaterial(main ? main->grayMaterial : &engine::Material::Gray());
  }
}

void ButtonAvatar::ButtonClick() {
  // The lock is read again at each click, not remembered from when the portrait was drawn.
  if (!IsUnlocked()) return;
  if (PanelSetAvatar* panel = _PanelSetAvatar.Get()) panel->ButtonClick(idHero);
}

/*
 * Turns one drawn hero into a grant and a picture of the outcome. GetObject stores the id, then
 * ShowUI calls GrantHero before it touches the cell, because the answer picks the portrait or the
 * fragment look. Filling a cell again is therefore a second grant, not a redraw.
 */
#include "economy/FragmentInDial.h"

#include <string>

#include "data/DataManager.h"
#include "economy/HeroGrant.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

std::string HeroName(int idHero) {
  const std::string key = "Hero/hero_name_" + std::to_string(idHero);
  return engine::Localization::Get(key);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Activates the label too, so one that was built hidden appears.
void ShowLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  engine::Text* t = label.Get();
  if (!t) return;
  t->GetGameObject()->SetActive(true);
  t->SetText(text);
}

}  // namespace

void FragmentInDial::GetObject(PanelDial* /*dial*/, int idHero_) {
  idHero = idHero_;
  ShowUI();
}

void FragmentInDial::ShowUI() {
  const HeroGrant grant = GrantHero(idHero);
  // Nothing was given, so the cell stays as it was built.
  if (grant == HeroGrant::None) return;
  // Stays null without a table row for the hero; the label is still written then, but the picture
  // keeps its sprite.
  const Hero_Get* row = nullptr;
  if (DataManager* store = DataManager::Instance.Value().get()) {
    const auto& heroes = store->heroDataGet.lstHeroGet;
    if (idHero >= 1 && idHero <= static_cast<int>(heroes.size())) row = &heroes[static_cast<std::size_t>(idHero - 1)];
  }
  engine::Image* image = heroImage.Get();
  if (grant == HeroGrant::Fragments) {
    Show(borderObject, false);
    if (image && row) {
      image->SetSprite(row->fragment);
      // Comes after the new sprite, whose size it takes; the scale then doubles that.
      image->SetNativeSize();
      image->GetTransform()->SetLocalScale({kFragmentScale, kFragmentScale, 1.f});
    }
    // The 5 is written out here and must follow kHeroGrantFragments.
    ShowLabel(nameFragmentText, HeroName(idHero) + " (x5)");
    return;
  }
  Show(borderObject, true);
  if (image && row) image->SetSprite(row->avatar);
  ShowLabel(nameHeroText, HeroName(idHero));
  if (image) image->SetNativeSize();
}

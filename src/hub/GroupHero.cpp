/*
 * Shows one collection page at a time, greys the portraits of heroes not unlocked and hands a
 * tapped portrait to the info popup. GetObject stores the main manager and does the greying; Start
 * opens page 1 and asks for the top panel only if a manager is stored by then.
 */
#include "hub/GroupHero.h"

#include <string>

#include "data/HeroInfo_Save.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "hub/HeroValues.h"
#include "hub/MainManager.h"
#include "hub/PanelInfoHero.h"

void GroupHero::Start() {
  ShowPage(1);
  if (MainManager* main = _Main.Get()) main->ShowPanelTop();
}

void GroupHero::GetObject(MainManager* main) {
  // Stored before ShowUI, which takes the grey material from it.
  _Main = main;
  ShowUI();
}

void GroupHero::ShowUI() {
  for (int k = 0; k < kHeroes; ++k) {
    const HeroInfo* hero = hero_values::Saved(k + 1);
    engine::Image* portrait = heroImage[static_cast<std::size_t>(k)].Get();
    // A hero without a saved record counts as locked.
    if (portrait && !(hero && hero->isUnlock))
      portrait->SetMaterial(_Main ? _Main->grayMaterial : &engine::Material::Gray());
  }
}

void GroupHero::ShowInfoHero(int idHero) {
  if (idHero < 0 || idHero >= kHeroes) {
    engine::Log::Debug("collection: portrait " + std::to_string(idHero) + " is none of 0 to 29");
    return;
  }
  PanelInfoHero* popup = _panelHeroInfo.Get();
  if (!popup) return;
  popup->GetGameObject()->SetActive(true);
  // Portrait indices start at 0 and hero ids at 1: index 29 shows hero 30.
  popup->SetUI(idHero + 1);
}

void GroupHero::ShowPage(int page) {
  for (int k = 0; k < kPages; ++k) {
    const bool shown = k == page - 1;
    if (engine::Image* tab = btnGroup[static_cast<std::size_t>(k)].Get()) tab->SetSprite(imageActive[shown ? 1 : 0]);
    if (engine::GameObject* panel = panelGroup[static_cast<std::size_t>(k)].Get()) panel->SetActive(shown);
  }
}

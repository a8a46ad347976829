#pragma once
// The hero collection "Bot/PanelGroupHero": the 30 heroes as portraits on three pages, one per
// group, the locked ones greyed once as the screen opens; a portrait opens the info popup.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class MainManager;
class PanelInfoHero;
namespace engine {
class Image;
}

class GroupHero : public engine::Behaviour {
 public:
  static constexpr int kPages = 3;
  static constexpr int kHeroes = 30;

  engine::Ref<MainManager> _Main;
  std::array<engine::Ref<engine::GameObject>, kPages> panelGroup;
  std::array<engine::Ref<engine::Image>, kHeroes> heroImage;  // by hero id - 1
  std::array<engine::Ref<engine::Image>, kPages> btnGroup;
  std::array<std::string, 2> imageActive = {"HeroTab/page", "HeroTab/page_chosen"};
  engine::Ref<PanelInfoHero> _panelHeroInfo;

  void Start() override;
  void GetObject(MainManager* main);
  void ShowUI();
  void ShowInfoHero(int idHero);  // the portrait's index, 0 to 29
  void ButtonGroup1() { ShowPage(1); }
  void ButtonGroup2() { ShowPage(2); }
  void ButtonGroup3() { ShowPage(3); }

 private:
  void ShowPage(int page);
};

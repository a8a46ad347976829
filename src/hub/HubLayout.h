#pragma once
// The hub scene's UI, laid out on the 1920 x 1080 canvas and wired into the hub controller, the
// state store and the tutorial state as the scene's builder creates it. Each root canvas draws at
// its own order: the hub 0, the built-in panels 10, the main slot 20, the top bar 30, the free-gift
// dialog's place 40, the tutorial's dimming layer 100.
class DataManager;
class HubButtons;
class MainManager;
class MapManager;
class SelectHeroManager;
class SelectMapManager;
class TutManager;
namespace engine {
class GameObject;
}

namespace hub_layout {

inline constexpr int kHubSorting = 0;
inline constexpr int kPanelsSorting = 10;
inline constexpr int kMainParentSorting = 20;
inline constexpr int kTopBarSorting = 30;
inline constexpr int kDialogSorting = 40;
inline constexpr int kTutorialSorting = 100;
inline constexpr float kTopBarHeight = 120.f;

// The hub's own screen: avatar, currencies, offers, side and bottom buttons, the cat.
void BuildHubScreen(MainManager& main, DataManager& store, HubButtons& buttons);
// panelMap, panelSelectMap (with its two sliding halves) and panelSelectHero, hidden.
void BuildBuiltInPanels(MainManager& main);
// Their contents (MapLayout.cpp, TeamLayout.cpp). The world map is registered as
// MapManager::Instance and as the controller's _Map as it is created.
MapManager* BuildWorldMap(MainManager& main, engine::GameObject* panel);
SelectMapManager* BuildLevelList(MainManager& main, engine::GameObject* panel, engine::GameObject* leftHalf,
                                 engine::GameObject* rightHalf);
SelectHeroManager* BuildTeamPanel(engine::GameObject* panel);
// The main slot's parent and the free-gift dialog's place.
void BuildScreenParents(MainManager& main);
// The top bar with the back button and the store's second label set, hidden.
void BuildTopBar(MainManager& main, DataManager& store, HubButtons& buttons);
// The tutorial's dimming layer, hidden.
void BuildTutorialLayer(TutManager& tut);

}  // namespace hub_layout

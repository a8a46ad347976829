// The world map and the level list, laid out inside the hub's built-in panels, with the level
// button and enemy head templates.
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "hub/HeadEnemyMap.h"
#include "hub/HubLayout.h"
#include "engine/ui/UiWidgets.h"
#include "hub/MainManager.h"
#include "hub/MapManager.h"
#include "hub/SelectMap.h"
#include "hub/SelectMapManager.h"

namespace hub_layout {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// Builds the widgets of the world map and the level list inside panels the caller supplies, and
// hands them to MapManager and SelectMapManager, which drive them afterwards. Level buttons and
// enemy heads are not made here but passed on as templates, each a function that builds one entry
// under a given parent. Clicks go back to the managers through weak-style references that are
// tested before use. BuildWorldMap has to run before BuildLevelList, which links its list into the
// map found in the hub controller.
constexpr Color kBoard{0.15f, 0.1f, 0.06f, 1.f};
// Partly transparent, so the picture of a locked map still shows through.
constexpr Color kLock{0.05f, 0.05f, 0.08f, 0.72f};
constexpr Color kCaption{1.f, 0.93f, 0.75f, 1.f};
constexpr Color kChosen{1.f, 0.84f, 0.2f, 1.f};
constexpr Color kOkColor{0.2f, 0.62f, 0.3f, 1.f};

constexpr Vector2 kMapButton{480.f, 300.f};
constexpr Vector2 kLevelButton{560.f, 100.f};
// A button of 100 plus a gap of 20. Changing the button height alone changes the gap, not the
// pitch.
constexpr float kLevelPitch = 120.f;  // the scroll targets (120 a row, up to 595) rest on it
// Five rows of 120 fit in the height.
constexpr Vector2 kLevelViewport{600.f, 600.f};
// Taken from the manager's own constants, so the cells and any width it works out from them agree.
constexpr Vector2 kHeadCell{SelectMapManager::kHeadSpacing, SelectMapManager::kHeadRowHeight};

// The object must not be null.
Transform* TransformOf(GameObject* object) { return object->GetTransform(); }

// One level button: its ground, the chosen mark along its left edge, "S - k" and the fish count.
GameObject* BuildLevelButton(Transform* parent) {
  GameObject* root = ui_widgets::Box("ButtonLevel", parent, {0.f, 1.f}, {0.f, 0.f}, kLevelButton);
  auto* ground = ui_widgets::Fill(root, Color::White());
  auto* button = root->AddComponent<engine::Button>();
  // The component gets its widgets field by field below; a new widget it should drive must be
  // assigned here as well.
  auto* level = root->AddComponent<SelectMap>();
  level->selectMapImage = ground;
  level->btnSelectMap = button;
  GameObject* mark =
      ui_widgets::Box("chooseObject", TransformOf(root), {0.f, 0.5f}, {0.f, 0.f}, {24.f, kLevelButton.y});
  ui_widgets::Fill(mark, kChosen);
  // Built hidden, so a new button does not look chosen.
  mark->SetActive(false);
  level->chooseObject = mark;
  GameObject* captionBox = ui_widgets::Box("LevelBox", TransformOf(root), {0.f, 0.5f}, {50.f, 0.f}, {300.f, 76.f});
  ui_widgets::Fill(captionBox, kBoard);
  // The level and fish texts start empty and are filled through the component.
  level->levelText = ui_widgets::Label("levelText", TransformOf(captionBox), {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 76.f},
                                        "", 44, Color::White());
  GameObject* fishBox = ui_widgets::Box("FishBox", TransformOf(root), {1.f, 0.5f}, {-20.f, 0.f}, {200.f, 76.f});
  ui_widgets::Fill(fishBox, kBoard);
  GameObject* fishIcon = ui_widgets::Box("FishIcon", TransformOf(fishBox), {0.f, 0.5f}, {8.f, 0.f}, {60.f, 60.f});
  ui_widgets::Fill(fishIcon, Color::White())->SetSprite("Icon/fish");
  level->numberFishText = ui_widgets::Label("numberFishText", TransformOf(fishBox), {1.f, 0.5f}, {-8.f, 0.f},
                                             {120.f, 76.f}, "", 40, Color::White());
  // The listener holds a reference rather than the raw pointer, so a click after the component is
  // gone does nothing.
  engine::Ref<SelectMap> self(level);
  button->AddListener([self] {
    if (SelectMap* b = self.Get()) b->ButtonClick();
  });
  return root;
}

// One enemy head: a 90-wide cell holding the border and the head inside it.
GameObject* BuildEnemyHead(Transform* parent) {
  GameObject* root = ui_widgets::Box("HeadEnemy", parent, {0.f, 1.f}, {0.f, 0.f}, kHeadCell);
  auto* head = root->AddComponent<HeadEnemyMap>();
  // 84 in a cell 90 wide leaves 3 on either side, which keeps neighbouring heads apart, as their
  // row has no spacing of its own.
  GameObject* border = ui_widgets::Box("borderImage", TransformOf(root), {0.5f, 0.5f}, {0.f, 0.f}, {84.f, 84.f});
  head->borderImage = ui_widgets::Fill(border, Color::White());
  // 68 inside 84 leaves a rim of 8 in which the border shows.
  GameObject* picture = ui_widgets::Box("headImage", TransformOf(border), {0.5f, 0.5f}, {0.f, 0.f}, {68.f, 68.f});
  head->headImage = ui_widgets::Fill(picture, Color::White());
  return root;
}

// A reward of the preview: an icon above its count.
struct RewardBox {
  // Plain pointers into the widget tree, which owns the objects: the root to show or hide the
  // whole box, the other two to change its content.
  GameObject* root = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* count = nullptr;
};

RewardBox Reward(const std::string& name, Transform* parent, float x, const char* sprite) {
  RewardBox box;
  // x is measured from the middle of the parent's top edge. The callers use -300, -100, 100 and
  // 300, which leaves 20 between boxes 180 wide and centres the row.
  box.root = ui_widgets::Box(name, parent, {0.5f, 1.f}, {x, -150.f}, {180.f, 190.f});
  ui_widgets::Fill(box.root, kBoard);
  GameObject* icon = ui_widgets::Box("Icon", TransformOf(box.root), {0.5f, 1.f}, {0.f, -10.f}, {110.f, 110.f});
  box.icon = ui_widgets::Fill(icon, Color::White());
  box.icon->SetSprite(sprite);
  box.count = ui_widgets::Label("Count", TransformOf(box.root), {0.5f, 0.f}, {0.f, 6.f}, {180.f, 60.f}, "", 40,
                                 Color::White());
  return box;
}

}  // namespace

MapManager* BuildWorldMap(MainManager& main, GameObject* panel) {
  auto* map = panel->AddComponent<MapManager>();
  // Share gives the static a hold on the map, which is why it can live on after the hub scene
  // closes.
  MapManager::Instance = panel->Share(map);
  main._Map = map;
  for (int i = 0; i < MapManager::kMaps; ++i) {
    const auto index = static_cast<std::size_t>(i);
    char name[16];
    // Numbered from 1 with two digits: the first is ButtonStage01. The name takes 13 characters
    // and its terminator, within the 16.
    std::snprintf(name, sizeof name, "ButtonStage%02d", i + 1);
    // Three columns at -560, 0 and 560, which leaves 80 between buttons 480 wide.
    const float x = -560.f + 560.f * static_cast<float>(i % 3);
    // Two rows, with a gap of 70 between buttons 300 high. Index 4 lands at x 0, y -220. A seventh
    // map would fall on the second row's first button, so more maps need another row here.
    const float y = i < 3 ? 150.f : -220.f;
    GameObject* stage = ui_widgets::Box(name, TransformOf(panel), {0.5f, 0.5f}, {0.f, 0.f}, kMapButton);
    ui_widgets::RectOf(stage)->SetAnchoredPosition({x, y});
    // The sprites and the name keys below count from 1, like the number on the button.
    ui_widgets::Fill(stage, Color::White())->SetSprite("Map/map_" + std::to_string(i + 1));
    auto* button = stage->AddComponent<engine::Button>();
    // The number is set as plain text after creation, while the captions around it pass text keys
    // to the label.
    ui_widgets::Label("Number", TransformOf(stage), {0.5f, 1.f}, {0.f, -20.f}, {200.f, 140.f}, "", 110, Color::White())
        ->SetText(std::to_string(i + 1));
    GameObject* board = ui_widgets::Box("nameBoard", TransformOf(stage), {0.5f, 0.f}, {0.f, 16.f}, {440.f, 80.f});
    ui_widgets::Fill(board, kBoard);
    ui_widgets::Label("Name", TransformOf(board), {0.5f, 0.5f}, {0.f, 0.f}, {430.f, 76.f},
                       "Main/map_name_" + std::to_string(i + 1), 36, Color::White());
    // Covers the whole button, so the entire map is dimmed and not just its name.
    GameObject* lock = ui_widgets::FullScreen("lockStage", TransformOf(stage));
    ui_widgets::Fill(lock, kLock);
    ui_widgets::Label("Locked", TransformOf(lock), {0.5f, 0.f}, {0.f, 20.f}, {440.f, 70.f}, "Main/map_locked", 36,
                       kCaption);
    // Maps the player has not reached wait locked; the map unlocks the reached ones as it opens.
    button->SetInteractable(false);
    board->SetActive(false);
    // The three arrays share one index from 0, so the button, board and lock of a map are always
    // found together.
    map->btnStage[index] = button;
    map->nameBoard[index] = board;
    map->lockStage[index] = lock;
    engine::Ref<MapManager> self(map);
    // ButtonStage takes the number counted from 1, unlike the arrays above. It is captured by
    // value, as the loop variable is gone when the click comes.
    const int stageNumber = i + 1;
    button->AddListener([self, stageNumber] {
      if (MapManager* m = self.Get()) m->ButtonStage(stageNumber);
    });
  }
  // The lessons get the first map's button, so this has to follow the loop that creates it.
  map->mapObjectTut = map->btnStage[0]->GetGameObject();
  return map;
}

SelectMapManager* BuildLevelList(MainManager& main, GameObject* panel, GameObject* leftHalf, GameObject* rightHalf) {
  auto* list = panel->AddComponent<SelectMapManager>();
  // The list refers to itself here; the map gets its own link at the end.
  list->_SelectMap = list;
  list->btnSelectMapPrefabs = engine::Template{"SelectMap", BuildLevelButton};
  list->headEnemyPrefabs = engine::Template{"HeadEnemyMap", BuildEnemyHead};
  // The same 84 as the border box in BuildEnemyHead; change both together.
  for (const std::string& sprite : list->sprBorderHeadBoss) engine::SpriteCatalog::SetNativeSize(sprite, {84.f, 84.f});

  // The levels: a column scrolled inside a viewport, slid up into view by the list as it opens.
  Transform* left = TransformOf(leftHalf);
  ui_widgets::Label("LevelsTitle", left, {0.5f, 1.f}, {0.f, -20.f}, {900.f, 70.f}, "Main/panel_select_map", 48,
                     kCaption);
  GameObject* viewport = ui_widgets::Box("LevelViewport", left, {0.f, 1.f}, {180.f, -120.f}, kLevelViewport);
  ui_widgets::Fill(viewport, {0.f, 0.f, 0.f, 0.25f});
  auto* scroll = viewport->AddComponent<engine::ScrollView>();
  // The column moves up and down only.
  scroll->SetHorizontal(false);
  // The container's pivot is its upper-right corner, so ScrollMap's (width, value) puts it flush
  // with the viewport's left edge and `value` above its top.
  GameObject* container = ui_widgets::Box("parentSelectMap", TransformOf(viewport), {0.f, 1.f}, {0.f, 0.f},
                                           {kLevelViewport.x, kLevelPitch * SelectMapManager::kLevelsPerMap});
  engine::RectTransform* rect = ui_widgets::RectOf(container);
  // Set before the position, which is measured at the pivot: x 600 puts the right edge at 600 and
  // so the left edge at 0. A scroll value of 240 moves the first two rows out above the top.
  rect->SetPivot({1.f, 1.f});
  rect->SetAnchoredPosition({kLevelViewport.x, 0.f});
  // The numbers come to 20 on the left, 10 on top and 20 between rows, so row k, counted from 0,
  // starts at 10 + 120k. That leaves 10 below the last row and fills the container's height
  // exactly.
  container->AddComponent<engine::LayoutGroup>(engine::LayoutGroupDef{
      .kind = engine::LayoutKind::Vertical,
      .padding = {.left = (kLevelViewport.x - kLevelButton.x) / 2.f, .top = (kLevelPitch - kLevelButton.y) / 2.f},
      .spacing = {0.f, kLevelPitch - kLevelButton.y}});
  scroll->SetContent(rect);
  list->parentSelectMap = rect;
  list->scrollView = scroll;
  // Comes after the container and the scroll view are assigned, since it positions them.
  list->SetScrollMap(SelectMapManager::kScrollStart);

  // The chosen level's rewards and dogs, and the button on to the team.
  Transform* right = TransformOf(rightHalf);
  ui_widgets::Label("RewardsTitle", right, {0.5f, 1.f}, {0.f, -40.f}, {900.f, 70.f}, "Main/map_rewards", 44, kCaption);
  // The four boxes differ in what is handed over below: the fragment and diamond roots go to the
  // list, so it can show or hide them, while gold and cookies give it just their counts.
  RewardBox fragment = Reward("fragmentObject", right, -300.f, "");
  ui_widgets::Label("FragmentCaption", TransformOf(fragment.root), {0.5f, 0.f}, {0.f, -64.f}, {200.f, 50.f},
                     "Main/map_fragment", 30, kCaption);
  RewardBox diamond = Reward("diamondObject", right, -100.f, "Icon/gem");
  ui_widgets::Label("DiamondCaption", TransformOf(diamond.root), {0.5f, 0.f}, {0.f, -64.f}, {200.f, 50.f},
                     "Main/diamond", 30, kCaption);
  RewardBox gold = Reward("GoldReward", right, 100.f, "Icon/gold");
  ui_widgets::Label("GoldCaption", TransformOf(gold.root), {0.5f, 0.f}, {0.f, -64.f}, {200.f, 50.f}, "Main/gold", 30,
                     kCaption);
  RewardBox cookies = Reward("CookiesReward", right, 300.f, "Icon/cookies");
  ui_widgets::Label("CookiesCaption", TransformOf(cookies.root), {0.5f, 0.f}, {0.f, -64.f}, {200.f, 50.f},
                     "Main/map_cookies", 30, kCaption);
  list->fragmentObject = fragment.root;
  // The one icon that is handed over, so its picture can change with the level.
  list->fragmentRewardImage = fragment.icon;
  list->numberFragmentText = fragment.count;
  list->diamondObject = diamond.root;
  list->numberDiamondText = diamond.count;
  list->goldText = gold.count;
  list->materialText = cookies.count;

  ui_widgets::Label("EnemiesTitle", right, {0.5f, 1.f}, {0.f, -440.f}, {900.f, 70.f}, "Main/map_enemies", 44,
                     kCaption);
  // Starts at the width of an empty row, the padding on both sides. Each head needs another
  // kHeadSpacing, so n heads take 2 * kHeadPadding + n * kHeadSpacing.
  GameObject* heads = ui_widgets::Box("parentHead", right, {0.5f, 1.f}, {0.f, -520.f},
                                       {2.f * SelectMapManager::kHeadPadding, SelectMapManager::kHeadRowHeight});
  ui_widgets::Fill(heads, kBoard);
  heads->AddComponent<engine::LayoutGroup>(engine::LayoutGroupDef{
      .kind = engine::LayoutKind::Horizontal,
      .padding = {.left = SelectMapManager::kHeadPadding, .right = SelectMapManager::kHeadPadding}});
  // The heads are placed under this rectangle, and its width can be set through it.
  list->parentHead = ui_widgets::RectOf(heads);

  engine::Button* ok = ui_widgets::CaptionButton("ButtonOk", right, {0.5f, 0.f}, {0.f, 60.f}, {360.f, 130.f},
                                                  "Main/map_btn_ok", 56, kOkColor);
  list->buttonOkTut = ok->GetGameObject();
  // Goes to the hub controller, not the list: the click leaves this panel for the choice of
  // heroes.
  engine::Ref<MainManager> hub(&main);
  ok->AddListener([hub] {
    if (MainManager* m = hub.Get()) m->ButtonOpenSelectHero();
  });
  // Without a world map the list is still built and returned, but no map knows of it.
  if (MapManager* map = main._Map.Get()) map->_SelectMap = list;
  return list;
}

}  // namespace hub_layout

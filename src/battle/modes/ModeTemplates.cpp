// The templates of the challenge, PvP and the first battle: the two arenas, the challenge's and
// PvP's result panels, the first battle's field with its fallen cat, and the tutorial's arrow.
#include <string>

#include "battle/BattleContent.h"
#include "battle/BattleStyle.h"
#include "battle/modes/PanelLoseChallenge.h"
#include "battle/modes/PanelWinChallenge.h"
#include "battle/modes/TutManager.h"
#include "online/PanelLosePvP.h"
#include "online/PanelWinPvP.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWidgets.h"

namespace battle_content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using ui_widgets::Box;
using ui_widgets::Fill;
using ui_widgets::FullScreen;
using namespace battle_style;

// A shared sprite placed at `at` under its parent.
GameObject* PlacedSprite(const std::string& name, Transform* parent, const std::string& path, Vector2 size, int order,
                         Color color, engine::Vector3 at) {
  GameObject* object = Sprite(name, parent, path, size, order, color);
  object->GetTransform()->SetLocalPosition(at);
  return object;
}

// A closed arena: stone floor and walls just outside the x -3 to 10 that both sides keep to.
GameObject* Arena(Transform* parent) {
  GameObject* map = GameObject::Create("MapArena", parent);
  Transform* at = map->GetTransform();
  PlacedSprite("sky", at, "Battle/sky_arena", {40.f, 12.f}, -20, engine::Color::White(), {3.5f, 1.5f, 0.f});
  PlacedSprite("ground", at, "Battle/ground_arena", {40.f, 4.5f}, -10, engine::Color::White(), {3.5f, -2.9f, 0.f});
  PlacedSprite("wallLeft", at, "Battle/arena_wall", {1.2f, 7.f}, -5, engine::Color::White(), {-4.5f, -0.5f, 0.f});
  PlacedSprite("wallRight", at, "Battle/arena_wall", {1.2f, 7.f}, -5, engine::Color::White(), {11.5f, -0.5f, 0.f});
  return map;
}

// The PvP field: open, without the challenge's walls, wide enough for both teams (the player's from
// x -13.5, the opponent's to 3.5) and the runs of their fights.
GameObject* PvPArena(Transform* parent) {
  GameObject* map = GameObject::Create("MapPvP", parent);
  Transform* at = map->GetTransform();
  PlacedSprite("sky", at, "", {60.f, 12.f}, -20, {0.3f, 0.35f, 0.5f, 1.f}, {-5.f, 1.5f, 0.f});
  PlacedSprite("ground", at, "", {60.f, 4.5f}, -10, {0.5f, 0.45f, 0.35f, 1.f}, {-5.f, -2.9f, 0.f});
  return map;
}

// The first battle's field: a meadow at dusk, wide enough for the walk-in and the boss's run.
GameObject* TutorialMap(Transform* parent) {
  GameObject* map = GameObject::Create("MapTut", parent);
  Transform* at = map->GetTransform();
  PlacedSprite("sky", at, "Battle/sky_tutorial", {440.f, 12.f}, -20, engine::Color::White(), {190.f, 1.5f, 0.f});
  PlacedSprite("ground", at, "Battle/ground_tutorial", {440.f, 4.5f}, -10, engine::Color::White(), {190.f, -2.9f, 0.f});
  return map;
}

GameObject* FallenCat(Transform* parent) {
  return PlacedSprite("FallenCat", parent, "Tut/fallen_cat", {1.4f, 0.6f}, 2, {0.75f, 0.7f, 0.65f, 1.f},
                      {0.f, 0.f, 0.f});
}

GameObject* Arrow(Transform* parent) {
  GameObject* arrow = Box("ArrowTut", parent, {0.5f, 0.5f}, {0.f, 0.f}, {90.f, 90.f});
  Fill(arrow, {1.f, 0.9f, 0.2f, 1.f})->SetSprite("Tut/arrow");
  return arrow;
}

// A result panel: a dimmed full-screen layer, a box with the title and an OK button.
GameObject* ResultPanel(const char* name, Transform* parent, const char* title, Color titleColor, Transform** box) {
  GameObject* root = FullScreen(name, parent);
  Fill(root, kDim);
  root->AddComponent<engine::BlockingPanel>();
  GameObject* frame = Box("box", root->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {1080.f, 640.f});
  Fill(frame, kPanelColor);
  ui_widgets::Label("title", frame->GetTransform(), {0.5f, 1.f}, {0.f, -30.f}, {900.f, 110.f}, title, 80, titleColor);
  *box = frame->GetTransform();
  return root;
}

template <class Panel>
void OkButton(Transform* box, Panel* panel) {
  engine::Button* ok =
      ui_widgets::CaptionButton("ButtonOK", box, {0.5f, 0.f}, {0.f, 40.f}, {300.f, 110.f}, kTxtOk, 40, kButton);
  engine::Ref<Panel> self(panel);
  ok->AddListener([self] {
    if (Panel* owner = self.Get()) owner->ButtonOK();
  });
}

GameObject* WinChallenge(Transform* parent) {
  Transform* box = nullptr;
  GameObject* root = ResultPanel("PanelWinChallenge", parent, kTxtVictory, kGold, &box);
  auto* panel = root->AddComponent<PanelWinChallenge>();
  for (int i = 0; i < PanelWinChallenge::kSlots; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    GameObject* item = Box("itemObject" + std::to_string(i + 1), box, {0.5f, 0.5f},
                           {-300.f + 300.f * static_cast<float>(i), 10.f}, {240.f, 260.f});
    Fill(item, {0.16f, 0.16f, 0.26f, 1.f});
    GameObject* icon = Box("iconImage", item->GetTransform(), {0.5f, 1.f}, {0.f, -20.f}, {140.f, 140.f});
    panel->iconImage[slot] = Fill(icon, Color::White());
    panel->numberText[slot] =
        ui_widgets::Label("numberText", item->GetTransform(), {0.5f, 0.f}, {0.f, 15.f}, {220.f, 70.f}, "", 52, kGold);
    icon->SetActive(false);
    panel->numberText[slot]->GetGameObject()->SetActive(false);
    item->SetActive(false);
    panel->itemObject[slot] = item;
  }
  OkButton(box, panel);
  return root;
}

GameObject* LoseChallenge(Transform* parent) {
  Transform* box = nullptr;
  GameObject* root = ResultPanel("PanelLoseChallenge", parent, kTxtDefeat, {1.f, 0.45f, 0.4f, 1.f}, &box);
  OkButton(box, root->AddComponent<PanelLoseChallenge>());
  return root;
}

// The PvP result panels' one button calls ButtonClick.
template <class Panel>
void ClickButton(Transform* box, Panel* panel) {
  engine::Button* ok =
      ui_widgets::CaptionButton("ButtonOK", box, {0.5f, 0.f}, {0.f, 40.f}, {300.f, 110.f}, kTxtOk, 40, kButton);
  engine::Ref<Panel> self(panel);
  ok->AddListener([self] {
    if (Panel* owner = self.Get()) owner->ButtonClick();
  });
}

GameObject* WinPvP(Transform* parent) {
  Transform* box = nullptr;
  GameObject* root = ResultPanel("PanelWinPvP", parent, kTxtVictory, kGold, &box);
  ClickButton(box, root->AddComponent<PanelWinPvP>());
  return root;
}

GameObject* LosePvP(Transform* parent) {
  Transform* box = nullptr;
  GameObject* root = ResultPanel("PanelLosePvP", parent, kTxtDefeat, {1.f, 0.45f, 0.4f, 1.f}, &box);
  ClickButton(box, root->AddComponent<PanelLosePvP>());
  return root;
}

}  // namespace

void RegisterModeTemplates() {
  using engine::Resources;
  Resources::Register(kArenaMap, Arena);
  Resources::Register(kTutorialMap, TutorialMap);
  Resources::Register(kFallenCat, FallenCat);
  Resources::Register(TutManager::kArrowPath, Arrow);
  Resources::Register(kPanelWinChallenge, WinChallenge);
  Resources::Register(kPanelLoseChallenge, LoseChallenge);
  Resources::Register(kPvPMap, PvPArena);
  Resources::Register(kPanelWinPvP, WinPvP);
  Resources::Register(kPanelLosePvP, LosePvP);
}

}  // namespace battle_content

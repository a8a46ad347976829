// The boss challenges "Bot/PanelChallenge", a box over the dimmed hub that pops in: the boss's
// figure between the arrows on the left; its description, win reward, turns left, start and
// refresh on the right; close at the top.
#include <string>

#include "economy/EconomyScreenLayout.h"
#include "economy/EconomyScreens.h"
#include "economy/PanelChallenge.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiWidgets.h"
#include "hub/HeroLayout.h"

namespace economy_content {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace hero_layout;

// Builds the widgets and stores them in the panel's references. The description and the turn count
// are created without text, because ShowUI fills them when the panel starts and after each arrow
// press.
GameObject* BuildPanelChallenge(Transform* parent) {
  constexpr Vector2 kBox{1600.f, 900.f};
  GameObject* root = economy_layout::OverlayScreen("PanelChallenge", parent, kBox, "bgChallenge");
  auto* panel = root->AddComponent<PanelChallenge>();
  // The box is the overlay's first child. Everything below is placed relative to it, and the panel
  // keeps it as the part its Start animates.
  Transform* box = root->GetTransform()->GetChild(0);
  panel->bgChallenge = box;
  TextAt("Title", box, 0.f, 20.f, {kBox.x, 80.f}, "Challenge/challenge_title", 52, kDarkColor);
  OnClick(ButtonAt("ButtonClose", box, kBox.x - 220.f, 20.f, {200.f, 90.f}, "Main/btn_close", kCloseColor, 34), panel,
          &PanelChallenge::ButtonClose);

  // Covers 40 to 740 of the 1600 wide box; the right column runs from 780 to 1560, so margins and
  // gap are 40 each.
  GameObject* stage = TopLeft("BossView", box, 40.f, 130.f, {700.f, 720.f});
  ui_widgets::Fill(stage, kFrameColor);
  Transform* s = stage->GetTransform();
  // Starts with the first boss, matching the initial `count` of 0. The arrows fill 10 to 130 and
  // 570 to 690, so the figure at 150 to 550 stays clear of both.
  panel->animHero = SkeletonAt("animHero", s, 150.f, 60.f, {400.f, 600.f}, panel->strEnemyAsset[0]);
  OnClick(ButtonAt("ButtonLeft", s, 10.f, 300.f, {120.f, 120.f}, "Main/hero_btn_left", kButtonColor, 40), panel,
          &PanelChallenge::ButtonLeft);
  OnClick(ButtonAt("ButtonRight", s, 570.f, 300.f, {120.f, 120.f}, "Main/hero_btn_right", kButtonColor, 40), panel,
          &PanelChallenge::ButtonRight);

  Transform* b = box;
  GameObject* des = TopLeft("DescriptionFrame", b, 780.f, 130.f, {780.f, 200.f});
  ui_widgets::Fill(des, engine::Color::White());
  panel->desText = TextAt("desText", des->GetTransform(), 20.f, 0.f, {740.f, 200.f}, "", 38, kDarkColor);
  TextAt("RewardCaption", b, 780.f, 350.f, {780.f, 60.f}, "Challenge/challenge_reward", 36, kDarkColor);
  for (std::size_t i = 0; i < 3; ++i) {
    // Cells start at 830, 1070 and 1310, each 200 wide with 40 between; the last ends at 1510,
    // leaving 50 at either end of the column.
    GameObject* cell = TopLeft("RewardCell" + std::to_string(i + 1), b, 830.f + static_cast<float>(i) * 240.f, 420.f,
                               {200.f, 200.f});
    ui_widgets::Fill(cell, kFrameColor);
    GameObject* icon = ui_widgets::Box("itemImage", cell->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {150.f, 150.f});
    // The 150 square holds only until ShowUI sets the sprite and gives the icon its native size.
    panel->itemImage[i] = ui_widgets::Fill(icon, engine::Color::White());
  }
  // Right-aligned up to 1140, while the count starts left-aligned at 1160, so the two read as one
  // line whatever their length.
  TextAt("TurnsCaption", b, 780.f, 650.f, {360.f, 70.f}, "Challenge/challenge_turns", 36, kDarkColor,
         engine::TextAlignment::MiddleRight);
  panel->startNumberText = TextAt("startNumberText", b, 1160.f, 650.f, {200.f, 70.f}, "", 44, kDarkColor,
                                  engine::TextAlignment::MiddleLeft);
  // Start covers 800 to 1140 and refresh 1180 to 1560; both end at 750 + 120 = 870 in the 900 high
  // box.
  OnClick(ButtonAt("ButtonStart", b, 800.f, 750.f, {340.f, 120.f}, "Challenge/challenge_btn_start", kConfirmColor, 44),
          panel, &PanelChallenge::ButtonStart);
  OnClick(ButtonAt("ButtonRefresh", b, 1180.f, 750.f, {380.f, 120.f}, "Challenge/challenge_btn_refresh", kButtonColor,
                   30),
          panel, &PanelChallenge::ButtonRefresh);
  return root;
}

}  // namespace economy_content

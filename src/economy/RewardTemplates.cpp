// The reward popup "Bot/PanelDialogReward" with its cell, the single-hero popup
// "Bot/PanelDial/PanelDialogRewardDial100" and the ten-result popup
// "Bot/PanelDial/PanelDialogRewardDial900" with its cell. Each fills its parent (the hub's
// mainParent) and draws above the top bar.
#include <string>

#include "economy/EconomyContent.h"
#include "economy/EconomyLayout.h"
#include "economy/FragmentInDial.h"
#include "economy/ItemReward.h"
#include "economy/PanelDialogReward.h"
#include "economy/PanelRewardDial100.h"
#include "economy/PanelRewardDial900.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWidgets.h"
#include "hub/HeroLayout.h"

namespace economy_content {

namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::TextAlignment;
using engine::Transform;
using engine::Vector2;
using namespace hero_layout;
using namespace economy_layout;

// Cell sizes are shared by the cell builders and the popups' rows and grids, so changing one also
// changes how many cells fit in a popup of fixed width.
constexpr Vector2 kRewardCell{220.f, 260.f};
constexpr Vector2 kFragmentCell{250.f, 290.f};
constexpr float kFragmentGap = 16.f;

// The popup's close control, "ButtonClose", centred at the bottom of `box`.
Button* CloseButton(Transform* box, Vector2 boxSize, std::string_view key) {
  // The button is 340 by 100, so this centres it and leaves 30 below it. In the 1300 by 620 box it
  // lands at left 480, top 490; in the 1500 by 820 box at left 580, top 690.
  return ButtonAt("ButtonClose", box, (boxSize.x - 340.f) / 2.f, boxSize.y - 130.f, {340.f, 100.f}, key, kConfirmColor,
                  40);
}

// Builds one empty cell: the picture has no sprite and the number no text. The position given here
// is just a start, since the row's layout group places the cell.
GameObject* BuildItemReward(Transform* parent) {
  GameObject* root = ui_widgets::Box("ItemReward", parent, {0.f, 1.f}, {0.f, 0.f}, kRewardCell);
  ui_widgets::Fill(root, kCellColor);
  auto* cell = root->AddComponent<ItemReward>();
  cell->itemImage = ImageAt("itemImage", root->GetTransform(), 35.f, 20.f, {150.f, 150.f}, "");
  cell->numberItemText =
      TextAt("numberItemText", root->GetTransform(), 0.f, 185.f, {kRewardCell.x, 60.f}, "", 40, kDarkColor);
  return root;
}

GameObject* BuildPanelDialogReward(Transform* parent) {
  constexpr Vector2 kBox{1300.f, 620.f};
  GameObject* box = Popup("PanelDialogReward", parent, kBox);
  // Popup returns the inner box, whose parent is the popup's real root. The component goes on that
  // root and the root is what gets returned, so the popup is handled as a whole and not as its box
  // alone.
  GameObject* root = box->GetTransform()->Parent()->GetGameObject();
  auto* popup = root->AddComponent<PanelDialogReward>();
  Transform* b = box->GetTransform();
  TextAt("Title", b, 0.f, 30.f, {kBox.x, 80.f}, "Economy/reward_title", 52, kDarkColor);
  // The row is 1300 - 120 = 1180 wide, exactly five reward cells with their gaps: 5 * 220 + 4 *
  // 20. A sixth cell would run past it.
  GameObject* row = TopLeft("parent", b, 60.f, 150.f, {kBox.x - 120.f, kRewardCell.y});
  row->AddComponent<engine::LayoutGroup>(
      engine::LayoutGroupDef{.kind = engine::LayoutKind::Horizontal, .spacing = {20.f, 0.f}});
  popup->parent = row->GetTransform();
  // No cell is made here. The popup gets the builder and the row, so it can make as many cells as
  // it has rewards to show.
  popup->itemTemplate = engine::Template{"ItemReward", BuildItemReward};
  OnClick(CloseButton(b, kBox, "Economy/btn_ok"), popup, &PanelDialogReward::ButtonClose);
  return root;
}

GameObject* BuildPanelRewardDial100(Transform* parent) {
  constexpr Vector2 kBox{1500.f, 820.f};
  GameObject* box = Popup("PanelDialogRewardDial100", parent, kBox);
  GameObject* root = box->GetTransform()->Parent()->GetGameObject();
  auto* popup = root->AddComponent<PanelRewardDial100>();
  Transform* b = box->GetTransform();
  // The arrays count from 0 and the sprite names from 1: class index 0 gets "Dial/type_hero_1",
  // "Dial/type_effect_1" and "Dial/type_bg_1". All three arrays must hold at least kClasses
  // entries and share the same index.
  for (int k = 0; k < PanelRewardDial100::kClasses; ++k) {
    const std::string n = std::to_string(k + 1);
    const auto i = static_cast<std::size_t>(k);
    popup->typeHeroSprite[i] = "Dial/type_hero_" + n;
    popup->typeEffectSprite[i] = "Dial/type_effect_" + n;
    popup->typeBgSprite[i] = "Dial/type_bg_" + n;
  }
  // The hero's picture column spans 30 to 650 across the box. The background, the effect and the
  // skeleton share the centre line x = 340 (30 + 620 / 2, 80 + 520 / 2, 140 + 400 / 2), so moving
  // one means moving the others.
  popup->bgImage = ImageAt("bgImage", b, 30.f, 30.f, {620.f, 640.f}, "", kCellColor);
  popup->effectImage = ImageAt("effectImage", b, 80.f, 80.f, {520.f, 520.f}, "", {1.f, 0.95f, 0.7f, 0.5f});
  popup->animHero = SkeletonAt("animHero", b, 140.f, 120.f, {400.f, 460.f}, "");
  popup->effectGiftImage = ImageAt("effectGiftImage", b, 30.f, 600.f, {620.f, 60.f}, "", {1.f, 0.85f, 0.3f, 0.6f});
  popup->typeImage = ImageAt("typeImage", b, 50.f, 50.f, {110.f, 110.f}, "");
  // The text column starts at 700, clear of the picture column, and ends at 1460 in the 1500 wide
  // box. The skill's name starts at 880 to leave room for its 150 wide icon.
  popup->nameHeroText =
      TextAt("nameHeroText", b, 700.f, 40.f, {760.f, 90.f}, "", 56, kDarkColor, TextAlignment::MiddleLeft);
  popup->skillImage = ImageAt("skillImage", b, 700.f, 170.f, {150.f, 150.f}, "");
  popup->nameSkillText =
      TextAt("nameSkillText", b, 880.f, 190.f, {580.f, 110.f}, "", 44, kDarkColor, TextAlignment::MiddleLeft);
  popup->desSkillText =
      TextAt("desSkillText", b, 700.f, 350.f, {760.f, 300.f}, "", 34, kDarkColor, TextAlignment::UpperLeft);
  Button* ok = CloseButton(b, kBox, "Economy/btn_ok");
  OnClick(ok, popup, &PanelRewardDial100::ButtonClose);
  // Keeps the same button that closes the popup, as an object and not as a Button, under its own
  // field.
  popup->buttonOkTut = ok->GetGameObject();
  return root;
}

GameObject* BuildFragmentInDial(Transform* parent) {
  GameObject* root = ui_widgets::Box("FragmentInDial", parent, {0.f, 1.f}, {0.f, 0.f}, kFragmentCell);
  ui_widgets::Fill(root, kCellColor);
  auto* cell = root->AddComponent<FragmentInDial>();
  Transform* r = root->GetTransform();
  // The border covers the whole cell and is made first, before the picture and the names. It
  // starts hidden, so a cell looks plain until something switches it on.
  GameObject* border = TopLeft("borderObject", r, 0.f, 0.f, kFragmentCell);
  ui_widgets::Fill(border, kGoldColor);
  border->SetActive(false);
  cell->borderObject = border;
  // Centred, so a fragment icon scaled to 2 grows about the middle of the cell's picture area.
  cell->heroImage = ui_widgets::Fill(ui_widgets::Box("heroImage", r, {0.5f, 0.6f}, {0.f, 0.f}, {150.f, 150.f}),
                                     engine::Color::White());
  // The hero's name and the fragment's name occupy the same rectangle and both start hidden.
  // Whoever fills the cell has to show just one of them, or the two texts overlap.
  cell->nameHeroText = TextAt("nameHeroText", r, 5.f, 210.f, {kFragmentCell.x - 10.f, 70.f}, "", 30, kDarkColor);
  cell->nameHeroText->GetGameObject()->SetActive(false);
  cell->nameFragmentText =
      TextAt("nameFragmentText", r, 5.f, 210.f, {kFragmentCell.x - 10.f, 70.f}, "", 30, kDarkColor);
  cell->nameFragmentText->GetGameObject()->SetActive(false);
  return root;
}

GameObject* BuildPanelRewardDial900(Transform* parent) {
  // Five columns and four gaps: 5 * 250 + 4 * 16 = 1314, which makes the box 1414 wide with a
  // margin of 50 on each side.
  constexpr float kGridWidth = 5.f * kFragmentCell.x + 4.f * kFragmentGap;
  constexpr Vector2 kBox{kGridWidth + 100.f, 900.f};
  GameObject* box = Popup("PanelDialogRewardDial900", parent, kBox);
  GameObject* root = box->GetTransform()->Parent()->GetGameObject();
  auto* popup = root->AddComponent<PanelRewardDial900>();
  Transform* b = box->GetTransform();
  TextAt("Title", b, 0.f, 20.f, {kBox.x, 80.f}, "Economy/dial_ten_title", 52, kDarkColor);
  // Two rows and one gap are 2 * 290 + 16 = 596 high, so the grid ends at 706, above the close
  // button at 900 - 130 = 770. Ten cells fill it; more would need a taller box.
  GameObject* grid = TopLeft("fragmentParent", b, 50.f, 110.f, {kGridWidth, 2.f * kFragmentCell.y + kFragmentGap});
  grid->AddComponent<engine::LayoutGroup>(engine::LayoutGroupDef{
      .kind = engine::LayoutKind::Grid, .spacing = {kFragmentGap, kFragmentGap}, .cellSize = kFragmentCell});
  popup->fragmentParent = grid->GetTransform();
  popup->fragmentTemplate = engine::Template{"FragmentInDial", BuildFragmentInDial};
  OnClick(CloseButton(b, kBox, "Economy/btn_ok"), popup, &PanelRewardDial900::ButtonClose);
  return root;
}

}  // namespace

void RegisterRewardTemplates() {
  // Each popup is built on demand from its path, so this has to run before the first one is
  // spawned. The two cell builders have no path here: they are reached through the templates their
  // popups hold.
  engine::Resources::Register(PanelDialogReward::kPath, BuildPanelDialogReward);
  engine::Resources::Register(PanelRewardDial100::kPath, BuildPanelRewardDial100);
  engine::Resources::Register(PanelRewardDial900::kPath, BuildPanelRewardDial900);
}

}  // namespace economy_content

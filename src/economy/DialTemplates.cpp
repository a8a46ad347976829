// The summon dial "Bot/PanelDial" below the hub's top bar: the dial figure with its draw effect in
// the middle, the two cookie counters, the four draw buttons and the kitchen and close buttons.
#include <string>

#include "economy/EconomyContent.h"
#include "economy/EconomyLayout.h"
#include "economy/PanelDial.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWidgets.h"
#include "hub/HeroLayout.h"

namespace economy_content {

namespace {

using engine::Button;
using engine::GameObject;
using engine::TextAlignment;
using engine::Transform;
using engine::Vector2;
using namespace hero_layout;
using namespace economy_layout;

// Shared by the four draw buttons. With this width the left column spans 60 to 580 and the right
// one 1340 to 1860, which leaves 60 units free at each side of the 1920 canvas.
constexpr Vector2 kDrawButton{520.f, 120.f};

// A counter: the cookie's icon, its name and the count label, which is returned.
engine::Text* Counter(const std::string& name, Transform* parent, float left, float top, int item) {
  // The box is 520 wide, and the parts inside are placed from its own corner: icon 10 to 100, name
  // 115 to 375, count 380 to 510. Widening one of them means moving those to its right.
  GameObject* box = TopLeft(name + "Box", parent, left, top, {520.f, 110.f});
  ui_widgets::Fill(box, kCellColor);
  // The cookies are items 5 to 7 but their pictures are numbered from 1, so item 5 takes cookie_1
  // and item 7 cookie_3. The name key below uses the item id unchanged.
  ImageAt(name + "Icon", box->GetTransform(), 10.f, 10.f, {90.f, 90.f}, "Item/cookie_" + std::to_string(item - 4));
  TextAt(name + "Name", box->GetTransform(), 115.f, 5.f, {260.f, 100.f}, "Item/item_name_" + std::to_string(item), 32,
         kDarkColor, TextAlignment::MiddleLeft);
  return TextAt(name, box->GetTransform(), 380.f, 5.f, {130.f, 100.f}, "", 44, kDarkColor, TextAlignment::MiddleRight);
}

// Creates the object tree and fills the PanelDial component's fields as it goes, so the component
// must be added before the controls that are stored in it or call it.
GameObject* BuildPanelDial(Transform* parent) {
  GameObject* root = ui_widgets::FullScreen("PanelDial", parent);
  root->AddComponent<engine::BlockingPanel>();
  auto* dial = root->AddComponent<PanelDial>();
  dial->_PanelDial = dial;
  Transform* r = root->GetTransform();
  // Starts under the top bar and gives up the same height, so its lower edge stays on the
  // canvas's. Everything below is placed from this ground's corner: the title's top of 20 is 140
  // on the canvas.
  GameObject* ground =
      TopLeft("bgDial", r, 0.f, kTopBarHeight, {engine::kCanvasWidth, engine::kCanvasHeight - kTopBarHeight});
  ui_widgets::Fill(ground, kPanelColor);
  Transform* g = ground->GetTransform();

  TextAt("Title", g, 660.f, 20.f, {600.f, 80.f}, "Economy/dial_title", 52, kDarkColor);
  // Figure and effect share one centre although their sizes differ: 660 + 300 and 710 + 250 are
  // both 960, 110 + 300 and 160 + 250 both 410. Resizing one needs its corner moved by half the
  // change.
  dial->animDream = SkeletonAt("animDream", g, 660.f, 110.f, {600.f, 600.f}, "Dial/dial_figure_SkeletonData");
  dial->animEffect = SkeletonAt("animEffect", g, 710.f, 160.f, {500.f, 500.f}, "Dial/dial_effect_SkeletonData");
  dial->_countFlower = Counter("_countFlower", g, 60.f, 40.f, PanelDial::kFlowerItem);
  dial->_countFlour = Counter("_countFlour", g, 1340.f, 40.f, PanelDial::kFlourItem);

  // The upper row pays with diamonds and the lower with cookies; the left column draws once and
  // the right one ten times.
  constexpr float kRowOne = 300.f;
  constexpr float kRowTwo = 460.f;
  // Kept in a local, unlike the other buttons, because its object is also handed to the dial as
  // buttonOpenTut.
  Button* one =
      ButtonAt("ButtonOpen100", g, 60.f, kRowOne, kDrawButton, "Economy/dial_btn_one_diamond", kDiamondColor, 36);
  OnClick(one, dial, &PanelDial::ButtonOpen100);
  dial->buttonOpenTut = one->GetGameObject();
  OnClick(ButtonAt("OpenWithFlower", g, 60.f, kRowTwo, kDrawButton, "Economy/dial_btn_one_cookie", kGoldColor, 36),
          dial, &PanelDial::OpenWithFlower);
  OnClick(ButtonAt("ButtonOpen900", g, 1340.f, kRowOne, kDrawButton, "Economy/dial_btn_ten_diamond", kDiamondColor, 36),
          dial, &PanelDial::ButtonOpen900);
  OnClick(ButtonAt("OpenWithFlour", g, 1340.f, kRowTwo, kDrawButton, "Economy/dial_btn_ten_cookie", kGoldColor, 36),
          dial, &PanelDial::OpenWithFlour);
  TextAt("Odds", g, 60.f, 620.f, {520.f, 120.f}, "Economy/dial_odds", 30, kDarkColor, TextAlignment::UpperLeft);
  // Kitchen and close share the right column's width: 1340 to 1590 and 1610 to 1860, with a gap of
  // 20.
  OnClick(ButtonAt("ButtonOpenPanelKitchen", g, 1340.f, 720.f, {250.f, 110.f}, "Economy/dial_btn_kitchen",
                   kConfirmColor, 36),
          dial, &PanelDial::ButtonOpenPanelKitchen);
  OnClick(ButtonAt("ButtonClose", g, 1610.f, 720.f, {250.f, 110.f}, "Economy/btn_close", kCloseColor, 36), dial,
          &PanelDial::ButtonClose);
  return root;
}

}  // namespace

void RegisterDialTemplates() { engine::Resources::Register(PanelDial::kPath, BuildPanelDial); }

}  // namespace economy_content

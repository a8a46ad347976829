// The kitchen "Bot/PanelKitchen": three stoves side by side below the hub's top bar, each with its
// cookie, cooking effect, time label and its three buttons (cook shown; instant finish and receive
// hidden), a strip with the help button, and the help panel.
#include <array>
#include <string>

#include "economy/EconomyContent.h"
#include "economy/EconomyLayout.h"
#include "economy/PanelKitchen.h"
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

// Three stoves and two gaps take 3 * 560 + 2 * 40 = 1760 units of the canvas width.
constexpr Vector2 kStove{560.f, 660.f};
constexpr float kStoveGap = 40.f;
constexpr Vector2 kStoveButton{440.f, 110.f};
// By stove index, like kControls; both have three entries and are read without a range check, so
// PanelKitchen::kStoves may not exceed 3.
const std::array<const char*, 3> kIdleTimes = {"30:00", "60:00", "90:00"};

using Operation = void (PanelKitchen::*)();
// The panel has a separate method for each stove and button. Holding them as member pointers lets
// BuildStove wire any stove from its index.
struct StoveControls {
  Operation cook;
  Operation finish;
  Operation receive;
};
const std::array<StoveControls, 3> kControls = {{
    {&PanelKitchen::ButtonCook1, &PanelKitchen::ButtonReceiveByDiamond1, &PanelKitchen::ButtonReceive1},
    {&PanelKitchen::ButtonCook2, &PanelKitchen::ButtonReceiveByDiamond2, &PanelKitchen::ButtonReceive2},
    {&PanelKitchen::ButtonCook3, &PanelKitchen::ButtonReceiveByDiamond3, &PanelKitchen::ButtonReceive3},
}};

// `k` counts from 0 for the arrays, while object names and text keys use k + 1. Every widget the
// panel works with later is stored in its arrays at the same index.
void BuildStove(Transform* parent, int k, PanelKitchen& kitchen) {
  const auto i = static_cast<std::size_t>(k);
  const std::string n = std::to_string(k + 1);
  // The first term centres the row by halving what 1760 leaves of the canvas width; each further
  // stove starts 560 + 40 = 600 to the right of the one before.
  GameObject* stove = TopLeft(
      "Stove" + n, parent,
      (engine::kCanvasWidth - 3.f * kStove.x - 2.f * kStoveGap) / 2.f + (kStove.x + kStoveGap) * static_cast<float>(k),
      20.f, kStove);
  ui_widgets::Fill(stove, kStoveColor);
  Transform* s = stove->GetTransform();
  TextAt("StoveTitle" + n, s, 0.f, 10.f, {kStove.x, 60.f}, "Economy/kitchen_stove_" + n, 40, kDarkColor);
  GameObject* effect = TopLeft("effectCook" + n, s, 130.f, 80.f, {300.f, 260.f});
  ui_widgets::Fill(effect, {1.f, 0.55f, 0.2f, 0.45f});
  // Built hidden; the panel keeps the reference so that it can still reach the effect.
  effect->SetActive(false);
  kitchen.effectCook[i] = effect;
  ImageAt("Cookie" + n, s, 190.f, 110.f, {180.f, 180.f}, "Item/cookie_" + n);
  // The cookies are items 5, 6 and 7, so stove 1 (k = 0) takes the name of item 5 and stove 3 that
  // of item 7.
  TextAt("CookieName" + n, s, 0.f, 300.f, {kStove.x, 50.f}, "Item/item_name_" + std::to_string(k + 5), 32, kDarkColor);
  kitchen.kitchenTimeText[i] =
      TextAt("kitchenTimeText" + n, s, 0.f, 360.f, {kStove.x, 90.f}, "", 64, kDarkColor, TextAlignment::MiddleCenter);
  // The label has no text key, so its starting time is written directly.
  kitchen.kitchenTimeText[i]->SetText(kIdleTimes[i]);
  // Centres the button in the stove: (560 - 440) / 2 = 60 on each side.
  const float left = (kStove.x - kStoveButton.x) / 2.f;
  constexpr float kTop = 500.f;
  // The three buttons share one place and size, so just one of them may be active at a time. Cook
  // is the one left active here; the other two are switched off once wired.
  Button* cook = ButtonAt("ButtonCook" + n, s, left, kTop, kStoveButton, "Economy/kitchen_btn_cook", kConfirmColor, 40);
  OnClick(cook, &kitchen, kControls[i].cook);
  kitchen.buttonCookObject[i] = cook->GetGameObject();
  // The caption is taken to be the button's first child. A button built without one leaves the
  // reference empty instead of reading a child that is not there.
  if (cook->GetTransform()->ChildCount() > 0) {
    kitchen.buttonCookingText[i] = cook->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>();
  }
  // The caption key carries the stove number, unlike those of cook and receive, so each stove has
  // its own text here.
  Button* finish = ButtonAt("ButtonReceiveByDiamond" + n, s, left, kTop, kStoveButton,
                            "Economy/kitchen_btn_finish_" + n, kDiamondColor, 34);
  OnClick(finish, &kitchen, kControls[i].finish);
  finish->GetGameObject()->SetActive(false);
  kitchen.buttonReceiveByDiamondObject[i] = finish->GetGameObject();
  Button* receive =
      ButtonAt("ButtonReceive" + n, s, left, kTop, kStoveButton, "Economy/kitchen_btn_receive", kGoldColor, 40);
  OnClick(receive, &kitchen, kControls[i].receive);
  receive->GetGameObject()->SetActive(false);
  kitchen.buttonReceiveObject[i] = receive->GetGameObject();
  // A second reference to the first stove's cook button, which also stays in buttonCookObject[0].
  if (k == 0) kitchen.buttonCookTut = cook->GetGameObject();
}

// Built under the screen's root rather than the strip that holds its button, so it covers the
// whole screen. In the 640 high box the text ends at 120 + 360 = 480 and the button spans 510 to
// 610; a longer text frame would run into it.
void BuildHelp(Transform* root, PanelKitchen& kitchen) {
  GameObject* help = ui_widgets::FullScreen("_dialogHelp", root);
  ui_widgets::Fill(help, {0.f, 0.f, 0.f, 0.6f});
  help->AddComponent<engine::BlockingPanel>();
  constexpr Vector2 kBox{1200.f, 640.f};
  GameObject* box = ui_widgets::Box("bgHelp", help->GetTransform(), {0.5f, 0.5f}, {0.f, -60.f}, kBox);
  ui_widgets::Fill(box, kPopupColor);
  TextAt("HelpTitle", box->GetTransform(), 0.f, 20.f, {kBox.x, 80.f}, "Economy/kitchen_help_title", 48, kDarkColor);
  TextAt("HelpText", box->GetTransform(), 60.f, 120.f, {kBox.x - 120.f, 360.f}, "Economy/kitchen_help", 34, kDarkColor,
         TextAlignment::UpperLeft);
  OnClick(ButtonAt("ButtonCloseHelp", box->GetTransform(), (kBox.x - 320.f) / 2.f, kBox.y - 130.f, {320.f, 100.f},
                   "Economy/btn_ok", kConfirmColor, 40),
          &kitchen, &PanelKitchen::CloseHelp);
  // Hidden only after its content is complete; the panel keeps the reference because ShowHelp and
  // CloseHelp need it.
  help->SetActive(false);
  kitchen._dialogHelp = help;
}

GameObject* BuildPanelKitchen(Transform* parent) {
  GameObject* root = ui_widgets::FullScreen("PanelKitchen", parent);
  root->AddComponent<engine::BlockingPanel>();
  // Added before any stove is built, because BuildStove and BuildHelp write their widgets into
  // this component and bind the buttons to it.
  auto* kitchen = root->AddComponent<PanelKitchen>();
  Transform* r = root->GetTransform();
  // Starts below the top bar, leaving the bar's band uncovered.
  GameObject* ground =
      TopLeft("bgScreen", r, 0.f, kTopBarHeight, {engine::kCanvasWidth, engine::kCanvasHeight - kTopBarHeight});
  ui_widgets::Fill(ground, kPanelColor);
  // The area is 660 + 40 = 700 high; stoves placed at 20 leave 20 free above and below.
  GameObject* stoves = TopLeft("bgKitchen", r, 0.f, kTopBarHeight + 10.f, {engine::kCanvasWidth, kStove.y + 40.f});
  kitchen->bgKitchen = stoves->GetTransform();
  for (int k = 0; k < PanelKitchen::kStoves; ++k) BuildStove(stoves->GetTransform(), k, *kitchen);
  // The stove area ends 10 + 700 = 710 below the top bar and the strip begins at 660 + 70 = 730,
  // which leaves a gap of 20.
  GameObject* strip = TopLeft("bgDes", r, 80.f, kTopBarHeight + kStove.y + 70.f, {engine::kCanvasWidth - 160.f, 170.f});
  ui_widgets::Fill(strip, kFrameColor);
  kitchen->bgDes = strip->GetTransform();
  TextAt("DesText", strip->GetTransform(), 30.f, 10.f, {1400.f, 150.f}, "Economy/kitchen_des", 32, kDarkColor,
         TextAlignment::MiddleLeft);
  // The text ends at 30 + 1400 = 1430, so the button at 1500 stays clear of it; 35 + 100 + 35
  // fills the strip's height of 170.
  OnClick(ButtonAt("ButtonShowHelp", strip->GetTransform(), 1500.f, 35.f, {300.f, 100.f}, "Economy/kitchen_btn_help",
                   kButtonColor, 38),
          kitchen, &PanelKitchen::ShowHelp);
  BuildHelp(r, *kitchen);
  return root;
}

}  // namespace

// Ties the builder to the panel's path, so it has to run before that path is first loaded.
void RegisterKitchenTemplates() { engine::Resources::Register(PanelKitchen::kPath, BuildPanelKitchen); }

}  // namespace economy_content

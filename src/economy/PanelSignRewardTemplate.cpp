// The seven-day sign-in "Bot/PanelSignReward" under the hub's top bar: a frame that pops in with
// seven day cells in a row, each a button with today's highlight, its icon, its label, its day
// caption and the tick of a day passed; days 1 to 6 carry their item's icon as art.
#include <string>

#include "economy/EconomyScreenLayout.h"
#include "economy/EconomyScreens.h"
#include "economy/PanelSignReward.h"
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

namespace {

constexpr Vector2 kFrame{1840.f, 760.f};
constexpr Vector2 kCell{240.f, 420.f};
// The art of days 1 to 6: gold, diamonds, gem 13, gold, cookie 5, gem 11.
const char* const kDayIcons[6] = {"Item/item_gold",       "Item/item_diamond", "Item/gem_damage_3",
                                  "Item/item_gold",       "Item/cookie_1",     "Item/gem_damage_1"};

void (PanelSignReward::*const kDayOperations[7])() = {
    &PanelSignReward::ButtonDay1, &PanelSignReward::ButtonDay2, &PanelSignReward::ButtonDay3,
    &PanelSignReward::ButtonDay4, &PanelSignReward::ButtonDay5, &PanelSignReward::ButtonDay6,
    &PanelSignReward::ButtonDay7};

}  // namespace

GameObject* BuildPanelSignReward(Transform* parent) {
  GameObject* root = economy_layout::MainSlotScreen("PanelSignReward", parent);
  auto* panel = root->AddComponent<PanelSignReward>();
  Transform* body = root->GetTransform()->Find("Body");
  GameObject* frame = ui_widgets::Box("bgParent", body, {0.5f, 0.5f}, {0.f, 0.f}, kFrame);
  ui_widgets::Fill(frame, kPanelColor);
  panel->bgParent = frame->GetTransform();
  Transform* f = frame->GetTransform();
  TextAt("Title", f, 0.f, 30.f, {kFrame.x, 80.f}, "Main/sign_title", 52, kDarkColor);
  OnClick(ButtonAt("ButtonClose", f, kFrame.x - 220.f, 20.f, {200.f, 90.f}, "Main/btn_close", kCloseColor, 34), panel,
          &PanelSignReward::ButtonClose);
  for (std::size_t day = 0; day < 7; ++day) {
    const float left = 30.f + static_cast<float>(day) * (kCell.x + 20.f);
    engine::Button* button = ButtonAt("ButtonDay" + std::to_string(day + 1), f, left, 170.f, kCell, "", kFrameColor);
    OnClick(button, panel, kDayOperations[day]);
    Transform* cell = button->GetTransform();
    GameObject* mask = TopLeft("bgMask", cell, 0.f, 0.f, kCell);
    ui_widgets::Fill(mask, economy_layout::kHighlightColor);
    mask->SetActive(false);
    panel->bgMask[day] = mask;
    TextAt("DayCaption", cell, 0.f, 10.f, {kCell.x, 56.f}, "Main/sign_day_" + std::to_string(day + 1), 36, kDarkColor);
    panel->iconImage[day] = ImageAt("iconImage", cell, 40.f, 80.f, {160.f, 160.f}, day < 6 ? kDayIcons[day] : "");
    panel->nameText[day] = TextAt("nameText", cell, 8.f, 260.f, {kCell.x - 16.f, 140.f}, "", 28, kDarkColor);
    GameObject* tick = TopLeft("tickedObject", cell, 60.f, 90.f, {120.f, 120.f});
    ui_widgets::Fill(tick, economy_layout::kTickColor)->SetSprite("Icon/tick");
    tick->SetActive(false);
    panel->tickedObject[day] = tick;
  }
  return root;
}

}  // namespace economy_content

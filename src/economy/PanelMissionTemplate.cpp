// The daily missions "Bot/PanelMission" under the hub's top bar: the left half holds the mission's
// description with its arrows, the right half its two rewards and the claim, go-to and claimed
// controls; the two halves slide in from opposite sides.
#include <string>

#include "economy/EconomyScreenLayout.h"
#include "economy/EconomyScreens.h"
#include "economy/PanelMission.h"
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

// Builds the tree and hands the panel its references on the way. PanelMission skips a reference
// that is not set, so one forgotten here shows up as a control that never changes, not as an
// error.
GameObject* BuildPanelMission(Transform* parent) {
  GameObject* root = economy_layout::MainSlotScreen("PanelMission", parent);
  // Added before the controls, since the click bindings and references below need it.
  auto* panel = root->AddComponent<PanelMission>();
  // Both halves hang under this child, which is looked up by name.
  Transform* body = root->GetTransform()->Find("Body");

  // Spans 80 to 940, which leaves a gap of 40 before the right half at 980. Start slides both
  // halves through the references kept here.
  GameObject* left = TopLeft("bgMission", body, 80.f, 60.f, {860.f, 820.f});
  ui_widgets::Fill(left, kPanelColor);
  panel->bgMission = left->GetTransform();
  Transform* l = left->GetTransform();
  TextAt("Title", l, 0.f, 30.f, {860.f, 80.f}, "Main/mission_title", 52, kDarkColor);
  // Ends at 834 of the half's 860, in the title's corner. ShowRedPoint switches it on and off.
  GameObject* dot = TopLeft("redPoint", l, 790.f, 20.f, {44.f, 44.f});
  ui_widgets::Fill(dot, {0.9f, 0.1f, 0.1f, 1.f});
  panel->redPoint = dot;
  OnClick(ButtonAt("ButtonUp", l, 290.f, 140.f, {280.f, 100.f}, "Main/mission_btn_up", kButtonColor, 36), panel,
          &PanelMission::ButtonUp);
  GameObject* des = TopLeft("DescriptionFrame", l, 40.f, 280.f, {780.f, 260.f});
  ui_widgets::Fill(des, engine::Color::White());
  // The colour is a starting value; ShowUI sets it again from the mission's state.
  panel->descriptionText = TextAt("descriptionText", des->GetTransform(), 20.f, 0.f, {740.f, 260.f}, "", 44,
                                  PanelMission::kCountingColor);
  OnClick(ButtonAt("ButtonDown", l, 290.f, 580.f, {280.f, 100.f}, "Main/mission_btn_down", kButtonColor, 36), panel,
          &PanelMission::ButtonDown);

  GameObject* right = TopLeft("bgDes", body, 980.f, 60.f, {860.f, 820.f});
  ui_widgets::Fill(right, kFrameColor);
  panel->bgDes = right->GetTransform();
  Transform* r = right->GetTransform();
  TextAt("RewardCaption", r, 0.f, 30.f, {860.f, 80.f}, "Main/mission_reward", 48, kDarkColor);
  for (std::size_t cell = 0; cell < 2; ++cell) {
    // The cells start at 130 and 470 and are 260 wide, so they end at 390 and 730: a gap of 80
    // between them and 130 free on either side.
    const float left_ = 130.f + static_cast<float>(cell) * 340.f;
    GameObject* frame = TopLeft("RewardCell" + std::to_string(cell + 1), r, left_, 150.f, {260.f, 300.f});
    ui_widgets::Fill(frame, kPanelColor);
    // The cell index matches the second index of the reward tables, so cell 0 shows the gold and
    // cell 1 the other reward.
    panel->iconImage[cell] = ImageAt("iconImage", frame->GetTransform(), 40.f, 30.f, {180.f, 180.f}, "");
    panel->numberText[cell] = TextAt("numberText", frame->GetTransform(), 0.f, 220.f, {260.f, 70.f}, "", 44, kDarkColor);
  }
  // This button, the go-to button and the claimed mark share one rectangle, because ShowUI shows
  // one of them at a time. Move or resize all three together.
  engine::Button* receive =
      ButtonAt("ButtonReceive", r, 250.f, 560.f, {360.f, 130.f}, "Main/mission_btn_receive", kConfirmColor, 48);
  OnClick(receive, panel, &PanelMission::ButtonReceive);
  // The whole object is kept, not the button component, since ShowUI switches objects on and off.
  panel->buttonReceive = receive->GetGameObject();
  engine::Button* go = ButtonAt("ButtonGo", r, 250.f, 560.f, {360.f, 130.f}, "Main/mission_btn_go", kButtonColor, 48);
  OnClick(go, panel, &PanelMission::ButtonGo);
  panel->buttonGo = go->GetGameObject();
  // A plain box with a caption and no click handler.
  GameObject* received = TopLeft("receivedObject", r, 250.f, 560.f, {360.f, 130.f});
  ui_widgets::Fill(received, kCloseColor);
  ui_widgets::Label("Caption", received->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {360.f, 130.f},
                     "Main/mission_received", 48, engine::Color::White());
  panel->receivedObject = received;
  return root;
}

}  // namespace economy_content

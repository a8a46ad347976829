// The friend zone "Bot/PanelFriendZone" under the hub's top bar: one row per group with its bonus,
// its heroes' portraits in display order, its reward and its receive button, which stays
// unpressable until the screen finds the group complete; close at the top.
#include <string>

#include "economy/EconomyScreenLayout.h"
#include "economy/EconomyScreens.h"
#include "economy/PanelFriendZone.h"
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

// Rows are placed 165 apart, so a height of 150 leaves a gap of 15; above 165 they would overlap.
constexpr float kRowHeight = 150.f;
// Portraits step by 150 from x 560, so three of them end at 560 + 300 + 130 = 990, short of the
// reward icon at 1080. A fourth would end at 1140 and run into it.
constexpr float kPortrait = 130.f;

struct RewardArt {
  const char* icon;
  const char* amount;
};
// Display only, indexed by group. What is paid is set in PanelFriendZone::ReceiveButton, so a
// change of reward has to be made in both places.
const RewardArt kRewards[PanelFriendZone::kGroups] = {{"Item/gem_damage_3", "x 1"},
                                                      {"Item/gem_crit_3", "x 1"},
                                                      {"Item/gem_health_3", "x 1"},
                                                      {"Item/item_gold", "x 5000"},
                                                      {"Item/item_gold", "x 10000"}};

}  // namespace

// Builds the widgets and fills in the references that PanelFriendZone works through: a portrait
// list and a receive button for each group.
GameObject* BuildPanelFriendZone(Transform* parent) {
  GameObject* root = economy_layout::MainSlotScreen("PanelFriendZone", parent);
  auto* panel = root->AddComponent<PanelFriendZone>();
  panel->activeSprite = "FriendZone/btn_receive_active";
  Transform* body = root->GetTransform()->Find("Body");
  TextAt("Title", body, 0.f, 10.f, {1920.f, 80.f}, "Main/friend_title", 52, kDarkColor);
  OnClick(ButtonAt("ButtonClose", body, 1680.f, 10.f, {200.f, 80.f}, "Main/btn_close", kCloseColor, 34), panel,
          &PanelFriendZone::ButtonClose);
  // Points at the component's five separate lists so that the loop can reach them by group number.
  std::vector<engine::Ref<engine::Image>>* images[PanelFriendZone::kGroups] = {
      &panel->groupImage1, &panel->groupImage2, &panel->groupImage3, &panel->groupImage4, &panel->groupImage5};
  for (int g = 0; g < PanelFriendZone::kGroups; ++g) {
    const auto i = static_cast<std::size_t>(g);
    GameObject* row = TopLeft("Group" + std::to_string(g + 1), body, 60.f, 110.f + static_cast<float>(g) * 165.f,
                              {1800.f, kRowHeight});
    ui_widgets::Fill(row, g % 2 == 0 ? kPanelColor : kFrameColor);
    Transform* r = row->GetTransform();
    TextAt("Bonus", r, 20.f, 0.f, {500.f, kRowHeight}, "Main/friend_group_" + std::to_string(g + 1), 32, kDarkColor,
           engine::TextAlignment::MiddleLeft);
    const std::vector<int>& ids = panel->Group(g);
    for (std::size_t k = 0; k < ids.size(); ++k) {
      // Pushed in the order of ids, so portrait k belongs to hero k; ShowUI greys the portraits by
      // that pairing.
      images[i]->push_back(ImageAt("Hero_" + std::to_string(ids[k]), r, 560.f + static_cast<float>(k) * 150.f, 10.f,
                                   {kPortrait, kPortrait}, "HeroAvatar/avatar_" + std::to_string(ids[k])));
    }
    ImageAt("RewardIcon", r, 1080.f, 15.f, {120.f, 120.f}, kRewards[i].icon);
    TextAt("RewardAmount", r, 1210.f, 0.f, {220.f, kRowHeight}, "", 36, kDarkColor, engine::TextAlignment::MiddleLeft)
        ->SetText(kRewards[i].amount);
    engine::Button* receive = ButtonAt("ReceiveButton_" + std::to_string(g), r, 1480.f, 25.f, {280.f, 100.f},
                                       "Main/friend_btn_receive", {0.55f, 0.55f, 0.55f, 1.f}, 36);
    // CheckUnlockFriendZone skips incomplete groups, so the button has to start disabled here or
    // it would stay pressable for them.
    receive->SetInteractable(false);
    // The listener takes g by value, since it runs after the loop variable is gone, and reaches
    // the screen through a Ref, so a press does nothing once the screen no longer exists.
    engine::Ref<PanelFriendZone> ref(panel);
    receive->AddListener([ref, g] {
      if (PanelFriendZone* p = ref.Get()) p->ReceiveButton(g);
    });
    panel->receiveBtn[i] = receive;
  }
  return root;
}

}  // namespace economy_content

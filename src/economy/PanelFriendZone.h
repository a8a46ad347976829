#pragma once
// The friend zone "Bot/PanelFriendZone", in the hub's main slot: five groups of heroes, each
// paying a one-time reward once every hero of the group is unlocked. The claimed flags also raise
// stats and campaign gold elsewhere. The screen keeps nothing: each opening rebuilds its buttons
// and greying from the saved flags and the roster.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class PanelFriendZone : public engine::Behaviour {
 public:
  static constexpr int kGroups = 5;
  static constexpr const char* kBagFullKey = "Notification/notifi_bag_full";

  // Hero ids of groups 0 to 4, in display order. The hub keeps the same lists for its red dot.
  std::vector<int> group1 = {18, 6, 10};
  std::vector<int> group2 = {2, 3, 17};
  std::vector<int> group3 = {27, 29, 30};
  std::vector<int> group4 = {17, 1, 19};
  std::vector<int> group5 = {18, 14};
  // One picture per hero id of the matching group, same order; the art comes with the template.
  std::vector<engine::Ref<engine::Image>> groupImage1;
  std::vector<engine::Ref<engine::Image>> groupImage2;
  std::vector<engine::Ref<engine::Image>> groupImage3;
  std::vector<engine::Ref<engine::Image>> groupImage4;
  std::vector<engine::Ref<engine::Image>> groupImage5;
  std::array<engine::Ref<engine::Button>, kGroups> receiveBtn;
  std::string activeSprite;  // the look of a claimable receive button

  void Awake() override;

  bool checkUnlockHero(const std::vector<int>& group) const;
  void CheckUnlockFriendZone();
  void ShowUI();
  void ReceiveButton(int index);
  void ButtonClose();

  const std::vector<int>& Group(int index) const;
  // True when group `index` is complete and its reward not yet claimed.
  bool Claimable(int index) const;

 private:
  const std::vector<engine::Ref<engine::Image>>& Images(int index) const;
};

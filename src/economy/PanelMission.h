#pragma once
// The daily missions "Bot/PanelMission", in the hub's main slot: one of six missions at a time
// with its count against its target, its two rewards and either its claim button, its go-to
// button or the claimed mark. The hub's back button closes it.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class PanelMission : public engine::Behaviour {
 public:
  static constexpr int kMissions = 6;
  static constexpr const char* kDescriptionKeyPrefix = "Main/mission_btn_des_";
  static constexpr const char* kBagFullKey = "Notification/notifi_bag_full";
  static constexpr engine::Color kClaimedColor{1.f, 0.f, 0.f, 1.f};
  static constexpr engine::Color kCountingColor{0.f, 0.f, 1.f, 1.f};
  static constexpr engine::Color kClaimableColor{0.f, 1.f, 0.f, 1.f};

  int count = 0;  // the mission shown, 0 to 5
  std::array<int, kMissions> maxTimesReward = {5, 2, 3, 1, 1, 5};
  // Item id and count of each mission's two rewards (2 gold, 3 diamonds, 5 to 7 cookies, 8 a gem).
  std::array<std::array<int, 2>, kMissions> idItemReward = {{{2, 5}, {2, 8}, {2, 6}, {2, 5}, {2, 7}, {2, 3}}};
  std::array<std::array<int, 2>, kMissions> numberReward = {
      {{1000, 10}, {1000, 1}, {1000, 10}, {1000, 10}, {1000, 5}, {1000, 20}}};

  engine::Ref<engine::Text> descriptionText;
  std::array<engine::Ref<engine::Image>, 2> iconImage;
  std::array<engine::Ref<engine::Text>, 2> numberText;
  engine::Ref<engine::GameObject> buttonReceive;
  engine::Ref<engine::GameObject> buttonGo;
  engine::Ref<engine::GameObject> receivedObject;
  engine::Ref<engine::GameObject> redPoint;
  engine::Ref<engine::Transform> bgMission;
  engine::Ref<engine::Transform> bgDes;

  void Start() override;

  void ButtonUp();
  void ButtonDown();
  void ButtonReceive();
  void ButtonGo();
  void ShowUI();
  void ShowRedPoint();

 private:
  // Today's count and claim flag of mission `index`, read safely from the store's record.
  static int CountOf(int index);
  static bool ClaimedOf(int index);
  bool Claimable(int index) const;
};

#pragma once
// The seven-day sign-in "Bot/PanelSignReward", in the hub's main slot: one reward per day of the
// week for four weeks, goods on days 1 to 6 and the week's hero on day 7. Only the store's day
// reset moves the day on; this screen marks today's reward as taken and pays it.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class PanelSignReward : public engine::Behaviour {
 public:
  static constexpr int kDays = 7;
  static constexpr int kWeeks = 4;
  static constexpr const char* kEndKey = "Notification/notifi_signIn_Reward";
  static constexpr const char* kBagFullKey = "Notification/notifi_bag_full";

  // Item id and count of days 1 to 6.
  std::array<std::array<int, 2>, kDays - 1> dataSignReward = {{{2, 500}, {3, 100}, {13, 1}, {2, 2000}, {5, 10}, {11, 1}}};
  std::array<int, kWeeks> idHero = {4, 5, 7, 8};  // day 7's hero of weeks 1 to 4
  std::string strDialogReward100 = "Bot/PanelDial/PanelDialogRewardDial100";
  std::array<engine::Ref<engine::GameObject>, kDays> bgMask;
  std::array<engine::Ref<engine::GameObject>, kDays> tickedObject;
  std::array<engine::Ref<engine::Text>, kDays> nameText;
  std::array<engine::Ref<engine::Image>, kDays> iconImage;
  engine::Ref<engine::Transform> bgParent;

  void Start() override;

  void ButtonDay1() { ButtonGoods(1); }
  void ButtonDay2() { ButtonGoods(2); }
  void ButtonDay3() { ButtonGoods(3); }
  void ButtonDay4() { ButtonGoods(4); }
  void ButtonDay5() { ButtonGoods(5); }
  void ButtonDay6() { ButtonGoods(6); }
  void ButtonDay7();
  void ButtonClose();

  void ShowUI();
  // Marks today's reward as taken when day `id` (0 to 6) is today and not yet taken.
  bool Tick(int id);

  // The saved week and day held to what the screen can index: week 0 to 3 (below 0 reads as 0),
  // day 0 to 7 (above 7 reads as 7, below 0 as 0).
  static int WeekShown();
  static int DayShown();

 private:
  void ButtonGoods(int day);
};

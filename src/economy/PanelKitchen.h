#pragma once
// The kitchen ("Bot/PanelKitchen", the hub's main slot, back ids 17 and 21): three stoves cook
// cookies 5, 6 and 7 for 30, 60 and 90 minutes, one stove at a time. The start is saved, so a cook
// goes on while the screen is closed or the game is not running; the countdown is always worked
// out again from the saved start and the clock (KitchenTime, which the hub's red dot reads too).
// A stove whose time is up offers its receive button (1 to 9 cookies of its kind); a cooking stove
// can be finished at once for diamonds. The screen has no close of its own: the hub's back button
// closes it. It is also the lesson of tutorial stage 3.
#include <array>
#include <cstdint>

#include "data/KitchenTime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class PanelKitchen : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "Bot/PanelKitchen";
  static constexpr int kStoves = Kitchen_Save::kStoves;
  static constexpr int kFirstCookie = 5;                                  // stove N cooks item N + 4
  static constexpr std::array<int, kStoves> kFinishPrice = {15, 25, 40};  // diamonds
  static constexpr int kMinCookies = 1;
  static constexpr int kMaxCookies = 9;
  static constexpr float kFirstTickAfterCook = 1.1f;
  static constexpr float kTickSeconds = 1.f;
  static constexpr const char* kCookingKey = "Notification/notifi_cooking";
  static constexpr const char* kNoDiamondKey = "Notification/notifi_not_enough_diamond";

  // Arrays by stove - 1.
  std::array<engine::Ref<engine::Text>, kStoves> kitchenTimeText;
  std::array<engine::Ref<engine::Text>, kStoves> buttonCookingText;  // they keep the template's text
  std::array<engine::Ref<engine::GameObject>, kStoves> buttonReceiveObject;
  std::array<engine::Ref<engine::GameObject>, kStoves> buttonCookObject;
  std::array<engine::Ref<engine::GameObject>, kStoves> buttonReceiveByDiamondObject;
  int idStove = 0;        // the stove that cooks, 1 to 3, or 0
  std::int64_t time = 0;  // its start, as saved
  std::array<std::array<int, 2>, kStoves> timeStove = {{{30, 0}, {60, 0}, {90, 0}}};  // minutes, seconds
  int minutes = 0;
  int second = 0;
  int sumSecond = 0;  // the cooking stove's full time, seconds
  std::array<engine::Ref<engine::GameObject>, kStoves> effectCook;
  engine::Ref<engine::Transform> bgKitchen;
  engine::Ref<engine::Transform> bgDes;
  engine::Ref<engine::GameObject> _dialogHelp;
  engine::Ref<engine::GameObject> buttonCookTut;  // stove 1's cook button

  PanelKitchen();
  void Awake() override;
  void Start() override;

  void ButtonCook1() { Cook(1); }
  void ButtonCook2() { Cook(2); }
  void ButtonCook3() { Cook(3); }
  void ButtonReceiveByDiamond1() { ReceiveByDiamond(5, kFinishPrice[0]); }
  void ButtonReceiveByDiamond2() { ReceiveByDiamond(6, kFinishPrice[1]); }
  void ButtonReceiveByDiamond3() { ReceiveByDiamond(7, kFinishPrice[2]); }
  void ButtonReceive1() { Receive(5); }
  void ButtonReceive2() { Receive(6); }
  void ButtonReceive3() { Receive(7); }
  void ShowHelp();
  void CloseHelp();

  void ShowUI();
  void ResetKitchen();
  // The countdown tick: every second while a stove cooks and the screen is open.
  void CoolDownTime();
  void ReceiveByDiamond(int idItem, int priceDiamond);
  void Receive(int idItem);
  // Display setters of one stove, index 0 to 2: cooking (instant finish) and done (receive).
  void ShowButtonReceiveByDiamond(int id);
  void ShowButtonReceive(int id);

 private:
  void Cook(int stove);
  // The saved cook is on the stove of `idItem` and stands at `wanted` now (worked out again from
  // the clock, not from the last tick); logs and gives false otherwise.
  bool StoveIs(int idItem, KitchenTime::State wanted, const char* action) const;
  // Steps 1 to 5 of a collect: all stoves idle, the ticks stopped, 1 to 9 cookies paid and shown.
  void Collect(int idItem);
  void ShowIdle(int id);
  void SetStoveFields(int stove);
  void ClearStoveFields();
};

#pragma once
// The summon dial ("Bot/PanelDial", the hub's main slot, back id 16): a single draw for 100
// diamonds or 10 cookies of item 7, ten draws for 900 diamonds or 100 cookies of item 6.
//
// A draw is settled at the tap: inside one write scope the price is taken and the result popup is
// created under the hub's mainParent and filled, which grants the heroes; the popup stays hidden
// through the 2.8 s figure, then shows with its sound. A dial closed before that shows its hidden
// popups as it goes, so no way out leaves a draw paid and not granted. Tutorial stage 1 is the
// exception: the lesson's single draw gives hero 1 at the end of the figure and closes the dial,
// in the order its raise and lower steps expect.
#include <string>
#include <vector>

#include "economy/DialOdds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine

class PanelDial : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "Bot/PanelDial";
  static constexpr int kPriceOne = 100;  // diamonds
  static constexpr int kPriceTen = 900;  // diamonds
  static constexpr int kFlowerItem = 7;  // a single draw's cookies
  static constexpr int kFlowerPrice = 10;
  static constexpr int kFlourItem = 6;  // ten draws' cookies
  static constexpr int kFlourPrice = 100;
  static constexpr float kDrawSeconds = 2.8f;  // the figure before the result shows
  static constexpr const char* kEffectAnimation = "animation";
  static constexpr const char* kFigureAnimation = "idle";

  engine::Ref<PanelDial> _PanelDial;  // the dial itself, handed to the ten-result popup
  engine::Ref<engine::GameObject> buttonOpenTut;
  engine::Ref<engine::SkeletonGraphic> animEffect;
  engine::Ref<engine::Text> _countFlower;  // cookies of item 7
  engine::Ref<engine::Text> _countFlour;   // cookies of item 6
  engine::Ref<engine::SkeletonGraphic> animDream;
  std::string strDialogReward100 = "Bot/PanelDial/PanelDialogRewardDial100";
  std::string strDialogReward900 = "Bot/PanelDial/PanelDialogRewardDial900";
  engine::Ref<engine::GameObject> TempPanelReward;  // the last result popup made
  DialRate rate = kDialRate;

  void Start() override;
  void OnEnable() override;
  // Shows every popup still hidden, with its sound: the dial is going (destroyed, or switched off,
  // which ends its sequences too), and those draws are paid and granted already.
  void OnDisable() override;

  void ButtonOpen100();
  void OpenWithFlower();
  void ButtonOpen900();
  void OpenWithFlour();
  void ButtonOpenPanelKitchen();
  void ButtonClose();

  // The hero for a draw rd from 0 to 1, under this dial's odds.
  int ReturnIDHero(float rd) const { return HeroForDraw(rate, rd); }
  void RefreshCountFlowerAndFlour();
  void EnableAnim();
  // Creates the screen at `path` under `parent`, stretched over it, and keeps it in TempPanelReward.
  engine::GameObject* SpawnByResource(const std::string& path, engine::Transform* parent);

 private:
  // The result of a paid single draw (not the lesson's) or ten-draw, created, filled and granted
  // hidden; the price is taken already, in the same write scope.
  void SettleOne();
  void SettleTen();
  // Creates the popup at `path` hidden, so its GetObject grants without showing or sounding.
  engine::GameObject* SpawnHidden(const std::string& path);
  void StartEffect();
  engine::Coroutine DelayOpen100(engine::Ref<engine::GameObject> popup);
  engine::Coroutine DelayOpen100Tut();
  engine::Coroutine DelayOpen900(engine::Ref<engine::GameObject> popup);
  static void Reveal(engine::GameObject* popup);
  static bool TutorialAt(int stage);

  std::vector<engine::Ref<engine::GameObject>> hiddenPopups;  // paid, granted, not yet shown
};

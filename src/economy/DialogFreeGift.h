#pragma once
// The free-gift dialog ("Bot/DialogFreeGift", under the hub's posDialog): the hub hands it the
// drawn gift kind and gem kind; watching a rewarded ad to its end grants the gift (0: 5000 gold,
// 1: 10 diamonds, 2: one gem of item 10) and closes the dialog; cancel shrinks it away.
//
// The ad's callback is kept by the ads service and may outlive the dialog: it carries the gift
// kind itself and holds the dialog by Ref, so a completion grants once whether or not the dialog
// is still there, and closes it only if it is.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

class DialogFreeGift : public engine::Behaviour {
 public:
  static constexpr int kKinds = 3;
  static constexpr int kGold = 5000;
  static constexpr int kDiamonds = 10;
  static constexpr int kGem = 10;
  static constexpr float kCancelSeconds = 1.f;
  static constexpr const char* kNoAdMessage = "Check your internet connection and try again.";

  engine::Ref<engine::Image> _iconGem;
  std::array<std::string, 2> _spriteGem;  // gem icons by gem kind
  std::array<engine::Ref<engine::GameObject>, kKinds> objectGifts;
  engine::Ref<engine::Transform> rootImage;
  int _type = 0;
  int _typeGem = 0;

  // Shows the offer of `type` only; for kind 2 also the gem icon of `typeGem`.
  void RefreshUI(int type, int typeGem);
  // The watch button: the rewarded ad, with this dialog's completion.
  void WatchVideo();
  // Grants the gift of `_type` and closes the dialog.
  void RewardVideoComplete();
  // The cancel button: shrinks the body away over 1 s, then closes; nothing is granted.
  void CancelDialog();

  // The ad's completion for gift `type`: true grants it, false tells the player to try again;
  // either way the dialog (when still there) closes.
  static void OnAdFinished(int type, engine::Ref<DialogFreeGift> dialog, bool isComplete);
  // Gives gift `type` through the state store; a kind outside 0 to 2 gives nothing.
  static void Grant(int type);

 private:
  bool cancelling = false;
};

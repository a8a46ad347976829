#pragma once
// The boss challenge's win panel, loaded from "Game/PanelWinChallenge": it shows the challenge's
// three rewards (two gems, then the gold) and pays them as it shows them; OK only leaves.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UIGameManager;
namespace engine {
class Image;
class Text;
}  // namespace engine

class PanelWinChallenge : public engine::Behaviour {
 public:
  static constexpr int kSlots = 3;

  engine::Ref<UIGameManager> _UIGame;
  std::array<engine::Ref<engine::GameObject>, kSlots> itemObject;
  std::array<engine::Ref<engine::Image>, kSlots> iconImage;
  std::array<engine::Ref<engine::Text>, kSlots> numberText;
  engine::Ref<engine::GameObject> fragmentObject;  // not used by a challenge

  void GetObject(UIGameManager* uiGame);
  void ShowUI();
  void ButtonOK();
};

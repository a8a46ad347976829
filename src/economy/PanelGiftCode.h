#pragma once
// The gift-code information screen ("Bot/PanelGiftCode"): a short text and a close button. The
// hub's gift-code button opens the maker's page instead, so nothing opens this screen yet.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

class PanelGiftCode : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "Bot/PanelGiftCode";

  engine::Ref<engine::Transform> bgParent;

  void Awake() override;
  void ButtonClose();
};

#pragma once
// The gold or diamond pickup a dying dog may drop: it shows its amount, rises after 1 s and pays
// itself into the saved state when the rise ends, 1.5 s after the drop. One still rising when the
// battle scene closes dies with its tween and pays nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class FlyDiamondDrop : public engine::Behaviour {
 public:
  static constexpr float kWait = 1.f;
  static constexpr float kRise = 1.f;
  static constexpr float kRiseSeconds = 0.5f;

  int typeElement = 0;   // 0 gold, anything else a diamond; set on the template
  int valueElement = 0;  // the gold it pays; a diamond always pays 1
  engine::Ref<engine::Text> _txtValue;

  void Start() override;

 private:
  engine::Coroutine Pickup();
  void Pay();
};

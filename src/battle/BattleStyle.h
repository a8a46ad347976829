#pragma once
// The colours the battle's panels share (the HUD's result panels, the challenge and tutorial ones).
#include "engine/core/Math.h"

namespace battle_style {

inline constexpr engine::Color kPanelColor{0.08f, 0.08f, 0.14f, 1.f};
inline constexpr engine::Color kDim{0.f, 0.f, 0.f, 0.6f};
inline constexpr engine::Color kButton{0.2f, 0.45f, 0.8f, 1.f};
inline constexpr engine::Color kGold{1.f, 0.85f, 0.3f, 1.f};

}  // namespace battle_style

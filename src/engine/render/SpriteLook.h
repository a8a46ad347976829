#pragma once
// Without art, a sprite is drawn as a shape whose colour comes from its path and whose label is
// the last part of the path ("UI/Buttons/btn_play" -> "btn_play").
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class SpriteLook {
 public:
  // A stable, fairly light colour for a path (the same path always gives the same colour).
  static Color ColorOf(std::string_view path);
  static std::string_view LabelOf(std::string_view path);
  // A skin named after a colour ("red", "green", "blue", "yellow") shows that colour: without art
  // it is the only way to tell such skins apart. Any other skin gives nothing.
  static std::optional<Color> ColorOfSkin(std::string_view skin);
  // a x b, component by component.
  static Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
  // The hub's grey material: the colour's luminance in every channel, alpha kept.
  static Color Grey(Color c);
};

}  // namespace engine

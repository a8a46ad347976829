#pragma once
// The markup the game's labels use: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color> and
// <b> ... </b>, nested. A tag counts only when it is well formed and closed later in the text;
// anything else (a player's name such as "<3 Tom", an unknown tag) is plain text. "<lit=N>" takes
// the N bytes after it as plain text, tags and all: see Literal.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
  std::string_view text;  // a piece of the source text, tags removed; may hold '\n'
  bool hasColor = false;  // false: the label's own colour
  Color color{};
  bool bold = false;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

class RichText {
 public:
  // Runs in reading order; adjacent plain pieces with the same style are merged. The views point
  // into `source`, which must outlive them.
  static std::vector<TextRun> Parse(std::string_view source);
  // Markup that shows exactly `text`, whatever tags it holds, in the style around it: for texts
  // from outside (a player's name from the server), which must not close the game's own tags.
  static std::string Literal(std::string_view text);
  // "#RRGGBB" or "#RRGGBBAA"; false for anything else.
  static bool ParseHexColor(std::string_view hex, Color& out);
};

}  // namespace engine

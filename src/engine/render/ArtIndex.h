#pragma once
// The game's pictures by sprite path. art/index.json maps each sprite path (or a family numbered
// {N}) to an SVG file under art/, a tint and a share of the sprite's box; "prefix" and "contains"
// lines give whole families of paths a picture, so that a screen's new path still shows something
// that fits. Skeletons map the same way to a figure (a rig of parts under skeletons/figures/) and
// a look (the colours and parts that tell one hero or dog from another).
//
// Lookup order: an exact path (its ".png" ending dropped), then the longest matching prefix, then
// the first "contains" line in file order. A path none of them names has no picture: the renderer
// draws its labelled shape and logs "render: no picture for <path>" once (a debug line).
// A malformed line logs one "render:" error and is skipped. Emptied with the game statics.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ArtPicture {
  std::string file;  // below art/, e.g. "icons/coin.svg"
  Color tint = Color::White();
  float scale = 1.f;   // share of the sprite's box the picture fills, centred
  bool opaque = false;  // drawn without blending (backdrops, whole-screen layers)
  float tile = 0.f;     // above 0: repeated across a wide world sprite, one copy this many units wide
};

// The colours and parts of one figure: tint slots ("fur", "pattern", ...) and part pictures
// ("weapon", "hat", "pattern", ...) by slot name, and the attack style its swings use.
struct ArtLook {
  std::map<std::string, Color, std::less<>> tints;
  std::map<std::string, std::string, std::less<>> parts;
  std::string style;   // "swing", "shoot", "cast"... picks the figure's attack poses
  float scale = 1.f;   // of the whole figure (bosses are larger)
};

struct ArtFigure {
  std::string figure;  // rig under skeletons/figures/
  ArtLook look;
};

class ArtIndex {
 public:
  // The picture for a sprite path, or nullptr (logged once per path as having no picture).
  static const ArtPicture* Find(std::string_view spritePath);
  // The same without the log line (tests, coverage checks).
  static const ArtPicture* Lookup(std::string_view spritePath);
  // The figure for a skeleton data path, or nullptr (logged once).
  static const ArtFigure* FindFigure(std::string_view skeletonPath);
  static const ArtFigure* LookupFigure(std::string_view skeletonPath);
  // Every exact sprite path and skeleton path the index names.
  static std::vector<std::string> Paths();
  // "#RRGGBB" or "#RRGGBBAA"; false for anything else.
  static bool ParseColor(std::string_view text, Color& out);
  // Reads the index from `text` instead of the file (tests).
  static void LoadFromText(std::string_view text);
};

}  // namespace engine

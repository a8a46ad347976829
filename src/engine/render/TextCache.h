#pragma once
// Laid-out label texts, kept as textures between frames so that a steady screen renders no glyphs.
// A block is keyed by its source text, pixel size, boldness, wrap width, markup flag and the
// label's colour (without alpha). Pieces are rendered in their final colour: the software
// renderer copies unmodulated textures several times faster than tinted ones, and alpha (fades)
// is applied when drawn. Blocks unused for a while are dropped once the cache grows large.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/StringHash.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

struct TextPiece {
  SDL_Texture* texture = nullptr;
  int x = 0;  // from the left of its line, in pixels
  int line = 0;
  int w = 0;
  int h = 0;
  float alpha = 1.f;  // a colour tag's own alpha, times the label's when drawn
};

struct TextBlock {
  std::vector<TextPiece> pieces;
  std::vector<int> lineWidths;
  int lineHeight = 0;
  int Width() const;
  int Height() const { return lineHeight * static_cast<int>(lineWidths.size()); }

  // Key and bookkeeping.
  int px = 0;
  int wrapWidth = 0;
  bool bold = false;
  bool richText = true;
  std::uint32_t rgb = 0;     // the label's colour, 0xRRGGBB
  std::uint32_t ground = 0;  // kNoGround, or the opaque colour it was rendered onto, 0xRRGGBB
  std::uint64_t lastUsed = 0;
};

class TextCache {
 public:
  static constexpr std::uint32_t kNoGround = 0xFF000000u;
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The block for `text` at `px` pixels in `color` (its alpha ignored), wrapped at `wrapWidth`
  // pixels (0: only at '\n'). With `richText` the colour and bold tags apply; without, the text is
  // shown as it is. With an opaque `ground` colour the pieces are rendered onto it and copied
  // without blending (much cheaper for the software renderer); only for text drawn over a
  // plain rectangle of that colour that holds it whole. An empty block when the font could not
  // be loaded (logged once).
  const TextBlock& Get(std::string_view text, int px, bool bold, int wrapWidth, bool richText, Color color,
                       const Color* ground = nullptr);
  // Drops blocks unused for a few seconds once there are many. Call once per frame.
  void EndFrame();
  std::size_t BlockCount() const;
  // Every text with a block kept now (checks that no sprite path or rig name is on screen).
  std::vector<std::string> Texts() const;

 private:
  TTF_Font* Font(int px, bool bold);
  void Build(TextBlock& block, std::string_view text);
  void Release(TextBlock& block);

  SDL_Renderer* renderer;
  std::unordered_map<std::string, std::vector<TextBlock>, StringHash, std::equal_to<>> blocks;
  std::unordered_map<int, TTF_Font*> fonts;  // key: px * 2 + bold
  std::uint64_t frame = 1;
  std::size_t count = 0;
  bool fontErrorLogged = false;
};

}  // namespace engine

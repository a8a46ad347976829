#pragma once
// Drawing primitives in canvas units (1920 x 1080, y up) onto an SDL renderer, through the
// letterbox of the current output size. Everything is clipped to the canvas, so the bars stay black.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Letterbox.h"
#include "engine/render/PictureCache.h"
#include "engine/render/StringHash.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextCache;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 14.f;  // canvas units
  Color color = Color::Black();
  bool bold = false;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = true;      // at the box's width
  bool richText = true;  // colour and bold tags apply
  // Set for text over a plain opaque rectangle of this colour (labels on shapes): drawn without
  // blending when it fits inside the box.
  const Color* ground = nullptr;
};

class Painter {
 public:
  Painter(SDL_Renderer* renderer, TextCache& texts);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Fits the letterbox to the output, clears the whole output to black and the canvas to
  // `background`.
  void BeginFrame(Color background);
  const Letterbox& Box() const { return box; }

  void FillRect(Rect canvas, Color color);
  void OutlineRect(Rect canvas, Color color, float thickness = 2.f);
  // A filled triangle (facing marks).
  void FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color);
  // The picture of a sprite stretched over `canvas`: one registered with PictureStore under that
  // name, else the art index's. `part` selects a share of it in 0..1 picture coordinates (y up),
  // for filled images. False when neither has a picture for it (the caller draws a shape).
  bool DrawPicture(std::string_view name, Rect canvas, Color tint, Rect part = {0.f, 0.f, 1.f, 1.f},
                   bool flipX = false);
  // An art file (below art/) over `canvas`, rasterised at that size with `bake` in its colours and
  // `tint` applied as it is drawn. False when the file cannot be had.
  bool DrawArt(std::string_view file, Rect canvas, Color bake, Color tint, bool flipX = false, bool opaque = false);
  // An art file turned by `degrees` (counter-clockwise on the canvas, in steps of
  // PictureCache::kTurnStep) around the canvas point `pivot`; `canvas` is the unturned box. Drawn
  // as one plain copy of a texture turned once and cached.
  // `exactSize`: the box keeps its size from frame to frame (a part at rest scale), so its texture is
  // made at that size and copied unscaled.
  bool DrawArtTurned(std::string_view file, Rect canvas, Color bake, Color tint, float degrees, Vector2 pivot,
                     bool flipX = false, bool exactSize = false);
  PictureCache& Pictures() { return cache; }
  // Returns where the text ends: the canvas point right of its last line, at the line's middle.
  Vector2 DrawText(std::string_view text, Rect box, const TextStyle& style);
  // Limits drawing to a canvas rectangle (scroll views) until ResetClip.
  void SetClip(Rect canvas);
  void ResetClip();

  SDL_Renderer* Renderer() const { return renderer; }
  TextCache& Texts() { return texts; }

 private:
  SDL_Texture* PictureTexture(std::string_view name);
  void SetColor(Color color);

  SDL_Renderer* renderer;
  TextCache& texts;
  Letterbox box;
  struct Picture {
    SDL_Texture* texture = nullptr;
    std::uint64_t generation = 0;
  };
  std::unordered_map<std::string, Picture, StringHash, std::equal_to<>> pictures;
  PictureCache cache;
};

}  // namespace engine

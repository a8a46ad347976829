/*
 * Draws canvas-space shapes, pictures and text on an SDL renderer by mapping each position through
 * the letterbox. BeginFrame fits that letterbox to the current output, so it has to run before the
 * frame's other drawing calls. Pictures come from PictureStore surfaces uploaded here, or from art
 * files that PictureCache rasterises; text comes as ready textures from TextCache. Those textures
 * are shared between draws, so colour and alpha are set again before each copy. The picture
 * methods return false when no texture can be had, while a box that rounds to no pixels counts as
 * drawn.
 */
#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/ArtIndex.h"
#include "engine/render/PictureStore.h"
#include "engine/render/TextCache.h"

namespace engine {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); }

SDL_Rect ToSdl(PixelRect r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

Painter::Painter(SDL_Renderer* target, TextCache& textCache) : renderer(target), texts(textCache), cache(target) {}

// Frees the textures uploaded from PictureStore; the cache member frees its own afterwards. Both
// belong to the renderer, so the painter has to be destroyed before it.
Painter::~Painter() {
  for (auto& [name, picture] : pictures) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
  }
}

void Painter::BeginFrame(Color background) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  box.Fit(w, h);
  SDL_RenderSetClipRect(renderer, nullptr);
  PixelRect view = box.Viewport();
  // A 1920 x 1200 output is taller than 16:9, so the viewport covers only 1080 of its rows and
  // bars is true. The output is then cleared to black and the canvas filled as a second step.
  bool bars = view.x > 0 || view.y > 0 || view.w < w || view.h < h;
  // One pass over the output when there are no bars: software clears cost a full write each.
  Color first = bars ? Color::Black() : background;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, Channel(first.r), Channel(first.g), Channel(first.b), 255);
  SDL_RenderClear(renderer);
  // From here on the clip is the viewport, which keeps shapes that reach past the canvas off the
  // bars.
  ResetClip();
  if (bars) {
    SDL_Rect canvas = ToSdl(view);
    // Alpha is forced to 1 so that a translucent background cannot let the black clear show
    // through.
    SetColor({background.r, background.g, background.b, 1.f});
    SDL_RenderFillRect(renderer, &canvas);
  }
}

void Painter::SetColor(Color color) {
  // A fully opaque colour gives the same result without blending, which spares reading the pixels
  // underneath.
  SDL_SetRenderDrawBlendMode(renderer, color.a >= 1.f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
}

void Painter::FillRect(Rect canvas, Color color) {
  if (color.a <= 0.f) return;
  SDL_Rect r = ToSdl(box.ToOutput(canvas));
  if (r.w <= 0 || r.h <= 0) return;
  SetColor(color);
  SDL_RenderFillRect(renderer, &r);
}

void Painter::OutlineRect(Rect canvas, Color color, float thickness) {
  float t = thickness;
  // With no room for a hollow middle the side strips would have zero or negative height, so the
  // box is filled whole.
  if (canvas.width <= 2 * t || canvas.height <= 2 * t) {
    FillRect(canvas, color);
    return;
  }
  FillRect({canvas.x, canvas.y, canvas.width, t}, color);
  FillRect({canvas.x, canvas.y + canvas.height - t, canvas.width, t}, color);
  // The sides stop short of the top and bottom strips, so a translucent colour is not laid twice
  // on the corners. A box 60 high with thickness 2 gets sides 56 high.
  FillRect({canvas.x, canvas.y + t, t, canvas.height - 2 * t}, color);
  FillRect({canvas.x + canvas.width - t, canvas.y + t, t, canvas.height - 2 * t}, color);
}

void Painter::FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
  SDL_Color sdl{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  SDL_Vertex vertices[3];
  // The corners keep their fractions of a pixel, unlike rectangles, which ToOutput snaps to whole
  // pixels.
  Vector2 points[3] = {box.CanvasToOutput(a), box.CanvasToOutput(b), box.CanvasToOutput(c)};
  for (int i = 0; i < 3; ++i) vertices[i] = SDL_Vertex{{points[i].x, points[i].y}, sdl, {0.f, 0.f}};
  SDL_RenderGeometry(renderer, nullptr, vertices, 3, nullptr, 0);
}

SDL_Texture* Painter::PictureTexture(std::string_view name) {
  // The store is asked first on each call, so a name it no longer holds returns null even if a
  // texture for it is still kept here.
  SDL_Surface* surface = PictureStore::Find(name);
  if (!surface) return nullptr;
  std::uint64_t generation = PictureStore::Generation();
  auto it = pictures.find(name);
  // A texture is reused only while the store's generation is the one it was uploaded at; otherwise
  // it is remade when next drawn. A failed upload is remembered as null in the same way and is not
  // tried again until the generation changes.
  if (it != pictures.end() && it->second.generation == generation) return it->second.texture;
  if (it == pictures.end()) it = pictures.emplace(std::string(name), Picture{}).first;
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  it->second.texture = SDL_CreateTextureFromSurface(renderer, surface);
  it->second.generation = generation;
  if (it->second.texture) SDL_SetTextureBlendMode(it->second.texture, SDL_BLENDMODE_BLEND);
  return it->second.texture;
}

bool Painter::DrawPicture(std::string_view name, Rect canvas, Color tint, Rect part, bool flipX) {
  SDL_Texture* texture = PictureTexture(name);
  SDL_Rect target = ToSdl(box.ToOutput(canvas));
  if (!texture) {
    // The art index: rasterised for the whole sprite's box, of which `canvas` shows `part`.
    const ArtPicture* art = ArtIndex::Find(name);
    if (!art) return false;
    if (target.w <= 0 || target.h <= 0) return true;
    if (art->scale != 1.f) {
      // A scale of 0.8 gives grow 0.1, so the picture is inset by a tenth of the whole box on each
      // side. The whole box is worked out from the shown share first. For a canvas from x 0 to 50
      // showing the left half, the whole is 100 wide and the inner box runs from 10 to 90. The
      // copy then covers 10 to 50, which is the left half of the inner box.
      float grow = (1.f - art->scale) * 0.5f;
      Rect whole{canvas.x - part.x / part.width * canvas.width, canvas.y - part.y / part.height * canvas.height,
                 canvas.width / part.width, canvas.height / part.height};
      Rect inner{whole.x + whole.width * grow, whole.y + whole.height * grow, whole.width * art->scale,
                 whole.height * art->scale};
      // The shown share of the inner box, as the filled part of the outer one.
      float x0 = std::max(canvas.x, inner.x), x1 = std::min(canvas.x + canvas.width, inner.x + inner.width);
      float y0 = std::max(canvas.y, inner.y), y1 = std::min(canvas.y + canvas.height, inner.y + inner.height);
      // The shown share lies entirely in the margin. There is nothing to draw, but the picture
      // exists, so the caller must not fall back to a shape.
      if (x1 <= x0 || y1 <= y0) return true;
      part = {(x0 - inner.x) / inner.width, (y0 - inner.y) / inner.height, (x1 - x0) / inner.width,
              (y1 - y0) / inner.height};
      canvas = {x0, y0, x1 - x0, y1 - y0};
      target = ToSdl(box.ToOutput(canvas));
    }
    // The texture's size follows the box's size alone, not where it sits: a moving sprite keeps
    // its texture.
    int wholeW = static_cast<int>(std::lround(canvas.width * box.Scale() / std::max(part.width, 0.001f)));
    // Dividing by the share gives the size of the whole picture: 50 pixels showing half of it need
    // a texture for 100. An image being filled therefore keeps one texture. The floor of 0.001
    // keeps the division finite.
    int wholeH = static_cast<int>(std::lround(canvas.height * box.Scale() / std::max(part.height, 0.001f)));
    // An opaque texture is copied without blending and would ignore the alpha, so a fading tint
    // asks for the blended one.
    texture = cache.Get(art->file, wholeW, wholeH, art->tint, art->opaque && tint.a >= 1.f);
    if (!texture) return false;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // Shares count y from the bottom and texture rows from the top. The lowest quarter of a texture
  // 200 high starts at row 150. At least one pixel is taken, so that a thin share does not give an
  // empty source.
  SDL_Rect source{static_cast<int>(std::lround(part.x * tw)),
                  static_cast<int>(std::lround((1.f - part.y - part.height) * th)),
                  std::max(1, static_cast<int>(std::lround(part.width * tw))),
                  std::max(1, static_cast<int>(std::lround(part.height * th)))};
  SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
  SDL_SetTextureAlphaMod(texture, Channel(tint.a));
  if (flipX) {
    SDL_RenderCopyEx(renderer, texture, &source, &target, 0.0, nullptr, SDL_FLIP_HORIZONTAL);
  } else {
    SDL_RenderCopy(renderer, texture, &source, &target);
  }
  return true;
}

bool Painter::DrawArt(std::string_view file, Rect canvas, Color bake, Color tint, bool flipX, bool opaque) {
  SDL_Rect target = ToSdl(box.ToOutput(canvas));
  if (target.w <= 0 || target.h <= 0) return true;
  // The texture's size follows the box's size alone, so a scrolling layer keeps one texture; the
  // copy is placed at the box's corner at that size, unscaled.
  int w = static_cast<int>(std::lround(canvas.width * box.Scale()));
  int h = static_cast<int>(std::lround(canvas.height * box.Scale()));
  if (opaque) {
    target.w = w;
    target.h = h;
  }
  if (flipX) {
    // A mirrored copy is a texture of its own: the software renderer mirrors through a slow path.
    Vector2 centre{canvas.x + canvas.width * 0.5f, canvas.y + canvas.height * 0.5f};
    // No turn around the box's own centre leaves the box in place, so only the mirroring remains.
    // This route blends even when opaque was asked for.
    return DrawArtTurned(file, canvas, bake, tint, 0.f, centre, true);
  }
  SDL_Texture* texture = cache.Get(file, w, h, bake, opaque && tint.a >= 1.f);
  if (!texture) return false;
  SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
  SDL_SetTextureAlphaMod(texture, Channel(tint.a));
  SDL_RenderCopy(renderer, texture, nullptr, &target);
  return true;
}

bool Painter::DrawArtTurned(std::string_view file, Rect canvas, Color bake, Color tint, float degrees, Vector2 pivot,
                            bool flipX, bool exactSize) {
  // The cached texture has the picture's middle at its own middle, whatever the angle. It is
  // therefore enough to carry the box's centre around the pivot and lay the texture centred on
  // that point.
  float pixelW = canvas.width * box.Scale(), pixelH = canvas.height * box.Scale();
  int w = static_cast<int>(std::lround(pixelW)), h = static_cast<int>(std::lround(pixelH));
  if (w <= 0 || h <= 0) return true;
  int outW = 0, outH = 0, stepW = 0, stepH = 0;
  SDL_Texture* texture = cache.GetTurned(file, w, h, bake, degrees, flipX, exactSize, outW, outH, stepW, stepH);
  if (!texture) return false;
  // The box's centre, turned about the pivot by the step the texture was made at.
  float turn = std::round(degrees / PictureCache::kTurnStep) * PictureCache::kTurnStep;
  // The rounded angle has to match the one the cache picks, or the parts of a figure would drift
  // off their joints. With steps of 4 degrees, 10 becomes 12 in both places.
  float radians = turn * 3.14159265f / 180.f;
  float c = std::cos(radians), s = std::sin(radians);
  Vector2 centre{canvas.x + canvas.width * 0.5f - pivot.x, canvas.y + canvas.height * 0.5f - pivot.y};
  Vector2 at = box.CanvasToOutput({pivot.x + centre.x * c - centre.y * s, pivot.y + centre.x * s + centre.y * c});
  // The texture's pixels are the stepped size's: scaled back to the box's.
  float scaleX = exactSize ? 1.f : pixelW / static_cast<float>(stepW);
  // A box 33 pixels square is rasterised at 36, so the turned square is drawn at 33/36 of its
  // size. With exactSize the two sizes agree and no scaling is needed.
  float scaleY = exactSize ? 1.f : pixelH / static_cast<float>(stepH);
  float drawW = static_cast<float>(outW) * scaleX, drawH = static_cast<float>(outH) * scaleY;
  SDL_Rect target{static_cast<int>(std::lround(at.x - drawW * 0.5f)), static_cast<int>(std::lround(at.y - drawH * 0.5f)),
                  static_cast<int>(std::lround(drawW)), static_cast<int>(std::lround(drawH))};
  SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
  SDL_SetTextureAlphaMod(texture, Channel(tint.a));
  SDL_RenderCopy(renderer, texture, nullptr, &target);
  return true;
}

Vector2 Painter::DrawText(std::string_view text, Rect canvasBox, const TextStyle& style) {
  PixelRect area = box.ToOutput(canvasBox);
  int px = static_cast<int>(std::lround(style.size * box.Scale()));
  // A wrap of 0 stands for no wrapping, so a wrapped box narrower than a pixel passes 1 instead.
  int wrap = style.wrap ? std::max(area.w, 1) : 0;
  static const TextBlock kEmpty;
  // Empty text and sizes below one pixel use the empty block, so the end point is still computed
  // without asking the text cache.
  const TextBlock* found = &kEmpty;
  if (!text.empty() && px >= 1) {
    bool opaque = style.ground && style.ground->a >= 1.f && style.color.a >= 1.f;
    found = &texts.Get(text, px, style.bold, wrap, style.richText, style.color, opaque ? style.ground : nullptr);
    // Text made with its ground carries that colour in its own pixels. Where it is larger than the
    // box it would paint the ground outside the rectangle, so the blended version is fetched
    // instead.
    if (opaque && (found->Width() > area.w || found->Height() > area.h)) {
      found = &texts.Get(text, px, style.bold, wrap, style.richText, style.color);
    }
  }
  const TextBlock& block = *found;
  int lineHeight = block.lineHeight > 0 ? block.lineHeight : std::max(px, 1);
  int height = block.lineWidths.empty() ? lineHeight : block.Height();
  int top = area.y;
  // Text taller than the box gets a negative offset and sticks out evenly: 30 pixels in a box of
  // 20 start 5 above it.
  if (style.vAlign == VAlign::Middle) top = area.y + (area.h - height) / 2;
  if (style.vAlign == VAlign::Bottom) top = area.y + area.h - height;
  auto lineLeft = [&](int lineWidth) {
    if (style.hAlign == HAlign::Center) return area.x + (area.w - lineWidth) / 2;
    if (style.hAlign == HAlign::Right) return area.x + area.w - lineWidth;
    return area.x;
  };
  if (style.color.a > 0.f) {
    for (const TextPiece& piece : block.pieces) {
      int left = lineLeft(block.lineWidths[static_cast<std::size_t>(piece.line)]);
      // Only alpha is set here, since the colour was already passed to the text cache when the
      // block was fetched.
      SDL_SetTextureAlphaMod(piece.texture, Channel(piece.alpha * style.color.a));
      SDL_Rect target{left + piece.x, top + piece.line * block.lineHeight, piece.w, piece.h};
      SDL_RenderCopy(renderer, piece.texture, nullptr, &target);
    }
  }
  int lastLine = block.lineWidths.empty() ? 0 : static_cast<int>(block.lineWidths.size()) - 1;
  int lastWidth = block.lineWidths.empty() ? 0 : block.lineWidths.back();
  // With no lines the width is 0, so centred empty text ends at the middle of the box and
  // left-aligned text at its left edge.
  Vector2 end{static_cast<float>(lineLeft(lastWidth) + lastWidth),
              static_cast<float>(top + lastLine * lineHeight) + lineHeight * 0.5f};
  return box.OutputToCanvas(end);
}

void Painter::SetClip(Rect canvas) {
  SDL_Rect r = ToSdl(box.ToOutput(canvas));
  SDL_Rect view = ToSdl(box.Viewport());
  SDL_Rect clipped;
  // A rectangle wholly outside the canvas gets an empty clip. Passing nullptr instead would turn
  // clipping off.
  if (!SDL_IntersectRect(&r, &view, &clipped)) clipped = {view.x, view.y, 0, 0};
  SDL_RenderSetClipRect(renderer, &clipped);
}

// Clips do not nest: this returns to the whole canvas and not to an earlier SetClip.
void Painter::ResetClip() {
  SDL_Rect view = ToSdl(box.Viewport());
  SDL_RenderSetClipRect(renderer, &view);
}

}  // namespace engine

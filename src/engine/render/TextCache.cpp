/*
 * Turns label text into SDL textures through SDL_ttf and keeps them for later frames. Get looks a
 * block up by its text and then by its other settings, and on a miss builds it, taking faces from
 * a font table that lives as long as the cache. Building splits the text into runs, lines and
 * words and renders each stretch of one style on one line as a piece. EndFrame advances the frame
 * counter that Get stamps on blocks, and the age measured from it decides what is dropped.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RichText.h"

namespace engine {
namespace {

constexpr std::size_t kKeepBlocks = 1024;     // below this count nothing is dropped
constexpr std::uint64_t kUnusedFrames = 300;  // about 5 s at 60 fps
constexpr int kMaxPx = 512;

// Values outside 0..1 are clamped before scaling, so the cast cannot wrap; 0.5 gives 127.5, which
// rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

int TextWidth(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace

int TextBlock::Width() const {
  int w = 0;
  for (int line : lineWidths) w = std::max(w, line);
  return w;
}

TextCache::TextCache(SDL_Renderer* target) : renderer(target) {}

// The textures belong to the renderer and the fonts to SDL_ttf, so the cache must be destroyed
// before the renderer and before TTF_Quit.
TextCache::~TextCache() {
  for (auto& [text, variants] : blocks) {
    for (TextBlock& block : variants) Release(block);
  }
  for (auto& [key, font] : fonts) {
    if (font) TTF_CloseFont(font);
  }
}

TTF_Font* TextCache::Font(int px, bool bold) {
  // The lowest bit holds the weight, so sizes never collide: 20 px is 40 when regular and 41 when
  // bold.
  int key = px * 2 + (bold ? 1 : 0);
  auto it = fonts.find(key);
  if (it != fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(bold ? kBoldFont : kRegularFont, px);
  if (!font && bold) {
    // Without the bold face, the regular one drawn heavier.
    font = TTF_OpenFont(kRegularFont, px);
    if (font) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  if (!font && !fontErrorLogged) {
    fontErrorLogged = true;
    Log::Error(std::string("render: could not load the font ") + kRegularFont + ": " + TTF_GetError());
  }
  // A null font is stored too, so a face that failed to open is not tried again on every lookup.
  fonts.emplace(key, font);
  return font;
}

const TextBlock& TextCache::Get(std::string_view text, int px, bool bold, int wrapWidth, bool richText, Color color,
                                const Color* ground) {
  // Clamped before the key is compared, so requests for 600 and 512 px share one block.
  px = std::clamp(px, 1, kMaxPx);
  std::uint32_t rgb = static_cast<std::uint32_t>(Channel(color.r)) << 16 |
                      static_cast<std::uint32_t>(Channel(color.g)) << 8 | Channel(color.b);
  std::uint32_t groundRgb = ground ? static_cast<std::uint32_t>(Channel(ground->r)) << 16 |
                                         static_cast<std::uint32_t>(Channel(ground->g)) << 8 | Channel(ground->b)
                                   : kNoGround;
  wrapWidth = std::max(wrapWidth, 0);
  auto it = blocks.find(text);
  if (it == blocks.end()) it = blocks.emplace(std::string(text), std::vector<TextBlock>{}).first;
  for (TextBlock& block : it->second) {
    if (block.px == px && block.bold == bold && block.wrapWidth == wrapWidth && block.richText == richText &&
        block.rgb == rgb && block.ground == groundRgb) {
      block.lastUsed = frame;
      return block;
    }
  }
  // Growing this vector may move its blocks, so a returned reference holds only until the next Get
  // for the same text or the next EndFrame.
  TextBlock& block = it->second.emplace_back();
  block.px = px;
  block.bold = bold;
  block.wrapWidth = wrapWidth;
  block.richText = richText;
  block.rgb = rgb;
  block.ground = groundRgb;
  block.lastUsed = frame;
  ++count;
  Build(block, it->first);
  return block;
}

void TextCache::Build(TextBlock& block, std::string_view text) {
  TTF_Font* regular = Font(block.px, block.bold);
  // The block stays cached without pieces or lines, so its width and height are 0.
  if (!regular) return;
  block.lineHeight = TTF_FontLineSkip(regular);
  block.lineWidths.push_back(0);

  std::vector<TextRun> runs;
  if (block.richText) {
    runs = RichText::Parse(text);
  } else {
    runs.push_back(TextRun{.text = text});
  }

  std::string pending;  // text waiting to become one piece on the current line
  TTF_Font* font = regular;
  const TextRun* style = nullptr;
  // Renders the pending text with the current font and style, so it must run before either
  // changes.
  auto flush = [&] {
    if (pending.empty()) return;
    SDL_Color ink{static_cast<Uint8>(block.rgb >> 16), static_cast<Uint8>(block.rgb >> 8),
                  static_cast<Uint8>(block.rgb), 255};
    if (style->hasColor) ink = {Channel(style->color.r), Channel(style->color.g), Channel(style->color.b), 255};
    bool shaded = block.ground != kNoGround;
    SDL_Color paper{static_cast<Uint8>(block.ground >> 16), static_cast<Uint8>(block.ground >> 8),
                    static_cast<Uint8>(block.ground), 255};
    SDL_Surface* surface = shaded ? TTF_RenderUTF8_Shaded(font, pending.c_str(), ink, paper)
                                  : TTF_RenderUTF8_Blended(font, pending.c_str(), ink);
    pending.clear();
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, shaded ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The piece starts where the line ended so far; the width is added only afterwards.
    TextPiece piece{texture,
                    block.lineWidths.back(),
                    static_cast<int>(block.lineWidths.size()) - 1,
                    w,
                    h,
                    style->hasColor ? style->color.a : 1.f};
    block.lineWidths.back() += w;
    block.pieces.push_back(piece);
  };
  auto newLine = [&] {
    flush();
    block.lineWidths.push_back(0);
  };

  for (const TextRun& run : runs) {
    style = &run;
    // In a bold block the base font is already the bold one, so only bold runs in a regular block
    // need another.
    font = run.bold && !block.bold ? Font(block.px, true) : regular;
    if (!font) font = regular;
    std::string_view rest = run.text;
    while (true) {
      std::size_t end = rest.find('\n');
      std::string_view segment = rest.substr(0, end);
      if (block.wrapWidth <= 0) {
        pending.append(segment);
      } else {
        // Words with their trailing spaces; a word that does not fit starts a new line.
        std::size_t at = 0;
        while (at < segment.size()) {
          std::size_t wordEnd = segment.find(' ', at);
          // A word ends where the next one begins; spaces at the start of a segment form a word of
          // their own.
          wordEnd = wordEnd == std::string_view::npos ? segment.size() : segment.find_first_not_of(' ', wordEnd);
          if (wordEnd == std::string_view::npos) wordEnd = segment.size();
          std::string_view word = segment.substr(at, wordEnd - at);
          std::string candidate = pending + std::string(word);
          std::string_view trimmed(candidate);
          // Trailing spaces do not count towards the fit. For a word of spaces alone, npos + 1
          // wraps to 0 and the width is 0.
          trimmed = trimmed.substr(0, trimmed.find_last_not_of(' ') + 1);
          int width = TextWidth(font, std::string(trimmed));
          bool lineHasText = !pending.empty() || block.lineWidths.back() > 0;
          // With 40 px already on the line, a candidate of 70 px and a wrap width of 100, 110 is
          // too wide: the earlier words are flushed and this one opens a new line. A word too wide
          // for an empty line stays whole.
          if (lineHasText && block.lineWidths.back() + width > block.wrapWidth) {
            newLine();
            pending.assign(word);
          } else {
            pending = std::move(candidate);
          }
          at = wordEnd;
        }
      }
      if (end == std::string_view::npos) break;
      newLine();
      rest = rest.substr(end + 1);
    }
    flush();
  }
}

void TextCache::Release(TextBlock& block) {
  for (TextPiece& piece : block.pieces) {
    if (piece.texture) SDL_DestroyTexture(piece.texture);
  }
  block.pieces.clear();
}

void TextCache::EndFrame() {
  ++frame;
  if (count <= kKeepBlocks) return;
  for (auto it = blocks.begin(); it != blocks.end();) {
    auto& variants = it->second;
    // Walks backwards so that an erase shifts only variants already checked.
    for (std::size_t i = variants.size(); i-- > 0;) {
      if (frame - variants[i].lastUsed > kUnusedFrames) {
        Release(variants[i]);
        variants.erase(variants.begin() + static_cast<std::ptrdiff_t>(i));
        --count;
      }
    }
    it = variants.empty() ? blocks.erase(it) : std::next(it);
  }
}

std::size_t TextCache::BlockCount() const { return count; }

std::vector<std::string> TextCache::Texts() const {
  std::vector<std::string> texts;
  texts.reserve(blocks.size());
  for (const auto& [text, kept] : blocks) {
    // A text appears once, however many variants it has.
    if (!kept.empty()) texts.push_back(text);
  }
  return texts;
}

}  // namespace engine

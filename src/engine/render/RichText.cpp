#include "engine/render/RichText.h"

#include <cctype>
#include <cstddef>

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix) {
  if (text.size() - at < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i]) return false;
  }
  return true;
}

enum class TagKind { None, OpenColor, CloseColor, OpenBold, CloseBold };

struct Tag {
  TagKind kind = TagKind::None;
  std::size_t length = 0;
  Color color;
};

// The tag starting at `at` (text[at] == '<'), or kind None.
Tag ReadTag(std::string_view text, std::size_t at) {
  Tag tag;
  if (StartsWithNoCase(text, at, "<b>")) return {TagKind::OpenBold, 3, {}};
  if (StartsWithNoCase(text, at, "</b>")) return {TagKind::CloseBold, 4, {}};
  if (StartsWithNoCase(text, at, "</color>")) return {TagKind::CloseColor, 8, {}};
  if (StartsWithNoCase(text, at, "<color=")) {
    std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return tag;
    std::string_view value = text.substr(at + 7, close - at - 7);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!RichText::ParseHexColor(value, tag.color)) return tag;
    tag.kind = TagKind::OpenColor;
    tag.length = close - at + 1;
  }
  return tag;
}

// True when a closing tag of the opened kind follows `from`, skipping nested pairs of that kind.
bool ClosedLater(std::string_view text, std::size_t from, TagKind open) {
  TagKind close = open == TagKind::OpenColor ? TagKind::CloseColor : TagKind::CloseBold;
  int depth = 0;
  for (std::size_t i = text.find('<', from); i != std::string_view::npos; i = text.find('<', i + 1)) {
    Tag tag = ReadTag(text, i);
    if (tag.kind == open) {
      ++depth;
    } else if (tag.kind == close) {
      if (depth == 0) return true;
      --depth;
    }
  }
  return false;
}

}  // namespace

bool RichText::ParseHexColor(std::string_view hex, Color& out) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return false;
  float channels[4] = {1.f, 1.f, 1.f, 1.f};
  for (std::size_t c = 0; c * 2 + 1 < hex.size(); ++c) {
    int hi = HexDigit(hex[1 + c * 2]);
    int lo = HexDigit(hex[2 + c * 2]);
    if (hi < 0 || lo < 0) return false;
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

std::vector<TextRun> RichText::Parse(std::string_view source) {
  std::vector<TextRun> runs;
  // Open styles; small fixed stacks keep this allocation-free beyond the result.
  constexpr int kMaxDepth = 16;
  Color colors[kMaxDepth];
  int colorDepth = 0;
  int boldDepth = 0;
  std::size_t pieceStart = 0;

  auto emit = [&](std::size_t end) {
    if (end <= pieceStart) return;
    TextRun run{source.substr(pieceStart, end - pieceStart), colorDepth > 0,
                colorDepth > 0 ? colors[colorDepth - 1] : Color{}, boldDepth > 0};
    if (!runs.empty() && runs.back().hasColor == run.hasColor && runs.back().color == run.color &&
        runs.back().bold == run.bold && runs.back().text.data() + runs.back().text.size() == run.text.data()) {
      runs.back().text =
          source.substr(runs.back().text.data() - source.data(), runs.back().text.size() + run.text.size());
    } else {
      runs.push_back(run);
    }
  };

  for (std::size_t i = source.find('<'); i != std::string_view::npos; i = source.find('<', i + 1)) {
    Tag tag = ReadTag(source, i);
    bool markup = false;
    switch (tag.kind) {
      case TagKind::OpenColor:
        markup = colorDepth < kMaxDepth && ClosedLater(source, i + tag.length, tag.kind);
        if (markup) {
          emit(i);
          colors[colorDepth++] = tag.color;
        }
        break;
      case TagKind::OpenBold:
        markup = boldDepth < kMaxDepth && ClosedLater(source, i + tag.length, tag.kind);
        if (markup) {
          emit(i);
          ++boldDepth;
        }
        break;
      case TagKind::CloseColor:
        markup = colorDepth > 0;
        if (markup) {
          emit(i);
          --colorDepth;
        }
        break;
      case TagKind::CloseBold:
        markup = boldDepth > 0;
        if (markup) {
          emit(i);
          --boldDepth;
        }
        break;
      case TagKind::None:
        break;
    }
    if (markup) {
      pieceStart = i + tag.length;
      i = pieceStart - 1;
    }
  }
  emit(source.size());
  return runs;
}

}  // namespace engine

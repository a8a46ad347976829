#include "engine/render/RichText.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>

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

enum class TagKind { None, OpenColor, CloseColor, OpenBold, CloseBold, Literal };

struct Tag {
  TagKind kind = TagKind::None;
  std::size_t length = 0;
  Color color;
  std::size_t literalBytes = 0;  // Literal: the bytes after the tag taken as they are
};

// "<lit=N>" followed by at least N bytes; anything else is no tag.
Tag ReadLiteralTag(std::string_view text, std::size_t at) {
  Tag tag;
  std::size_t i = at + 5;
  std::size_t count = 0;
  constexpr std::size_t kMaxDigits = 9;
  while (i < text.size() && i - at - 5 < kMaxDigits && text[i] >= '0' && text[i] <= '9') {
    count = count * 10 + static_cast<std::size_t>(text[i] - '0');
    ++i;
  }
  if (i == at + 5 || i >= text.size() || text[i] != '>') return tag;
  if (text.size() - (i + 1) < count) return tag;
  tag.kind = TagKind::Literal;
  tag.length = i + 1 - at;
  tag.literalBytes = count;
  return tag;
}

// The tag starting at `at` (text[at] == '<'), or kind None.
Tag ReadTag(std::string_view text, std::size_t at) {
  Tag tag;
  if (StartsWithNoCase(text, at, "<b>")) return {TagKind::OpenBold, 3, {}};
  if (StartsWithNoCase(text, at, "</b>")) return {TagKind::CloseBold, 4, {}};
  if (StartsWithNoCase(text, at, "</color>")) return {TagKind::CloseColor, 8, {}};
  if (StartsWithNoCase(text, at, "<lit=")) return ReadLiteralTag(text, at);
  if (StartsWithNoCase(text, at, "<color=")) {
    // The longest value is "#RRGGBBAA" in quotes: no need to look further for the '>'.
    constexpr std::size_t kLongestTag = 7 + 11 + 1;
    std::size_t close = text.substr(at, kLongestTag).find('>');
    if (close == std::string_view::npos) return tag;
    close += at;
    std::string_view value = text.substr(at + 7, close - at - 7);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!RichText::ParseHexColor(value, tag.color)) return tag;
    tag.kind = TagKind::OpenColor;
    tag.length = close - at + 1;
  }
  return tag;
}

struct FoundTag {
  std::size_t at = 0;
  Tag tag;
  bool closedLater = false;  // an opening tag with a closing one of its kind after it
};

// Every well-formed tag of `text`, each opening one marked when a closing tag of its kind follows,
// nested pairs of that kind skipped. That holds when, over some run of the following tags, the
// closings of the kind outnumber its openings; one backward pass finds it for all of them (a
// search per tag would make a long garbage name quadratic).
std::vector<FoundTag> FindTags(std::string_view text) {
  std::vector<FoundTag> found;
  for (std::size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i + 1)) {
    Tag tag = ReadTag(text, i);
    if (tag.kind != TagKind::None) found.push_back({i, tag, false});
    // Nothing inside a literal is a tag: the search goes on after it.
    if (tag.kind == TagKind::Literal) i += tag.length + tag.literalBytes - 1;
  }
  // The largest (closings - openings) over the runs that start just after the current tag.
  int colorLead = -1;
  int boldLead = -1;
  for (std::size_t k = found.size(); k-- > 0;) {
    FoundTag& f = found[k];
    switch (f.tag.kind) {
      case TagKind::OpenColor:
        f.closedLater = colorLead >= 1;
        colorLead = -1 + std::max(0, colorLead);
        break;
      case TagKind::CloseColor:
        colorLead = 1 + std::max(0, colorLead);
        break;
      case TagKind::OpenBold:
        f.closedLater = boldLead >= 1;
        boldLead = -1 + std::max(0, boldLead);
        break;
      case TagKind::CloseBold:
        boldLead = 1 + std::max(0, boldLead);
        break;
      case TagKind::Literal:
      case TagKind::None:
        break;
    }
  }
  return found;
}

}  // namespace

std::string RichText::Literal(std::string_view text) {
  std::string out = "<lit=" + std::to_string(text.size()) + ">";
  out.append(text);
  return out;
}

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
  // Open styles, in small fixed stacks.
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

  for (const FoundTag& found : FindTags(source)) {
    const std::size_t i = found.at;
    if (i < pieceStart) continue;  // inside a tag already taken
    const Tag& tag = found.tag;
    bool markup = false;
    switch (tag.kind) {
      case TagKind::OpenColor:
        markup = colorDepth < kMaxDepth && found.closedLater;
        if (markup) {
          emit(i);
          colors[colorDepth++] = tag.color;
        }
        break;
      case TagKind::OpenBold:
        markup = boldDepth < kMaxDepth && found.closedLater;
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
      case TagKind::Literal:
        // The literal bytes join the next plain piece in the current style.
        markup = true;
        emit(i);
        break;
      case TagKind::None:
        break;
    }
    if (markup) pieceStart = i + tag.length;
  }
  emit(source.size());
  return runs;
}

}  // namespace engine

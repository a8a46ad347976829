/*
 * Turns the JSON art index into in-memory tables on first use and answers from them which picture
 * or figure a path gets. One Index, a function-local static, serves all the lookups: Loaded fills
 * it from the asset file, LoadFromText from a given string, and both hand the parsed root to Read.
 * Read expands numbered lines into one map entry per number and sorts the prefixes, so a sprite
 * lookup is a map search followed, if that misses, by two linear scans. Returned pointers point
 * into this state, so a game statics reset or a LoadFromText call leaves them dangling.
 */
#include "engine/render/ArtIndex.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kIndexPath = "art/index.json";
constexpr const char* kNumberMark = "{N}";

// Matched against paths exactly as written: the {N} mark is expanded for exact paths and figures,
// not here.
struct Rule {
  std::string text;
  ArtPicture picture;
};

// The std::less<> comparators let a string_view be looked up without building a std::string first.
struct Index {
  bool read = false;
  std::map<std::string, ArtPicture, std::less<>> exact;
  std::vector<Rule> prefixes;  // longest first
  std::vector<Rule> contains;  // file order
  std::map<std::string, ArtFigure, std::less<>> figures;
  std::set<std::string, std::less<>> reported;
};

Index& State() {
  static Index index;
  // The static initialiser registers the hook once, on the first call. A reset assigns an empty
  // Index, which also clears `read`, so the next lookup loads the file again.
  static bool hooked = [] {
    GameStatics::AddResetHook([] { State() = Index{}; });
    return true;
  }();
  (void)hooked;
  return index;
}

std::string Substitute(std::string text, const std::string& number) {
  for (std::size_t at = text.find(kNumberMark); at != std::string::npos; at = text.find(kNumberMark, at)) {
    text.replace(at, 3, number);
    // Resumes after the inserted digits: "coin_{N}" with "12" finds the mark at 5, gives "coin_12"
    // and searches on from 7. An empty number just removes the mark, which is what a line without
    // a range gets.
    at += number.size();
  }
  return text;
}

// The numbers of a line's "N" range, or {""} for a line without one; nullopt when malformed.
std::optional<std::vector<std::string>> Numbers(const Json& line, const std::string& what) {
  if (!line.contains("N")) return std::vector<std::string>{""};
  const Json& range = line["N"];
  // Type checks come before the get<int>() calls, which throw on a value that is not a number.
  // Both ends are included, so [1, 3] gives 1, 2, 3, and a span of 1000 allows up to 1001 entries.
  if (!range.is_array() || range.size() != 2 || !range[0].is_number_integer() || !range[1].is_number_integer() ||
      range[1].get<int>() < range[0].get<int>() || range[1].get<int>() - range[0].get<int>() > 1000) {
    Log::Error("render: art index line for '" + what + "' has a bad N range; it should be [first, last]");
    return std::nullopt;
  }
  std::vector<std::string> numbers;
  for (int n = range[0].get<int>(); n <= range[1].get<int>(); ++n) numbers.push_back(std::to_string(n));
  return numbers;
}

std::string_view WithoutExtension(std::string_view path) {
  std::size_t dot = path.rfind('.');
  std::size_t slash = path.rfind('/');
  // A dot counts only in the last path segment: "ui/coin.png" becomes "ui/coin", while "v1.2/coin"
  // keeps its dot because the slash comes later.
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) return path.substr(0, dot);
  return path;
}

// A missing picture, bad tint or bad scale rejects the whole line, and `out` may then be half
// filled, so the caller must drop it. A bad "opaque" or "tile" is ignored without a log and leaves
// the default.
bool ReadPicture(const Json& line, const std::string& what, ArtPicture& out) {
  if (!line.contains("picture") || !line["picture"].is_string() || line["picture"].get<std::string>().empty()) {
    Log::Error("render: art index line for '" + what + "' names no picture");
    return false;
  }
  out.file = line["picture"].get<std::string>();
  if (line.contains("tint")) {
    if (!line["tint"].is_string() || !ArtIndex::ParseColor(line["tint"].get<std::string>(), out.tint)) {
      Log::Error("render: art index line for '" + what + "' has a bad tint; it should be \"#RRGGBB\"");
      return false;
    }
  }
  if (line.contains("scale")) {
    if (!line["scale"].is_number() || line["scale"].get<float>() <= 0.f || line["scale"].get<float>() > 4.f) {
      Log::Error("render: art index line for '" + what + "' has a bad scale; it should be above 0, up to 4");
      return false;
    }
    out.scale = line["scale"].get<float>();
  }
  if (line.contains("opaque") && line["opaque"].is_boolean()) out.opaque = line["opaque"].get<bool>();
  if (line.contains("tile") && line["tile"].is_number() && line["tile"].get<float>() > 0.f)
    out.tile = line["tile"].get<float>();
  return true;
}

// More lenient than ReadPicture: a bad tint loses only its own slot, and a scale above 4 is
// clamped (6 becomes 4) instead of refused.
bool ReadLook(const Json& json, const std::string& what, ArtLook& out) {
  if (!json.is_object()) {
    Log::Error("render: look '" + what + "' is not an object");
    return false;
  }
  if (json.contains("tints") && json["tints"].is_object()) {
    for (const auto& [slot, value] : json["tints"].items()) {
      Color c;
      if (!value.is_string() || !ArtIndex::ParseColor(value.get<std::string>(), c)) {
        Log::Error("render: look '" + what + "' has a bad tint for '" + slot + "'");
        continue;
      }
      out.tints[slot] = c;
    }
  }
  if (json.contains("parts") && json["parts"].is_object()) {
    for (const auto& [slot, value] : json["parts"].items()) {
      if (value.is_string()) out.parts[slot] = value.get<std::string>();
    }
  }
  if (json.contains("style") && json["style"].is_string()) out.style = json["style"].get<std::string>();
  if (json.contains("scale") && json["scale"].is_number() && json["scale"].get<float>() > 0.f)
    out.scale = std::min(4.f, json["scale"].get<float>());
  return true;
}

void Read(Index& index, const Json& root) {
  // The conditional yields a temporary, which the const reference keeps alive to the end of the
  // function. A missing list becomes null and is logged below, yet the figures are still read.
  const Json& pictures = root.contains("pictures") ? root["pictures"] : Json();
  if (!pictures.is_array()) {
    Log::Error(std::string("render: ") + kIndexPath + " has no \"pictures\" list");
  } else {
    for (const Json& line : pictures) {
      if (!line.is_object()) {
        Log::Error("render: art index line is not an object: " + line.dump());
        continue;
      }
      std::string what = line.contains("path") && line["path"].is_string()       ? line["path"].get<std::string>()
                         : line.contains("prefix") && line["prefix"].is_string() ? line["prefix"].get<std::string>()
                         : line.contains("contains") && line["contains"].is_string()
                             ? line["contains"].get<std::string>()
                             : std::string();
      if (what.empty()) {
        Log::Error("render: art index line names no path, prefix or contains: " + line.dump());
        continue;
      }
      ArtPicture base;
      if (!ReadPicture(line, what, base)) continue;
      if (line.contains("prefix")) {
        index.prefixes.push_back({what, base});
        continue;
      }
      if (line.contains("contains")) {
        index.contains.push_back({what, base});
        continue;
      }
      std::optional<std::vector<std::string>> numbers = Numbers(line, what);
      if (!numbers) continue;
      for (const std::string& n : *numbers) {
        ArtPicture picture = base;
        picture.file = Substitute(picture.file, n);
        index.exact[Substitute(what, n)] = std::move(picture);  // a later line replaces an earlier one
      }
    }
  }
  // Longest first lets Lookup stop at its first match. Stability matters for repeated prefixes:
  // the earlier line wins there, the opposite of exact paths.
  std::stable_sort(index.prefixes.begin(), index.prefixes.end(),
                   [](const Rule& a, const Rule& b) { return a.text.size() > b.text.size(); });

  const Json& looks = root.contains("looks") && root["looks"].is_object() ? root["looks"] : Json::object();
  // Figures are optional: an absent key becomes an empty list and logs nothing.
  const Json& figures = root.contains("figures") ? root["figures"] : Json::array();
  if (!figures.is_array()) {
    Log::Error(std::string("render: ") + kIndexPath + " has a \"figures\" that is not a list");
    return;
  }
  for (const Json& line : figures) {
    if (!line.is_object() || !line.contains("skeleton") || !line["skeleton"].is_string() || !line.contains("figure") ||
        !line["figure"].is_string()) {
      Log::Error("render: art index figure line needs a skeleton and a figure: " + line.dump());
      continue;
    }
    std::string what = line["skeleton"].get<std::string>();
    std::optional<std::vector<std::string>> numbers = Numbers(line, what);
    if (!numbers) continue;
    for (const std::string& n : *numbers) {
      ArtFigure figure;
      figure.figure = Substitute(line["figure"].get<std::string>(), n);
      if (line.contains("look") && line["look"].is_string()) {
        // The look name is expanded too, so with N [1, 2] a look "dog_{N}" gives each numbered
        // skeleton its own look. An unknown look is logged, but the figure is still stored with
        // the default one.
        std::string lookName = Substitute(line["look"].get<std::string>(), n);
        if (looks.contains(lookName)) {
          ReadLook(looks[lookName], lookName, figure.look);
        } else {
          Log::Error("render: art index figure '" + what + "' names an unknown look '" + lookName + "'");
        }
      }
      index.figures[Substitute(what, n)] = std::move(figure);
    }
  }
}

Index& Loaded() {
  Index& index = State();
  if (index.read) return index;
  // Set before loading, so a missing or malformed file is tried once and not again on every lookup
  // until a reset.
  index.read = true;
  std::optional<std::string> text = Assets::LoadText(kIndexPath);
  if (!text) return index;
  // The false argument turns off parse exceptions; bad text comes back as a discarded value,
  // tested next.
  Json root = Json::parse(*text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error(std::string("render: ") + kIndexPath + " is not a JSON object; sprites show as labelled shapes");
    return index;
  }
  Read(index, root);
  return index;
}

// Sprites and skeletons share one set, keyed by the path as the caller gave it, so "a" and "a.png"
// are logged separately.
void ReportOnce(Index& index, std::string_view path) {
  if (index.reported.find(path) != index.reported.end()) return;
  index.reported.emplace(path);
  Log::Debug("render: no picture for " + std::string(path));
}

}  // namespace

const ArtPicture* ArtIndex::Lookup(std::string_view spritePath) {
  if (spritePath.empty()) return nullptr;
  Index& index = Loaded();
  // Only the requested path is stripped, so paths in the index must be written without an ending
  // to match.
  std::string_view path = WithoutExtension(spritePath);
  if (auto it = index.exact.find(path); it != index.exact.end()) return &it->second;
  for (const Rule& rule : index.prefixes) {
    if (path.starts_with(rule.text)) return &rule.picture;
  }
  for (const Rule& rule : index.contains) {
    if (path.find(rule.text) != std::string_view::npos) return &rule.picture;
  }
  return nullptr;
}

const ArtPicture* ArtIndex::Find(std::string_view spritePath) {
  const ArtPicture* picture = Lookup(spritePath);
  if (!picture && !spritePath.empty()) ReportOnce(State(), spritePath);
  return picture;
}

// Unlike sprite paths, skeleton paths are compared whole, with any extension, and have no prefix
// or contains fallback.
const ArtFigure* ArtIndex::LookupFigure(std::string_view skeletonPath) {
  Index& index = Loaded();
  auto it = index.figures.find(skeletonPath);
  return it == index.figures.end() ? nullptr : &it->second;
}

const ArtFigure* ArtIndex::FindFigure(std::string_view skeletonPath) {
  const ArtFigure* figure = LookupFigure(skeletonPath);
  if (!figure && !skeletonPath.empty()) ReportOnce(State(), skeletonPath);
  return figure;
}

// Sprite paths come first, then skeletons, each group in sorted order. Families given by prefix or
// contains lines are left out.
std::vector<std::string> ArtIndex::Paths() {
  Index& index = Loaded();
  std::vector<std::string> paths;
  for (const auto& [path, picture] : index.exact) paths.push_back(path);
  for (const auto& [path, figure] : index.figures) paths.push_back(path);
  return paths;
}

bool ArtIndex::ParseColor(std::string_view text, Color& out) {
  // The two allowed lengths leave an even count of digits after '#', so the pair loop never reads
  // past the end.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  float channels[4] = {1.f, 1.f, 1.f, 1.f};
  for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    int value = 0;
    for (std::size_t k = i; k < i + 2; ++k) {
      char ch = text[k];
      int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                  : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                  : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                           : -1;
      if (digit < 0) return false;
      value = value * 16 + digit;
    }
    // For "#FF8000" the pairs give 255, 128 and 0, so 1.0, about 0.502 and 0.0; alpha keeps its
    // initial 1.0. `out` is written only once every digit has passed.
    channels[c] = static_cast<float>(value) / 255.f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

void ArtIndex::LoadFromText(std::string_view text) {
  Index& index = State();
  index = Index{};
  // Keeps Loaded from reading the asset file over this text. Text that does not parse therefore
  // leaves an empty index, not the file's.
  index.read = true;
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error(std::string("render: ") + kIndexPath + " is not a JSON object; sprites show as labelled shapes");
    return;
  }
  Read(index, root);
}

}  // namespace engine

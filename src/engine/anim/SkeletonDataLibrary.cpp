/*
 * Turns JSON files into shared skeleton data on demand. The first lookup reads an index that maps
 * resource paths to rigs, expanding each numbered family into one entry per number. Load merges
 * the rigs of an entry in order, applies the index's overrides and caches the result, so later
 * callers share one object. Parsed rigs have their own cache because several paths can name the
 * same rig. All of this lives in one Library that a reset hook empties.
 */
#include "engine/anim/SkeletonDataLibrary.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kIndexPath = "skeletons/index.json";
constexpr const char* kRigFolder = "skeletons/rigs/";
// Substitute replaces exactly three characters per mark, so its count has to change along with
// this text.
constexpr const char* kNumberMark = "{N}";

// One resource path of the index, its family number already chosen.
struct IndexEntry {
  std::vector<std::string> rigs;
  std::string number;                        // replaces {N} in the rigs' names
  std::optional<std::string> start;          // overrides the rigs' starting animation
  std::optional<bool> loop;
};

// The transparent comparators let the maps be searched with a string_view without building a
// string first.
struct Library {
  bool indexRead = false;
  // Paths in index order, which the sorted map below would lose.
  std::vector<std::string> order;
  std::map<std::string, IndexEntry, std::less<>> entries;
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> built;  // nullptr: broken
  // An empty optional records a rig that could not be read, so it is not tried again.
  std::map<std::string, std::optional<Json>, std::less<>> rigs;
  std::set<std::string, std::less<>> reportedUnknown;
};

// The static initialiser registers the hook once. A reset assigns an empty Library, so the next
// lookup reads the files again, while data already handed out lives on through its shared_ptr.
Library& State() {
  static Library library;
  static bool hooked = [] {
    GameStatics::AddResetHook([] { State() = Library{}; });
    return true;
  }();
  (void)hooked;
  return library;
}

std::string Substitute(std::string text, const std::string& number) {
  for (std::size_t at = text.find(kNumberMark); at != std::string::npos; at = text.find(kNumberMark, at)) {
    text.replace(at, 3, number);
    // Continues behind the inserted number: "a{N}/b{N}" with "12" becomes "a12/b12". With an empty
    // number the marks simply vanish.
    at += number.size();
  }
  return text;
}

std::optional<Json> ParseFile(const std::string& path) {
  std::optional<std::string> text = Assets::LoadText(path);
  if (!text) return std::nullopt;
  // With exceptions switched off, malformed text yields a discarded value, which the next test
  // catches.
  Json json = Json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Log::Error("anim: " + path + " is not a JSON object");
    return std::nullopt;
  }
  return json;
}

void AddEntry(Library& library, const std::string& path, IndexEntry entry) {
  // A replaced path keeps its first place in the order and is not listed twice.
  if (library.entries.find(path) == library.entries.end()) library.order.push_back(path);
  library.entries[path] = std::move(entry);  // a later line of the index replaces an earlier one
}

void ReadIndex(Library& library) {
  // Set before reading, so an unreadable index is not tried again on each lookup; until a reset,
  // no path is known.
  library.indexRead = true;
  std::optional<Json> index = ParseFile(kIndexPath);
  if (!index) return;
  // The conditional yields a temporary whose life the reference extends. An absent key becomes
  // null and fails the array test.
  const Json& list = index->contains("skeletons") ? (*index)["skeletons"] : Json();
  if (!list.is_array()) {
    Log::Error(std::string("anim: ") + kIndexPath + " has no \"skeletons\" list");
    return;
  }
  for (const Json& line : list) {
    if (!line.is_object() || !line.contains("path") || !line["path"].is_string()) {
      Log::Error(std::string("anim: ") + kIndexPath + " has a line without a path: " + line.dump());
      continue;
    }
    std::string pattern = line["path"].get<std::string>();
    IndexEntry base;
    const Json& rig = line.contains("rig") ? line["rig"] : Json();
    // A single name and a list are both accepted; the list's order is the merge order.
    if (rig.is_string()) base.rigs.push_back(rig.get<std::string>());
    if (rig.is_array()) {
      for (const Json& r : rig) {
        if (r.is_string()) base.rigs.push_back(r.get<std::string>());
      }
    }
    if (base.rigs.empty()) {
      Log::Error("anim: index line for '" + pattern + "' names no rig");
      continue;
    }
    if (line.contains("start") && line["start"].is_string()) base.start = line["start"].get<std::string>();
    if (line.contains("loop") && line["loop"].is_boolean()) base.loop = line["loop"].get<bool>();
    const Json& range = line.contains("N") ? line["N"] : Json();
    // Without a range the path is taken as written and the number stays empty.
    if (range.is_null()) {
      AddEntry(library, pattern, base);
      continue;
    }
    if (!range.is_array() || range.size() != 2 || !range[0].is_number_integer() || !range[1].is_number_integer()) {
      Log::Error("anim: index line for '" + pattern + "' has a bad N range; it should be [first, last]");
      continue;
    }
    // Both ends are included: [1, 3] adds three paths, and a first number above the last adds
    // none.
    for (int n = range[0].get<int>(), last = range[1].get<int>(); n <= last; ++n) {
      IndexEntry entry = base;
      entry.number = std::to_string(n);
      std::string path = Substitute(pattern, entry.number);
      AddEntry(library, path, std::move(entry));
    }
  }
}

// The returned reference stays valid while further rigs are added, since inserting into a std::map
// does not move its values.
const std::optional<Json>& Rig(Library& library, const std::string& rig) {
  auto found = library.rigs.find(rig);
  if (found != library.rigs.end()) return found->second;
  return library.rigs[rig] = ParseFile(kRigFolder + rig + ".json");
}

float Number(const Json& value, float fallback) { return value.is_number() ? value.get<float>() : fallback; }

// Reads one rig into `def`: later rigs add skins and animations, replace animations of the same
// name and the starting animation.
bool MergeRig(const std::string& path, const std::string& rigName, const Json& rig, const std::string& number,
              SkeletonDataDef& def) {
  bool ok = true;
  if (rig.contains("skins") && rig["skins"].is_array()) {
    for (const Json& skin : rig["skins"]) {
      if (!skin.is_string()) continue;
      std::string name = Substitute(skin.get<std::string>(), number);
      if (std::find(def.skins.begin(), def.skins.end(), name) == def.skins.end()) def.skins.push_back(name);
    }
  }
  // Each later rig that names a start replaces the one before.
  if (rig.contains("start") && rig["start"].is_string()) def.startingAnimation = Substitute(rig["start"].get<std::string>(), number);
  if (rig.contains("loop") && rig["loop"].is_boolean()) def.startingLoop = rig["loop"].get<bool>();
  const Json& animations = rig.contains("animations") ? rig["animations"] : Json();
  if (!animations.is_object()) {
    Log::Error("anim: rig '" + rigName + "' (for '" + path + "') has no \"animations\" object");
    return false;
  }
  for (const auto& [rawName, body] : animations.items()) {
    AnimationData animation;
    animation.name = Substitute(rawName, number);
    if (!body.is_object()) {
      Log::Error("anim: rig '" + rigName + "' animation '" + animation.name + "' is not an object");
      ok = false;
      continue;
    }
    // A missing or non-numeric duration becomes 0, which the SkeletonData constructor raises to
    // its minimum with an error line.
    animation.duration = Number(body.contains("duration") ? body["duration"] : Json(), 0.f);
    if (body.contains("events") && body["events"].is_array()) {
      for (const Json& event : body["events"]) {
        // An event is written [name, seconds].
        if (!event.is_array() || event.size() != 2 || !event[0].is_string() || !event[1].is_number()) {
          Log::Error("anim: rig '" + rigName + "' animation '" + animation.name + "' has a bad event " +
                     event.dump());
          // Only the malformed event is skipped; the animation and its other events remain.
          continue;
        }
        animation.events.push_back({Substitute(event[0].get<std::string>(), number), event[1].get<float>()});
      }
    }
    // The whole animation is replaced, duration and events included. Appending it instead would
    // make the SkeletonData constructor keep the earlier one and report a duplicate.
    auto same = std::find_if(def.animations.begin(), def.animations.end(),
                             [&](const AnimationData& a) { return a.name == animation.name; });
    if (same != def.animations.end()) {
      *same = std::move(animation);
    } else {
      def.animations.push_back(std::move(animation));
    }
  }
  return ok;
}

std::shared_ptr<const SkeletonData> Build(Library& library, const std::string& path, const IndexEntry& entry) {
  SkeletonDataDef def;
  def.name = path;
  for (const std::string& rigName : entry.rigs) {
    const std::optional<Json>& rig = Rig(library, rigName);
    // One unreadable rig fails the whole skeleton, even if the others were merged.
    if (!rig) {
      Log::Error("anim: skeleton '" + path + "' needs rig '" + rigName + "', which cannot be read");
      return nullptr;
    }
    MergeRig(path, rigName, *rig, entry.number, def);
  }
  // Applied after the merge, so the index wins over each rig.
  if (entry.start) def.startingAnimation = Substitute(*entry.start, entry.number);
  if (entry.loop) def.startingLoop = *entry.loop;
  return std::make_shared<const SkeletonData>(std::move(def));
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonDataLibrary::Load(std::string_view path) {
  Library& library = State();
  if (!library.indexRead) ReadIndex(library);
  auto built = library.built.find(path);
  if (built != library.built.end()) return built->second;
  auto entry = library.entries.find(path);
  if (entry == library.entries.end()) {
    // Unknown paths do not enter the built cache; the set keeps the error to one line per path.
    if (library.reportedUnknown.insert(std::string(path)).second) {
      Log::Error("anim: no skeleton data at '" + std::string(path) + "'");
    }
    return nullptr;
  }
  std::string key(path);
  auto data = Build(library, key, entry->second);
  // A null result is stored too, so a broken skeleton is neither rebuilt nor logged again on the
  // next request.
  library.built[key] = data;
  return data;
}

// Tells only whether the index lists the path; Load can still return nullptr when one of its rigs
// cannot be read.
bool SkeletonDataLibrary::Has(std::string_view path) {
  Library& library = State();
  if (!library.indexRead) ReadIndex(library);
  return library.entries.find(path) != library.entries.end();
}

std::vector<std::string> SkeletonDataLibrary::Paths() {
  Library& library = State();
  if (!library.indexRead) ReadIndex(library);
  return library.order;
}

}  // namespace engine

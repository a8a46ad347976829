/*
 * Turns figure JSON into shared, read-only rigs and works out where each bone stands at a moment
 * of an animation. Load goes through a cache that lasts until the game statics are reset, and
 * hands new text to FromText, which checks it and turns bone names into indexes. A caller picks a
 * pose with PoseFor and gives it to Evaluate, which finds the two keys around the time, blends
 * them and walks the bones from parent to child. That walk relies on FromText's rule that a parent
 * is listed before its children, and on each key holding one change per bone.
 */
#include "engine/anim/FigureRig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Assets.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct Library {
  std::map<std::string, std::shared_ptr<const FigureRig>, std::less<>> rigs;  // nullptr: broken
};

// The reset hook is registered once, on first use. A reset forgets failed names as well as rigs,
// so the next Load reads the file again; whoever still holds a rig's shared_ptr keeps it.
Library& State() {
  static Library library;
  static bool hooked = [] {
    GameStatics::AddResetHook([] { State() = Library{}; });
    return true;
  }();
  (void)hooked;
  return library;
}

// A value of the wrong type becomes the fallback, where a plain get would throw.
float Number(const Json& j, float fallback) { return j.is_number() ? j.get<float>() : fallback; }

// "hero{N}_skill_1" matches "hero7_skill_1": {N} stands for one or more digits.
bool MatchesPattern(std::string_view pattern, std::string_view name) {
  std::size_t mark = pattern.find("{N}");
  if (mark == std::string_view::npos) return false;
  std::string_view head = pattern.substr(0, mark), tail = pattern.substr(mark + 3);
  // The length test demands at least one digit and keeps head and tail from overlapping:
  // "hero_skill_1" has 12 characters, exactly head (4) plus tail (8), so it fails.
  if (!name.starts_with(head) || !name.ends_with(tail) || name.size() <= head.size() + tail.size()) return false;
  std::string_view digits = name.substr(head.size(), name.size() - head.size() - tail.size());
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

float Ease(float t) { return t * t * (3.f - 2.f * t); }

}  // namespace

std::shared_ptr<const FigureRig> FigureRig::Load(std::string_view rigName) {
  Library& library = State();
  if (auto it = library.rigs.find(rigName); it != library.rigs.end()) return it->second;
  std::string path = "skeletons/figures/" + std::string(rigName) + ".json";
  std::optional<std::string> text = Assets::LoadText(path);
  std::shared_ptr<const FigureRig> rig = text ? FromText(rigName, *text) : nullptr;
  // A failed rig is stored as nullptr too, so a bad name is not read and parsed again at every
  // call.
  library.rigs.emplace(std::string(rigName), rig);
  return rig;
}

std::shared_ptr<const FigureRig> FigureRig::FromText(std::string_view rigName, std::string_view text) {
  // With exceptions off, bad syntax comes back as a discarded value, which the next test catches.
  Json root = Json::parse(text, nullptr, false);
  std::string what = "anim: figure '" + std::string(rigName) + "'";
  if (root.is_discarded() || !root.is_object() || !root.contains("bones") || !root["bones"].is_array()) {
    Log::Error(what + " is not a JSON object with a \"bones\" list; its skeletons show as labelled shapes");
    return nullptr;
  }
  auto rig = std::make_shared<FigureRig>();
  rig->name = std::string(rigName);
  rig->stretch = root.contains("stretch") && root["stretch"].is_boolean() && root["stretch"].get<bool>();
  std::map<std::string, int, std::less<>> boneIndex;
  // One bad bone rejects the whole rig, since later bones, parts and poses refer to bones by
  // index; a bad part or pose further down is only skipped.
  for (const Json& b : root["bones"]) {
    if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) {
      Log::Error(what + " has a bone without a name");
      return nullptr;
    }
    FigureBone bone;
    bone.name = b["name"].get<std::string>();
    if (b.contains("parent")) {
      auto it = b["parent"].is_string() ? boneIndex.find(b["parent"].get<std::string>()) : boneIndex.end();
      // Only bones already read are in boneIndex, so a parent's index is always below its child's.
      // Evaluate needs this to place all bones in one pass.
      if (it == boneIndex.end()) {
        Log::Error(what + " bone '" + bone.name + "' names a parent not listed before it");
        return nullptr;
      }
      bone.parent = it->second;
    }
    if (b.contains("at") && b["at"].is_array() && b["at"].size() >= 2)
      bone.rest = {Number(b["at"][0], 0.f), Number(b["at"][1], 0.f)};
    bone.turn = b.contains("turn") ? Number(b["turn"], 0.f) : 0.f;
    // Taken before the push, so the size is the index this bone is about to get.
    boneIndex[bone.name] = static_cast<int>(rig->bones.size());
    rig->bones.push_back(std::move(bone));
  }
  const Json& parts = root.contains("parts") ? root["parts"] : Json::array();
  for (const Json& p : parts) {
    auto bone = p.is_object() && p.contains("bone") && p["bone"].is_string()
                    ? boneIndex.find(p["bone"].get<std::string>())
                    : boneIndex.end();
    // The bone test must come first: an entry that is not an object also ends up at end(), and p
    // is then not looked into.
    if (bone == boneIndex.end() || !p.contains("picture") || !p["picture"].is_string() || !p.contains("box") ||
        !p["box"].is_array() || p["box"].size() != 4) {
      Log::Error(what + " has a part without a known bone, a picture or a box [x, y, w, h]");
      continue;
    }
    FigurePart part;
    part.bone = bone->second;
    part.picture = p["picture"].get<std::string>();
    if (p.contains("tint") && p["tint"].is_string()) part.tint = p["tint"].get<std::string>();
    part.box = {Number(p["box"][0], 0.f), Number(p["box"][1], 0.f), Number(p["box"][2], 0.f), Number(p["box"][3], 0.f)};
    rig->parts.push_back(std::move(part));
  }
  const Json& poses = root.contains("poses") && root["poses"].is_object() ? root["poses"] : Json::object();
  for (const auto& [poseName, keys] : poses.items()) {
    // A pose dropped here is unknown to PoseFor, which moves on to a less specific one.
    if (!keys.is_array() || keys.empty()) {
      Log::Error(what + " pose '" + poseName + "' has no keys");
      continue;
    }
    FigurePose pose;
    for (const Json& k : keys) {
      if (!k.is_object()) continue;
      FigureKey key;
      // Every key starts with a "no change" for each bone. A bone the key does not name is
      // therefore back at rest at that key; it does not hold the change of the key before.
      key.bones.assign(rig->bones.size(), BoneChange{});
      const Json& at = k.contains("at") ? k["at"] : Json(0);
      // An event's time depends on the animation played, so only its name is kept here; Evaluate
      // and KeyTimes look up the time.
      if (at.is_string()) {
        key.event = at.get<std::string>();
      } else {
        key.share = std::clamp(Number(at, 0.f), 0.f, 1.f);
      }
      // "at", "alpha" and "flash" are taken before bone names, so a pose cannot move a bone called
      // by one of them.
      for (const auto& [field, value] : k.items()) {
        if (field == "at") continue;
        if (field == "alpha") {
          key.alpha = std::clamp(Number(value, 1.f), 0.f, 1.f);
          continue;
        }
        if (field == "flash") {
          key.flash = std::clamp(Number(value, 0.f), 0.f, 1.f);
          continue;
        }
        auto it = boneIndex.find(field);
        if (it == boneIndex.end() || !value.is_array()) {
          Log::Error(what + " pose '" + poseName + "' moves an unknown bone '" + field + "'");
          continue;
        }
        // The list is [dx, dy, turn, scale] and may stop early: [2, 0, 30] moves by 2, turns by 30
        // degrees and leaves the scale at 1.
        BoneChange& change = key.bones[static_cast<std::size_t>(it->second)];
        change.dx = value.size() > 0 ? Number(value[0], 0.f) : 0.f;
        change.dy = value.size() > 1 ? Number(value[1], 0.f) : 0.f;
        change.turn = value.size() > 2 ? Number(value[2], 0.f) : 0.f;
        change.scale = value.size() > 3 ? Number(value[3], 1.f) : 1.f;
      }
      pose.keys.push_back(std::move(key));
    }
    rig->poses[poseName] = std::move(pose);
  }
  return rig;
}

// The returned pointer points into this rig's map, so it is good only while the rig is alive.
const FigurePose* FigureRig::PoseFor(std::string_view animation, std::string_view style) const {
  if (!style.empty()) {
    std::string styled = std::string(style) + ":" + std::string(animation);
    if (auto it = poses.find(styled); it != poses.end()) return &it->second;
  }
  if (auto it = poses.find(animation); it != poses.end()) return &it->second;
  // The map is sorted by name, so when several patterns fit, the first in that order wins, not the
  // first in the file. The style plays no part here.
  for (const auto& [poseName, pose] : poses) {
    if (MatchesPattern(poseName, animation)) return &pose;
  }
  if (auto it = poses.find("*"); it != poses.end()) return &it->second;
  return nullptr;
}

bool FigureRig::HasPose(std::string_view animation, std::string_view style) const {
  const FigurePose* pose = PoseFor(animation, style);
  auto fallback = poses.find("*");
  // Compares addresses: PoseFor returns the very "*" entry when nothing closer was found.
  return pose && (fallback == poses.end() || pose != &fallback->second);
}

// Looks events up as Evaluate does, so change both together; it does not raise out-of-order keys
// as Evaluate does. With a duration of 2 s, an event at 0.5 s gives 0.5 s, and an event the
// animation lacks gives the middle, 1 s.
std::vector<float> FigureRig::KeyTimes(const FigurePose& pose, const AnimationData& animation) {
  std::vector<float> times;
  for (const FigureKey& key : pose.keys) {
    float share = key.share;
    if (!key.event.empty()) {
      share = 0.5f;
      for (const AnimationEvent& e : animation.events) {
        if (e.name == key.event) {
          share = e.time / animation.duration;
          break;
        }
      }
    }
    times.push_back(share * animation.duration);
  }
  return times;
}

float FigureRig::Evaluate(const FigurePose& pose, const AnimationData* animation, float time,
                          std::vector<BoneState>& out, float* flash) const {
  out.resize(bones.size());
  float duration = animation ? animation->duration : 1.f;
  // Time is held within the animation, not wrapped: a time past the end shows the end. Without an
  // animation, `time` itself serves as the share.
  float share = std::clamp(time / duration, 0.f, 1.f);
  // The two keys around `share` (times fitted to this animation's events).
  const FigureKey* before = &pose.keys.front();
  const FigureKey* after = before;
  float t0 = 0.f, t1 = 0.f;
  float previous = 0.f;
  for (std::size_t i = 0; i < pose.keys.size(); ++i) {
    const FigureKey& key = pose.keys[i];
    float at = key.share;
    if (!key.event.empty()) {
      at = 0.5f;
      if (animation) {
        for (const AnimationEvent& e : animation->events) {
          if (e.name == key.event) {
            at = e.time / duration;
            break;
          }
        }
      }
    }
    // A key never counts as earlier than the one before it. If an event lands at 0.4 and the next
    // key says 0.3, that key counts as 0.4 too.
    at = std::max(at, previous);
    previous = at;
    // The last key at or before `share` wins, and of keys at the same time the later one. Before
    // the first key, both pointers stay on it, so it is held.
    if (at <= share) {
      before = &key;
      t0 = at;
      after = i + 1 < pose.keys.size() ? &pose.keys[i + 1] : &key;
      t1 = at;
      if (i + 1 < pose.keys.size()) {
        const FigureKey& next = pose.keys[i + 1];
        t1 = next.share;
        if (!next.event.empty()) {
          t1 = 0.5f;
          if (animation) {
            for (const AnimationEvent& e : animation->events) {
              if (e.name == next.event) {
                t1 = e.time / duration;
                break;
              }
            }
          }
        }
        // Same lookup and raising as the next round of the loop will do, so t1 equals the time
        // that key gets there.
        t1 = std::max(t1, at);
      }
    }
  }
  // For keys at 0.2 and 0.6 and a share of 0.3, the way between is 0.25, eased to 0.15625. Equal
  // times, as at the last key, give 0 and avoid dividing by zero.
  float mix = t1 > t0 ? Ease(std::clamp((share - t0) / (t1 - t0), 0.f, 1.f)) : 0.f;
  for (std::size_t b = 0; b < bones.size(); ++b) {
    const BoneChange& a = before->bones[b];
    const BoneChange& c = after->bones[b];
    float dx = a.dx + (c.dx - a.dx) * mix, dy = a.dy + (c.dy - a.dy) * mix;
    // Turns blend as plain numbers, not by the shorter way round: 350 to 10 passes through 180.
    float turn = a.turn + (c.turn - a.turn) * mix, scale = a.scale + (c.scale - a.scale) * mix;
    const FigureBone& bone = bones[b];
    BoneState& state = out[b];
    if (bone.parent < 0) {
      state.point = {bone.rest.x + dx, bone.rest.y + dy};
      state.turn = bone.turn + turn;
      state.scale = scale;
      continue;
    }
    // Already filled in by this call, because the parent comes earlier in the list.
    const BoneState& parent = out[static_cast<std::size_t>(bone.parent)];
    float radians = parent.turn * 3.14159265f / 180.f;
    float cs = std::cos(radians), sn = std::sin(radians);
    // The parent's scale and turn place this bone; its own affect only its children and parts.
    // With a parent at (0, 50), turned 90 and scaled 2, a rest of (10, 0) becomes (20, 0) and
    // lands at (0, 70).
    Vector2 local{(bone.rest.x + dx) * parent.scale, (bone.rest.y + dy) * parent.scale};
    state.point = {parent.point.x + local.x * cs - local.y * sn, parent.point.y + local.x * sn + local.y * cs};
    state.turn = parent.turn + bone.turn + turn;
    state.scale = parent.scale * scale;
  }
  if (flash) *flash = before->flash + (after->flash - before->flash) * mix;
  return before->alpha + (after->alpha - before->alpha) * mix;
}

}  // namespace engine

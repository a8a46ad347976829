#pragma once
// How a skeleton looks when drawn: a figure of parts (pictures) hung on bones, and poses that move
// the bones by keyframes. Rigs live in skeletons/figures/<name>.json and are read once, shared, and
// emptied with the game statics.
//
// Figure units: x from -50 (back) to 50 (front) across the unit's box, y from 0 (the feet) to 150
// up; a figure faces right, and facing left mirrors it. A bone sits at its parent's point plus its
// rest offset, turned by its parent's turn; a part is a box in its bone's frame.
//
// A pose is keyframes over the animation's own duration: each key's time is a share of it (0..1)
// or the name of one of the animation's events ("attack"), so that the strike or release lands on
// the event. Between keys the bones ease; a looping animation wraps to its first key.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace engine {

struct FigureBone {
  std::string name;
  int parent = -1;
  Vector2 rest;  // offset from the parent's point, figure units
  float turn = 0.f;  // degrees, counter-clockwise
};

struct FigurePart {
  int bone = 0;
  std::string picture;  // a file below art/, or "@slot": the look's part of that slot
  std::string tint;     // a look's tint slot ("fur"), or "#RRGGBB", or empty: white
  Rect box;             // in the bone's frame, figure units (unturned)
};

// One bone's change at a key: moved by (dx, dy), turned by `turn` degrees, scaled.
struct BoneChange {
  float dx = 0.f, dy = 0.f, turn = 0.f, scale = 1.f;
};

struct FigureKey {
  float share = 0.f;  // 0..1 of the duration; resolved from an event name when the pose is bound
  std::string event;  // non-empty: the key sits at this event of the animation
  std::vector<BoneChange> bones;  // by bone index
  float alpha = 1.f;
  float flash = 0.f;  // 0..1: how strongly the figure shows the hit flash (a hurt recoil's first moments)
};

struct FigurePose {
  std::vector<FigureKey> keys;  // by time
};

// A pose fitted to one animation: key times in seconds.
struct BoneState {
  Vector2 point;  // figure units
  float turn = 0.f;
  float scale = 1.f;
};

class FigureRig {
 public:
  // The rig of that name; nullptr (with one error line per name) when missing or malformed.
  static std::shared_ptr<const FigureRig> Load(std::string_view name);
  // Builds a rig from JSON text (tests); nullptr with an error line when malformed.
  static std::shared_ptr<const FigureRig> FromText(std::string_view name, std::string_view text);

  const std::string& Name() const { return name; }
  const std::vector<FigureBone>& Bones() const { return bones; }
  const std::vector<FigurePart>& Parts() const { return parts; }
  // A figure that fills its box across and up on their own scales ("stretch": true, the flat ring at
  // a hero's feet); others keep their shape, fitted to the box's height or width.
  bool Stretch() const { return stretch; }
  // The pose for an animation of the skeleton: "<style>:<animation>", else "<animation>", else
  // the pattern with {N} ("hero{N}_skill_1" matches "hero7_skill_1"), else "*" (the rig's default).
  const FigurePose* PoseFor(std::string_view animation, std::string_view style) const;
  // Whether an animation has a pose of its own (not the default).
  bool HasPose(std::string_view animation, std::string_view style = {}) const;
  // Every bone's place at `time` seconds into `animation` (of `duration` seconds, its events as
  // authored); returns the figure's opacity, and its hit flash in `flash` when given.
  float Evaluate(const FigurePose& pose, const AnimationData* animation, float time, std::vector<BoneState>& out,
                 float* flash = nullptr) const;
  // The key times of a pose in seconds for that animation (tests check strikes land on events).
  static std::vector<float> KeyTimes(const FigurePose& pose, const AnimationData& animation);

 private:
  std::string name;
  std::vector<FigureBone> bones;
  std::vector<FigurePart> parts;
  std::map<std::string, FigurePose, std::less<>> poses;
  bool stretch = false;
};

}  // namespace engine

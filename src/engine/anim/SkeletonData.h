#pragma once
// Authored skeleton data: skins, a starting animation, and animations with a duration and named
// events. Immutable once built and shared by every skeleton that shows it. Bad content (a duration
// of 0, an event outside its animation, an unknown starting animation) is logged and corrected
// when the data is built, so players of the data never see it.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A named moment inside an animation, in seconds from its start; always 0 < time < duration.
struct AnimationEvent {
  std::string name{};
  float time = 0.f;
};

struct AnimationData {
  std::string name{};
  float duration = 1.f;                  // seconds, above 0
  std::vector<AnimationEvent> events{};  // by time
};

struct SkeletonDataDef {
  std::string name{};                     // the resource path it was loaded from
  std::vector<std::string> skins{};       // "default" is added when absent
  std::string startingAnimation{};        // empty: none
  bool startingLoop = true;
  std::vector<AnimationData> animations{};
};

class SkeletonData {
 public:
  static constexpr const char* kDefaultSkin = "default";
  // Shortest duration kept; shorter (or non-numeric) ones are raised to it with an error line.
  static constexpr float kMinDuration = 0.01f;

  explicit SkeletonData(SkeletonDataDef def);

  const std::string& Name() const { return name; }
  const std::vector<std::string>& Skins() const { return skins; }
  bool HasSkin(std::string_view skin) const;
  const std::string& StartingAnimation() const { return startingAnimation; }
  bool StartingLoop() const { return startingLoop; }
  const std::vector<AnimationData>& Animations() const { return animations; }
  // nullptr when absent.
  const AnimationData* FindAnimation(std::string_view animation) const;

  // Logs "anim: skeleton '<name>' has no <what> '<item>'" the first time a given item is asked
  // of this data, so a unit that asks every frame writes one line.
  void ReportMissing(std::string_view what, std::string_view item) const;

 private:
  std::string name;
  std::vector<std::string> skins;
  std::string startingAnimation;
  bool startingLoop = true;
  std::vector<AnimationData> animations;
  mutable std::vector<std::string> reported;
};

}  // namespace engine

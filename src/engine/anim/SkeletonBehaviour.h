#pragma once
// What the world skeleton (SkeletonAnimation) and the UI skeleton view (SkeletonGraphic) share: a
// skeleton shown from authored data, with a skin, a facing, a time scale and its AnimationState.
// It advances once per frame in the animation step, by the scaled frame time times its own time
// scale, from the first frame after its Start; while its object is inactive or it is disabled it
// holds still. The front-end draws it as a figure labelled with DataName(), AnimationName() and
// FlipX().
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Behaviour.h"

namespace engine {

struct SkeletonDef {
  std::string data{};                  // resource path, looked up in SkeletonDataLibrary
  std::string startingAnimation{};     // empty: the data's own
  std::optional<bool> startingLoop{};  // empty: the data's own
  std::string skin{};                  // empty: the data's default skin
  bool flipX = false;                 // true: mirrored along x, facing left
  float timeScale = 1.f;
};

class SkeletonBehaviour : public Behaviour {
 public:
  // Applies a definition and initialises at once (template code).
  void Setup(const SkeletonDef& def);

  // Data to show from the next Initialize on; until then the current data keeps playing.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  // The data shown now, or nullptr.
  const SkeletonData* Data() const { return state.Data().get(); }
  // The shown data's resource path, or empty.
  const std::string& DataName() const;

  // Re-initialisation: takes the data last given, drops every track (nothing fires), puts on the
  // initial skin (or the data's default when it has no such skin) and plays the starting
  // animation from time 0. Facing and time scale are kept.
  void Initialize();
  // The starting animation used by Initialize; an empty name means the data's own.
  void SetStartingAnimation(std::string name, bool loop);
  void SetInitialSkin(std::string skin) { initialSkin = std::move(skin); }
  const std::string& InitialSkin() const { return initialSkin; }

  // Changes the skin now; an unknown one is logged once and ignored.
  void SetSkin(std::string_view skin);
  const std::string& Skin() const { return skin; }

  bool FlipX() const { return flipX; }
  void SetFlipX(bool value) { flipX = value; }
  float TimeScale() const { return timeScale; }
  // Below 0 counts as 0 (stopped).
  void SetTimeScale(float value) { timeScale = value > 0.f ? value : 0.f; }

  AnimationState& State() { return state; }
  const AnimationState& State() const { return state; }
  // Shorthand for State().SetAnimation.
  const TrackEntry* SetAnimation(int track, std::string_view name, bool loop) {
    return state.SetAnimation(track, name, loop);
  }
  // The animation on track 0, or empty.
  const std::string& AnimationName() const;

  void Start() override { started = true; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class SkeletonSystem;
  void AdvanceFrame(float scaledDelta);

  AnimationState state;
  std::shared_ptr<const SkeletonData> pendingData;
  std::string startingAnimation;
  std::optional<bool> startingLoop;
  std::string initialSkin;
  std::string skin;
  bool flipX = false;
  float timeScale = 1.f;
  bool started = false;
  bool reportedNoData = false;
  int slot = -1;  // place in the SkeletonSystem while enabled
};

}  // namespace engine

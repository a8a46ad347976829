/*
 * Connects a skeleton definition to an AnimationState and keeps the behaviour in the
 * SkeletonSystem while it is enabled. New data waits in pendingData until Initialize hands it to
 * the state and picks the skin and starting animation. Frame time then arrives through
 * AdvanceFrame.
 */
#include "engine/anim/SkeletonBehaviour.h"

#include "engine/anim/SkeletonDataLibrary.h"
#include "engine/anim/SkeletonSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Handed out by reference, so it has to outlive the calls that return it.
const std::string kNone;

}  // namespace

void SkeletonBehaviour::Setup(const SkeletonDef& def) {
  pendingData = SkeletonDataLibrary::Load(def.data);
  startingAnimation = def.startingAnimation;
  startingLoop = def.startingLoop;
  initialSkin = def.skin;
  flipX = def.flipX;
  SetTimeScale(def.timeScale);
  Initialize();
}

void SkeletonBehaviour::SetSkeletonData(std::shared_ptr<const SkeletonData> data) { pendingData = std::move(data); }

const std::string& SkeletonBehaviour::DataName() const { return Data() ? Data()->Name() : kNone; }

void SkeletonBehaviour::SetStartingAnimation(std::string name, bool loop) {
  startingAnimation = std::move(name);
  startingLoop = loop;
}

void SkeletonBehaviour::Initialize() {
  state.ClearTracks();
  state.SetData(pendingData);
  skin.clear();
  const SkeletonData* data = pendingData.get();
  if (!data) {
    if (!reportedNoData) {
      reportedNoData = true;
      GameObject* owner = GetGameObject();
      Log::Error("anim: skeleton on '" + (owner ? owner->Name() : std::string("?")) + "' has no data to show");
    }
    return;
  }
  // Set first because SetSkin leaves the skin alone when the name is unknown.
  skin = SkeletonData::kDefaultSkin;
  if (!initialSkin.empty()) SetSkin(initialSkin);
  const std::string& start = startingAnimation.empty() ? data->StartingAnimation() : startingAnimation;
  // Name and loop fall back separately: an empty name with loop false plays the data's own
  // animation once.
  if (!start.empty()) state.SetAnimation(0, start, startingLoop.value_or(data->StartingLoop()));
}

void SkeletonBehaviour::SetSkin(std::string_view name) {
  const SkeletonData* data = Data();
  if (!data) return;
  if (!data->HasSkin(name)) {
    data->ReportMissing("skin", name);
    return;
  }
  skin = std::string(name);
}

const std::string& SkeletonBehaviour::AnimationName() const {
  const TrackEntry* entry = state.GetCurrent(0);
  return entry ? entry->AnimationName() : kNone;
}

void SkeletonBehaviour::OnEnable() { Engine::Get().System<SkeletonSystem>().Add(this); }

void SkeletonBehaviour::OnDisable() { Engine::Get().System<SkeletonSystem>().Remove(this); }

void SkeletonBehaviour::AdvanceFrame(float scaledDelta) {
  // OnEnable may register the skeleton before Start has run; such frames leave its time untouched.
  if (!started) return;
  state.Advance(scaledDelta * timeScale, this);
}

}  // namespace engine

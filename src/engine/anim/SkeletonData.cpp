/*
 * Builds checked, shareable skeleton data out of a raw definition. The constructor repairs skins,
 * durations, events and the starting animation in an order where later checks rely on earlier
 * repairs, and the lookups then serve the result. After that only the list of reported misses
 * changes.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

SkeletonData::SkeletonData(SkeletonDataDef def)
    : name(std::move(def.name)),
      skins(std::move(def.skins)),
      startingAnimation(std::move(def.startingAnimation)),
      startingLoop(def.startingLoop) {
  if (!HasSkin(kDefaultSkin)) skins.insert(skins.begin(), kDefaultSkin);
  for (AnimationData& animation : def.animations) {
    // Searches the animations accepted so far, which is why the first of two equal names wins.
    if (FindAnimation(animation.name)) {
      Log::Error("anim: skeleton '" + name + "' has animation '" + animation.name + "' twice; the first is kept");
      continue;
    }
    // The negated comparison catches NaN as well as short values; infinity needs the second test.
    if (!(animation.duration >= kMinDuration) || !std::isfinite(animation.duration)) {
      Log::Error("anim: skeleton '" + name + "' animation '" + animation.name + "' has a bad duration; using " +
                 std::to_string(kMinDuration) + " s");
      // Corrected before the events are filtered: a duration of 0 becomes 0.01, so an event at 0.5
      // is then dropped.
      animation.duration = kMinDuration;
    }
    // Events at 0 or at the end could fire in the same advance as a completion of the previous
    // loop, or never; the data promises strictly inside.
    std::erase_if(animation.events, [&](const AnimationEvent& e) {
      bool inside = e.time > 0.f && e.time < animation.duration;
      if (!inside) {
        Log::Error("anim: skeleton '" + name + "' animation '" + animation.name + "' drops event '" + e.name +
                   "' at " + std::to_string(e.time) + " s, outside the animation");
      }
      return !inside;
    });
    // AnimationState walks events by a rising index and relies on time order. The stable sort
    // keeps the authored order of events at the same time.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    animations.push_back(std::move(animation));
  }
  if (!startingAnimation.empty() && !FindAnimation(startingAnimation)) {
    Log::Error("anim: skeleton '" + name + "' starts with unknown animation '" + startingAnimation + "'; none");
    startingAnimation.clear();
  }
}

bool SkeletonData::HasSkin(std::string_view skin) const {
  return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

const AnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
  for (const AnimationData& a : animations) {
    if (a.name == animation) return &a;
  }
  return nullptr;
}

void SkeletonData::ReportMissing(std::string_view what, std::string_view item) const {
  // The line break keeps the two parts distinct, so a skin and an animation of the same name are
  // reported separately.
  std::string key = std::string(what) + '\n' + std::string(item);
  if (std::find(reported.begin(), reported.end(), key) != reported.end()) return;
  reported.push_back(std::move(key));
  Log::Error("anim: skeleton '" + name + "' has no " + std::string(what) + " '" + std::string(item) + "'; ignored");
}

}  // namespace engine

/*
 * Plays timed animations on numbered tracks and tells listeners about events and cycle ends.
 * Advance walks the tracks and cuts the step at events and cycle ends, calling listeners in
 * between. Because listeners may call back into the same object, a replaced entry is recognised by
 * its pointer, removed listeners are only flagged while a notification runs, and entries set
 * during an advance carry its serial so that the walk passes over them.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Frames of 1/60 s must end a 1 s animation on the 60th frame, not the 61st.
constexpr double kTimeEpsilon = 1e-6;
// A bad duration or a huge step must not spin the frame.
constexpr int kMaxLoopsPerAdvance = 1000;

}  // namespace

const TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  if (track < 0 || track >= kMaxTracks) {
    Log::Error("anim: track " + std::to_string(track) + " is out of range; '" + std::string(name) + "' ignored");
    return nullptr;
  }
  if (!data) {
    if (!reportedNoData) {
      reportedNoData = true;
      Log::Error("anim: a skeleton without data was asked to play '" + std::string(name) + "'; ignored");
    }
    return nullptr;
  }
  const AnimationData* animation = data->FindAnimation(name);
  if (!animation) {
    data->ReportMissing("animation", name);
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>();
  entry->data = data;
  entry->animation = animation;
  entry->track = track;
  entry->loop = loop;
  // Outside an advance the stamp is 0, which matches no running advance because the serial is
  // raised before the walk. An entry set by a listener matches and is skipped, so it does not also
  // consume the step that created it.
  entry->setDuring = advancing ? advanceSerial : 0;
  // Playing on track 2 of an empty state makes three slots; 0 and 1 stay null, and Advance skips
  // them.
  if (tracks.size() <= static_cast<std::size_t>(track)) tracks.resize(track + 1);
  tracks[track] = std::move(entry);
  return tracks[track].get();
}

const TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks.size()) return nullptr;
  return tracks[track].get();
}

void AnimationState::ClearTracks() {
  for (auto& entry : tracks) entry.reset();
}

ListenerId AnimationState::AddCompleteListener(const Behaviour* owner, CompleteListener listener) {
  auto record = std::make_unique<Listener>();
  record->id = nextListenerId++;
  record->owner = Ref<const Behaviour>(owner);
  // Kept apart from the Ref, since an empty Ref alone could mean either a destroyed owner or none
  // given.
  record->owned = owner != nullptr;
  record->complete = std::move(listener);
  listeners.push_back(std::move(record));
  return listeners.back()->id;
}

ListenerId AnimationState::AddEventListener(const Behaviour* owner, EventListener listener) {
  auto record = std::make_unique<Listener>();
  // Both kinds of listener draw from one counter, so RemoveListener needs nothing but the id.
  record->id = nextListenerId++;
  record->owner = Ref<const Behaviour>(owner);
  record->owned = owner != nullptr;
  record->event = std::move(listener);
  listeners.push_back(std::move(record));
  return listeners.back()->id;
}

void AnimationState::RemoveListener(ListenerId id) {
  for (auto& listener : listeners) {
    if (listener->id == id) {
      listener->removed = true;
      anyRemoved = true;
    }
  }
  DropRemoved();
}

void AnimationState::DropRemoved() {
  // FireComplete and FireEvent hold an index and a count taken at their start; erasing under them
  // would shift both. The flagged records stay until no notification runs.
  if (!anyRemoved || firing > 0) return;
  anyRemoved = false;
  std::erase_if(listeners, [](const std::unique_ptr<Listener>& l) { return l->removed; });
}

bool AnimationState::Usable(Listener& listener) {
  if (listener.removed) return false;
  if (listener.owned && !listener.owner) {
    listener.removed = true;
    anyRemoved = true;
    return false;
  }
  return true;
}

void AnimationState::Advance(float seconds, const Behaviour* holder) {
  // The negated test also turns away NaN.
  if (!(seconds > 0.f)) return;
  ++advanceSerial;
  bool outer = !advancing;
  advancing = true;
  // A listener may start another Advance with a different holder, so the previous one is put back
  // afterwards.
  const Behaviour* outerHolder = std::exchange(this->holder, holder);
  // By index: a listener may set an animation on a new track and grow the list.
  for (std::size_t i = 0; i < tracks.size() && !HolderOff(); ++i) {
    std::shared_ptr<TrackEntry> entry = tracks[i];  // kept alive while its listeners run
    if (!entry || entry->setDuring == advanceSerial) continue;
    AdvanceEntry(entry, seconds);
  }
  this->holder = outerHolder;
  if (outer) advancing = false;
  DropRemoved();
}

bool AnimationState::HolderOff() const { return holder && !holder->IsActiveAndEnabled(); }

// Comparing addresses is enough because Advance holds a shared_ptr to the entry: no new entry can
// take its address meanwhile.
bool AnimationState::IsCurrent(const TrackEntry* entry) const {
  auto track = static_cast<std::size_t>(entry->track);
  return track < tracks.size() && tracks[track].get() == entry;
}

// Spends the step one cycle at a time. A looping 1 s animation at 0.9 s given 0.3 s reaches 1.0,
// fires the events up to there, restarts at 0, fires the completion and spends the last 0.2 s in
// the new cycle.
void AnimationState::AdvanceEntry(const std::shared_ptr<TrackEntry>& entry, double seconds) {
  TrackEntry& e = *entry;
  if (e.complete) {
    e.trackTime += seconds;  // a finished one-shot holds its last pose and fires nothing
    return;
  }
  const AnimationData& animation = *e.animation;
  double duration = animation.duration;
  double remaining = seconds;
  for (int pass = 0; pass < kMaxLoopsPerAdvance; ++pass) {
    double to = e.cycleTime + remaining;
    bool ends = to + kTimeEpsilon >= duration;
    double reached = ends ? duration : to;
    while (e.nextEvent < animation.events.size() && animation.events[e.nextEvent].time <= reached + kTimeEpsilon) {
      const AnimationEvent& event = animation.events[e.nextEvent++];
      // The entry stands at its event while the listeners run, so that an advance they stop
      // goes on from there.
      e.trackTime += std::max(0.0, event.time - e.cycleTime);
      e.cycleTime = std::max(e.cycleTime, static_cast<double>(event.time));
      FireEvent(e, event);
      if (!IsCurrent(&e) || HolderOff()) return;
    }
    e.trackTime += reached - e.cycleTime;
    e.cycleTime = reached;
    if (!ends) return;
    // An end accepted through the tolerance leaves this slightly negative; the clamp keeps the
    // next cycle from starting before 0.
    remaining = std::max(0.0, to - duration);
    if (!e.loop) {
      e.complete = true;
      FireComplete(e);
      return;
    }
    ++e.loops;
    // Reset before the listeners run, so that an advance stopped by them resumes at the start of
    // the new cycle.
    e.cycleTime = 0.0;
    e.nextEvent = 0;
    FireComplete(e);
    if (!IsCurrent(&e) || HolderOff() || remaining <= kTimeEpsilon) return;
  }
}

void AnimationState::FireComplete(const TrackEntry& entry) {
  // A count rather than a flag: a listener may advance again and cause a nested notification, and
  // removal has to wait for the outermost one.
  ++firing;
  // Listeners added during the call wait for the next notification.
  for (std::size_t i = 0, n = listeners.size(); i < n; ++i) {
    Listener& listener = *listeners[i];
    if (!listener.complete || !Usable(listener)) continue;
    listener.complete(entry);
    if (!IsCurrent(&entry)) break;
  }
  --firing;
}

void AnimationState::FireEvent(const TrackEntry& entry, const AnimationEvent& event) {
  ++firing;
  for (std::size_t i = 0, n = listeners.size(); i < n; ++i) {
    Listener& listener = *listeners[i];
    if (!listener.event || !Usable(listener)) continue;
    listener.event(entry, event);
    // A replaced entry fires nothing more, not even to the later listeners of this notification.
    if (!IsCurrent(&entry)) break;
  }
  --firing;
}

}  // namespace engine

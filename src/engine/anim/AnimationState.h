#pragma once
// The tracks of one skeleton and their completion and event listeners. Advance moves every track
// on: events fire in time order, then the completion, all within that call. Listeners may set
// animations, swap data, add or remove listeners, create or destroy objects: an entry that is
// replaced (or cleared) during a call fires nothing more, and an entry set by a listener starts
// advancing at the next Advance.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

using CompleteListener = std::function<void(const TrackEntry& entry)>;
using EventListener = std::function<void(const TrackEntry& entry, const AnimationEvent& event)>;
using ListenerId = std::uint32_t;

class AnimationState {
 public:
  static constexpr int kMaxTracks = 8;

  // The data that animation names are looked up in; entries already playing keep theirs.
  void SetData(std::shared_ptr<const SkeletonData> value) { data = std::move(value); }
  const std::shared_ptr<const SkeletonData>& Data() const { return data; }

  // Plays `name` on `track` from time 0, replacing the current entry at once. An unknown name (or
  // no data, or a bad track) is logged once and ignored: the current entry goes on and nullptr
  // comes back. The pointer is valid until the track changes.
  const TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  // The entry on `track`, or nullptr.
  const TrackEntry* GetCurrent(int track) const;
  // Removes every entry; nothing fires.
  void ClearTracks();

  // Listeners run in the order added. With an owner, a listener is dropped once the owner has
  // been destroyed (pass nullptr for one that lives as long as the state).
  ListenerId AddCompleteListener(const Behaviour* owner, CompleteListener listener);
  ListenerId AddEventListener(const Behaviour* owner, EventListener listener);
  void RemoveListener(ListenerId id);

  // Moves every track on by `seconds` (already scaled); 0 or less does nothing. With a holder
  // (the skeleton behaviour), the advance stops after the notification during which the holder
  // was deactivated or disabled: a hidden skeleton holds still, also for the rest of that frame.
  void Advance(float seconds, const Behaviour* holder = nullptr);

 private:
  struct Listener {
    ListenerId id = 0;
    Ref<const Behaviour> owner;
    bool owned = false;
    bool removed = false;
    CompleteListener complete;
    EventListener event;
  };

  void AdvanceEntry(const std::shared_ptr<TrackEntry>& entry, double seconds);
  bool IsCurrent(const TrackEntry* entry) const;
  bool HolderOff() const;
  void FireComplete(const TrackEntry& entry);
  void FireEvent(const TrackEntry& entry, const AnimationEvent& event);
  bool Usable(Listener& listener);
  void DropRemoved();

  std::shared_ptr<const SkeletonData> data;
  std::vector<std::shared_ptr<TrackEntry>> tracks;
  // unique_ptr: a listener added during a call must not move the one being called.
  std::vector<std::unique_ptr<Listener>> listeners;
  ListenerId nextListenerId = 1;
  std::uint64_t advanceSerial = 0;
  const Behaviour* holder = nullptr;  // of the advance running now
  bool advancing = false;
  int firing = 0;
  bool anyRemoved = false;
  bool reportedNoData = false;
};

}  // namespace engine

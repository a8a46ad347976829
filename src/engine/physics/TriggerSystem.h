#pragma once
// Trigger contacts, found once per frame in the trigger step (before tweens and Update).
//
// - Enter: once per entry into an overlap, also for a collider created or enabled while already
//   overlapping (reported at the next trigger step). Stay: every later step while it lasts.
//   Exit: the step after the shapes part.
// - Each contact goes to every behaviour of both objects (the one side's object hears about the
//   other side's collider), enabled or not, so a script can switch itself on when touched. Stays
//   pass by the objects none of whose behaviours has its own OnTriggerStay2D: they would only
//   get empty calls.
//   Contacts come in a fixed order: by the registration of the older collider, then the newer.
// - Colliders on the same object never touch each other.
// - Only pairs in which at least one side reports contacts (Collider2D::ReportsContacts) are
//   tracked; two silent colliders that overlap make no contact. Switching the flag counts as the
//   pair leaving or arriving: exit or enter at the next step.
// - A collider that is disabled, or whose object is deactivated or destroyed, while overlapping
//   reports an exit at once to the other side (when that side had heard of the contact); its own
//   side hears nothing more. Handlers may so disable colliders, deactivate and destroy objects in
//   the middle of the step: a contact whose collider has left is not delivered any more, while a
//   destroyed object (destruction waits for the end of the frame) keeps getting the contacts of
//   this frame.
// No allocation in a steady state: the lists keep their capacity from frame to frame.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class TriggerSystem final : public EngineSystem {
 public:
  unsigned Phases() const override { return PhaseBit(FramePhase::Triggers); }
  void Step(FramePhase phase) override;

  // Called by Collider2D on enable and disable (also on destroy, which disables first).
  void Add(Collider2D* collider);
  void Remove(Collider2D* collider);

  std::size_t ColliderCount() const { return count; }
  // Tracked overlaps known now (entered and not yet exited).
  std::size_t ContactCount() const;

 private:
  enum class Notice : std::uint8_t { Enter, Stay, Exit };
  // A collider's shape this step, at its slot.
  struct Proxy {
    Rect bounds;
    ColliderShape shape;
    const GameObject* object = nullptr;
    std::uint32_t id = 0;
  };
  // An overlap found by the sweep, by the slots of its older and newer side.
  struct Overlap {
    std::uint32_t older = 0;
    std::uint32_t newer = 0;
  };
  struct Contact {
    std::uint64_t key = 0;
    Collider2D* a = nullptr;  // the older registration
    Collider2D* b = nullptr;
    bool aKnows = false;  // a's object got the enter
    bool bKnows = false;
    bool dead = false;    // one side left; dropped at the next step
  };
  struct Pending {
    Notice notice = Notice::Stay;
    // Enter and Stay: index in `contacts`; Exit: in `found`, which holds the last step's contacts
    // until the next step.
    std::size_t contact = 0;
  };

  // The first contact whose key is not below `key`.
  std::size_t FirstContact(std::uint64_t key) const;
  // Lists the live contacts by the slot of their newer side (for Remove).
  void IndexByNewer();
  // Ends a live contact of `leaving` and tells the other side when it had heard of it.
  void EndContact(std::size_t index, Collider2D* leaving);
  void FindOverlaps();
  // Meets each proxy of `from` with those of `to` that come after it in the sweep's order and start
  // before it ends; both lists sorted in that order.
  void SweepAcross(const std::vector<std::uint64_t>& from, const std::vector<std::uint64_t>& to);
  // Records the overlap of two proxies whose x ranges overlap, when their shapes do.
  void Test(std::uint32_t p, std::uint32_t q);
  // Puts `overlaps` in key order and makes `found` of them.
  void SortOverlaps();
  void Merge();
  void Dispatch();
  static bool HearsStays(const Collider2D* collider);
  // Tells every behaviour of the receiver's object; an enter or stay (of `contacts[contact]`)
  // stops when the receiver leaves or the contact ends meanwhile.
  void Deliver(Notice notice, Collider2D* receiver, Collider2D* other, std::size_t contact = 0);

  std::vector<Collider2D*> colliders;  // nullptr: removed, dropped at the next step
  std::vector<Proxy> proxies;  // by slot
  // The sweep's order of this step's shapes (see SweepKey), apart by whether they report: only
  // pairs with a reporting side are swept.
  std::vector<std::uint64_t> reporting;
  std::vector<std::uint64_t> silent;
  std::vector<Contact> contacts;  // by key
  std::vector<Overlap> overlaps;
  std::vector<Overlap> overlapsByNewer;  // the sort's first pass
  std::vector<std::uint32_t> slotStart;  // the sort's counts, by slot
  std::vector<Contact> found;
  std::vector<Pending> pending;
  // Live contacts by their newer side: those of slot s are newerContacts[newerStart[s] ..
  // newerStart[s + 1]). Built by the first removal after `contacts` or the slots change.
  std::vector<std::size_t> newerStart;
  std::vector<std::size_t> newerContacts;
  bool newerIndexed = false;
  std::uint32_t nextId = 1;
  std::size_t count = 0;
};

}  // namespace engine

#include "engine/physics/TriggerSystem.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

std::uint64_t Key(std::uint32_t idA, std::uint32_t idB) {
  return (static_cast<std::uint64_t>(idA) << 32) | idB;
}

// The sweep's order, by left edge and then by registration, as one integer: the edge's bits
// turned so that integers order as the floats do (-0 taken as 0), then the slot, which follows
// registration.
std::uint64_t SweepKey(float left, std::uint32_t slot) {
  auto bits = std::bit_cast<std::uint32_t>(left + 0.f);
  bits = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
  return (static_cast<std::uint64_t>(bits) << 32) | slot;
}

std::uint32_t SlotOf(std::uint64_t sweepKey) { return static_cast<std::uint32_t>(sweepKey); }

}  // namespace

// Most scripts never handle stays; an object without one that does would only hear empty calls.
bool TriggerSystem::HearsStays(const Collider2D* collider) {
  const GameObject* object = collider->GetGameObject();
  return object && object->stayHandlers > 0;
}

void TriggerSystem::Add(Collider2D* collider) {
  if (collider->slot >= 0) return;
  collider->id = nextId++;
  collider->slot = static_cast<int>(colliders.size());
  colliders.push_back(collider);
  ++count;
}

void TriggerSystem::Remove(Collider2D* collider) {
  if (collider->slot < 0) return;
  const std::size_t slot = static_cast<std::size_t>(collider->slot);
  // `contacts` is ordered by key (older id, newer id): the contacts where this collider is the
  // older side form one run; those where it is the newer side are listed by slot, once per frame
  // for all removals of that frame. So a crowd that leaves at once (a scene change, a wave
  // destroyed together) costs its contacts, not a search of every collider for each one leaving.
  // By index and without resizing: an exit handler may remove (and add) further colliders, and
  // even re-add this one under a new id.
  if (!newerIndexed) IndexByNewer();
  colliders[slot] = nullptr;
  collider->slot = -1;
  --count;
  const std::uint32_t id = collider->id;
  for (std::size_t i = FirstContact(Key(id, 0)); i < contacts.size() && contacts[i].key >> 32 == id; ++i) {
    EndContact(i, collider);
  }
  if (slot + 1 >= newerStart.size()) return;  // added after the index: no contacts yet
  for (std::size_t n = newerStart[slot]; n < newerStart[slot + 1]; ++n) EndContact(newerContacts[n], collider);
}

void TriggerSystem::IndexByNewer() {
  // A counting sort of the live contacts by their newer side's slot; within a slot they stay in
  // key order, so exits go out by the older side's registration.
  newerStart.assign(colliders.size() + 1, 0);
  std::size_t live = 0;
  for (const Contact& c : contacts) {
    if (c.dead || c.b->slot < 0) continue;
    ++newerStart[static_cast<std::size_t>(c.b->slot) + 1];
    ++live;
  }
  for (std::size_t s = 1; s < newerStart.size(); ++s) newerStart[s] += newerStart[s - 1];
  newerContacts.resize(live);
  // Each slot's start moves to its end while filling, then back by one slot.
  for (std::size_t i = 0; i < contacts.size(); ++i) {
    const Contact& c = contacts[i];
    if (c.dead || c.b->slot < 0) continue;
    newerContacts[newerStart[static_cast<std::size_t>(c.b->slot)]++] = i;
  }
  for (std::size_t s = newerStart.size() - 1; s > 0; --s) newerStart[s] = newerStart[s - 1];
  newerStart[0] = 0;
  newerIndexed = true;
}

std::size_t TriggerSystem::FirstContact(std::uint64_t key) const {
  auto at = std::lower_bound(contacts.begin(), contacts.end(), key,
                             [](const Contact& c, std::uint64_t k) { return c.key < k; });
  return static_cast<std::size_t>(at - contacts.begin());
}

void TriggerSystem::EndContact(std::size_t index, Collider2D* leaving) {
  Contact& contact = contacts[index];
  if (contact.dead || (contact.a != leaving && contact.b != leaving)) return;
  contact.dead = true;
  bool first = contact.a == leaving;
  Collider2D* other = first ? contact.b : contact.a;
  bool otherKnows = first ? contact.bKnows : contact.aKnows;
  if (otherKnows && other->slot >= 0) Deliver(Notice::Exit, other, leaving);
}

std::size_t TriggerSystem::ContactCount() const {
  std::size_t n = 0;
  for (const Contact& c : contacts) n += (!c.dead && (c.aKnows || c.bKnows)) ? 1 : 0;
  return n;
}

void TriggerSystem::Step(FramePhase /*phase*/) {
  newerIndexed = false;  // the slots and contacts change below; handlers may remove in Dispatch
  // Colliders and contacts that left since the last step; their exits went out when they left.
  std::size_t kept = 0;
  for (Collider2D* c : colliders) {
    if (!c) continue;
    c->slot = static_cast<int>(kept);
    colliders[kept++] = c;
  }
  colliders.resize(kept);
  std::erase_if(contacts, [](const Contact& c) { return c.dead; });

  FindOverlaps();
  Merge();
  Dispatch();
  std::erase_if(contacts, [](const Contact& c) { return c.dead; });
  newerIndexed = false;  // an index built by a handler's removal is out of date now
}

// Sort and sweep on x: after sorting by left edge, each box only meets the ones that start
// before it ends. Silent shapes (a crowd of unit bodies) never meet each other, so they are kept
// apart and swept only against the reporting ones: a clump of bodies costs its size, not its pairs.
// Every pair is met exactly as one sweep over both lists would meet it, by the earlier of the two
// in the sweep's order; the overlaps are then put in key order, so what is found does not depend
// on the order in which the sweep meets them.
void TriggerSystem::FindOverlaps() {
  proxies.resize(colliders.size());
  reporting.clear();
  silent.clear();
  for (std::size_t slot = 0; slot < colliders.size(); ++slot) {
    const Collider2D* c = colliders[slot];
    Proxy& proxy = proxies[slot];
    proxy.shape = c->WorldShape();
    proxy.bounds = proxy.shape.Bounds();
    proxy.object = c->GetGameObject();
    proxy.id = c->id;
    (c->reportsContacts ? reporting : silent).push_back(SweepKey(proxy.bounds.x, static_cast<std::uint32_t>(slot)));
  }
  std::sort(reporting.begin(), reporting.end());
  std::sort(silent.begin(), silent.end());
  overlaps.clear();
  for (std::size_t i = 0; i < reporting.size(); ++i) {
    const Rect& p = proxies[SlotOf(reporting[i])].bounds;
    float right = p.x + p.width;
    for (std::size_t j = i + 1; j < reporting.size() && proxies[SlotOf(reporting[j])].bounds.x < right; ++j) {
      Test(SlotOf(reporting[i]), SlotOf(reporting[j]));
    }
  }
  SweepAcross(reporting, silent);
  SweepAcross(silent, reporting);
  SortOverlaps();
}

void TriggerSystem::SweepAcross(const std::vector<std::uint64_t>& from, const std::vector<std::uint64_t>& to) {
  std::size_t first = 0;  // the first of `to` after the current one of `from`; only moves on
  for (std::uint64_t key : from) {
    while (first < to.size() && to[first] < key) ++first;
    const Rect& p = proxies[SlotOf(key)].bounds;
    float right = p.x + p.width;
    for (std::size_t j = first; j < to.size() && proxies[SlotOf(to[j])].bounds.x < right; ++j) {
      Test(SlotOf(key), SlotOf(to[j]));
    }
  }
}

void TriggerSystem::Test(std::uint32_t p, std::uint32_t q) {
  const Proxy& a = proxies[p];
  const Proxy& b = proxies[q];
  if (b.bounds.y >= a.bounds.y + a.bounds.height || a.bounds.y >= b.bounds.y + b.bounds.height) return;
  if (a.object == b.object) return;
  if (!ColliderShape::Overlap(a.shape, b.shape)) return;
  overlaps.push_back(p < q ? Overlap{p, q} : Overlap{q, p});
}

// The slots follow registration (they are compacted in order and new colliders are appended), so
// key order is slot order: two stable counting passes, by the newer side and then by the older,
// put the overlaps in it in time linear in their number and the colliders'.
void TriggerSystem::SortOverlaps() {
  auto pass = [this](const std::vector<Overlap>& from, std::vector<Overlap>& to, auto side) {
    slotStart.assign(colliders.size() + 1, 0);
    for (const Overlap& o : from) ++slotStart[side(o) + 1];
    for (std::size_t s = 1; s < slotStart.size(); ++s) slotStart[s] += slotStart[s - 1];
    to.resize(from.size());
    for (const Overlap& o : from) to[slotStart[side(o)]++] = o;
  };
  pass(overlaps, overlapsByNewer, [](const Overlap& o) { return o.newer; });
  pass(overlapsByNewer, overlaps, [](const Overlap& o) { return o.older; });
  found.clear();
  for (const Overlap& o : overlaps) {
    Contact contact;
    contact.a = colliders[o.older];
    contact.b = colliders[o.newer];
    contact.key = Key(proxies[o.older].id, proxies[o.newer].id);
    found.push_back(contact);
  }
}

// Old contacts against this step's overlaps, both ordered by key: in both, a stay; only now, an
// enter; only before, an exit.
void TriggerSystem::Merge() {
  pending.clear();
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < contacts.size() || j < found.size()) {
    Pending p;
    if (j == found.size() || (i < contacts.size() && contacts[i].key < found[j].key)) {
      p.notice = Notice::Exit;
      p.contact = i++;
    } else if (i == contacts.size() || found[j].key < contacts[i].key) {
      p.notice = Notice::Enter;
      p.contact = j++;
    } else {
      found[j].aKnows = contacts[i].aKnows;
      found[j].bKnows = contacts[i].bKnows;
      p.notice = Notice::Stay;
      p.contact = j++;
      ++i;
    }
    pending.push_back(p);
  }
  contacts.swap(found);
}

void TriggerSystem::Dispatch() {
  // `contacts` keeps its size until the step ends (Remove only marks), so indices hold.
  for (std::size_t n = 0; n < pending.size(); ++n) {
    const Pending& p = pending[n];
    if (p.notice == Notice::Exit) {
      const Contact& ended = found[p.contact];
      if (ended.aKnows && ended.a->slot >= 0) Deliver(Notice::Exit, ended.a, ended.b);
      if (ended.bKnows && ended.b->slot >= 0) Deliver(Notice::Exit, ended.b, ended.a);
      continue;
    }
    if (contacts[p.contact].dead) continue;
    if (p.notice == Notice::Stay && !HearsStays(contacts[p.contact].a) && !HearsStays(contacts[p.contact].b)) continue;
    if (p.notice == Notice::Enter) contacts[p.contact].aKnows = true;
    Deliver(p.notice, contacts[p.contact].a, contacts[p.contact].b, p.contact);
    if (contacts[p.contact].dead) continue;
    if (p.notice == Notice::Enter) contacts[p.contact].bKnows = true;
    Deliver(p.notice, contacts[p.contact].b, contacts[p.contact].a, p.contact);
  }
}

void TriggerSystem::Deliver(Notice notice, Collider2D* receiver, Collider2D* other, std::size_t contact) {
  GameObject* object = receiver->GetGameObject();
  if (!object) return;
  if (notice == Notice::Stay && !HearsStays(receiver)) return;
  // By index over the count at the start: a handler may add components to its object.
  for (std::size_t i = 0, n = object->Components().size(); i < n && i < object->Components().size(); ++i) {
    Behaviour* behaviour = object->Components()[i]->AsBehaviour();
    if (!behaviour || behaviour->IsDestroyed()) continue;
    switch (notice) {
      case Notice::Enter:
        behaviour->OnTriggerEnter2D(other);
        break;
      case Notice::Stay:
        behaviour->OnTriggerStay2D(other);
        break;
      case Notice::Exit:
        behaviour->OnTriggerExit2D(other);
        break;
    }
    if (notice == Notice::Exit) continue;
    // The receiver left, or the contact ended (its exit has gone to the whole object already):
    // later behaviours must not hear an enter or stay after that exit.
    if (receiver->slot < 0 || contacts[contact].dead) return;
  }
}

}  // namespace engine

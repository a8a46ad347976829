/*
 * Keeps world positions and scales lazily: a change only marks a subtree stale, and the next read
 * recomputes from the ancestors down. Reparenting edits both sides of a link, the parent pointer
 * and the parent's child list, which have to agree. The order of that list is the sibling order,
 * and path lookup takes the first match in it.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::GetTransform() const { return owner ? owner->GetTransform() : nullptr; }

void Transform::InvalidateSubtree() {
  worldStale = true;
  for (Transform* child : children) child->InvalidateWorld();
}

void Transform::UpdateWorld() const {
  if (parent) parent->EnsureWorld();
  OnWorldUpdate();  // may move this transform's local position (a new rectangle takes its place)
  // Local values are read only from here on, so that whatever the hook settled is included.
  if (parent) {
    Vector3 origin = parent->worldPosition;
    Vector3 scale = parent->worldScale;
    worldPosition = {origin.x + scale.x * localPosition.x, origin.y + scale.y * localPosition.y,
                     origin.z + scale.z * localPosition.z};
    worldScale = {scale.x * localScale.x, scale.y * localScale.y, scale.z * localScale.z};
  } else {
    worldPosition = localPosition;
    worldScale = localScale;
  }
  worldParent = parent;
  worldStale = false;
}

// Inverts the world formula per axis: with the parent at x 10 and scale 2, world x 16 gives local
// x 3. On an axis of scale 0 each local value lands on the parent's origin, so 0 is stored.
void Transform::SetPosition(Vector3 world) {
  if (!parent) {
    SetLocalPosition(world);
    return;
  }
  Vector3 origin = parent->Position();
  Vector3 scale = parent->LossyScale();
  auto divide = [](float v, float s) { return s != 0.f ? v / s : 0.f; };
  SetLocalPosition(
      {divide(world.x - origin.x, scale.x), divide(world.y - origin.y, scale.y), divide(world.z - origin.z, scale.z)});
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent) t = t->parent;
  return t;
}

// Local values stay as they are, so the world position may jump; SetParent captures it beforehand.
void Transform::Detach() {
  if (!parent) return;
  auto& siblings = parent->children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent = nullptr;
  InvalidateWorld();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // Moving under itself or a descendant would close a loop, and the upward walks in Root and
  // IsChildOf would never end.
  if (newParent == parent || newParent == this || (newParent && newParent->IsChildOf(this))) return;
  Vector3 world = Position();
  Vector3 worldScale = LossyScale();
  Detach();
  parent = newParent;
  if (parent) parent->children.push_back(this);
  InvalidateWorld();  // before anything below reads through the new parent
  if (worldPositionStays) {
    Vector3 parentScale = parent ? parent->LossyScale() : Vector3{1.f, 1.f, 1.f};
    // Unlike in SetPosition, a zero parent scale leaves the world scale as the local one.
    auto divide = [](float v, float s) { return s != 0.f ? v / s : v; };
    SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)});
    SetPosition(world);
  }
  if (GameObject* object = GetGameObject()) object->SetActive(object->ActiveSelf());  // refresh hierarchy state
  OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent) return 0;
  auto it = std::find(parent->children.begin(), parent->children.end(), this);
  return static_cast<int>(it - parent->children.begin());
}

// The index counts with this transform already taken out: in A, B, C, moving A to 1 gives B, A, C.
void Transform::SetSiblingIndex(int index) {
  if (!parent) return;
  auto& siblings = parent->children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

// The oversized index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Each name is matched among direct children only, without backtracking: if two children are
// called "a", "a/b" searches just the first. An empty path gives nullptr.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children) {
      if (child->GetGameObject() && child->GetGameObject()->Name() == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return current == this ? nullptr : const_cast<Transform*>(current);
}

// A transform counts as a child of itself, which SetParent's guard allows for.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent) {
    if (t == ancestor) return true;
  }
  return false;
}

}  // namespace engine

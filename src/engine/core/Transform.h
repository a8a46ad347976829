#pragma once
// Position (x, y and z, where a smaller z is nearer), local scale and the parent/child hierarchy.
// No rotation: the game never rotates. World position = parent's world position + parent's world
// scale x local position.
//
// World position and scale are kept and recomputed only after a change above or at a transform
// (local position or scale, parent): a change marks its whole subtree stale, so a read right after
// sees it, and a frame that moves nothing reads every world position in one step each.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
 public:
  Vector3 Position() const {
    EnsureWorld();
    return worldPosition;
  }
  void SetPosition(Vector3 world);
  Vector3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vector3 local) {
    localPosition = local;
    InvalidateWorld();
  }
  Vector3 LocalScale() const { return localScale; }
  void SetLocalScale(Vector3 scale) {
    localScale = scale;
    InvalidateWorld();
  }
  Vector3 LossyScale() const {
    EnsureWorld();
    return worldScale;
  }
  void Translate(Vector3 delta) { SetPosition(Position() + delta); }

  Transform* Parent() const { return parent; }
  Transform* Root();
  // Moves under `newParent` (nullptr: the top level). With worldPositionStays the world position
  // is kept; otherwise the local position is.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // A descendant by name, or a path of names "a/b"; nullptr when absent.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;

 protected:
  virtual void OnParentChanged() {}
  // Marks the world values of this transform and of everything below it stale.
  void InvalidateWorld() {
    if (!worldStale) InvalidateSubtree();
  }
  // Recomputes the world values when stale (ancestors first).
  void EnsureWorld() const {
    if (worldStale || worldParent != parent) UpdateWorld();
  }
  // Called as the world values are recomputed, ancestors already current: a subclass settles its
  // own local values first and refreshes what it keeps from the hierarchy.
  virtual void OnWorldUpdate() const {}

 private:
  friend class Engine;
  friend class GameObject;
  void Detach();
  void InvalidateSubtree();
  void UpdateWorld() const;

  Vector3 localPosition;
  Vector3 localScale{1.f, 1.f, 1.f};
  Transform* parent = nullptr;
  std::vector<Transform*> children;
  // Stale implies every descendant is stale too, so marking stops at a stale transform. The parent
  // the values were made under is kept as well: the engine unlinks dying objects directly.
  mutable Vector3 worldPosition;
  mutable Vector3 worldScale{1.f, 1.f, 1.f};
  mutable const Transform* worldParent = nullptr;
  mutable bool worldStale = true;
};

}  // namespace engine

#pragma once
// Position (x, y and z, where a smaller z is nearer), local scale and the parent/child hierarchy.
// No rotation: the game never rotates. World position = parent's world position + parent's world
// scale x local position.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
 public:
  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Vector3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vector3 local) { localPosition = local; }
  Vector3 LocalScale() const { return localScale; }
  void SetLocalScale(Vector3 scale) { localScale = scale; }
  Vector3 LossyScale() const;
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

 private:
  friend class Engine;
  friend class GameObject;
  void Detach();

  Vector3 localPosition;
  Vector3 localScale{1.f, 1.f, 1.f};
  Transform* parent = nullptr;
  std::vector<Transform*> children;
};

}  // namespace engine

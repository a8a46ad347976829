#pragma once
// A sprite in the world: drawn centred on its object's position, `size` world units at scale 1
// (the object's scale applies; a negative x scale mirrors like flipX). World sprites draw by
// sortingOrder (higher on top), then by depth: a smaller z is nearer and drawn later.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  std::string sprite;  // a resource path, or the name of a picture registered with PictureStore
  Color color = Color::White();
  int sortingOrder = 0;
  Vector2 size{1.f, 1.f};
  bool flipX = false;
};

}  // namespace engine

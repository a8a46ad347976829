#pragma once
// The world camera: a 2D orthographic view centred on its object's position, showing
// 2 x orthographicSize world units of height across the 1080 canvas units. The front-end uses the
// object named "Main Camera" (this component on it is optional); without one the view is centred
// on (0, 0) with the default size.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

inline constexpr float kDefaultOrthographicSize = 5.4f;  // 1080 canvas units = 10.8 world units

class Camera : public Component {
 public:
  float orthographicSize = kDefaultOrthographicSize;
};

// The world-to-canvas mapping of one frame.
struct WorldView {
  Vector2 centre;
  float unitsPerWorld = 100.f;  // canvas units per world unit

  // The view of the "Main Camera" object, or the default one.
  static WorldView FromScene();
  Vector2 ToCanvas(Vector2 world) const;
  Vector2 ToWorld(Vector2 canvas) const;
};

}  // namespace engine

/*
 * Maps points between world and canvas by a shift and one uniform scale, a snapshot of the camera
 * taken when FromScene runs.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace engine {

WorldView WorldView::FromScene() {
  WorldView view;
  GameObject* object = Engine::Get().Find("Main Camera");
  if (!object) return view;
  Vector3 p = object->GetTransform()->Position();
  view.centre = {p.x, p.y};
  // A size of zero or below would give an infinite or mirrored scale, so the default stays; size
  // 5.4 gives 540 / 5.4 = 100.
  if (auto* camera = object->GetComponent<Camera>(); camera && camera->orthographicSize > 1e-4f) {
    view.unitsPerWorld = kCanvasHeight * 0.5f / camera->orthographicSize;
  }
  return view;
}

Vector2 WorldView::ToCanvas(Vector2 world) const {
  return {(world.x - centre.x) * unitsPerWorld + kCanvasWidth * 0.5f,
          (world.y - centre.y) * unitsPerWorld + kCanvasHeight * 0.5f};
}

Vector2 WorldView::ToWorld(Vector2 canvas) const {
  return {(canvas.x - kCanvasWidth * 0.5f) / unitsPerWorld + centre.x,
          (canvas.y - kCanvasHeight * 0.5f) / unitsPerWorld + centre.y};
}

}  // namespace engine

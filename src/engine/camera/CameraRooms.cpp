/*
 * Picks one room by its squared distance from the point, then clamps x and y separately to that
 * room shrunk by half the view. No choice is remembered between calls, so the room can change as
 * the point moves.
 */
#include "engine/camera/CameraRooms.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

float DistanceOutside(const Rect& r, Vector2 p) {
  float dx = std::max({r.x - p.x, 0.f, p.x - (r.x + r.width)});
  float dy = std::max({r.y - p.y, 0.f, p.y - (r.y + r.height)});
  return dx * dx + dy * dy;
}

float ClampAxis(float v, float low, float size, float half) {
  // A room 10 wide from 0 with half 8.889 gives 5; otherwise the clamp's lower bound would pass
  // its upper one.
  if (size <= 2.f * half) return low + size * 0.5f;
  return Mathf::Clamp(v, low + half, low + size - half);
}

}  // namespace

void CameraRooms::AddRoom(std::string name, Rect bounds) { rooms.push_back({std::move(name), bounds}); }

void CameraRooms::RemoveRoom(std::string_view name) {
  std::erase_if(rooms, [name](const CameraRoom& r) { return r.name == name; });
}

Vector2 CameraRooms::Clamp(Vector2 point, Vector2 viewHalfSize) const {
  const CameraRoom* best = nullptr;
  float bestDistance = 0.f;
  for (const CameraRoom& room : rooms) {
    float d = DistanceOutside(room.bounds, point);
    // On a tie the room added first wins, as when rooms overlap.
    if (!best || d < bestDistance) {
      best = &room;
      bestDistance = d;
    }
  }
  if (!best) return point;
  const Rect& r = best->bounds;
  return {ClampAxis(point.x, r.x, r.width, viewHalfSize.x), ClampAxis(point.y, r.y, r.height, viewHalfSize.y)};
}

}  // namespace engine

#pragma once
// Camera rooms, a behaviour beside CameraFollow on the camera object: rectangles the view must
// stay inside while this component is enabled (the scene may keep it disabled until an arena
// needs it). The follow point is held in the room that contains it, or else in the nearest room;
// a room narrower (or lower) than the view centres the view on it on that axis.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

struct CameraRoom {
  std::string name;
  Rect bounds;  // world units
};

class CameraRooms : public Behaviour {
 public:
  void AddRoom(std::string name, Rect bounds);
  // Removes every room of that name; no such room changes nothing.
  void RemoveRoom(std::string_view name);
  const std::vector<CameraRoom>& Rooms() const { return rooms; }

  // `point` moved so that a view of `viewHalfSize` around it stays in the room; unchanged without
  // rooms.
  Vector2 Clamp(Vector2 point, Vector2 viewHalfSize) const;

 private:
  std::vector<CameraRoom> rooms;
};

}  // namespace engine

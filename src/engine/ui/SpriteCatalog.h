#pragma once
// Native sizes of sprites by resource path, for Image::SetNativeSize. Without art a sprite is its
// path; content code registers the sizes it knows, the rest read kDefaultNativeSize. Registrations
// are content: they survive Engine::Reset, like templates. Main thread.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class SpriteCatalog {
 public:
  static constexpr Vector2 kDefaultNativeSize{100.f, 100.f};

  static void SetNativeSize(std::string path, Vector2 size);
  static Vector2 NativeSize(std::string_view path);
};

}  // namespace engine

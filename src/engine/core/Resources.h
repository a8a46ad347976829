#pragma once
// Templates by resource path ("Bot/PanelHero", "HeroPrefabs/Cat_7"): a template is a C++ function
// that builds an object hierarchy under a parent and returns its root. Game folders register their
// templates from a registration function that the app and the test world call; Instantiate builds a
// copy and awakes it before returning. Registrations survive Engine::Reset.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

struct Template {
  std::string path;
  std::function<GameObject*(Transform* parent)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

class Resources {
 public:
  static void Register(std::string path, std::function<GameObject*(Transform* parent)> build);
  static bool Has(std::string_view path);
  // The template at `path`; an empty one, with an error line, when nothing is registered there.
  static Template Load(std::string_view path);
};

// Builds a copy of `source` under `parent`: the hierarchy is complete and its fields wired before
// Awake and OnEnable of its components run, all before this returns. nullptr (with an error line)
// for an empty template.
GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
GameObject* Instantiate(const Template& source, Vector3 position, Transform* parent = nullptr);

}  // namespace engine

/*
 * Keeps one process-wide map from path to build function and turns its entries into live objects.
 * Load copies an entry into a Template, which either Instantiate overload then builds between the
 * engine's BeginCreation and EndCreation. Failures are logged and come back as an empty Template
 * or nullptr.
 */
#include "engine/core/Resources.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A function-local static exists from its first use, so registration needs no set-up order;
// std::less<> lets a string_view be looked up without building a string.
std::map<std::string, std::function<GameObject*(Transform*)>, std::less<>>& Templates() {
  static std::map<std::string, std::function<GameObject*(Transform*)>, std::less<>> templates;
  return templates;
}

}  // namespace

// Registering a path again replaces its builder; Templates loaded earlier keep their own copy.
void Resources::Register(std::string path, std::function<GameObject*(Transform* parent)> build) {
  Templates()[std::move(path)] = std::move(build);
}

bool Resources::Has(std::string_view path) { return Templates().find(path) != Templates().end(); }

Template Resources::Load(std::string_view path) {
  auto it = Templates().find(path);
  if (it == Templates().end()) {
    Log::Error("resources: nothing at '" + std::string(path) + "'");
    return Template{std::string(path), nullptr};
  }
  return Template{it->first, it->second};
}

GameObject* Instantiate(const Template& source, Transform* parent) {
  if (!source) {
    Log::Error("resources: cannot instantiate an empty template '" + source.path + "'");
    return nullptr;
  }
  Engine& engine = Engine::Get();
  engine.BeginCreation();
  GameObject* root = source.build(parent);
  engine.EndCreation();
  if (!root) Log::Error("resources: template '" + source.path + "' built nothing");
  return root;
}

GameObject* Instantiate(const Template& source, Vector3 position, Transform* parent) {
  Engine& engine = Engine::Get();
  engine.BeginCreation();
  GameObject* root = source ? source.build(parent) : nullptr;
  // Placed before EndCreation, so components already see the final position when they awake.
  if (root) root->GetTransform()->SetPosition(position);
  engine.EndCreation();
  if (!root) Log::Error("resources: cannot instantiate '" + source.path + "'");
  return root;
}

}  // namespace engine

#include "hub/MainManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"

engine::GameObject* MainManager::SpawnByResource_3(std::string_view path, engine::Transform* parent) {
  if (!engine::Resources::Has(path)) {
    engine::Log::Debug("hub: no screen at " + std::string(path) + "; nothing opens");
    return nullptr;
  }
  engine::GameObject* screen = engine::Instantiate(engine::Resources::Load(path));
  if (!screen) return nullptr;
  // Stretched placement: under the parent, unscaled, filling it.
  engine::Transform* transform = screen->GetTransform();
  transform->SetParent(parent, true);
  transform->SetLocalScale({1.f, 1.f, 1.f});
  transform->SetLocalPosition({0.f, 0.f, 0.f});
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform)) {
    rect->SetOffsetMin({0.f, 0.f});
    rect->SetOffsetMax({0.f, 0.f});
  }
  return screen;
}

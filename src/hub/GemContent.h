#pragma once
// The templates of the hero screen's gem bag tab and merge tab. Registering again changes nothing.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace gem_content {

inline constexpr const char* kPanelBag = "Bot/PanelHero/PanelBag";
inline constexpr const char* kPanelMerge = "Bot/PanelHero/PanelMerge";

engine::GameObject* BuildPanelBag(engine::Transform* parent);
engine::GameObject* BuildPanelMerge(engine::Transform* parent);

void RegisterTemplates();

}  // namespace gem_content

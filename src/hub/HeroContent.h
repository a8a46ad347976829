#pragma once
// The templates of the hero screen "Bot/PanelHero", its stats and special-skill tabs and the hero
// collection "Bot/PanelGroupHero". Registering again changes nothing.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hero_content {

inline constexpr const char* kPanelHero = "Bot/PanelHero";
inline constexpr const char* kPanelStats = "Bot/PanelHero/PanelStats";
inline constexpr const char* kPanelSpecialSkill = "Bot/PanelHero/PanelSpecialSkill";
inline constexpr const char* kPanelGroupHero = "Bot/PanelGroupHero";

engine::GameObject* BuildPanelHero(engine::Transform* parent);
engine::GameObject* BuildPanelStats(engine::Transform* parent);
engine::GameObject* BuildPanelSpecialSkill(engine::Transform* parent);
engine::GameObject* BuildPanelGroupHero(engine::Transform* parent);

void RegisterTemplates();

}  // namespace hero_content

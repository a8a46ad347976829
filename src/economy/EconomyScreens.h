#pragma once
// The economy's daily and profile screens, each a template registered under the hub's path for it:
// the missions "Bot/PanelMission", the sign-in "Bot/PanelSignReward", the boss challenges
// "Bot/PanelChallenge", the friend zone "Bot/PanelFriendZone", the profile "Bot/PanelSetAvatar"
// and the settings "Bot/PanelSetting". Registering again changes nothing.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace economy_content {

void RegisterScreenTemplates();

engine::GameObject* BuildPanelSetAvatar(engine::Transform* parent);
engine::GameObject* BuildPanelMission(engine::Transform* parent);
engine::GameObject* BuildPanelSignReward(engine::Transform* parent);
engine::GameObject* BuildPanelChallenge(engine::Transform* parent);
engine::GameObject* BuildPanelFriendZone(engine::Transform* parent);
engine::GameObject* BuildPanelSetting(engine::Transform* parent);

}  // namespace economy_content

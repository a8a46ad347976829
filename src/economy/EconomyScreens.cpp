/*
 * Ties six resource paths to the functions that build their screens. The paths are plain literals,
 * so renaming one here also means renaming it wherever the screen is opened.
 */
#include "economy/EconomyScreens.h"

#include "engine/core/Resources.h"

namespace economy_content {

void RegisterScreenTemplates() {
  engine::Resources::Register("Bot/PanelSetAvatar", BuildPanelSetAvatar);
  engine::Resources::Register("Bot/PanelMission", BuildPanelMission);
  engine::Resources::Register("Bot/PanelSignReward", BuildPanelSignReward);
  engine::Resources::Register("Bot/PanelChallenge", BuildPanelChallenge);
  engine::Resources::Register("Bot/PanelFriendZone", BuildPanelFriendZone);
  engine::Resources::Register("Bot/PanelSetting", BuildPanelSetting);
}

}  // namespace economy_content

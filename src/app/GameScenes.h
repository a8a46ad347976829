#pragma once
// The game's scenes, registered with the engine by name before the first frame.
#include "hub/HubContent.h"

// The scene the executable loads first: the splash, which hands over to the first loading screen.
inline constexpr const char* kFirstScene = hub_content::kSplash;

// Registers every scene of the game. Game folders add their scenes here as they arrive.
void RegisterGameScenes();

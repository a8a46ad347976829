#pragma once
// The game's scenes, registered with the engine by name before the first frame.

// The scene the executable loads first.
inline constexpr const char* kFirstScene = "Splash";

// Registers every scene of the game. Game folders add their scenes here as they arrive.
void RegisterGameScenes();

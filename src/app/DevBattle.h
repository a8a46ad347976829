#pragma once
// The developer start: straight into a battle without the hub, for scripted runs and testing.
// It creates the hub's data objects as the hub scene does (the table parser, the state store and
// the stat formula), chooses the level and the team (in memory only, nothing written), seeds the
// random source when asked, hands over the level's win rewards as the level list would (reading
// "LevelGamePlay" as the world map does, which writes 1 when it is absent or below 1), and loads
// the battle scene. The objects close with the hub scene they stand in for; their data stays
// reachable through the static instances, as after a real hub. The challenge and tutorial starts
// hand over what the challenge screen and the hub's first opening would.
#include <cstdint>
#include <optional>
#include <vector>

class DevBattle {
 public:
  static void Start(int level, const std::vector<int>& team, std::optional<std::uint64_t> seed);
  // Challenge 1 to 6 without the day's turn check: boss n + 14, its reward row and gold.
  static void StartChallenge(int challenge, const std::vector<int>& team, std::optional<std::uint64_t> seed);
  // The first battle: a tutorial state at stage 0, heroes 1, 2 and 13 with special skill 4 (in
  // memory, as the hub's opening would give them).
  static void StartTutorial(std::optional<std::uint64_t> seed);
};

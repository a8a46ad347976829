// Plays each of the 60 campaign levels headless at fixed 1/60 s steps, with the team a player
// would have there and with the same team 8 hero levels weaker, and prints one table: level,
// result, battle seconds and heroes lost for each. A tool for tuning the tables under
// assets/tables/; nothing checks its figures.
//
// The progression: three new heroes per map (ids 3m-2 to 3m on map m), fielded as the team;
// hero level 1 + (L - 1) / 2 on level L (1 on level 1, 30 on level 60); one star per map from
// map 3 on (up to 3); from map 4 on a health, a damage and a crit gem, one gem level higher per map. The scripted
// player taps the highest-level ordinary card as soon as one stands in the bar, and every special card at once.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/BattleBenchWorld.h"
#include "battle/skills/ButtonSkillControl.h"
#include "battle/modes/GameManager.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/skills/SkillFrameManager.h"
#include "battle/hud/UIGameManager.h"

namespace {

constexpr int kLevels = 60;
constexpr int kWeakerBy = 8;
constexpr int kMaxSeconds = 600;
constexpr std::uint64_t kSeed = 20261226;

struct Team {
  std::vector<int> heroes;
  int level = 1;
  int star = 0;
  std::vector<int> gems{0, 0, 0};
};

Team Progression(int level) {
  int map = (level - 1) / 10 + 1;
  Team team;
  team.heroes = {3 * map - 2, 3 * map - 1, 3 * map};
  team.level = 1 + (level - 1) / 2;
  team.star = std::clamp(map - 2, 0, 3);
  // From map 4 on each hero carries one health, one damage and one crit gem, a level higher per map.
  if (map >= 4) team.gems = {8 + map - 4, 11 + map - 4, 14 + map - 4};
  return team;
}

// The scripted player's tap of one frame.
void TapCards(SkillFrameManager* bar) {
  if (!bar) return;
  ButtonSkillControl* best = nullptr;
  std::vector<ButtonSkillControl*> specials;
  for (const auto* row : {&bar->lstLeftFrame, &bar->lstRightFrame}) {
    for (const auto& entry : *row) {
      auto* card = entry ? entry->GetComponent<ButtonSkillControl>() : nullptr;
      if (!card || !card->LivingHero()) continue;
      if (card->Index == ButtonSkillControl::kSpecial) {
        specials.push_back(card);
      } else if (!best || card->levelSkill > best->levelSkill) {
        best = card;
      }
    }
  }
  for (ButtonSkillControl* card : specials) card->ButtonClick();
  if (best) best->ButtonClick();
}

struct Outcome {
  const char* result = "timeout";
  double seconds = 0.0;
  int heroesLost = 0;
};

Outcome Play(int level, const Team& team, bool tap = true) {
  ObjectGameManager* registry = battle_bench::LoadBattle("HeroPrefabs/Cat_");
  DataManager::Instance->selectedHero.selected = team.heroes;
  for (int id : team.heroes) {
    HeroInfo& info = DataManager::Instance->heroInfoSave.heroInfo[static_cast<std::size_t>(id - 1)];
    info.isUnlock = true;
    info.level = team.level;
    info.star = team.star;
    info.slot = team.gems;
  }
  MapManager::LevelNow = level;
  engine::Random::InitState(kSeed + static_cast<std::uint64_t>(level));
  engine::FindObjectOfType<GameManager>()->timeDelaySpawnEnemy = 4.f;
  SkillFrameManager* bar = engine::FindObjectOfType<UIGameManager>()->_SkillFrame.Get();
  int frames = 0;
  for (; frames < 60 * kMaxSeconds && !registry->isWin && !registry->isLose; ++frames) {
    if (tap) TapCards(bar);
    engine::Engine::Get().Tick(battle_bench::kFrame);
  }
  Outcome outcome;
  outcome.result = registry->isWin ? "won" : registry->isLose ? "lost" : "timeout";
  outcome.seconds = frames * static_cast<double>(battle_bench::kFrame);
  for (int id : registry->lstHeroDied) outcome.heroesLost += id == 0 ? 1 : 0;
  return outcome;
}

}  // namespace

int main() {
  std::printf("%-5s | %-24s | %-7s %7s %4s | %-7s %7s %4s\n", "level", "team (level, stars)", "result", "seconds",
              "lost", "weaker", "seconds", "lost");
  for (int level = 1; level <= kLevels; ++level) {
    Team team = Progression(level);
    Team weaker = team;
    weaker.level = std::max(1, team.level - kWeakerBy);
    Outcome strong = Play(level, team);
    Outcome weak = Play(level, weaker);
    char heroes[32];
    std::snprintf(heroes, sizeof heroes, "%d,%d,%d (%d, %d)", team.heroes[0], team.heroes[1], team.heroes[2],
                  team.level, team.star);
    std::printf("%-5d | %-24s | %-7s %7.1f %4d | %-7s %7.1f %4d\n", level, heroes, strong.result, strong.seconds,
                strong.heroesLost, weak.result, weak.seconds, weak.heroesLost);
    std::fflush(stdout);
  }
  // The first two levels must be won by the starting heroes without a single tap.
  Team starters{{1, 2, 3}, 1, 0};
  for (int level = 1; level <= 2; ++level) {
    Outcome untouched = Play(level, starters, false);
    std::printf("level %d, heroes 1, 2, 3 at level 1, no tap: %s in %.1f s\n", level, untouched.result,
                untouched.seconds);
  }
  engine::Engine::Reset();
  return 0;
}

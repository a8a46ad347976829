// Whole campaign battles through the real scene with the real heroes and dogs, and the golden
// battle whose trace must never change by accident.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "battle/BattleFixture.h"
#include "battle/dogs/EnemyControl.h"
#include "engine/core/Random.h"

namespace {

class BattleRunTest : public BattleTest {
 protected:
  // Runs level `level` with `team` (at `heroLevel` in the in-memory roster) from loading the scene
  // to its end; the trace lists every simulated second each living unit's kind, health and
  // position to 1/1000, then the end frame and the result.
  std::string Run(int level, std::vector<int> team, int heroLevel, std::uint64_t seed, float maxSeconds = 900.f) {
    DataManager* store = PrepareStore(level, team);
    for (int id : team) store->heroInfoSave.heroInfo[static_cast<std::size_t>(id - 1)].level = heroLevel;
    engine::Random::InitState(seed);
    ObjectGameManager* registry = LoadBattle(false);
    std::string trace;
    char line[160];
    auto units = [&](const std::vector<engine::Ref<engine::GameObject>>& list, bool heroes) {
      for (const auto& entry : list) {
        engine::GameObject* unit = entry.Get();
        if (!unit) continue;
        int kind = 0, health = 0;
        if (heroes) {
          auto* hero = unit->GetComponent<HeroControl>();
          kind = hero->idHero;
          health = hero->healthNow;
        } else {
          auto* dog = unit->GetComponent<EnemyControl>();
          kind = dog->idDog;
          health = dog->healthNow;
        }
        engine::Vector3 p = unit->GetTransform()->Position();
        std::snprintf(line, sizeof line, "%c%d %d %.3f %.3f;", heroes ? 'H' : 'D', kind, health, p.x, p.y);
        trace += line;
      }
    };
    int frames = static_cast<int>(maxSeconds * 60.f);
    int frame = 0;
    for (; frame < frames && !registry->isWin && !registry->isLose; ++frame) {
      RunFrames(1);
      if ((frame + 1) % 60 == 0) {
        trace += "t" + std::to_string((frame + 1) / 60) + ":";
        units(registry->lstHero, true);
        units(registry->lstEnemy, false);
        trace += "\n";
      }
    }
    trace += "end " + std::to_string(frame) + (registry->isWin ? " won" : registry->isLose ? " lost" : " undecided");
    return trace;
  }

  static std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
      hash ^= c;
      hash *= 1099511628211ull;
    }
    return hash;
  }
};

TEST_F(BattleRunTest, AFreshTeamWinsTheFirstLevelAndLosesTheLast) {
  std::string first = Run(1, {1, 2, 3}, 1, 11);
  EXPECT_TRUE(first.ends_with(" won")) << first.substr(first.size() - 300);
  TearDown();
  SetUp();
  std::string last = Run(60, {1, 2, 3}, 1, 11);
  EXPECT_TRUE(last.ends_with(" lost")) << last.substr(last.size() - 300);
}

// Level 10 with heroes 2, 7 and 9 (a melee and two bullet kinds) at level 30 and a fixed seed. A
// change that alters the battle on purpose updates the constant and says why in its commit.
TEST_F(BattleRunTest, TheGoldenBattlePlaysTheSameEveryTime) {
  constexpr std::uint64_t kGolden = 3271059798866586077ull;
  std::string trace = Run(10, {2, 7, 9}, 30, 20261226);
  TearDown();
  SetUp();
  std::string again = Run(10, {2, 7, 9}, 30, 20261226);
  EXPECT_EQ(trace, again) << "the same battle twice in one process";
  EXPECT_EQ(Fnv1a(trace), kGolden) << trace.substr(trace.size() - 400);
}

}  // namespace

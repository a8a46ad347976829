#include "data/HeroRecipe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

// The nearest integer, an exact half going to the even one (162.5 gives 162, 167.5 gives 168).
// Below 2^22, adding and taking away 1.5 x 2^23 leaves no fraction bits, so the addition itself
// rounds, in the float unit's default mode: to nearest, ties to even. That is exact, branch-free
// and cheaper than the library's calls. Larger values (a broken table cell) take the slow path and
// are held at an int's limits.
int RoundHalfEven(float value) {
  constexpr float kShift = 12582912.f;  // 1.5 x 2^23
  if (std::fabs(value) < 4194304.f) return static_cast<int>((value + kShift) - kShift);
  if (std::isnan(value)) return 0;
  constexpr float kLimit = 2147483520.f;  // the largest float below 2^31
  if (value >= kLimit) return std::numeric_limits<int>::max();
  if (value <= -kLimit) return std::numeric_limits<int>::min();
  return static_cast<int>(std::nearbyint(value));  // the default mode rounds half to even too
}

// Truncation toward zero, held at an int's limits.
int Truncate(float value) {
  if (std::isnan(value)) return 0;
  constexpr float kLimit = 2147483520.f;
  if (value >= kLimit) return std::numeric_limits<int>::max();
  if (value <= -kLimit) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// stat += bonus, held at an int's limits (a broken table cell must not overflow).
void Add(int& stat, int bonus) {
  const long long sum = static_cast<long long>(stat) + bonus;
  stat = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// stat += stat x share, the product in single precision and truncated before it is added.
void AddShare(int& stat, float share) { Add(stat, Truncate(static_cast<float>(stat) * share)); }

bool Flag(const FriendZone_Save& friendZone, std::size_t index) {
  return index < friendZone.isReceive.size() && friendZone.isReceive[index];
}

}  // namespace

void HeroRecipe::Awake() {
  const std::shared_ptr<HeroRecipe>& current = Instance.Value();
  if (current && current.get() != this && !current->IsDestroyed()) {
    engine::Destroy(GetGameObject());
    return;
  }
  Instance = GetGameObject()->Share(this);
}

HeroRecipe::Stats HeroRecipe::Compute(const Hero_Get& hero, int levelHero, int star,
                                      std::span<const int> slotGemStone, const FriendZone_Save& friendZone) {
  Stats stats{};
  // Level: growth x (level - 1) + base, in single precision, the product first.
  // (The difference in 64 bits: a saved level at an int's lower limit must not overflow.)
  const float steps = static_cast<float>(static_cast<long long>(levelHero) - 1);
  for (std::size_t i = 0; i < stats.size(); ++i) {
    const float grown = hero.propertyIndex[i] * steps;
    stats[i] = RoundHalfEven(grown + static_cast<float>(hero.property[i]));
  }
  // Stars: only the array of the hero's own star count, on health, damage and crit.
  const std::array<float, 3>* starBonus = star == 1 ? &hero.star1 : star == 2 ? &hero.star2 : star == 3 ? &hero.star3 : nullptr;
  if (starBonus) {
    for (std::size_t i = 0; i < starBonus->size(); ++i) Add(stats[i], Truncate((*starBonus)[i]));
  }
  // Gems: every slotted gem adds its bonus by its id, whatever slot it is in.
  for (int gem : slotGemStone) {
    if (gem >= 8 && gem <= 10) {
      Add(stats[kHealth], 100 + 200 * (gem - 8));
    } else if (gem >= 11 && gem <= 13) {
      Add(stats[kDamage], 10 + 20 * (gem - 11));
    } else if (gem >= 14 && gem <= 16) {
      Add(stats[kCrit], 2 + 2 * (gem - 14));
    }
  }
  // Friend-zone bonuses, each on the value reached so far. Flag 3 is the battle's gold bonus.
  if (Flag(friendZone, 0)) AddShare(stats[kHealth], 0.2f);
  if (Flag(friendZone, 1)) AddShare(stats[kDamage], 0.2f);
  if (Flag(friendZone, 2)) AddShare(stats[kCrit], 0.1f);
  if (Flag(friendZone, 4)) AddShare(stats[kHealth], 0.2f);
  return stats;
}

HeroRecipe::Stats HeroRecipe::GetHeroProperty(int idHero, int levelHero, int star,
                                              std::span<const int> slotGemStone) const {
  const DataManager* store = DataManager::Instance.Value().get();
  if (!store) {
    engine::Log::Error("data: GetHeroProperty: there is no state store; stats are 0");
    return {};
  }
  const auto& heroes = store->heroDataGet.lstHeroGet;
  if (idHero < 1 || static_cast<std::size_t>(idHero) > heroes.size()) {
    engine::Log::Error("data: GetHeroProperty: hero " + std::to_string(idHero) + " is not in the heroes table; stats are 0");
    return {};
  }
  return Compute(heroes[static_cast<std::size_t>(idHero - 1)], levelHero, star, slotGemStone, store->friendZoneSave);
}

int HeroRecipe::ReturnPowerHero(int idHero, int levelHero, int star, std::span<const int> slotGemStone) const {
  const Stats stats = GetHeroProperty(idHero, levelHero, star, slotGemStone);
  // In 64 bits and held at an int's limits: stats from a broken cell or save may be near them.
  const long long power = stats[kHealth] + 10LL * (static_cast<long long>(stats[kDamage]) + stats[kCrit] +
                                                   stats[kRage] + stats[kAgile]);
  return static_cast<int>(
      std::clamp<long long>(power, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

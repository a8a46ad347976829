/*
 * Stuns the opposing side in one pass, for a time that grows with the skill level. The mode picks
 * both the list of foes and the component that takes the stun: heroes in PvP, dogs otherwise.
 */
#include "battle/heroes/Hero_8.h"

#include <string>
#include <vector>

#include "battle/BattleHandOver.h"
#include "battle/dogs/EnemyControl.h"
#include "battle/heroes/HeroSkillShapes.h"
#include "battle/modes/ObjectGameManager.h"
#include "engine/core/Log.h"

namespace {
constexpr float kStunExtraSeconds = 2.f;  // a level-L stun lasts L + 2 s
}

void Hero_8::SpawnStun() {
  float seconds = static_cast<float>(levelSkillHero) + kStunExtraSeconds;
  auto* registry = _ObjectGame.Get();
  if (!registry) return;
  const bool pvp = BattleHandOver::IsPvP() != 0;
  // Copied, so the loop does not depend on the registry's list staying unchanged while stuns are
  // applied.
  std::vector<engine::Ref<engine::GameObject>> foes = pvp ? *FoeList() : registry->lstEnemy;
  for (const auto& entry : foes) {
    engine::GameObject* foe = entry.Get();
    if (!foe) continue;
    if (pvp) {
      if (auto* hero = foe->GetComponent<HeroControl>()) {
        hero->SetStun(seconds);
        continue;
      }
    } else if (auto* dog = foe->GetComponent<EnemyControl>()) {
      dog->SetStun(seconds);
      continue;
    }
    // Reached only when the foe lacks the component its mode expects, since both stuns continue
    // past it.
    engine::Log::Error("battle: hero 8's stun skips '" + foe->Name() + "', which is not a " + (pvp ? "hero" : "dog"));
  }
}

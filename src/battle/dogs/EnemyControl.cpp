// The dog's set-up before its first frame and its stats.
#include "battle/dogs/EnemyControl.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "battle/BattleContent.h"
#include "battle/dogs/EnemyRecipe.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/hud/UIGameManager.h"
#include "data/DataManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "hub/MapManager.h"

namespace {

constexpr float kMinReachFactor = 0.8f;  // each dog draws its own reach once, around the table's
constexpr float kMaxReachFactor = 1.2f;

// The level's enemy strength t: row LevelNow - 1, row 0 at or below level 1, the last row above
// the table.
float LevelStrength() {
  const auto& store = DataManager::Instance.Value();
  if (!store || store->stageDataGet.lstStageGet.empty()) {
    engine::Log::Error("battle: no levels table; dogs fight at their table strength");
    return 0.f;
  }
  const auto& rows = store->stageDataGet.lstStageGet;
  int level = MapManager::LevelNow;
  long long index = static_cast<long long>(level) - 1;
  if (index <= 0) return rows.front().t;
  if (index >= static_cast<long long>(rows.size())) {
    engine::Log::Error("battle: level " + std::to_string(level) +
                       " is beyond the levels table; dogs take its last row");
    return rows.back().t;
  }
  return rows[static_cast<std::size_t>(index)].t;
}

}  // namespace

EnemyControl::EnemyControl()
    : strStand("npc_daiji"),
      strMove("npc_paobu"),
      strHurt("npc_shouji"),
      strDie("npc_siwang"),
      strAttack1("npc_gongji"),
      strAttack2("npc_gongji2"),
      strAttack3("npc_gongji3"),
      strAttack4("npc_gongji4"),
      strEventAttack("attack") {
  // Bound here rather than in Awake, so a kind that has its own Awake still retargets.
  BindInvoke("UpdateTarget", &EnemyControl::UpdateTarget);
}

void EnemyControl::GetObject(ObjectGameManager* objectGame, UIGameManager* uiGame) {
  _ObjectGame = objectGame;
  _UIGame = uiGame;
}

void EnemyControl::Start() {
  diamondDrop = engine::Resources::Load(battle_content::kDiamondDrop);
  goldDrop = engine::Resources::Load(battle_content::kGoldDrop);
  StartAnim();
  GetData();
  InvokeRepeating("UpdateTarget", 0.f, 1.f);
}

void EnemyControl::StartAnim() {
  auto* skeleton = anim.Get();
  if (!skeleton) {
    engine::Log::Error("battle: dog " + std::to_string(idDog) + " has no skeleton; it never strikes nor leaves");
    return;
  }
  // Owned by this dog: the listeners go with it. The kind's overrides are reached virtually.
  skeleton->State().AddCompleteListener(this, [this](const engine::TrackEntry& entry) { AnimComplete(entry); });
  skeleton->State().AddEventListener(
      this, [this](const engine::TrackEntry& entry, const engine::AnimationEvent& e) { OnEvent(entry, e); });
}

int EnemyControl::ScaleStat(float t, int value) {
  float scaled = (t + 1.f) * static_cast<float>(value);
  if (std::isnan(scaled)) return 0;
  // nearbyint in the default rounding mode: a half goes to the even neighbour.
  float rounded = std::nearbyint(scaled);
  if (rounded >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (rounded <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

void EnemyControl::GetData() {
  float t = LevelStrength();
  std::array<int, 2> base = EnemyRecipe::Lookup(idDog);
  maxHealth = ScaleStat(t, base[EnemyRecipe::kHealth]);
  damageEnemy = ScaleStat(t, base[EnemyRecipe::kDamage]);
  if (healthNow == kUnkillableHealth) {
    maxHealth = kUnkillableHealth;
  } else {
    healthNow = maxHealth;
  }
  const auto& store = DataManager::Instance.Value();
  const auto* rows = store ? &store->enemyDatatGet.lstEnemyGet : nullptr;
  if (rows && idDog >= 1 && idDog <= static_cast<int>(rows->size())) {
    const Enemy_Get& row = (*rows)[static_cast<std::size_t>(idDog - 1)];
    minDistanceAttackX = row.distanceAttack / 100.f * engine::Random::RangeFloat(kMinReachFactor, kMaxReachFactor);
    minDistanceAttackY = row.distanceFindY / 100.f * engine::Random::RangeFloat(kMinReachFactor, kMaxReachFactor);
    speed = row.speed / 100.f;
  } else {
    engine::Log::Error("battle: dog " + std::to_string(idDog) + " is not in the enemies table; it cannot reach");
  }
  if (IsBoss()) ShowUIBoss();
}

void EnemyControl::ShowUIBoss() {
  auto* hud = _UIGame.Get();
  if (!hud) return;
  healthBarImageUI = hud->healthBarBossImage;
  rageBarImageUI = hud->rageBarBossImage;
}

const std::string& EnemyControl::CurrentAnimation() const {
  static const std::string kNone;
  auto* skeleton = anim.Get();
  if (!skeleton) return kNone;
  const engine::TrackEntry* entry = skeleton->State().GetCurrent(0);
  return entry ? entry->AnimationName() : kNone;
}

// The base's hooks that the kinds override.
void EnemyControl::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& /*e*/) {}
void EnemyControl::Attack() { isAttack = true; }

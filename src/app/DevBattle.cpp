#include "app/DevBattle.h"

#include <array>
#include <iterator>

#include "battle/BattleContent.h"
#include "battle/modes/TutManager.h"
#include "data/CSVReader.h"
#include "data/DataManager.h"
#include "data/HeroRecipe.h"
#include "data/StageRewards.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "hub/MapManager.h"
#include "hub/SelectHeroManager.h"
#include "hub/SelectMapManager.h"

namespace {

// The win rewards as the level list hands them over, read from the store's copies: nothing is
// written before a win but "LevelGamePlay" as the world map reads it.
void HandOverRewards(DataManager& store, int level) {
  const StageRewards rewards =
      StageRewards::Of(level, store.stageDataGet, store.fragmentRewardGamePlay, store.GetLevelGamePlay());
  SelectMapManager::fragmentReward = rewards.fragmentHero;
  SelectMapManager::goldReward = rewards.gold;
  SelectMapManager::cookiesReward = rewards.cookies;
}

}  // namespace

namespace {

// The challenge screen's hand-over of challenge n: its two gems and the gold (item 2), its gold.
constexpr std::array<std::array<int, 3>, 6> kChallengeRewards{
    {{8, 8, 2}, {11, 11, 2}, {14, 14, 2}, {9, 9, 2}, {12, 12, 2}, {15, 15, 2}}};
constexpr int kChallengeGoldStep = 1000;
constexpr int kFirstChallengeBoss = 15;
constexpr int kFirstBattleSkill = 4;
constexpr int kFirstBattleTeam[] = {1, 2, 13};

// The hub's data objects; the parser runs before the store, as in the hub scene.
DataManager* CreateHubData() {
  engine::CreationScope scope;
  auto* object = engine::GameObject::Create("DataManager");
  auto* reader = object->AddComponent<CSVReader>();
  auto* store = object->AddComponent<DataManager>();
  store->csvReader = reader;
  object->AddComponent<HeroRecipe>();
  return store;
}

void LoadBattle(std::optional<std::uint64_t> seed) {
  if (seed) engine::Random::InitState(*seed);
  engine::Engine& engine = engine::Engine::Get();
  engine.LoadScene(battle_content::kScene);
  engine.LoadPendingSceneNow();
}

}  // namespace

void DevBattle::Start(int level, const std::vector<int>& team, std::optional<std::uint64_t> seed) {
  CreateHubData();
  MapManager::LevelNow = level;
  if (const auto& store = DataManager::Instance.Value()) {
    store->selectedHero.selected = team;
    HandOverRewards(*store, level);
  }
  LoadBattle(seed);
}

void DevBattle::StartChallenge(int challenge, const std::vector<int>& team, std::optional<std::uint64_t> seed) {
  CreateHubData();
  if (const auto& store = DataManager::Instance.Value()) store->selectedHero.selected = team;
  const auto index = static_cast<std::size_t>(challenge - 1);
  SelectHeroManager::idItemChallenge = kChallengeRewards[index];
  SelectHeroManager::numberGoldReward = kChallengeGoldStep * challenge;
  SelectHeroManager::idMode = 1;
  SelectHeroManager::idBoss = challenge - 1 + kFirstChallengeBoss;
  SelectHeroManager::idMapChallenge = challenge;
  LoadBattle(seed);
}

void DevBattle::StartTutorial(std::optional<std::uint64_t> seed) {
  CreateHubData();
  // After the store, whose creation would otherwise open stage 0 itself and leave for the
  // loading screen with the team saved.
  {
    engine::CreationScope scope;
    engine::GameObject::Create("TutManager")->AddComponent<TutManager>();
  }
  if (TutManager* tutorial = TutManager::Instance.Value().get()) {
    tutorial->TutIndex = 0;
    tutorial->countTut = 0;
  }
  if (const auto& store = DataManager::Instance.Value()) {
    for (int id : kFirstBattleTeam) store->heroInfoSave.heroInfo[static_cast<std::size_t>(id - 1)].idSkill_Lw = kFirstBattleSkill;
    store->selectedHero.selected.assign(std::begin(kFirstBattleTeam), std::end(kFirstBattleTeam));
  }
  LoadBattle(seed);
}

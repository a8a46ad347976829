// The store's creation and start, the record readers of its load step, progress values and scene
// loading. Currencies and labels: DataManager_Currency.cpp; roster: DataManager_Roster.cpp; gems:
// DataManager_Gems.cpp; daily records: DataManager_Daily.cpp.
#include "data/DataManager.h"

#include <algorithm>

#include "battle/modes/TutManager.h"
#include "data/CSVReader.h"
#include "data/RuntimeTableBuilder.h"
#include "data/SavedProgress.h"
#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/LoadingControl.h"
#include "hub/MapManager.h"
#include "hub/SelectMapManager.h"
#include "online/SyncController.h"

using engine::PlayerPrefs;

namespace {

// Reads a record into its field (the default when there is none) and writes it back, so that the
// store always holds complete records.
template <class T>
void ReadKeepWrite(std::string_view key, T& field) {
  field = SavedRecords::Read<T>(key).value_or(T{});
  SavedRecords::Write(key, field);
}

// The map that holds a level: levels 1 to 10 lie on map 1, 11 to 20 on map 2, and so on.
int MapOfLevel(int level) { return (std::max(level, 1) - 1) / 10 + 1; }

}  // namespace

void DataManager::Awake() {
  // A hub scene holds one store; the store of a closed scene gives way to the new one.
  const std::shared_ptr<DataManager>& current = Instance.Value();
  if (current && current.get() != this && !current->IsDestroyed()) {
    engine::Log::Debug("data: a second state store in the scene destroys itself");
    engine::Destroy(GetGameObject());
    return;
  }
  Instance = GetGameObject()->Share(this);

  BuildTables();
  GetHeroInfo();
  GetSelectHero();
  GetItemBags();
  GetItemCookies();
  GetKitchen();
  GetSignReward();
  GetChallenge();
  GetMisson();
  GetUnlockPackage();
  GetFragmentRewardGamePlay();
  GetTimeEnergy();
  GetFriendZone();

  SortHero();
  // The first three heroes are always in the roster.
  UnlockHero(1);
  UnlockHero(2);
  UnlockHero(3);

  // A tutorial state that has just been created holds stage 0, so this runs at every hub load.
  if (TutManager* tut = TutManager::Instance.Value().get(); tut && tut->TutIndex <= 3) tut->CheckLoadTut();
}

void DataManager::Start() {
  if (Instance.Value().get() != this) return;  // a second store in the scene is on its way out
  if (TutManager* tut = TutManager::Instance.Value().get(); tut && tut->TutIndex > 3) ResetNextDay();
  CheckRefreshShopPvP();
}

void DataManager::BuildTables() {
  CSVReader* reader = csvReader.Get();
  if (!reader) {
    engine::Log::Error("data: the state store has no table parser; the runtime tables stay empty");
    return;
  }
  RuntimeTableBuilder::GetHeroData(reader->catData, heroDataGet);
  RuntimeTableBuilder::GetSkillHeroData(reader->catSkillData, skillHeroDataGet);
  RuntimeTableBuilder::GetSkillHeroData_Lw(reader->catSkillData_Lw, skillHeroData_Lw_Get);
  RuntimeTableBuilder::GetDataEnemy(reader->dogData, enemyDatatGet);
  RuntimeTableBuilder::GetStageData(reader->stageData, stageDataGet);
  RuntimeTableBuilder::GetProduceData(reader->produceData, produceDataGet);
}

// ---- Record readers ----------------------------------------------------------------------------

void DataManager::GetHeroInfo() { ReadKeepWrite(SaveKeys::kHeroInfo, heroInfoSave); }
void DataManager::GetSelectHero() { ReadKeepWrite(SaveKeys::kSelectedHero, selectedHero); }
void DataManager::GetItemBags() { ReadKeepWrite(SaveKeys::kItemBags, itemBags); }
void DataManager::GetItemCookies() { ReadKeepWrite(SaveKeys::kItemCookies, itemCookies); }
void DataManager::GetKitchen() { ReadKeepWrite(SaveKeys::kKitchen, kitchenSave); }
void DataManager::GetSignReward() { ReadKeepWrite(SaveKeys::kSignReward, signRewardSave); }
void DataManager::GetChallenge() { ReadKeepWrite(SaveKeys::kChallenge, challengeSave); }
void DataManager::GetUnlockPackage() { ReadKeepWrite(SaveKeys::kUnlockPackage, unlockPackage); }
void DataManager::GetFragmentRewardGamePlay() {
  ReadKeepWrite(SaveKeys::kFragmentRewardGamePlay, fragmentRewardGamePlay);
}
void DataManager::GetFriendZone() { ReadKeepWrite(SaveKeys::kFriendZone, friendZoneSave); }

void DataManager::GetMisson() {
  if (auto read = SavedRecords::Read<Mission_Save>(SaveKeys::kMission)) {
    missionSave = std::move(*read);
  } else {
    missionSave = Mission_Save{};
    SavedRecords::Write(SaveKeys::kMission, missionSave);
  }
  UpdateRedPointMission();
}

void DataManager::GetTimeEnergy() {
  // A damaged stamp is kept and replaced by now in one scope.
  PlayerPrefs::Batch batch;
  std::optional<std::int64_t> stamp = SavedRecords::ReadStamp(SaveKeys::kTimeEnergy);
  if (!stamp) {
    stamp = engine::Clock::Now().ToBinary();
    SavedRecords::WriteStamp(SaveKeys::kTimeEnergy, *stamp);
  }
  timeEnergySave = *stamp;
}

// ---- Progress values ---------------------------------------------------------------------------

int DataManager::GetLevelGamePlay() { return SavedProgress::ReadLevelGamePlay(); }

void DataManager::SetLevelGamePlay() {
  int level = SavedProgress::ReadLevelGamePlay();
  // Only a win on the newest open level opens the next one; a replay keeps the value.
  if (level == MapManager::LevelNow.Value()) ++level;
  PlayerPrefs::SetInt(SaveKeys::kLevelGamePlay, level);
}

void DataManager::SetNextLevel(int id) {
  const int levelNow = MapManager::LevelNow;
  SelectMapManager::nextLevel = levelNow + 1;
  // Without a world map (a battle started without the hub's map), the map of the level just played.
  if (MapManager* map = MapManager::Instance.Value().get()) {
    SelectMapManager::nextStage = map->StageNow;
  } else {
    SelectMapManager::nextStage = MapOfLevel(levelNow);
  }
  PlayerPrefs::SetInt(SaveKeys::kNextLevel, id);
}

int DataManager::GetNextLevel() { return PlayerPrefs::GetInt(SaveKeys::kNextLevel); }
void DataManager::ResetNextLevel() { PlayerPrefs::SetInt(SaveKeys::kNextLevel, 0); }
int DataManager::GetTut() { return SavedProgress::ReadTut(); }
void DataManager::SetTut(int number) { PlayerPrefs::SetInt(SaveKeys::kTut, number); }

void DataManager::SetUserName(const std::string& userName) {
  SyncController::userOnline->userName = userName;
  PlayerPrefs::SetString(SaveKeys::kUserName, userName);
}

std::string DataManager::GetUserName() { return PlayerPrefs::GetString(SaveKeys::kUserName); }

// ---- Scene loading -----------------------------------------------------------------------------

void DataManager::LoadScene(int indexLoading) {
  // The load takes effect at the end of the frame, so the loading screen finds the index set.
  engine::Engine::Get().LoadScene("GameLoading");
  LoadingControl::indexLoading = indexLoading;
}

void DataManager::ButtonLoadBot() { engine::Engine::Get().LoadScene("LoadBot"); }

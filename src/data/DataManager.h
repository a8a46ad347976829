#pragma once
// The player-state store: a component of the hub scene that builds the runtime tables, keeps the
// last-read copy of every saved record and offers the operations through which the game changes
// saved state. Every operation reads its key (the default record when absent), keeps the copy in
// its field, changes it and writes the whole record back before returning.
//
// The battle scene has no store of its own: it reads and calls the one of the last hub scene
// through the strong static Instance, after that scene has closed. The store's links to hub labels
// then read null and its label updates do nothing; everything else keeps working.
//
// Amounts are not tested here: callers test first, and subtractions may go below 0. Ids from
// callers or saved data that are out of range change nothing and log.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/Challenge_Save.h"
#include "data/Competitor_Get.h"
#include "data/EnemyData_Get.h"
#include "data/FragmentRewardGamePlay_Save.h"
#include "data/FriendZone_Save.h"
#include "data/HeroData_Get.h"
#include "data/HeroInfo_Save.h"
#include "data/HeroPvP_Get.h"
#include "data/ItemBags_Save.h"
#include "data/ItemCookies_Save.h"
#include "data/Kitchen_Save.h"
#include "data/Mission_Save.h"
#include "data/Produce_Get.h"
#include "data/SelectedHero.h"
#include "data/ShopRewardPvP.h"
#include "data/SignReward_Save.h"
#include "data/SkillHeroData_Get.h"
#include "data/SkillHeroData_Lw_Get.h"
#include "data/SortHero.h"
#include "data/StageData_Get.h"
#include "data/TopRank_Get.h"
#include "data/UnlockPackage_Save.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class CSVReader;
class MainManager;
class TutManager;
namespace engine {
class Text;
}

class DataManager : public engine::Behaviour {
 public:
  // One gem of the gem table: the stats a new bag entry of that id carries.
  struct GemStone {
    int id = 0;
    int health = 0;
    int damage = 0;
    int crit = 0;
  };

  static constexpr int kHeroes = 30;
  static constexpr int kLevels = 60;
  static constexpr int kMaxEnergy = 100;  // energy is shown against it and refilled to it daily
  static constexpr int kFragmentsToUnlock = 20;
  static constexpr float kLabelTweenSeconds = 0.5f;

  // The registered store, strong so that the battle can use it after the hub scene has closed.
  static inline engine::GameStatic<std::shared_ptr<DataManager>> Instance;
  // Music on (1) or off (0); the settings screen sets it; not saved.
  static inline engine::GameStatic<int> isMusic{1};

  // Display names the profile screen offers at random.
  std::array<std::string, 50> RandomNames = {
      "Whisker Lord", "Mochi",         "Captain Purr",  "Biscuit",      "Shadow Tail",  "Noodle",
      "Sir Pounce",   "Marmalade",     "Ginger Snap",   "Pixel",        "Tofu",         "Luna Claw",
      "Pepper",       "Sushi Roll",    "Tiger Lily",    "Muffin",       "Storm Paw",    "Caramel",
      "Mister Mew",   "Dumpling",      "Velvet",        "Pudding",      "Rocket",       "Hazel",
      "Clover",       "Nacho",         "Smudge",        "Cinnamon",     "Jelly Bean",   "Ziggy",
      "Sprout",       "Butterscotch",  "Pumpkin",       "Misty",        "Waffles",      "Maple",
      "Onyx",         "Sunny Whisker", "Kiwi",          "Bean",         "Pistachio",    "Comet",
      "Peanut",       "Sesame",        "Blue Moon",     "Fluff Knight", "Tamarind",     "Pancake",
      "Ash",          "Truffle"};
  // Sent with the PvP opponents query; the PvP client sets 0 once the first list has arrived.
  int isRefresh = 1;
  HeroPvP_Get heroPvP_Get;
  Competitor_Get enemyPvP_Get;
  ShopRewardPvP shopRewardPvP;
  // The hub controller and tutorial state of the same scene, set with the scene.
  engine::Ref<MainManager> _Main;
  engine::Ref<TutManager> _TutManager;
  // The table parser of the same scene, set with the scene; its rows build the runtime tables.
  engine::Ref<CSVReader> csvReader;

  HeroData_Get heroDataGet;
  SkillHeroData_Get skillHeroDataGet;
  SkillHeroData_Lw_Get skillHeroData_Lw_Get;
  EnemyData_Get enemyDatatGet;
  StageData_Get stageDataGet;
  Produce_Get produceDataGet;
  TopRank_Get topRankGet;

  HeroInfo_Save heroInfoSave;
  SelectedHero selectedHero;
  ::SortHero sortHero;  // (the type; SortHero() below rebuilds it)
  ItemBags_Save itemBags;
  ItemCookies_Save itemCookies;
  Kitchen_Save kitchenSave;
  SignReward_Save signRewardSave;
  Challenge_Save challengeSave;
  Mission_Save missionSave;
  UnlockPackage_Save unlockPackage;
  FragmentRewardGamePlay_Save fragmentRewardGamePlay;
  FriendZone_Save friendZoneSave;

  // "TimeEnergy" as last read or written; the hub's energy countdown reads it.
  std::int64_t timeEnergySave = 0;
  // The daily missions' targets.
  std::array<int, Mission_Save::kMissions> maxTimesRewardMission = {5, 2, 3, 1, 1, 5};
  std::array<GemStone, 9> gemStoneData = {{{8, 100, 0, 0},
                                           {9, 300, 0, 0},
                                           {10, 500, 0, 0},
                                           {11, 0, 10, 0},
                                           {12, 0, 30, 0},
                                           {13, 0, 50, 0},
                                           {14, 0, 0, 2},
                                           {15, 0, 0, 4},
                                           {16, 0, 0, 6}}};

  // Hub labels, set with the scene: tickets, and two each for energy, gold and diamonds.
  engine::Ref<engine::Text> ticketText;
  engine::Ref<engine::Text> energyText1;
  engine::Ref<engine::Text> goldText1;
  engine::Ref<engine::Text> diamondText1;
  engine::Ref<engine::Text> energyText2;
  engine::Ref<engine::Text> goldText2;
  engine::Ref<engine::Text> diamondText2;

  // The values the labels show; setting one also writes it into both labels of its kind.
  int EnergyValue() const { return energy; }
  void SetEnergyValue(int value);
  int GoldValue() const { return gold; }
  void SetGoldValue(int value);
  int DiamondValue() const { return diamond; }
  void SetDiamondValue(int value);

  // Creation: registration, tables, records, roster sort, heroes 1 to 3, tutorial hand-over.
  void Awake() override;
  // Before the first frame: the daily reset (after the tutorial) and the PvP shop check.
  void Start() override;

  // Currencies.
  int GetGold();
  int GetDiamond();
  int GetEnergy();
  int GetTicket();
  void AddGold(int _gold);
  void SubGold(int _gold);
  void AddDiamond(int _diamond);
  void SubDiamond(int _diamond);
  void AddEnergy(int _energy);  // no upper bound
  void SubEnergy(int _energy);  // restarts the energy countdown first
  void AddTicket(int _ticket);
  void SubTicket(int _ticket);
  void ShowGold();
  void ShowDiamond();
  void ShowEnergy();
  void ShowTicket();
  void CheckEnergy();    // below 100 becomes 100
  void SetTimeEnergy();  // "TimeEnergy" := now
  void SetDiamondTut();  // diamonds exactly 300, gold + 10000

  // Cookies 5, 6, 7; another id changes nothing (the record is written all the same).
  void SetItemCookies(int idItem, int number);
  void SubItemCookies(int idItem, int number);

  // Progress values. "LevelGamePlay" and "Tut" are read as SavedProgress reads them (a damaged value
  // is kept and read soundly).
  int GetLevelGamePlay();
  void SetLevelGamePlay();  // on a won campaign battle
  void SetNextLevel(int id);
  int GetNextLevel();
  void ResetNextLevel();
  int GetTut();
  void SetTut(int number);
  void SetUserName(const std::string& userName);
  std::string GetUserName();

  // Scene loading and label texts.
  void LoadScene(int indexLoading);  // through the loading screen: 2 hub, 3 battle
  void ButtonLoadBot();
  void ShowUITextType1(engine::Text* txt, std::string_view str);
  void ShowUITextType2(engine::Text* txt, std::string_view str1, std::string_view str2);

  // Record readers of the load step (each keeps its record and writes it back).
  void GetHeroInfo();
  void GetSelectHero();
  void GetItemBags();
  void GetItemCookies();
  void GetKitchen();
  void GetSignReward();
  void GetChallenge();
  void GetMisson();  // writes only a default it had to build; updates the missions red dot
  void GetUnlockPackage();
  void GetFragmentRewardGamePlay();
  void GetTimeEnergy();
  void GetFriendZone();

  // Hero roster (hero ids 1 to 30).
  void UnlockHero(int idHero);
  void SetLevelHeroInfo(int idHero);  // no upper bound here; the hero screen stops at 30
  void SetMaxLevelHero(int idHero);
  void StarUp(int idHero);
  void AddFragment(int idHero, int numberFragment);
  void SubFragment(int idHero, int numberFragment);
  void SetUnlockSpecialSkill(int idHero);
  void SetBuySpecialSkill(int idHero, int idPosSkill);  // positions 1 to 5
  void SetSkillLwHero(int idHero, int idSkillLw);       // 1 to 15, 0 none
  void ChangeIDAvatar(int idHero);
  void ChageNameUser(int idHero, const std::string& nameUser);  // the hero id is not used
  void ResetHero(const std::string& yourName);
  void SetSelectHero(int id, int idHero);  // team slot 0 to 2; hero 0 empties it
  void SortHero();
  // Appends to lstSortGroup, in order, the ids of lstGroup whose class (typeHero2) is `type`.
  void AddListSortID(const std::vector<int>& lstGroup, std::vector<int>& lstSortGroup, int type);

  // Gem bag (gems 8 to 16) and hero gem slots (0 to 2).
  void SetItemBag(int idItem);
  void RemoveItemBag(int idItem, int idPos);
  void AddSlotGemStone(int idHero, int idItem, int idPos);
  void RemoveSlotGemStone(int idHero, int idSlot);
  int CheckIdItem(int idItem);      // kind 1 health, 2 damage, 3 crit, 0 not a gem
  int ReturnLevelItem(int idItem);  // 1 to 3, 0 not a gem

  // Daily reset.
  void ResetNextDay();
  bool NextDay();
  bool CheckNextDay(engine::DateTime preTime, engine::DateTime curTime);
  void SetNextDay();
  void ResetMission();
  void ResetAllChallenge();
  void ResetKitchen();
  void ResetDaySignReward();
  void ResetSignReward();

  // PvP ticket shop.
  void CheckRefreshShopPvP();
  void RefreshShopPvP();
  bool ReturnIDHeroInShopPvP(std::vector<int>& lstIDHero);
  void SubBuyNumber(int idPos);  // offers 0 to 5

  // Missions (0 to 5).
  void SetMission(int idMission);
  void SetReceiveMission(int idMission);
  bool CheckShowRedPointMission();

  // Other daily and one-time records.
  void SetSignReward();
  void SetChallenge(int id);  // challenges 1 to 6
  void ResetOneMapChallenge(int id);
  void SetKitchen(int idStove);  // stoves 1 to 3
  void SetFragmentRewardGamePlay(int idLevel);  // levels 1 to 60
  void SetUnlockPackage(int idPackage);         // packages 0 to 6
  void SetFriendZone(int id);                   // rewards 0 to 4

 private:
  enum class LabelKind { Gold, Diamond, Energy };

  // The label tween: the display value starts at `from`, the key already holds `to`.
  void TweenLabel(LabelKind kind, int from, int to);
  void SetLabelValue(LabelKind kind, int value);
  static void SetLabelText(const engine::Ref<engine::Text>& label, const std::string& text);
  // Adds `delta` to an integer currency key and runs its label tween.
  void ChangeCurrency(std::string_view key, LabelKind kind, long long delta);

  void BuildTables();
  void UpdateRedPointMission();
  void RunHeroCollectionCheck();
  // Reads "HeroInfo" into heroInfoSave (its default when absent).
  void ReadHeroInfo();
  void WriteHeroInfo();
  // The hero's entry after reading "HeroInfo"; nullptr (logged, nothing read) when out of range.
  HeroInfo* ReadHero(int idHero, const char* operation);
  void ItemCookiesChange(int idItem, long long number);
  std::vector<Item>* BagListOf(int idItem);
  void BuildSortView(bool unlocked);

  int energy = 0;
  int gold = 0;
  int diamond = 0;
  // The running label tween of each kind (gold, diamonds, energy).
  std::array<engine::Tween, 3> labelTweens;
};

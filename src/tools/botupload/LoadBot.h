#pragma once
// The bot uploader's controller, in the tool scene "LoadBot": it asks the game server which PvP
// ranks between 1000 and 5000 are missing and fills each with a generated bot player, one rank
// after another. It reads the hero table and the operator's saved name from the state store of
// the hub that opened it, and saves nothing itself.
#include <string>
#include <vector>

#include "data/FriendZone_Save.h"
#include "data/HeroInfo_Save.h"
#include "data/SelectedHero.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"

struct BotBand;

class LoadBot : public engine::Behaviour {
 public:
  static constexpr int kMinRank = 1000;
  static constexpr int kMaxRank = 5000;

  // The bot being built; every bot overwrites them (walks side by side never interleave here: a
  // bot is built, written out and posted in one step).
  FriendZone_Save teamData;
  HeroInfo_Save heroInfo;
  SelectedHero pvpData;
  std::vector<int> pvpSelectHero = std::vector<int>(SelectedHero::kSlots, 0);  // the drawn team, in draw order
  std::vector<int> lstSelectHero;  // the distinct ids drawn so far
  // The names table: a bot takes the country and the name of one position.
  std::vector<std::string> country;
  std::vector<std::string> name;

  void Awake() override;

  // The scene's button: a walk over the missing ranks. A press during a walk starts a second one.
  void ButtonRemoveAndAddBot();
  engine::Coroutine GetMissingRank(int minRank, int maxRank);
  // Builds and posts the bot of rank `id` with its band's builder; nothing from 5000 on.
  engine::Coroutine UploadBotID(int id);
  engine::Coroutine SendHero_1_5(int rank);
  engine::Coroutine SendHero_6_10(int rank);
  engine::Coroutine SendHero_11_15(int rank);
  engine::Coroutine SendHero_16_20(int rank);
  engine::Coroutine SendHero_21_25(int rank);
  engine::Coroutine SendHero_26_30(int rank);
  // Draws three distinct heroes into pvpSelectHero.
  void AddPvP();
  // One draw of AddPvP: true once three distinct heroes are drawn.
  bool CheckIdHero();
  engine::Coroutine Send(int _rank, std::string _teamInfo, std::string _heroInfo, std::string _pvpData);
  // The builders' shared steps: fills teamData, pvpData and heroInfo with a new bot of `band`.
  // False (with a log line) without a state store.
  bool MakeBot(const BotBand& band);
  engine::Coroutine SendBot(std::string userID, std::string userName, int rank, std::string country,
                            std::string timeZone, std::string teamInfo, std::string heroInfo, std::string pvpData);

 private:
  engine::Coroutine BuildBot(int rank, const BotBand& band);
  int walksRunning = 0;  // only for the log line of a press during a walk
};

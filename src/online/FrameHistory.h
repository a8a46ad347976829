#pragma once
// One battle of the PvP history: the result, then both sides (the player first): name, rank,
// flag, the three heroes and the team power. A side's heroInfo text is read as a roster (a JSON
// object holding "heroInfo": each hero's level, star and gems from entry id - 1) or else as one
// hero's record, whose level and star serve all three heroes with empty gem slots. A place without
// a hero id of 1-30 hides its frame and head and adds nothing. The flags download on the row.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "online/HistoryPvP.h"

class PanelHistoryPvP;
struct SelectedHero;
namespace engine {
class Image;
class Text;
}  // namespace engine

class FrameHistory : public engine::Behaviour {
 public:
  static constexpr int kTeamSlots = 3;
  static constexpr const char* kYouKey = "PvP/pvp_ui_ranking_you";
  static constexpr const char* kRankKey = "PvP/pvp_ui_ranking_rank";
  static constexpr const char* kPowerKey = "PvP/pvp_ui_ranking_power";

  engine::Ref<PanelHistoryPvP> _PanelHistory;
  HistoryPvP historyPvP;
  engine::Ref<engine::Image> resultImage;
  std::array<engine::Ref<engine::Image>, 2> flagImage;  // the player's, the opponent's
  std::array<engine::Ref<engine::Text>, 2> playerNameText;
  std::array<engine::Ref<engine::Text>, 2> rankText;
  std::array<engine::Ref<engine::Text>, 2> powerText;
  std::array<engine::Ref<engine::Image>, kTeamSlots> borderImage1;
  std::array<engine::Ref<engine::Image>, kTeamSlots> headImage1;
  std::array<engine::Ref<engine::Image>, kTeamSlots> borderImage2;
  std::array<engine::Ref<engine::Image>, kTeamSlots> headImage2;

  void GetObject(PanelHistoryPvP* panel, HistoryPvP battle);
  void ShowUI();
  engine::Coroutine SetFlag(std::string countryCode, engine::Ref<engine::Image> flag);

  // The power of `team` with `heroInfo` read in either of its two forms.
  static int SidePower(const SelectedHero& team, const std::string& heroInfo);
  // A team text read and validated (ids outside 1-30 become 0).
  static SelectedHero ReadTeam(const std::string& pvpData);
};

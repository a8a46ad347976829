#pragma once
// The PvP rank reward "Bot/PvP/PanelRewardPvP", an overlay the lobby opens and hands itself to
// with GetObject. It asks the server on which rank a reward is paid and whether one waits, shows
// the rank, and offers the claim button while one waits. A claim the server answers with 1 grants
// the rank's tier (tickets, item 4, and diamonds, item 3) in one write scope and shows them in the
// reward popup; any other answer grants nothing.
//
// Failures: a transport error of the query, or an answer that is not a JSON object of integers,
// shows "Notification/notifi_fail" and closes the screen, so no wrong tier can be claimed; a
// transport error of the claim is only logged. A claim tapped while one is in flight is ignored.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "online/RankRewardPvP.h"

#include <optional>
#include <string>
#include <string_view>

class PanelPvP;
namespace engine {
class Text;
class Transform;
}  // namespace engine

class PanelRewardPvP : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "Bot/PvP/PanelRewardPvP";
  static constexpr const char* kYourRankKey = "PvP/pvp_ui_reward_your_rank";
  static constexpr int kTicketItem = 4;
  static constexpr int kDiamondItem = 3;
  static constexpr int kTiers = 9;

  engine::Ref<PanelPvP> _PanelPvP;  // kept, not used further
  RankRewardPvP rankReward;         // the last answer of the query
  std::array<int, kTiers> ticketReward{1500, 1200, 1000, 800, 650, 500, 350, 200, 100};
  std::array<int, kTiers> diamondReward{350, 250, 200, 170, 150, 100, 75, 50, 20};
  engine::Ref<engine::Text> yourRankText;
  engine::Ref<engine::GameObject> btnReceiveObject;
  engine::Ref<engine::Transform> bgParent;  // the frame that pops in

  void OnDestroy() override;

  // The lobby's entry: keeps the lobby, pops the frame in and starts the query.
  void GetObject(PanelPvP* panel);
  engine::Coroutine GetRankReward();
  // Shows the rank and the claim button from the answer; false (the screen closes) when the
  // answer cannot be read.
  bool ShowUI(const std::string& result);
  engine::Coroutine GetReward();
  // Grants the kept rank's tier when the answer is the integer 1.
  void ReceiveReward(const std::string& result);
  void ButtonReceiveReward();
  void ButtonClose();

  // The tier of `rank`: 0 to 2 for ranks 1 to 3, 3 to 7 for 4-10, 11-100, 101-1000, 1001-5000,
  // 5001-10000, 8 for anything else.
  static int ReturnPosReward(int rank);
  // The query's answer: a JSON object whose present keys hold integers; anything else is none.
  static std::optional<RankRewardPvP> ReadAnswer(std::string_view text);

  bool ClaimInFlight() const { return claiming; }

 private:
  void Close();
  void Toast(const char* key);

  int waiting = 0;
  bool claiming = false;
  bool closing = false;
};

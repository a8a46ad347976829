#pragma once
// The PvP ranking "Bot/PvP/PanelRanking", opened by the hub's ranking button over the screens
// already open. At creation it asks for the top of the ladder and lists exactly 20 rows (a row past
// the list's end shows only its place), then asks for the player's own row and fills the own line:
// rank, team and team power. Both queries run one after the other behind the hub's loading overlay.
//
// Failures: a transport error of either query closes the screen (rows included); a ladder answer of
// "-1" or "0", or one that cannot be read, closes it too; an own-row answer of "-1" or "0", or one
// that cannot be read, leaves the own line hidden. No toast in any case. Closing the screen ends a
// query in flight, drops its answer and removes the overlay.
//
// Powers come from the server's copy of each roster (entry id - 1), never the local save; a team
// place without a hero id of 1-30 keeps its frame hidden and adds nothing.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class PanelRanking : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "Bot/PvP/PanelRanking";
  static constexpr int kRows = 20;
  static constexpr int kTeamSlots = 3;

  engine::Ref<PanelRanking> _PanelRanking;
  engine::Ref<engine::Transform> parent;  // the rows' column
  engine::Template frameRankPvP;          // one row, carrying a FrameRankPvP
  engine::Ref<engine::Text> myNameText;
  engine::Ref<engine::Text> myPowerText;
  engine::Ref<engine::Text> myRankText;
  std::array<engine::Ref<engine::Image>, kTeamSlots> myBorder;
  std::array<engine::Ref<engine::Image>, kTeamSlots> myHead;
  std::array<std::string, 3> topSprite;  // the medals of places 1, 2 and 3

  // Creation: the ladder query starts.
  void Awake() override;
  // A query still in flight takes its overlay with it.
  void OnDestroy() override;

  engine::Coroutine GetRanking();
  engine::Coroutine GetUser();
  // Reads the ladder into the store and builds the 20 rows; false (nothing built) when it cannot
  // be read.
  bool SpawnFrameRankPvP(const std::string& data);
  // Reads the own row into the store and fills the own line; false (the line stays hidden) when it
  // cannot be read.
  bool ShowUIHero(const std::string& data);
  void ButtonClose();

  // The rows built, in place order.
  const std::vector<engine::Ref<engine::GameObject>>& Rows() const { return rows; }

 private:
  void Close();

  std::vector<engine::Ref<engine::GameObject>> rows;
  int waiting = 0;
  bool closing = false;
};

#pragma once
// The PvP battle history "Bot/PvP/PanelHistoryPvP", an overlay the lobby opens and hands itself
// to with GetObject. It asks the server for the player's battles (one query per opening, behind
// the hub's loading overlay) and lists one row per battle, the latest first, in a column 150 units
// a row.
//
// Failures: a transport error shows "Notification/notifi_fail" and closes the screen; an empty
// answer, or one that is no XML document, gives no rows and the screen stays. Closing the screen
// ends the query, drops its answer and removes the overlay.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "online/HistoryPvP.h"

class PanelPvP;
namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class PanelHistoryPvP : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "Bot/PvP/PanelHistoryPvP";
  static constexpr float kRowHeight = 150.f;

  engine::Ref<PanelPvP> _PanelPvP;  // kept, not used further
  engine::Ref<PanelHistoryPvP> _PanelHistoryPvP;
  std::array<std::string, 2> resultSprite;  // a defeat, a victory
  engine::Template frameHistory;            // one row, carrying a FrameHistory
  engine::Ref<engine::RectTransform> parent;
  std::vector<HistoryPvP> lstHistory;  // in the answer's order
  engine::Ref<engine::Transform> bgParent;  // the frame that pops in

  void Awake() override;
  void OnDestroy() override;

  // The lobby's entry: the pop entry, then the query.
  void GetObject(PanelPvP* panel);
  engine::Coroutine GetHistory();
  // One row per battle of lstHistory, the last first; the column's height fits them.
  void ShowUI();
  void ButtonClose();

  const std::vector<engine::Ref<engine::GameObject>>& Rows() const { return rows; }

 private:
  void Close();

  std::vector<engine::Ref<engine::GameObject>> rows;
  bool waiting = false;
  bool closing = false;
};

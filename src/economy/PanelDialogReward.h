#pragma once
// The reward popup ("Bot/PanelDialogReward"): one cell per item with its count, over the screen
// that opened it. It only shows: the caller has granted the goods already (or grants them after),
// so closing it, or never looking, changes nothing. Each call of the hub's CreateDialogReward makes
// a new popup, so two quick rewards stack two popups, the later on top.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

namespace engine {
class Transform;
}

class PanelDialogReward : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "Bot/PanelDialogReward";

  engine::Ref<engine::Transform> parent;  // the cells' row, set with the template
  engine::Template itemTemplate;          // one cell, carrying an ItemReward
  std::vector<int> idItem;                // item ids in display order
  std::vector<int> numberItem;            // the count of each, same index

  // Keeps both lists and builds the cells at once. Called once, right after the popup is created.
  // Only the shorter list's length is shown; an id outside the items table gets no cell (logged).
  void GetObject(std::vector<int> idItem_, std::vector<int> number);
  // The close control: destroys the popup.
  void ButtonClose();

 private:
  void SpawnItem();
};

#pragma once
// The reward popup ("Bot/PanelDialogReward"): one cell per item with its count; it grants nothing.
// Only the hand-over exists so far; the popup comes with the economy.
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

class PanelDialogReward : public engine::Behaviour {
 public:
  std::vector<int> idItem;
  std::vector<int> number;

  // Keeps both lists (of equal length) and shows them. Not written yet.
  void GetObject(std::vector<int> idItem_, std::vector<int> number_) {
    idItem = std::move(idItem_);
    number = std::move(number_);
  }
};

#pragma once
// One cell of the reward popup: the item's icon at its own size and "x " with the count.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ItemReward : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::Text> numberItemText;
  int idItem = 0;
  int numberItem = 0;

  // Keeps the item and fills the cell. The id must be a row of the items table (1 to its size).
  void GetObject(int idItem_, int numberItem_);

 private:
  void ShowUI();
};

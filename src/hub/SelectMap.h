#pragma once
// One level button of the level list: its caption (map - position), fish count, ground and the
// mark of the chosen level.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SelectMapManager;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class SelectMap : public engine::Behaviour {
 public:
  engine::Ref<SelectMapManager> _SelectMap;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> numberFishText;
  int stage = 0;      // the map, 1 to 6
  int levelShow = 0;  // the position on the map, 1 to 10
  int levelMap = 0;   // the level, 1 to 60
  int numberFish = 0;
  engine::Ref<engine::GameObject> chooseObject;
  engine::Ref<engine::Button> btnSelectMap;
  engine::Ref<engine::Image> selectMapImage;

  void GetObject(SelectMapManager* _SelectMap, int stage, int level, int levelMap, int numberFish);
  void Start() override { SetUI(); }
  void SetUI();
  void ButtonClick();
};

#pragma once
// One enemy head of the level list: the dog's head and a border by its kind (boss, above 20, other).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SelectMapManager;
namespace engine {
class Image;
}

class HeadEnemyMap : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> headImage;
  engine::Ref<engine::Image> borderImage;

  void GetObject(SelectMapManager* _SelectMap, int idBoss);
  // The index into SelectMapManager::sprBorderHeadBoss for enemy `idBoss`.
  static int BorderIndex(int idBoss);
};

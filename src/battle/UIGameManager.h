#pragma once
// The battle HUD. So far it holds what the battle core uses: the wave and level labels, the
// skill bar's object, the bars the units bind, and the end of a battle as the registry sees it.
// The portraits, boss bar, pause, banners and result panels are still to be written.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ObjectGameManager;
class CameraControl;
namespace engine {
class Image;
class Text;
}  // namespace engine

class UIGameManager : public engine::Behaviour {
 public:
  static constexpr int kSlots = 3;
  using ImageRefs = std::array<engine::Ref<engine::Image>, kSlots>;

  engine::Ref<ObjectGameManager> _ObjectGame;
  engine::Ref<CameraControl> _Cam;
  engine::Ref<engine::Transform> uiParent;
  engine::Ref<engine::GameObject> skillFrameObject;  // hidden until a mode controller shows it
  engine::Ref<engine::Text> waveNumberText;
  engine::Ref<engine::Text> stageNumberText;
  ImageRefs healthBarHeroImage;
  ImageRefs rageBarHeroImage;
  engine::Ref<engine::Image> healthBarBossImage;
  engine::Ref<engine::Image> rageBarBossImage;
  ImageRefs playerHealthPvPImage;
  ImageRefs playerRageBarImage;
  ImageRefs enemyHealthPvPImage;
  ImageRefs enemyRageBarImage;
  int countNumberHero = 0;
  std::vector<engine::Ref<engine::GameObject>> hideTopTut;

  void ActiveSkillFrame();
  void ShowWaveNumber(int _waveNumber, int _maxWaveNumber);
  void ShowStageNumbber(int _map, int _stageNumber);
  // Still to be written with the rest of the HUD.
  void ShowHero() {}
  void ShowHPBoss(bool /*isBoss*/, int /*idBoss*/) {}
  void ShowTut() {}
  // The end of a stage battle as the registry sees it: the flag set, the hero list emptied.
  void ShowWin();
  void ShowLose();
};

#pragma once
// The tutorial state of the hub scene: its stage (saved as "Tut") and the step within it, the 16
// lines of the first battle, the opening of each stage's lessons at every hub load, and the two
// ways a lesson guides the player: raising one UI object above the dimming layer and pointing an
// arrow at an object. The lessons themselves live in the screens they concern.
//
// The battle reads and writes the stage and step through the static Instance of the last hub
// scene, so that object's fields stay usable after its scene has closed.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

class MainManager;

class TutManager : public engine::Behaviour {
 public:
  static constexpr int kTexts = 16;
  static constexpr int kLastStage = 4;        // the tutorial is over
  static constexpr int kRaisedSorting = 101;  // above every dimming layer
  static constexpr float kArrowBelowHub = -50.f;
  static constexpr float kArrowBelowBattle = -15.f;
  static constexpr const char* kTextKeyPrefix = "Tut/tut_said_";
  static constexpr const char* kArrowPath = "Tut/Arrow";

  // The tutorial object of the last hub scene; strong, so the battle can still read it.
  static inline engine::GameStatic<std::shared_ptr<TutManager>> Instance;

  engine::Ref<MainManager> _Main;  // the hub controller, set with the scene
  int TutIndex = 0;  // stage: 0 first battle, 1 avatar and first stage, 2 upgrade, 3 kitchen, 4 done
  int countTut = 0;  // step within the stage
  engine::Ref<engine::GameObject> tempAddOjectCanvas;  // raised last by AddCanvas
  engine::Ref<engine::GameObject> parentTut;           // the hub's dimming layer, set with the scene
  engine::Ref<engine::GameObject> buttonDialObject;
  std::vector<engine::Ref<engine::GameObject>> playTutObject1;  // [0] the hub's play button
  engine::Ref<engine::GameObject> tempArrowTut;                  // the arrow shown now
  engine::Template arrowTut;
  engine::Ref<engine::GameObject> buttonHeroObject;
  engine::Ref<engine::GameObject> buttonKitchenTut;
  std::array<std::string, kTexts> strTutGameSaid{};  // entry i: "Tut/tut_said_" + (i + 1)

  // Registration (a live instance of an open scene wins) and the texts.
  void Awake() override;
  void GetData();

  // Called by the state store as it is created: reads the stage and opens its lessons.
  void CheckLoadTut();
  void LoadTut1();
  void LoadTut2() { ShowTut2(); }
  void ShowTut2();
  void LoadTut3() { ShowTut3(); }
  void ShowTut3();
  void LoadTut4();

  // Raises `temp` above the dimming layer; a later call replaces the one remembered.
  void AddCanvas(engine::GameObject* temp);
  // Lowers the object raised last; nothing when there is none.
  void RemoveCanvas();
  // One arrow at a time, under `ArrowParent`: 50 units below it in the hub, 15 in the battle.
  void CreateArrowTut(engine::GameObject* ArrowParent);
  void CreateArrowTutGame(engine::GameObject* ArrowParent);

 private:
  void CreateArrow(engine::GameObject* parent, float below, const char* caller);
  void RaiseAndPoint(const engine::Ref<engine::GameObject>& target, const char* what);
  void ShowDimming();
};

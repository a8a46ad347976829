#pragma once
// What the battle reads of the hub through static instances, with the values a battle started
// without a hub (tests, the developer start) reads: the tutorial done, no PvP.
class BattleHandOver {
 public:
  static constexpr int kTutorialDone = 4;

  // The tutorial state's stage; kTutorialDone without a tutorial state.
  static int TutorialStage();
  // The tutorial state's step counter; 0 without a tutorial state.
  static int TutorialStep();
  // The hub controller's PvP flag; 0 without a hub controller.
  static int IsPvP();
  // The team selection's battle mode: 0 campaign stage, otherwise a boss challenge.
  static int BattleMode();
};

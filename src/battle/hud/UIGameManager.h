#pragma once
// The battle HUD: the top bar in its stage or PvP layout, the wave and level labels, the boss bar
// and its warning, the hero portraits with their bars and skill banners, pause, the loading overlay
// of the PvP result post, and the end of every battle: the stage win and loss panels with their
// rewards and buttons, the challenge and PvP result panels and the PvP result post.
//
// Display operations are in UIGameManager.cpp, the results and rewards in UIGameManager_Results.cpp.
// Neighbours are reached through their static instances; each one may be absent (a battle started
// from a test or the developer start), and then its part is skipped with a log line.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

class ObjectGameManager;
class CameraControl;
class TutGameManager;
class TutManager;
class SkillFrameManager;
class SkillLabel;
namespace engine {
class Image;
class Text;
}  // namespace engine

class UIGameManager : public engine::Behaviour {
 public:
  static constexpr int kSlots = 3;
  using ImageRefs = std::array<engine::Ref<engine::Image>, kSlots>;
  using TextRefs = std::array<engine::Ref<engine::Text>, kSlots>;

  static constexpr float kPostTimeoutSeconds = 10.f;
  static constexpr std::size_t kLoggedAnswerLength = 200;
  static constexpr float kBossWarningSeconds = 3.f;

  engine::Ref<UIGameManager> _UIGame;
  engine::Ref<ObjectGameManager> _ObjectGame;
  engine::Ref<CameraControl> _Cam;
  engine::Ref<TutGameManager> _TutGame;
  engine::Ref<SkillFrameManager> _SkillFrame;
  engine::Ref<engine::Transform> uiParent;           // the boss warning, the result panels, the overlay
  engine::Ref<engine::GameObject> skillFrameObject;  // hidden until a mode controller shows it
  engine::Ref<engine::GameObject> panelWin;
  engine::Ref<engine::GameObject> panelLose;
  engine::Ref<engine::GameObject> panelPause;
  engine::Template bossWarning;
  engine::Ref<engine::Text> waveNumberText;
  engine::Ref<engine::Text> stageNumberText;
  ImageRefs healthBarHeroImage;
  ImageRefs avatarHeroImage;
  TextRefs levelHeroText;
  ImageRefs rageBarHeroImage;
  engine::Ref<engine::GameObject> bgStage;
  engine::Ref<engine::GameObject> bgBoss;
  engine::Ref<engine::Image> healthBarBossImage;
  engine::Ref<engine::Image> rageBarBossImage;
  engine::Ref<engine::Image> headBossImage;
  engine::Ref<engine::GameObject> fragmentGameObject;  // first-clear lines of the win panel
  engine::Ref<engine::GameObject> diamondGameObject;
  engine::Ref<engine::Image> fragmentImage;
  engine::Ref<engine::Text> fragmentNumberText;
  engine::Ref<engine::Text> diamondNumberText;
  engine::Ref<engine::Text> goldNumberText;
  engine::Ref<engine::Text> cookiesNumberText;
  std::string strPanelWinChallenge = "Game/PanelWinChallenge";
  std::string strPanelLoseChallenge = "Game/PanelLoseChallenge";
  engine::Ref<engine::GameObject> topGamePlayObject;
  engine::Ref<engine::GameObject> topPvPObject;
  std::string strPanelWinPvP = "Game/PanelWinPvP";
  std::string strPanelLosePvP = "Game/PanelLosePvP";
  std::string strPanelLoadData = "Bot/PanelLoadData";
  engine::Ref<engine::GameObject> TempPanelLoadData;  // the loading overlay created last
  ImageRefs playerAvatarPvPImage;
  TextRefs playerLevelPvPText;
  ImageRefs playerHealthPvPImage;
  ImageRefs playerRageBarImage;
  ImageRefs enemyAvatarPvPImage;
  TextRefs enemyLevelPvPText;
  ImageRefs enemyHealthPvPImage;
  ImageRefs enemyRageBarImage;
  // Tutorial elements; the scripted first battle drives them.
  engine::Ref<engine::GameObject> panelTut;
  engine::Ref<engine::GameObject> dialogTutObject;
  engine::Ref<engine::Text> tutText;
  std::array<engine::Ref<engine::GameObject>, 3> dialogSaidObject;
  std::array<engine::Ref<engine::Text>, 3> saidText;
  int countNumberHero = 0;  // heroes that have finished walking in
  bool isTut1 = false;
  std::array<engine::Ref<engine::Transform>, 2> preParentTut;
  std::array<engine::Ref<engine::Transform>, 3> curParentTut;  // [2] takes a skill button
  std::array<engine::Ref<engine::GameObject>, 2> chidrenTut;
  engine::Ref<engine::GameObject> buttonHomeTut;
  engine::Ref<engine::Transform> parentButtonHomeTut;
  engine::Ref<engine::GameObject> buttonHomeWinObject;
  // Hidden in PvP (all) and at tutorial stages 1 and 2 (the third, the pause button).
  std::vector<engine::Ref<engine::GameObject>> hideTopTut;
  engine::Ref<engine::GameObject> waveObject;  // hidden in a boss challenge
  std::array<engine::Ref<SkillLabel>, kSlots> labelTxtSkill;

  // The start step: the top bar of this battle's kind, one more battle started, the ads loaded.
  void Start() override;

  // Display (UIGameManager.cpp).
  void ActiveSkillFrame();
  void HideTopTut();
  void ShowWaveNumber(int _waveNumber, int _maxWaveNumber);
  void ShowStageNumbber(int _map, int _stageNumber);
  void ShowHero();
  void ShowHPBoss(bool isBoss, int idBoss);
  void SpawnBossWarning();
  engine::Coroutine DelaySetAudioBoss();
  void ButtonPause();
  void ButtonContinue();
  void ShowHeroPvP(const std::vector<int>& _idHero);
  void ShowEnemyPvP(const std::vector<int>& _idHero);
  void MakeLabelSkill(int idInList, int typeSkill, std::string labelTxt);
  void CreatePanelLoadData();
  void DestroyPanelLoadData_PvP();

  // The first battle's script (UIGameManager_Tutorial.cpp): the step of the tutorial state's
  // countTut runs and moves the step on. Only at tutorial stage 0.
  void ShowTut();
  void ShowWinTut();
  void ButtonPanelTut();

  // Results and rewards (UIGameManager_Results.cpp).
  void ShowWin();
  void ShowLose();
  void ButtonHome();
  void ButtonNextLevel();
  void ButtonHero();
  void ButtonRate() {}
  void ShowWinChallenge();
  void ShowLoseChallenge();
  void ButtonOKChallenge();
  void ShowWinPvP();
  void ShowLosePvP();
  void ButtonOKPvP();
  engine::Coroutine SendResult(std::string userID, int victory, int comperitRank);

  // A result button has been pressed in this battle; every later press is ignored.
  bool ResultChosen() const { return resultChosen; }

 private:
  // The stage buttons' shared steps; `nextLevel` 0 saves nothing.
  void LeaveStage(int nextLevel, const char* button);
  // True for the first result press; a later one writes a debug line and gets false.
  bool TakeResultPress(const char* button);
  void LockResultButtons();
  void ShowResultPvP(bool won);
  // Creates a result panel under uiParent through the hub controller, or places it the same way
  // without one; nullptr when its template is not registered.
  engine::GameObject* SpawnResultPanel(const std::string& path);
  void EndBattle(bool win);

  // The script's pieces (UIGameManager_Tutorial.cpp).
  void RunTutStep(TutManager& tutorial, int& step);
  void SetPanelTakesTaps(bool takes);
  void ShowSaid(int bubble, int text);  // bubbles 1 to 3, texts 1 to 16
  void HideSaid(int bubble);
  void ShowInstruction(int text);
  void Highlight(int index, bool raised);  // chidrenTut[index] under its highlight or usual parent
  // Stop flags and attack flags of the heroes and dogs named.
  void HoldUnits(bool heroes, bool dogs, bool hold);
  void DestroyTrooper();
  void SetSkillBarRunning(bool running);
  void AllStop();
  void AllResume();

  bool resultChosen = false;
  std::array<int, 2> preSiblingTut{};  // where each highlighted object sat under its usual parent
  engine::Ref<engine::GameObject> resultPanel;  // the challenge or PvP panel created last
};

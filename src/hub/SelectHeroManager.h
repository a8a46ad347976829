#pragma once
// Team selection: every hero as a button (the unlocked first, the locked greyed behind them), the
// three team slots with each chosen hero's figure, name, power, type and stars, and the start
// button. The start button starts the campaign level chosen on the level list or the boss
// challenge (by idMode), or, while the panel edits the PvP team, uploads the team, the hero
// progress and the hero collection to the game server in three posts, each after the previous
// answer. The statics hand the battle mode and the chosen challenge to the battle.
//
// Sources: SelectHeroManager.cpp (list, slots, start), SelectHeroManager_PvP.cpp (the uploads).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

class SelectHero;
namespace engine {
class Button;
class Image;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine
namespace platform {
struct HttpResult;
}

class SelectHeroManager : public engine::Behaviour {
 public:
  static constexpr int kSlots = 3;
  static constexpr int kStars = 3;
  static constexpr float kFigureScale = 1.6f;
  static constexpr const char* kIdleAnimation = "hero_daiji";
  static constexpr const char* kStartKey = "Main/map_btn_start";
  static constexpr const char* kConfirmKey = "Main/game_btn_confirm";
  static constexpr const char* kPowerKey = "Main/hero_ui_power";
  static constexpr const char* kFullSlotKey = "Notification/notifi_you_must_choose_full_slot";
  static constexpr const char* kFailKey = "Notification/notifi_fail";
  static constexpr const char* kSuccessKey = "Notification/notifi_success";
  static constexpr std::size_t kLoggedAnswerChars = 200;

  static inline engine::GameStatic<int> idMode{0};          // 0 campaign stage, 1 boss challenge
  static inline engine::GameStatic<int> idBoss{0};          // boss enemy id 15 to 20
  static inline engine::GameStatic<int> idMapChallenge{0};  // challenge 1 to 6
  // The challenge's rewards: two gem item ids, then 2 (gold).
  static inline engine::GameStatic<std::array<int, 3>> idItemChallenge{std::array<int, 3>{0, 0, 0}};
  static inline engine::GameStatic<int> numberGoldReward{0};

  engine::Ref<SelectHeroManager> _SelectHeroManager;           // the panel itself, handed to its buttons
  std::vector<engine::Ref<engine::GameObject>> lstSelectHero;  // the hero buttons, in list order
  engine::Template btnSelectHeroPrefabs;
  engine::Ref<engine::Transform> baseSelectHero;  // the hero buttons' container
  std::array<engine::Ref<engine::GameObject>, kStars> starHero1;
  std::array<engine::Ref<engine::GameObject>, kStars> starHero2;
  std::array<engine::Ref<engine::GameObject>, kStars> starHero3;
  std::array<engine::Ref<engine::Image>, kSlots> typeImage;
  std::array<engine::Ref<engine::Button>, kSlots> heroButton;
  std::array<engine::Ref<engine::Text>, kSlots> nameText;
  std::array<engine::Ref<engine::Text>, kSlots> powerText;
  std::array<engine::Ref<engine::SkeletonGraphic>, kSlots> animHero;
  std::array<engine::Ref<engine::GameObject>, kSlots> heroObject;
  std::string strAdd = "_SkeletonData";
  engine::Ref<engine::GameObject> parentSelectHeroObjectTut;
  engine::Ref<engine::GameObject> buttonStartGameTut;
  int countTut = 0;
  engine::Ref<engine::Text> btnStartText;
  int isSelectPVP = 0;  // 1 while the panel edits the PvP team

  void GetObject();
  void Start() override;

  void SpawnButtonSelectHero();
  void CheckShowHero();
  void ShowHero(int idSlot, int idHero);
  void HideHero(int idSlot);
  void ButtonHero1() { ButtonHeroSlot(0); }
  void ButtonHero2() { ButtonHeroSlot(1); }
  void ButtonHero3() { ButtonHeroSlot(2); }
  bool CheckFullSlot() const;
  void ButtonPlayGame();

  engine::Coroutine UpdatePvPData();
  engine::Coroutine UpdateHeroInfo();
  engine::Coroutine UpdateTeamInfo();

  // The star marks of slot 0 to 2.
  std::array<engine::Ref<engine::GameObject>, kStars>& StarsOf(int idSlot);
  // Step `countTut` of the first team choice, after a tap on a hero (tutorial stage 1).
  void AdvanceTutorial();

 private:
  void ButtonHeroSlot(int idSlot);
  void AddHeroButtons(const std::vector<int>& heroes, bool tutorial);
  // The posts' common part: the answer is a success only with status 200; logs either way.
  static bool Answered(const platform::HttpResult& result, const char* step);
};

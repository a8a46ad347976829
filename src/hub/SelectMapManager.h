#pragma once
// The level list of one map: ten level buttons, the chosen level's reward preview and the heads of
// the dogs its waves bring. The statics hand the chosen level's rewards to the battle and bring
// back the level after the one last left through the battle's next-level or hero button.
//
// Sources: SelectMapManager.cpp (the list, its choice and its scroll), SelectMapManager_Preview.cpp
// (the reward preview and the enemy heads).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"

class SelectMap;
namespace engine {
class Image;
class RectTransform;
class ScrollView;
class Text;
}  // namespace engine

class SelectMapManager : public engine::Behaviour {
 public:
  static constexpr int kLevels = 60;
  static constexpr int kLevelsPerMap = 10;
  static constexpr float kScrollStart = -300.f;  // the list slides up into view from here
  static constexpr float kScrollSeconds = 0.7f;
  static constexpr float kHeadSpacing = 90.f;
  static constexpr float kHeadPadding = 10.f;
  static constexpr float kHeadRowHeight = 100.f;

  static inline engine::GameStatic<int> fragmentReward{0};  // hero id of the first-clear fragment; 0 paid
  static inline engine::GameStatic<int> goldReward{0};
  static inline engine::GameStatic<int> cookiesReward{0};  // cookies of item 5
  static inline engine::GameStatic<int> nextLevel{0};      // the level after the one last left
  static inline engine::GameStatic<int> nextStage{-1};     // the map shown when nextLevel was set

  engine::Ref<SelectMapManager> _SelectMap;  // the list itself, handed to its buttons
  // The hero whose fragment the first clear of each level pays (index level - 1).
  std::array<int, kLevels> idFragmentReward{};
  std::vector<engine::Ref<engine::GameObject>> lstButtonSelectMap;
  engine::Ref<engine::GameObject> ButtonSelectingMap;  // the button marked as chosen, or none
  engine::Ref<engine::RectTransform> parentSelectMap;  // the level buttons' container
  engine::Template btnSelectMapPrefabs;
  engine::Ref<engine::RectTransform> parentHead;  // the enemy heads' row
  engine::Template headEnemyPrefabs;
  std::vector<int> lstIDBoss;  // the chosen level's distinct enemy ids
  std::vector<engine::Ref<engine::GameObject>> lstHead;
  std::array<std::string, 2> sprGroundSelectMap = {"SelectMap/ground_open", "SelectMap/ground_locked"};
  // Head borders: bosses (15 to 20), ids above 20, the others.
  std::array<std::string, 3> sprBorderHeadBoss = {"HeadBorder/boss", "HeadBorder/elite", "HeadBorder/normal"};
  engine::Ref<engine::GameObject> fragmentObject;
  engine::Ref<engine::Image> fragmentRewardImage;
  engine::Ref<engine::Text> numberFragmentText;
  engine::Ref<engine::GameObject> diamondObject;
  engine::Ref<engine::Text> numberDiamondText;
  engine::Ref<engine::Text> goldText;
  engine::Ref<engine::Text> materialText;
  engine::Ref<engine::GameObject> buttonOkTut;  // the confirm button, bound to the team selection
  // The player's own scroll over the container; it follows the container wherever ScrollMap puts it.
  engine::Ref<engine::ScrollView> scrollView;
  bool isNext = false;  // set once the list has chosen nextLevel; kept for the life of the list

  SelectMapManager();

  void Start() override;
  void Update() override;

  // Builds the list of map MapManager::Instance->StageNow and chooses its level.
  void SpawnButtonSelectMap();
  // The preview and the three reward statics for level `_levelMap`.
  void ShowReward(int _levelMap);
  void ShowHeadBoss(int _levelMap);
  // One step of the descending sort of lstIDBoss: swaps the first pair out of order.
  bool DescendingArray();
  void SpawnHeadBoss(int idBoss);

  float ScrollMap() const { return scrollMap; }
  // Stores the value and moves the container to (its width, value, 0).
  void SetScrollMap(float value);
  // Where the list scrolls for a chosen button at index 0 to 9.
  static float ScrollTarget(int scrollIndex);

  // The container is not where ScrollMap last put it: the player has scrolled it.
  bool PlayerScrolled() const;
  // Marks `button` as the chosen one, unmarking the one chosen before.
  void MarkChosen(SelectMap* button);

 private:
  // Chooses a button of the list being built: marks it, sets LevelNow, shows its rewards and heads.
  void Choose(SelectMap* button, int levelNow);

  float scrollMap = kScrollStart;
  engine::Tween scrollTween;
};

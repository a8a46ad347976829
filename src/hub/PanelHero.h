#pragma once
// The hero screen "Bot/PanelHero": the hero grid with its filters and the chosen hero's display,
// the detail view with the arrows and one tab at a time (stats, special skills, gem bag), and the
// dialogs those tabs share: star-up, the special-skill slot unlock and the hero story, plus the
// level-up effect. Saved heroes and currencies change only through the state store; the screen
// tests, refuses with a toast and shows.
//
// Sources: PanelHero.cpp (start, frames, tabs, grid, displays, arrows), PanelHero_Dialogs.cpp
// (star-up, slot unlock, story, level-up effect, the delayed stats opening).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine

class PanelHero : public engine::Behaviour {
 public:
  static constexpr float kDelayOpenStatsSeconds = 0.1f;
  static constexpr float kLevelUpEffectSeconds = 0.6f;
  static constexpr int kStarUpGold = 2000;
  static constexpr int kSlotUnlockGold = 5000;
  static constexpr float kRowHeight = 144.f;  // grid rows of 130-unit cards
  static constexpr float kSlideRestX = -200.f;
  static constexpr const char* kStatsTag = "PanelStats";
  static constexpr const char* kSpecialSkillTag = "PanelSpecialSkill";
  static constexpr const char* kBagTag = "PanelBag";
  static constexpr const char* kLevelUpEffectPath = "Effect/level_up/level_up_SkeletonData";

  engine::Ref<PanelHero> _PanelHero;  // the screen itself, handed to the tabs and entries
  int idHeroNow = 1;                  // 1 at creation counts as no choice for All
  int countIDHero = 0;                // browse position in lstAllHeroID
  bool isUnlockHero = false;
  std::vector<int> lstAllHeroID;  // unlocked heroes, then locked ones; built once at start
  std::vector<engine::Ref<engine::GameObject>> lstButtonHero;
  engine::Ref<engine::GameObject> chooseHeroObject;
  engine::Ref<engine::GameObject> TempResourceObject;  // the tab in the detail view
  std::string strBGStats = "Bot/PanelHero/PanelStats";
  std::string strBGSpecialSkill = "Bot/PanelHero/PanelSpecialSkill";
  std::string strBGBag = "Bot/PanelHero/PanelBag";
  std::string strHeroUIAsset;

  // Grid frame.
  engine::Ref<engine::GameObject> frameHero;
  std::array<engine::Ref<engine::Image>, 4> buttonImage1;  // All, Group 1, Group 2, Group 3
  engine::Ref<engine::RectTransform> parentButtonHero;
  engine::Template heroButtonTemplate;
  engine::Ref<engine::SkeletonGraphic> animFragmentHero;
  engine::Ref<engine::Text> nameFragmentHeroText;
  engine::Ref<engine::Image> typeHeroImage1;
  std::array<engine::Ref<engine::Image>, 2> effectTypeHero;  // [0] grid display, [1] detail display
  std::array<engine::Ref<engine::Image>, 3> starImage1;
  engine::Ref<engine::Image> btnStatsImage;
  engine::Ref<engine::Button> btnStats;
  engine::Ref<engine::Text> nameBtnStatsText;

  // Detail frame.
  engine::Ref<engine::GameObject> frameSpecialSkillAndBag;
  engine::Ref<engine::SkeletonGraphic> animSpecialAndBag;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Image> typeHeroImage2;
  std::array<engine::Ref<engine::Image>, 3> starImage2;
  engine::Ref<engine::GameObject> notUnlockObject;
  std::array<engine::Ref<engine::Button>, 2> buttonLeftRight;
  engine::Ref<engine::Transform> rightFrameParent;

  // Tabs and sprites.
  std::array<engine::Ref<engine::Image>, 3> buttonImage;  // heroes, special skills, gem bag
  std::array<engine::Ref<engine::Image>, 3> iconButtonTab;
  std::array<std::string, 2> spriteButton = {"HeroTab/tab", "HeroTab/tab_chosen"};
  std::array<std::string, 6> spriteButtonTab = {"HeroTab/icon_heroes", "HeroTab/icon_heroes_chosen",
                                                "HeroTab/icon_skills", "HeroTab/icon_skills_chosen",
                                                "HeroTab/icon_gems",   "HeroTab/icon_gems_chosen"};
  engine::Ref<engine::Transform> leftFrame;
  std::array<std::string, 3> typeHeroSprite = {"HeroClass/class_1", "HeroClass/class_2", "HeroClass/class_3"};
  std::array<std::string, 3> effectTypeHeroSprite = {"HeroClass/effect_1", "HeroClass/effect_2", "HeroClass/effect_3"};
  std::array<std::string, 2> starSprite = {"Star/empty", "Star/full"};
  std::string borderNotUnlock = "HeroBorder/locked";

  // Dialogs and the level-up effect.
  engine::Ref<engine::GameObject> panelStarUp;
  engine::Ref<engine::Image> fragmentActiveSkillImage;
  engine::Ref<engine::Text> numberFragmentText;
  engine::Ref<engine::GameObject> panelActiveSkill;
  engine::Ref<engine::GameObject> panelInfoHero;
  engine::Ref<engine::Image> headInfoHeroImage;
  engine::Ref<engine::Text> nameInfoHeroText;
  engine::Ref<engine::Text> desInfoHeroText;
  engine::Ref<engine::SkeletonGraphic> animEffectLevelUp;

  // Tutorial targets.
  engine::Ref<engine::GameObject> buttonStatsTut;
  engine::Ref<engine::GameObject> buttonStarUpTut;
  engine::Ref<engine::GameObject> buttonEvoutionTut;
  engine::Ref<engine::GameObject> buttonSpecialSkillTut;

  void Awake() override;
  void Start() override;

  // ---- Entry points ----
  // Team slot 1's hero (when there is one) becomes the shown hero; the stats tab opens 0.1 s later.
  void ButtonOpenStats_2();
  engine::Coroutine DelayOpenStats();

  // ---- Frames and tabs (PanelHero.cpp) ----
  void ButtonOpenFragmentHero();
  void ButtonOpenFragmentSpecialSkill();
  void ButtonOpenBag();
  void ButtonOpenStats();
  engine::GameObject* SpawnByResource(std::string_view path, engine::Transform* parent);

  void ButtonAllHero();
  void ButtonGroupHero1();
  void ButtonGroupHero2();
  void ButtonGroupHero3();
  void SpawnButtonHero(const std::vector<int>& lstGroupUnlock, const std::vector<int>& lstGroupNotUnlock);
  void ClearList();

  void ButtonLeft();
  void ButtonRight();

  void ShowInfoAll_1(int idHero);
  void ShowInfoAll_2();
  void ShowFragmentHero(engine::Image* fragmentImage, engine::Text* numberFragmentText);

  // ---- Dialogs (PanelHero_Dialogs.cpp) ----
  void ButtonOpenPanelStarUp();
  void ShowUIStarUp();
  void ButtonUpgradeStar();
  void ButtonCloseStarUp();
  void ButtonOpenPanelActiveSkill();
  void ButtonActiveSkill();
  void ButtonCloseActiveSkill();
  void ButtonOpenPanelInfoHero();
  void ShowUIInfoPanelInfoHero();
  void ButtonCloseInfoHero();
  void EffectLevelUp();
  void DelayHideEffectLevelUp();

  // Star-up fragments from `star` stars: 5, 10, 15.
  static int StarUpFragments(int star) { return star * 5 + 5; }

 private:
  void HighlightTab(int tab);
  void OpenTab(const std::string& path);
  void MarkFilter(int filter);
  engine::GameObject* AddEntry(int idHero);
  void SetContentHeight(float height);
  void Browse(int step);
  // Calls ShowUI(idHeroNow) of the tab now loaded, chosen by its tag.
  void RefreshOpenTab();
  bool OpenTabIs(const char* tag) const;
  void SetStars(const std::array<engine::Ref<engine::Image>, 3>& stars, int full);
  void ShowClass(engine::Image* badge, engine::Image* effect, int idHero);
  void ShowSkeleton(engine::SkeletonGraphic* view);
  static void Toast(std::string_view key);
  static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
};

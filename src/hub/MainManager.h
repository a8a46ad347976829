#pragma once
// The hub controller of the scene "Main": it starts the services as it is created, fills the hub
// before its first frame (labels, avatar, return routing, energy countdown, free gift, red dots,
// music, the talking cat) and offers the screen services nearly every screen uses: the main slot
// and overlays, toasts, the reward dialog, the loading, login and comparison panels, the slide and
// pop entries and the top bar. The hub's buttons, the back button and the red dots are here too.
//
// Sources: MainManager.cpp (creation, start, energy, cat, free gift, routing, developer keys),
// MainManager_Screens.cpp (screens, overlays, toasts, transitions), MainManager_Buttons.cpp (hub
// buttons, close operations, red dots, the PvP entry).
//
// Instance is strong: the battle keeps calling SpawnByResource_3, CreateDialogNotification and
// reading isPvP and grayMaterial after the hub scene has closed. Every link to a scene object is a
// Ref, so on a closed hub's controller those links read null and the operations that need them do
// nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Material.h"

class MapManager;
class SelectHeroManager;
class TutManager;
namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

class MainManager : public engine::Behaviour {
 public:
  static constexpr int kPackages = 7;
  static constexpr int kCatLines = 6;
  static constexpr float kToastGrowSeconds = 0.5f;
  static constexpr float kToastLifeSeconds = 1.f;
  static constexpr float kTalkCatSeconds = 3.f;
  // The team selection's canvas while it is shown over the challenge screen: above the main slot
  // (20), below the top bar (30).
  static constexpr int kTeamOverChallengeSorting = 25;
  static constexpr int kPvPLevelGate = 9;  // "LevelGamePlay" at or below this keeps PvP closed

  static constexpr const char* kCatKeyPrefix = "Notification/notifi_main_cat_";
  static constexpr const char* kRequirePvPKey = "Notification/notifi_require_PVP";
  static constexpr const char* kComingSoonKey = "Notification/notifi_coming_soon";
  static constexpr const char* kFreeGiftPath = "Bot/DialogFreeGift";
  static constexpr const char* kMusicPlaylist = "MainMusic";
  static constexpr const char* kMusicClip = "ZJM";

  float durationFirst = 0.3f;   // first leg of the slide and pop entries, seconds
  float durationSecond = 0.1f;  // their second leg
  // The live hub controller; strong, so the battle can still use the last hub's.
  static inline engine::GameStatic<std::shared_ptr<MainManager>> Instance;
  engine::Ref<TutManager> _Tut;    // set with the scene; read by nothing (the tutorial has its own static)
  engine::Template toastTemplate;  // its first child carries the label
  const engine::Material* grayMaterial = &engine::Material::Gray();
  std::array<engine::Ref<engine::GameObject>, kPackages> packageObject;  // offer buttons by package
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::Text> userNameText;
  engine::Ref<engine::Text> pointPvPText;
  // The hero-collection groups of the friend-zone dot, the same as the friend zone's rewards.
  std::vector<int> group1 = {18, 6, 10};
  std::vector<int> group2 = {2, 3, 17};
  std::vector<int> group3 = {27, 29, 30};
  std::vector<int> group4 = {17, 1, 19};
  std::vector<int> group5 = {18, 14};
  std::array<engine::Ref<engine::Text>, 2> timeEnergyText;  // the hub's and the top bar's countdown
  std::array<int, 2> timeEnergy = {3, 0};                   // one energy period: minutes, seconds
  int minutesEnergy = 0;
  int secondsEnergy = 0;
  int summTimeEnergy = 0;                        // the period in seconds
  engine::Ref<engine::GameObject> TempPanelBot;  // the screen in the main slot
  engine::Ref<engine::Transform> mainParent;     // parent of every hub screen, toast and dialog

  // The screen registry.
  std::string strSetAvatar = "Bot/PanelSetAvatar";
  std::string strHero = "Bot/PanelHero";
  std::string strGroupHero = "Bot/PanelGroupHero";
  std::string strFriendZone = "Bot/PanelFriendZone";
  std::string strSignReward = "Bot/PanelSignReward";
  std::string strDial = "Bot/PanelDial";
  std::string strGiftCode = "Bot/PanelGiftCode";  // nothing loads it: the gift-code button opens a page
  std::string strKitchen = "Bot/PanelKitchen";
  std::string strPanelPvP = "Bot/PvP/PanelPvP";
  std::string strMission = "Bot/PanelMission";
  std::string strChallenge = "Bot/PanelChallenge";
  std::string strDialogReward = "Bot/PanelDialogReward";
  std::string strShopEnergy = "Bot/PanelEnergyShop";
  std::string strShopGold = "Bot/PanelGoldShop";
  std::string strShopDiamond = "Bot/PanelDiamondShop";
  std::string strPanelSetting = "Bot/PanelSetting";
  std::string strGiftGoldAndDiamond = "Bot/Gift/PanelGiftGoldAndDiamond";
  std::string strPanelGiftCookies = "Bot/Gift/PanelGiftCookies";
  std::string strPanelGiftComboCookies = "Bot/Gift/PanelGiftComboCookies";
  std::string strPanelGiftComboCookies_2 = "Bot/Gift/PanelGiftComboCookies_2";
  std::string strPanelGiftGemStone = "Bot/Gift/PanelGiftGemStone";
  std::string strPanelGiftHero_1 = "Bot/Gift/PanelGiftHero_1";
  std::string strPanelGiftHero_2 = "Bot/Gift/PanelGiftHero_2";

  engine::Ref<engine::GameObject> redPointMission;
  engine::Ref<engine::GameObject> redPointKitchen;
  engine::Ref<engine::GameObject> redPointFriend;
  engine::Ref<MapManager> _Map;  // the world map; absent until the map is built
  engine::Ref<engine::GameObject> panelTopMap;
  engine::Ref<engine::GameObject> panelMap;
  engine::Ref<engine::GameObject> panelSelectMap;
  engine::Ref<engine::GameObject> panelSelectHero;
  engine::Ref<engine::GameObject> _talkCat;
  engine::Ref<engine::Text> _talkContent;
  int isPvP = 0;  // 1 while a PvP battle is being started or fought; the battle reads it
  // The next hub start reopens the PvP lobby.
  static inline engine::GameStatic<bool> isEndPvP{false};
  engine::Ref<engine::GameObject> TempPanelLoadData;
  std::string strPanelLoadData = "Bot/PanelLoadData";
  std::string strPanelRanking = "Bot/PvP/PanelRanking";
  engine::Ref<engine::GameObject> TempPanelLogin;
  std::string strPanelLogin = "Bot/PanelLogin";
  engine::Ref<engine::GameObject> TempPanelSyncData;
  std::string strPanelSaveData = "Bot/PanelSyncData";
  engine::Ref<engine::GameObject> buttonBackObject;
  engine::Ref<engine::GameObject> _FreeGift;
  engine::Ref<engine::Image> _buttonFreeGift;
  std::array<std::string, 2> _iconFreeGift = {"Icon/gold", "Icon/gem"};
  int typeGift = 0;                   // 0 gold, 1 diamonds
  int typeGem = 0;                    // 0 or 1, handed to the free-gift dialog
  engine::Template freeGiftTemplate;  // "Bot/DialogFreeGift"; empty until the economy registers it
  engine::Ref<engine::Transform> posDialog;
  engine::Ref<engine::GameObject> buttonBackTut;
  engine::Ref<engine::GameObject> buttonPlayTut;
  engine::Ref<engine::GameObject> buttonSignInRewardTut;
  engine::Ref<engine::Transform> bgLeftSelectMap;
  engine::Ref<engine::Transform> bgRightSelectMap;

  MainManager();

  // ---- Lifecycle (MainManager.cpp) ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowAvatar();
  void SetAvatar(int idHero);
  void ShowUIEnergy();
  void CoolDownTimeEnergy();
  void ShowGift();
  void HideTalkCat();
  void OpenSelectMapInNextLevel();
  void OpenUpgradeHero();
  engine::Coroutine ClearData();

  // ---- Screens, overlays, toasts, transitions (MainManager_Screens.cpp) ----
  // Main slot: destroys the screen opened last, then opens `path` stretched under `parent`. An
  // unregistered path logs, changes nothing and gives null.
  engine::GameObject* SpawnByResource(std::string_view path, engine::Transform* parent);
  // Overlay: as above, keeping every earlier screen.
  engine::GameObject* SpawnByResource_2(std::string_view path, engine::Transform* parent);
  // Overlay returned to the caller. Uses no state of the hub scene, so the battle uses it too.
  engine::GameObject* SpawnByResource_3(std::string_view path, engine::Transform* parent);
  // A toast of the localised `titles` for 1 s; several may show at once.
  void CreateDialogNotification(std::string_view titles);
  // The reward popup listing each item with its count (the shorter array's length); grants nothing.
  engine::GameObject* CreateDialogReward(const std::vector<int>& idItem, const std::vector<int>& numberItem);
  void CreatePanelLoadData();
  void DestroyPanelLoadData_PvP();
  void CreatePanelLogin();
  void CreatePanelSyncData(int syncType);
  // Slide entry: 0 from the right, 1 from the left, 2 from the top, 3 from the bottom.
  void SetMoveAnimTransition(engine::Transform* transitionTransform, int type);
  // The same slide with both buttons locked until its first leg ends.
  void SetMoveAnimTransition_2(engine::Transform* transitionTransform, int type, engine::Button* btn1,
                               engine::Button* btn2);
  // Slide from the left to the given rest position.
  void SetMoveAnimTransition_3(engine::Transform* transitionTransform, float prePos_x, float prePos_y, float prePos_z);
  // Pop entry: from 0 past the scale by a tenth, then back to it.
  void SetScaleAnimTransition(engine::Transform* transitionTransform);
  void ShowPanelTop();
  void HidePanelTop();

  // ---- Hub buttons, close operations, red dots (MainManager_Buttons.cpp) ----
  void ButtonPlayOpenMap();
  void ButtonOpenSelectMap();
  void ButtonOpenSelectHero();
  void ButtonOpenSelectHeroPvP();
  void ButtonOpenPanelSlectHeroInChallenge();
  void ButtonOpenPanelHero();
  void ButtonOpenPanelGroupHero();
  void ButtonOpenPanelFriendZone();
  void ButtonOpenPanelSignReward();
  void ButtonOpenPanelDial();
  void ButtonOpenPanelKitchen();
  void ButtonOpenPanelKitchenFromSummon();
  void ButtonOpenPanelMission();
  void ButtonOpenPanelPvP();
  void ButtonOpenPanelChallenge();
  void ButtonOpenPanelSetAvatar();
  void ButtonOpenPanelShopEnergy();
  void ButtonOpenPanelShopGold();
  void ButtonOpenPanelShopDiamond();
  void ButtonOpenPanelSetting();
  void ButtonOpenPanelRanking();
  void ButtonOpenPanelGiftGoldAndDiamond();
  void ButtonOpenPanelGiftCookies();
  void ButtonOpenPanelGiftComboCookies();
  void ButtonOpenPanelGiftComboCookies_2();
  void ButtonOpenPanelGiftGemStone();
  void ButtonOpenPanelGiftHero_1();
  void ButtonOpenPanelGiftHero_2();
  void ButtonOpenPanelGiftCode();
  void ButtonOpenMerge();
  void ButtonRateUs();

  void ButtonBackMapToMain();
  void ButtonBackSelectMapToMap();
  void ButtonBackSelectHeroToSelectMap();
  void ClosePanelHero();
  void ClosePanelGroupHero();
  void ButtonClosePanelDial();
  void ButtonClosePanelMission();
  void ButtonClosePanelKitchen();
  void ButtonClosePanelKitchenAndOpenSummon();
  void ButtonCloseMerge();
  void ButtonBackSelectHeroToChallenge();
  void ButtonBackPvP();

  void ShowRedPoint();
  void HideRedPointMission();
  void CheckCookFinish();
  void CheckRewardFriendZone();
  bool checkUnlockHero(const std::vector<int>& group) const;
  void CheckShowPackage();
  void OnLoginPVPHandler(bool result);

  // The sign-in handlers this controller has added and not yet seen removed (one per unanswered
  // PvP entry without a user).
  std::size_t PendingLoginHandlers() const;

 private:
  // A slide or pop in flight, so that a second one on the same object starts from where the
  // first would have left it instead of from wherever it is caught.
  struct Transition {
    engine::Ref<engine::Transform> target;
    engine::Tween tween;   // the leg running now
    engine::Vector3 rest;  // the local position, or for a pop the local scale
    bool pop = false;
  };
  using Transitions = std::vector<Transition>;

  // The rest value of a running slide (or pop) of `target`, which is stopped; none otherwise.
  static bool TakeOver(Transitions& list, engine::Transform* target, bool pop, engine::Vector3& rest);
  void TrackSecondLeg(engine::Transform* target, bool pop, engine::Vector3 rest, engine::Tween first,
                      std::function<engine::Tween()> secondLeg);
  void SlideFromTo(engine::Transform* target, engine::Vector3 start, engine::Vector3 overshoot, engine::Vector3 rest,
                   bool track);

  // The tutorial state of this hub, or null (then every tutorial branch does nothing).
  static TutManager* Tutorial();
  static bool TutorialAt(int stage);
  static void LowerTutorial();
  static void RaiseAndPoint(const engine::Ref<engine::GameObject>& target);
  void EndTutorial();

  // Team selection on its panel, or null.
  SelectHeroManager* TeamPanel() const;
  void SetTeamPanelSorting(int order);
  // Shows or hides an object that may be gone.
  static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
  void DestroyMainSlot();
  // The main slot's screen with its component, for the screens still to come: logs when absent.
  static void NotYetThere(std::string_view what);
  // Elapsed whole seconds from a saved date stamp to now, days included.
  static long long SecondsSince(std::int64_t stamp);
  void SetEnergyLabels(long long remaining);
  void SetEnergyLabelsShown(bool shown);

  void StartEnergyTick();
  void SpeakOrHideCat();
  void AddPvPLoginHandler();

  std::shared_ptr<Transitions> transitions = std::make_shared<Transitions>();
  std::vector<int> loginHandlers;
};

#pragma once
// The PvP lobby "Bot/PvP/PanelPvP", opened by the hub's PvP entry into its main slot. At creation
// it asks for the player's PvP row (registering a player who has none yet), shows the rank, team,
// team power and energy, then asks for the opponents and lists one card each, or the best-rank
// notice. From there a card's start spends one energy on the server and loads the battle; the
// refill dialog buys 5 energy for 50 diamonds; the team button opens the PvP team selection; the
// shop, history and reward buttons open their overlays.
//
// Sources: PanelPvP.cpp (showing, cards, buttons), PanelPvP_Requests.cpp (the request sequences).
//
// The requests run one after the other as sequences of this object, each behind the hub's loading
// overlay; closing the lobby ends them, drops a late answer and removes the overlay. A failure
// changes no saved value. A fight, a refill or a registration tapped while its own request is in
// flight is ignored, and the registration runs at most once per opening.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/Competitor_Get.h"
#include "data/HeroPvP_Get.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatic.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

namespace engine {
class Image;
class InputField;
class Text;
class Transform;
}  // namespace engine

class PanelPvP : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "Bot/PvP/PanelPvP";
  static constexpr int kMaxEnergy = 5;
  static constexpr int kRefillPrice = 50;
  static constexpr int kMinNameChars = 3;
  static constexpr int kNameLimit = 20;  // characters the registration's field takes
  static constexpr int kTeamSlots = 3;
  static constexpr const char* kColorOpen = "<color=#66FF00>   ";
  static constexpr const char* kColorClose = "</color>";
  static constexpr const char* kFailKey = "Notification/notifi_fail";
  static constexpr const char* kNoEnergyKey = "Notification/notifi_not_enough_energy";
  static constexpr const char* kNoDiamondKey = "Notification/notifi_not_enough_diamond";
  static constexpr const char* kEnergyBoughtKey = "Notification/notifi_by_energy_success";
  static constexpr const char* kNameShortKey = "Notification/notifi_name_too_short";
  static constexpr const char* kRankKey = "PvP/pvp_ui_rank";
  static constexpr const char* kPowerKey = "PvP/pvp_ui_power";

  // Index in DataManager's enemyPvP_Get.listCompetitor of the opponent chosen in the lobby; kept
  // across scene loads for the battle.
  static inline engine::GameStatic<int> countEnemy{0};

  engine::Ref<PanelPvP> _PanelPvP;
  std::vector<engine::Ref<engine::GameObject>> lstFrameEnemy;
  std::string strPanelShopPvP = "Bot/PvP/PanelShopPvP";
  std::string strPanelHistoryPvP = "Bot/PvP/PanelHistoryPvP";
  std::string strPanelRewardPvP = "Bot/PvP/PanelRewardPvP";
  engine::Template frameSelectEnemy;  // the opponent card
  engine::Ref<engine::Transform> parentFrameSelectEnemy;
  std::array<engine::Ref<engine::Image>, kTeamSlots> heroImage;
  engine::Ref<engine::Text> myRankText;
  engine::Ref<engine::Text> myPowerText;
  engine::Ref<engine::Text> myEnergyText;
  engine::Ref<engine::GameObject> panelDialogBuyEnergy;
  engine::Ref<engine::Transform> dialogBuyEnergy;
  engine::Ref<engine::GameObject> panelRegister;
  engine::Ref<engine::InputField> nameRegisterText;
  std::string country;
  std::string timeZone;
  engine::Ref<engine::GameObject> _pvpBestRank;
  engine::Ref<engine::Transform> bgParent;

  // Creation: the own-row query starts.
  void Awake() override;
  // First show: the pop entry of bgParent.
  void Start() override;
  // A request still in flight takes its overlay with it.
  void OnDestroy() override;

  // ---- Sequences (PanelPvP_Requests.cpp) ----
  engine::Coroutine GetUser();
  engine::Coroutine CreateNewUser();
  engine::Coroutine GetLocalTime();
  engine::Coroutine GetEnemy();
  engine::Coroutine DecreaseEnergy();
  engine::Coroutine ResetEnergy();

  // ---- Showing (PanelPvP.cpp) ----
  // Reads the own row into the store and shows it; false (nothing changed) when it cannot be read.
  bool ShowUIHero(const std::string& data);
  // Reads the opponent list into the store and builds one card per entry; false (nothing changed)
  // when it cannot be read.
  bool SpawnFrameSelectEnemy(const std::string& data);

  // ---- Controls ----
  void ButtonStart();
  void ButtonOpenDialogBuyEnergy();
  void ButtonBuyEnergy();
  void ButtonCloseDialogBuyEnergy();
  void ButtonSelectHero();
  void ButtonShop();
  void ButtonHistory();
  void ButtonReward();
  void ButtonClose();
  void OpenPanelRegister();
  void ButtonOKRegister();
  void ButtonClosePanelRegister();
  void CheckOpenPanelRegister();

  // The energy spend of a fight is in flight: the cards' starts are ignored.
  bool FightInFlight() const { return fighting; }

  // Characters of a typed name that count: UTF-8 characters other than blank, line feed and tab.
  static int CountNameChars(std::string_view name);
  // A highlighted value: the colour tag, three blanks, the value, the closing tag.
  static std::string Highlighted(std::string_view value);
  // Power of `team` with levels and stars from `levels` and gem slots from `slots` (ids 1-30 only).
  static int TeamPower(const std::vector<int>& team, const HeroInfo_Save& levels, const HeroInfo_Save& slots);
  // The portrait path of hero `id` (1-30, else hero 1) from the hero table.
  static std::string AvatarOf(int id);

 private:
  void Close();
  void Toast(const char* key);
  // Counts a request of this lobby in flight, so that closing removes the overlay.
  void Sent() { ++waiting; }
  void Answered() { --waiting; }

  int waiting = 0;
  bool closing = false;
  bool fighting = false;
  bool refilling = false;
  bool registering = false;
  bool registered = false;  // this opening has registered once already
  bool geolocationFailed = false;
};

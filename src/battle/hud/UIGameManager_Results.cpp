// The end of every battle: the stage win with its rewards, the stage loss, the result buttons with
// the ad and rating cadence, the challenge and PvP result panels, and the PvP result post.
#include <cstddef>
#include <string>

#include "battle/modes/ObjectGameManager.h"
#include "battle/modes/PanelLoseChallenge.h"
#include "battle/modes/PanelWinChallenge.h"
#include "battle/skills/SkillFrameManager.h"
#include "battle/modes/TutManager.h"
#include "battle/hud/UIGameManager.h"
#include "data/DataManager.h"
#include "data/StageRewards.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/App.h"
#include "hub/LoadingControl.h"
#include "hub/MainManager.h"
#include "hub/MapManager.h"
#include "hub/SelectMapManager.h"
#include "online/PanelLosePvP.h"
#include "online/PanelPvP.h"
#include "online/PvPClient.h"
#include "online/PanelWinPvP.h"
#include "online/SyncController.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/UrlForm.h"
#include "platform/http/Web.h"
#include "platform/settings/GameSettings.h"

namespace {

constexpr const char* kSoundGroup = "Button";
constexpr int kHubScene = 2;
// Passed to SetItemCookies as the item that the win's cookies are added under.
constexpr int kCookieItem = 5;
constexpr int kFriendZoneGoldReward = 3;  // the hero-collection reward that adds to the win gold
constexpr float kFriendZoneGoldFactor = 0.3f;
constexpr int kRatePromptEvery = 7;

// References to scene objects can be empty. This helper and SetText skip an empty one, so a result
// goes on without that object.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& label, int value) {
  if (auto* text = label.Get()) text->SetText(std::to_string(value));
}

// The argument is spliced into the log line before "skipped", so it has to end in a verb, as in
// "where the hub reopens is". The caller gets null after the error and must test for it.
DataManager* Store(const char* what) {
  DataManager* store = DataManager::Instance.Value().get();
  if (!store) engine::Log::Error(std::string("battle: no state store; ") + what + " skipped");
  return store;
}

void ShowInterstitial() {
  if (AdsController* ads = App::Ad.Value().Get()) {
    ads->ShowInterstitialAd(nullptr);
  } else {
    engine::Log::Debug("battle: no ads wrapper yet; the interstitial ad is skipped");
  }
}

void ShowRatePrompt() {
  if (RateController* rate = App::Rate.Value().Get()) {
    rate->ShowPrompt();
  } else {
    engine::Log::Debug("battle: no rating wrapper yet; the rating prompt is skipped");
  }
}

// Back to the hub through the loading screen; the store does it when there is one.
void LoadHub() {
  if (DataManager* store = DataManager::Instance.Value().get()) {
    store->LoadScene(kHubScene);
    return;
  }
  // Without a store the two pieces are set by hand: the loading scene is requested and the static
  // index names the hub as the scene to go on to.
  engine::Engine::Get().LoadScene("GameLoading");
  LoadingControl::indexLoading = kHubScene;
}

}  // namespace

// Marks the registry's result and empties its hero list. ChallengeManager::Update returns as soon
// as isWin or isLose is set, so a finished battle is not judged a second time. Later walks over
// lstHero, such as the one in HoldUnits, find nobody.
void UIGameManager::EndBattle(bool win) {
  if (auto* registry = _ObjectGame.Get()) {
    if (win) {
      registry->isWin = true;
    } else {
      registry->isLose = true;
    }
    registry->lstHero.clear();
  }
}

// Shows the stage win and pays it. The amounts come from SelectMapManager's statics, and the
// labels are filled even when there is no store; in that case nothing is paid or saved.
void UIGameManager::ShowWin() {
  engine::PlayerPrefs::Batch batch;  // the level, the rewards and the tutorial stage: all or none
  SetActive(panelWin, true);
  EndBattle(true);
  // Copied before the store records the level's progress, so the rewards below refer to the level
  // that was just played.
  const int level = MapManager::LevelNow;
  const int fragment = SelectMapManager::fragmentReward;
  const int gold = SelectMapManager::goldReward;
  const int cookies = SelectMapManager::cookiesReward;
  DataManager* store = Store("the win's level progress and rewards are");
  if (store) store->SetLevelGamePlay();

  // The fragment value does two jobs: zero means that no first-clear reward is due, and another
  // value is the number of the hero whose fragment is paid.
  bool firstClear = fragment != 0;
  if (firstClear && (level < 1 || level > DataManager::kLevels)) {
    // Not recordable as paid, so it would pay again at every win.
    engine::Log::Error("battle: level " + std::to_string(level) +
                       " is not a campaign level; its first-clear reward is skipped");
    firstClear = false;
  }
  SetActive(fragmentGameObject, firstClear);
  SetActive(diamondGameObject, firstClear);
  if (firstClear) {
    if (store) {
      store->AddFragment(fragment, 1);
      store->SetFragmentRewardGamePlay(level);
    }
    if (auto* icon = fragmentImage.Get()) {
      const auto* rows = store ? &store->heroDataGet.lstHeroGet : nullptr;
      // Hero numbers start at 1 and rows at 0, so fragment 3 reads row 2. The range test has to
      // come before the index; without a store rows is null and the icon is blanked the same way.
      if (rows && fragment >= 1 && fragment <= static_cast<int>(rows->size())) {
        icon->SetSprite((*rows)[static_cast<std::size_t>(fragment - 1)].fragment);
      } else {
        icon->SetSprite("");
        engine::Log::Error("battle: hero " + std::to_string(fragment) + " has no fragment icon");
      }
    }
    SetText(fragmentNumberText, 1);
    int diamonds = StageRewards::FirstClearDiamonds(level);
    SetText(diamondNumberText, diamonds);
    if (store) store->AddDiamond(diamonds);
  }

  int paid = gold;
  if (store) {
    const auto& friendZone = store->friendZoneSave.isReceive;
    // The size test protects the index: a save with three or fewer entries has no entry 3 and
    // simply gets no bonus.
    if (friendZone.size() > kFriendZoneGoldReward && friendZone[kFriendZoneGoldReward]) {
      // The cast drops the fraction of the bonus. With gold at 55 the bonus is 16.5, cut to 16,
      // and 71 is paid.
      paid = gold + static_cast<int>(static_cast<float>(gold) * kFriendZoneGoldFactor);
    }
    store->AddGold(paid);
    store->SetItemCookies(kCookieItem, cookies);
  }
  SetText(goldNumberText, gold);  // without the hero-collection bonus
  SetText(cookiesNumberText, cookies);

  if (TutManager* tutorial = TutManager::Instance.Value().get();
      tutorial && (tutorial->TutIndex == 1 || tutorial->TutIndex == 2)) {
    // Stage 1 becomes 2 and stage 2 becomes 3. The new value goes to the store and to TutIndex
    // alike, so the running game and the save agree; without a store only the running game moves
    // on.
    int stage = tutorial->TutIndex + 1;
    SetActive(panelTut, true);
    tutorial->AddCanvas(buttonHomeWinObject.Get());
    tutorial->CreateArrowTutGame(buttonHomeWinObject.Get());
    if (store) store->SetTut(stage);
    // The step count belongs to the stage that just ended, so it goes back to zero along with the
    // change of stage.
    tutorial->countTut = 0;
    tutorial->TutIndex = stage;
  }
  engine::AudioManager::PausePlaylist();
  engine::AudioManager::PlaySound(kSoundGroup, "win");
}

void UIGameManager::ShowLose() {
  EndBattle(false);
  SetActive(panelLose, true);
  App::TimesLevelFailure += 1;
  // The failure count rises on level 1 too, but no ad is shown there. One loss on level 1 followed
  // by one on level 2 brings the count to 2, so that first loss on level 2 already shows an ad.
  if (MapManager::LevelNow > 1 && App::TimesLevelFailure % 2 == 0) ShowInterstitial();
  engine::AudioManager::PausePlaylist();
  engine::AudioManager::PlaySound(kSoundGroup, "lose");
}

// Lets one result press through. A caller that gets false must do nothing more, or a double tap
// would count the stage twice and load the hub twice.
bool UIGameManager::TakeResultPress(const char* button) {
  if (resultChosen) {
    engine::Log::Debug(std::string("battle: ") + button + " pressed after a result was chosen; ignored");
    return false;
  }
  resultChosen = true;
  LockResultButtons();
  return true;
}

// Covers the two stage panels and the panel kept by SpawnResultPanel, because any of them may hold
// the buttons of this battle. Those not present are skipped.
void UIGameManager::LockResultButtons() {
  for (const auto* holder : {&panelWin, &panelLose, &resultPanel}) {
    engine::GameObject* panel = holder->Get();
    if (!panel) continue;
    for (auto* button : panel->GetComponentsInChildren<engine::Button>(true)) button->SetInteractable(false);
  }
}

// The shared way out of a stage. A nextLevel of 0 leaves the stored value alone; other values are
// handed to the store before the hub loads.
void UIGameManager::LeaveStage(int nextLevel, const char* button) {
  if (!TakeResultPress(button)) return;
  App::TimesLevelComplete += 1;
  const int count = App::TimesLevelComplete;
  if (MapManager::LevelNow > 1) {
    // The rating prompt takes precedence over the ad. While the player has not rated, count 7 and
    // count 14 bring the prompt; once rated, 7 shows nothing because it is odd, and 14 shows an
    // ad.
    if (!App::IsRateUs && count % kRatePromptEvery == 0) {
      ShowRatePrompt();
    } else if (count % 2 == 0) {
      ShowInterstitial();
    }
  }
  // The time scale belongs to the engine and not to the battle, so a changed speed would carry
  // over into the hub.
  engine::Engine::Get().timeScale = 1.f;
  if (nextLevel != 0) {
    engine::PlayerPrefs::Batch batch;
    if (DataManager* store = Store("where the hub reopens is")) store->SetNextLevel(nextLevel);
  }
  MainManager::isEndPvP = false;
  LoadHub();
}

void UIGameManager::ButtonHome() { LeaveStage(0, "ButtonHome"); }
void UIGameManager::ButtonNextLevel() { LeaveStage(1, "ButtonNextLevel"); }
void UIGameManager::ButtonHero() { LeaveStage(2, "ButtonHero"); }

// Spawns a challenge or PvP result panel through the hub when there is one. The result may be
// null: callers test it and still end the battle, so a missing panel does not keep the fight
// running.
engine::GameObject* UIGameManager::SpawnResultPanel(const std::string& path) {
  engine::Transform* parent = uiParent.Get();
  engine::GameObject* panel = nullptr;
  if (MainManager* hub = MainManager::Instance.Value().get()) {
    panel = hub->SpawnByResource_3(path, parent);
  } else {
    // No hub controller (a battle started without the hub): the same stretched placement.
    engine::Template source = engine::Resources::Load(path);
    panel = source ? engine::Instantiate(source) : nullptr;
    if (panel) {
      engine::Transform* transform = panel->GetTransform();
      transform->SetParent(parent, true);
      // Scale and position are relative to the parent, so they are set after the parenting.
      transform->SetLocalScale({1.f, 1.f, 1.f});
      transform->SetLocalPosition({0.f, 0.f, 0.f});
      if (auto* rect = dynamic_cast<engine::RectTransform*>(transform)) {
        rect->SetOffsetMin({0.f, 0.f});
        rect->SetOffsetMax({0.f, 0.f});
      }
    }
  }
  if (!panel) engine::Log::Debug("battle: no result panel at " + path + "; the battle ends without it");
  // Kept so that LockResultButtons can reach the spawned panel's buttons.
  resultPanel = panel;
  return panel;
}

// Called from ChallengeManager::Update. EndBattle sets isWin, which keeps that update from
// spawning another panel on the next frame.
void UIGameManager::ShowWinChallenge() {
  if (engine::GameObject* panel = SpawnResultPanel(strPanelWinChallenge)) {
    if (auto* win = panel->GetComponent<PanelWinChallenge>()) win->GetObject(this);
  }
  EndBattle(true);
  engine::AudioManager::PlaySound(kSoundGroup, "win");
}

// Also reached from ChallengeManager::Start when the boss cannot be loaded, so nothing here may
// count on a boss being on the field.
void UIGameManager::ShowLoseChallenge() {
  if (engine::GameObject* panel = SpawnResultPanel(strPanelLoseChallenge)) {
    if (auto* lose = panel->GetComponent<PanelLoseChallenge>()) lose->_UIGame = this;
  }
  EndBattle(false);
  engine::AudioManager::PlaySound(kSoundGroup, "lose");
}

// Leaves without touching the completion count, the ad cadence or the stored next level, which
// belong to LeaveStage.
void UIGameManager::ButtonOKChallenge() {
  if (!TakeResultPress("ButtonOKChallenge")) return;
  engine::Engine::Get().timeScale = 1.f;
  MainManager::isEndPvP = false;
  LoadHub();
}

void UIGameManager::ShowWinPvP() { ShowResultPvP(true); }
void UIGameManager::ShowLosePvP() { ShowResultPvP(false); }

// Ends the battle on screen first and posts the result last, so the early return for an unknown
// opponent skips only the post.
void UIGameManager::ShowResultPvP(bool won) {
  if (auto* skillBar = _SkillFrame.Get()) skillBar->isStartSpawnCart = false;
  if (engine::GameObject* panel = SpawnResultPanel(won ? strPanelWinPvP : strPanelLosePvP)) {
    if (won) {
      if (auto* result = panel->GetComponent<PanelWinPvP>()) result->_UIGame = this;
    } else if (auto* result = panel->GetComponent<PanelLosePvP>()) {
      result->_UIGame = this;
    }
  }
  // Both ends set isWin: whoever still stands, the opponent's heroes after a loss, runs off.
  EndBattle(true);
  engine::AudioManager::PlaySound(kSoundGroup, won ? "win" : "lose");

  const DataManager* store = DataManager::Instance.Value().get();
  const int chosen = PanelPvP::countEnemy;
  const auto* opponents = store ? &store->enemyPvP_Get.listCompetitor : nullptr;
  // A missing store leaves opponents null, which is tested first. An index equal to the list's
  // size is already out of range: with 5 opponents the valid ones are 0 to 4.
  if (!opponents || chosen < 0 || chosen >= static_cast<int>(opponents->size())) {
    // Without the opponent's rank the server cannot apply the result.
    engine::Log::Error("battle: opponent " + std::to_string(chosen) +
                       " is not in the opponent list; the PvP result is not sent");
    return;
  }
  StartCoroutine(
      SendResult(SyncController::userOnline->userID, won ? 1 : 0, (*opponents)[static_cast<std::size_t>(chosen)].rank));
}

// The user id is taken by value because the coroutine is suspended during the request and outlives
// the call that started it.
engine::Coroutine UIGameManager::SendResult(std::string userID, int victory, int comperitRank) {
  CreatePanelLoadData();
  platform::HttpRequest request = PvPClient::ChangeRank(userID, victory, comperitRank);
  request.timeoutSeconds = kPostTimeoutSeconds;
  platform::HttpResult answer = co_await platform::Web::Fetch(std::move(request));
  // Taken down before the answer is looked at, so the loading panel goes away after a failed post
  // as well as after a good one.
  DestroyPanelLoadData_PvP();
  // The log never gets the user id: only the server's answer or the transport's error.
  if (!answer.WentThrough()) {
    engine::Log::Debug("battle: the PvP result post failed: " + answer.error);
  } else {
    engine::Log::Debug("battle: the PvP result post answered " + std::to_string(answer.status) + ": " +
                       answer.body.substr(0, kLoggedAnswerLength));
  }
}

void UIGameManager::ButtonOKPvP() {
  if (!TakeResultPress("ButtonOKPvP")) return;
  engine::Engine::Get().timeScale = 1.f;
  // The one difference from ButtonOKChallenge. The flag is static, so it outlives the change of
  // scene, and it is set before the load is requested.
  MainManager::isEndPvP = true;
  LoadHub();
}

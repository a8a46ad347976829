/*
 * Fills the battle HUD from the saved state and the battle's object registry, and runs pause, the
 * boss warning and the loading overlay. Portrait calls look up each hero id in the shared hero
 * table for the avatar and in a roster for the level; when either lookup fails, that slot keeps
 * what it shows. A boss wave swaps the top bars, then plays a sound, shows a banner and changes
 * the music after a delay. Pause and continue work through the engine-wide time scale, so they
 * belong together.
 */
#include "battle/hud/UIGameManager.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "battle/BattleHandOver.h"
#include "battle/heroes/HeroControl.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/skills/SkillLabel.h"
#include "data/DataManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/App.h"
#include "online/PanelPvP.h"
#include "platform/services/Services.h"

namespace {

constexpr const char* kSoundGroup = "Button";
constexpr const char* kBossPlaylist = "ChallengeMusic";
constexpr const char* kBossClip = "warnBGM";

// An empty reference is skipped, so callers need no check of their own.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

// The hero table's row of `idHero`, or nullptr (logged) without a store or for an id outside it.
const Hero_Get* HeroRow(int idHero, const char* what) {
  const auto& store = DataManager::Instance.Value();
  if (!store) return nullptr;
  const auto& rows = store->heroDataGet.lstHeroGet;
  // Ids count from 1: with 10 rows, ids 1 to 10 pass and id 3 reads index 2. The result points
  // into the store's own table, so use it at once rather than keeping it.
  if (idHero < 1 || idHero > static_cast<int>(rows.size())) {
    engine::Log::Error(std::string("battle: ") + what + " names hero " + std::to_string(idHero) +
                       ", not in the hero table; its portrait stays");
    return nullptr;
  }
  return &rows[static_cast<std::size_t>(idHero - 1)];
}

// One portrait: the avatar of `row` and the level of `info`.
void ShowPortrait(const engine::Ref<engine::Image>& avatar, const engine::Ref<engine::Text>& level, const Hero_Get& row,
                  const HeroInfo& info) {
  if (auto* image = avatar.Get()) image->SetSprite(row.avatar);
  if (auto* text = level.Get()) text->SetText(std::to_string(info.level));
}

}  // namespace

void UIGameManager::Start() {
  // Exactly one of the two top bars is switched on, whatever state the scene left them in.
  bool pvp = BattleHandOver::IsPvP() != 0;
  SetActive(topPvPObject, pvp);
  SetActive(topGamePlayObject, !pvp);
  App::timeLevelStart += 1;
  platform::AdsService& ads = platform::Services::Ads();
  ads.LoadRewardedAd();
  ads.LoadInterstitialAd();
}

void UIGameManager::ActiveSkillFrame() { SetActive(skillFrameObject, true); }

void UIGameManager::HideTopTut() {
  for (const auto& part : hideTopTut) SetActive(part, false);
}

void UIGameManager::ShowWaveNumber(int _waveNumber, int _maxWaveNumber) {
  if (auto* label = waveNumberText.Get()) {
    label->SetText(std::to_string(_waveNumber) + "/" + std::to_string(_maxWaveNumber));
  }
}

void UIGameManager::ShowStageNumbber(int _map, int _stageNumber) {
  if (auto* label = stageNumberText.Get()) label->SetText(std::to_string(_map) + "-" + std::to_string(_stageNumber));
}

void UIGameManager::ShowHero() {
  auto* registry = _ObjectGame.Get();
  const auto& store = DataManager::Instance.Value();
  if (!registry || !store) return;
  const auto& roster = store->heroInfoSave.heroInfo;
  // Limits the loop to the portrait arrays: a team of five fills three slots, and a team of two
  // leaves the third untouched.
  std::size_t slots = std::min<std::size_t>(registry->lstHero.size(), kSlots);
  for (std::size_t i = 0; i < slots; ++i) {
    engine::GameObject* object = registry->lstHero[i].Get();
    auto* hero = object ? object->GetComponent<HeroControl>() : nullptr;
    // Skipping keeps the index, so the heroes after a missing one stay in their own slots instead
    // of moving up.
    if (!hero) continue;
    const Hero_Get* row = HeroRow(hero->idHero, "the team");
    // The roster has its own length and needs its own check; HeroRow has already refused ids below
    // 1, so the index below cannot go negative.
    if (!row || hero->idHero > static_cast<int>(roster.size())) continue;
    ShowPortrait(avatarHeroImage[i], levelHeroText[i], *row, roster[static_cast<std::size_t>(hero->idHero - 1)]);
  }
}

void UIGameManager::ShowHPBoss(bool isBoss, int idBoss) {
  if (!isBoss) {
    SetActive(bgStage, true);
    SetActive(bgBoss, false);
    return;
  }
  // The bars are swapped before the boss is looked up, so an unknown id costs only the head image;
  // the bar, sound and warning still come.
  SetActive(bgStage, false);
  SetActive(bgBoss, true);
  const auto& store = DataManager::Instance.Value();
  const auto* rows = store ? &store->enemyDatatGet.lstEnemyGet : nullptr;
  if (rows && idBoss >= 1 && idBoss <= static_cast<int>(rows->size())) {
    if (auto* head = headBossImage.Get()) head->SetSprite((*rows)[static_cast<std::size_t>(idBoss - 1)].strHeadImage);
  } else {
    engine::Log::Error("battle: boss " + std::to_string(idBoss) + " is not in the enemy table; the boss head stays");
  }
  engine::AudioManager::PlaySound(kSoundGroup, "warning");
  SpawnBossWarning();
}

void UIGameManager::SpawnBossWarning() {
  if (bossWarning) {
    if (engine::GameObject* banner = engine::Instantiate(bossWarning, uiParent.Get())) {
      engine::Transform* transform = banner->GetTransform();
      // Scale and position are set relative to uiParent, which centres the banner on its parent's
      // origin at normal size.
      transform->SetLocalScale({1.f, 1.f, 1.f});
      transform->SetLocalPosition({0.f, 0.f, 0.f});
      engine::Destroy(banner, kBossWarningSeconds);
    }
  } else {
    engine::Log::Error("battle: the HUD has no boss-warning template; no banner shows");
  }
  // Started outside the branch, so the boss music comes even when there is no banner to show.
  StartCoroutine(DelaySetAudioBoss());
}

engine::Coroutine UIGameManager::DelaySetAudioBoss() {
  // The same constant sets the banner's lifetime, so the music changes as the banner goes;
  // changing it moves both.
  co_await engine::WaitForSeconds{kBossWarningSeconds};
  // Changing to the playlist starts its first clip, which is the boss clip: change only when that
  // clip is not already playing, so a second boss wave does not restart the music.
  if (engine::AudioManager::IsClipPlaying(kBossClip)) co_return;
  engine::AudioManager::ChangePlaylistByName(kBossPlaylist);
  // The change of playlist normally starts the boss clip already; triggering it only when it is
  // not playing avoids starting it twice.
  if (!engine::AudioManager::IsClipPlaying(kBossClip)) engine::AudioManager::TriggerPlaylistClip(kBossClip);
}

void UIGameManager::ButtonPause() {
  SetActive(panelPause, true);
  // This stops scaled time for the whole game, not just the HUD, and it stays at 0 until something
  // sets it again. Any other way out of a paused battle has to restore it.
  engine::Engine::Get().timeScale = 0.f;
}

void UIGameManager::ButtonContinue() {
  SetActive(panelPause, false);
  // Goes to 1 whatever the scale was before the pause.
  engine::Engine::Get().timeScale = 1.f;
}

void UIGameManager::ShowHeroPvP(const std::vector<int>& _idHero) {
  const auto& store = DataManager::Instance.Value();
  if (!store) return;
  const auto& roster = store->heroInfoSave.heroInfo;
  // Takes ids directly rather than heroes in the scene; the position in the list picks the slot,
  // with at most three used.
  std::size_t slots = std::min<std::size_t>(_idHero.size(), kSlots);
  for (std::size_t i = 0; i < slots; ++i) {
    int id = _idHero[i];
    const Hero_Get* row = HeroRow(id, "the player's PvP team");
    if (!row) continue;
    // HeroRow has checked the id against the hero table only; the player's roster may be shorter,
    // and reading past its end would be undefined behaviour.
    if (id > static_cast<int>(roster.size())) {
      engine::Log::Error("battle: the roster has no hero " + std::to_string(id) + "; its PvP portrait stays");
      continue;
    }
    ShowPortrait(playerAvatarPvPImage[i], playerLevelPvPText[i], *row, roster[static_cast<std::size_t>(id - 1)]);
  }
}

void UIGameManager::ShowEnemyPvP(const std::vector<int>& _idHero) {
  const auto& store = DataManager::Instance.Value();
  if (!store) return;
  const auto& opponents = store->enemyPvP_Get.listCompetitor;
  int chosen = PanelPvP::countEnemy;
  // Despite its name, countEnemy is used as an index from 0: with five opponents, 0 to 4 are
  // valid. Hero ids below still count from 1.
  if (chosen < 0 || chosen >= static_cast<int>(opponents.size())) {
    engine::Log::Error("battle: opponent " + std::to_string(chosen) + " is not in the opponent list (" +
                       std::to_string(opponents.size()) + "); the opponent's portraits stay");
    return;
  }
  // Levels come from the chosen opponent's own record while avatars come from the shared table, so
  // the same hero can show different levels on the two sides.
  const auto& roster = opponents[static_cast<std::size_t>(chosen)]._heroInfo.heroInfo;
  std::size_t slots = std::min<std::size_t>(_idHero.size(), kSlots);
  for (std::size_t i = 0; i < slots; ++i) {
    int id = _idHero[i];
    const Hero_Get* row = HeroRow(id, "the opponent's team");
    if (!row) continue;
    if (id > static_cast<int>(roster.size())) {
      engine::Log::Error("battle: the opponent's record has no hero " + std::to_string(id) + " (" +
                         std::to_string(roster.size()) + " heroes); its portrait stays");
      continue;
    }
    ShowPortrait(enemyAvatarPvPImage[i], enemyLevelPvPText[i], *row, roster[static_cast<std::size_t>(id - 1)]);
  }
}

void UIGameManager::MakeLabelSkill(int idInList, int typeSkill, std::string labelTxt) {
  // Slots count from 0 here, unlike hero ids: 0 to 2 are accepted and 3 is refused.
  if (idInList < 0 || idInList >= kSlots) {
    engine::Log::Error("battle: no skill banner for team slot " + std::to_string(idInList));
    return;
  }
  if (auto* label = labelTxtSkill[static_cast<std::size_t>(idInList)].Get()) {
    label->SetDataSkill(typeSkill, std::move(labelTxt));
  }
}

void UIGameManager::CreatePanelLoadData() {
  // Keeps at most one overlay: the previous one is destroyed and the reference cleared before
  // loading, so a failed load leaves it empty rather than naming a destroyed panel.
  if (engine::GameObject* old = TempPanelLoadData.Get()) engine::Destroy(old);
  TempPanelLoadData = nullptr;
  engine::Template overlay = engine::Resources::Load(strPanelLoadData);
  if (!overlay) return;
  engine::GameObject* panel = engine::Instantiate(overlay, uiParent.Get());
  if (!panel) return;
  engine::Transform* transform = panel->GetTransform();
  transform->SetLocalScale({1.f, 1.f, 1.f});
  transform->SetLocalPosition({0.f, 0.f, 0.f});
  // Only a RectTransform has offsets; zeroing both puts the panel's edges on its anchors, so with
  // stretched anchors it covers the parent.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform)) {
    rect->SetOffsetMin({0.f, 0.f});
    rect->SetOffsetMax({0.f, 0.f});
  }
  // Stored last, once the panel is placed; DestroyPanelLoadData_PvP finds the overlay through this
  // reference.
  TempPanelLoadData = panel;
}

void UIGameManager::DestroyPanelLoadData_PvP() {
  engine::GameObject* overlay = TempPanelLoadData.Get();
  // Calling this with no overlay up is allowed and writes just a debug line, so a second call in a
  // row does nothing more.
  if (!overlay) {
    engine::Log::Debug("Check Panel Load Data. Null");
    return;
  }
  engine::Destroy(overlay);
  TempPanelLoadData = nullptr;
}

/*
 * Applies the sound and language choices as soon as they are made and uploads the progress on
 * request. Start brings the controls in line with the current state without raising their
 * listeners; after that, the listeners wired by the template call the methods here. The upload
 * reports back through a callback that can outlive the screen, so it holds only a Ref to the
 * indicator and its own count.
 */
#include "economy/PanelSetting.h"

#include <algorithm>
#include <memory>

#include "data/DataManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "hub/MainManager.h"
#include "online/SyncController.h"
#include "platform/services/Services.h"

void PanelSetting::Awake() {
  if (engine::GameObject* indicator = loading.Get()) indicator->SetActive(false);
}

void PanelSetting::Start() {
  if (MainManager* main = MainManager::Instance.Value().get()) main->SetScaleAnimTransition(bgParent.Get());
  engine::Toggle* chosen = DataManager::isMusic.Value() == 1 ? toggleTurnOnMusic.Get() : toggleTurnOffMusic.Get();
  // Set without notifying, as opening the screen must not run the volume handlers. Any isMusic
  // value other than 1 selects the off toggle.
  if (chosen) chosen->SetIsOnWithoutNotify(true);
  languages = engine::Localization::Languages();
  if (engine::Dropdown* dropdown = dropdownLanguage.Get()) {
    dropdown->ClearOptions();
    dropdown->AddOptions(languages);
    const auto current = std::find(languages.begin(), languages.end(), engine::Localization::CurrentLanguage());
    // A current language missing from the table leaves the dropdown's value untouched.
    if (current != languages.end()) dropdown->SetValueWithoutNotify(static_cast<int>(current - languages.begin()));
  }
}

void PanelSetting::ButtonTurnOnMusic() {
  DataManager::isMusic = 1;
  engine::AudioManager::SetMusicVolume(1.f);
  // The master volume moves together with the music volume, so the switch covers sound effects as
  // well.
  engine::AudioManager::SetMasterVolume(1.f);
}

void PanelSetting::ButtonTurnOffMusic() {
  DataManager::isMusic = 0;
  engine::AudioManager::SetMusicVolume(0.f);
  engine::AudioManager::SetMasterVolume(0.f);
}

void PanelSetting::OnLanguageChanged(int index) {
  // The index is checked against the table as it is now, not against the copy taken in Start. With
  // three languages, 0 to 2 pass, while -1 and 3 are logged and ignored.
  const std::vector<std::string>& table = engine::Localization::Languages();
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
    engine::Log::Debug("settings: language entry " + std::to_string(index) + " is none of the table's; ignored");
    return;
  }
  const std::string language = table[static_cast<std::size_t>(index)];
  if (engine::Localization::HasLanguage(language)) engine::Localization::SetLanguage(language);
}

void PanelSetting::ButtonSaveData() {
  // This test must come first: the upload below reads userOnline->userID without checking the
  // pointer.
  if (!SyncController::IsLoggedIn()) {
    platform::Services::Alerts().ShowAlert(platform::Services::Device().ProductName(), kLoginMessage);
    return;
  }
  const DataManager* store = DataManager::Instance.Value().get();
  const std::string name = store ? store->heroInfoSave.nameUser : std::string();
  // The indicator is reached through its Ref: the upload may end after this screen has closed.
  // The client reports once as the request starts, then once as it ends, true or false.
  engine::Ref<engine::GameObject> indicator = loading;
  // Shared, so that copies of the callback count together. The first report finds 0 and shows the
  // indicator; the next finds 1 and hides it, whatever its result.
  auto reports = std::make_shared<int>(0);
  SyncController::SetDataToServer(SyncController::userOnline->userID, name, SyncController::DataToJson(),
                                  SyncController::platform.Value(), SyncController::version.Value(), false,
                                  [indicator, reports](bool) {
                                    const bool starting = (*reports)++ == 0;
                                    if (engine::GameObject* shown = indicator.Get()) shown->SetActive(starting);
                                  });
}

void PanelSetting::ButtonClose() { engine::Destroy(GetGameObject()); }

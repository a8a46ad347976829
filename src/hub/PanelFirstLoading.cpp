/*
 * Prepares the application's global settings, reveals the start panel after a delay and runs the
 * sign-in with its cloud download. Awake starts the timed reveal, and Start subscribes to the
 * sign-in result. A successful result hides the button and starts a download, whose callback swaps
 * the loading overlay for the comparison panel. Event and download hold a Ref to the screen, not a
 * plain pointer, because either can answer after it has closed.
 */
#include "hub/PanelFirstLoading.h"

#include "data/SaveKeys.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "hub/HubContent.h"
#include "online/PanelSyncData.h"
#include "online/SyncController.h"
#include "platform/services/Services.h"

void PanelFirstLoading::Awake() {
  // Only this exact language name selects Vietnamese; any other answer, an empty one included,
  // falls back to English.
  const bool vietnamese = platform::Services::Device().Language() == "Vietnamese";
  engine::Localization::SetLanguage(vietnamese ? "VietNamese" : "English");
  engine::Application::SetTargetFrameRate(60);
  engine::Application::SetSleepTimeout(engine::Application::kNeverSleep);
  StartCoroutine(EndLoading());
}

void PanelFirstLoading::Start() {
  if (engine::GameObject* button = buttonLogin.Get()) {
    // A first guess from the stored login type. EndLoading replaces it after the delay with the
    // real sign-in state.
    button->SetActive(engine::PlayerPrefs::GetInt(SaveKeys::kTypeLogin) == 0);
  }
  SubscribeToLogin();
}

// Uses the id from the latest subscription, so that id must be renewed whenever the screen
// subscribes again.
void PanelFirstLoading::OnDestroy() { SyncController::OnLoginResult->Remove(loginHandler); }

engine::Coroutine PanelFirstLoading::EndLoading() {
  co_await engine::WaitForSeconds{kRevealSeconds};
  if (engine::GameObject* panel = panelFirstMainObject.Get()) panel->SetActive(true);
  // Also refreshes the signed-in identity.
  const bool signedIn = SyncController::IsLoggedIn();
  if (engine::GameObject* button = buttonLogin.Get()) button->SetActive(!signedIn);
}

void PanelFirstLoading::SubscribeToLogin() {
  engine::Ref<PanelFirstLoading> self(this);
  loginHandler = SyncController::OnLoginResult->Add([self](bool result) {
    if (PanelFirstLoading* screen = self.Get()) screen->OnLoginHandler(result);
  });
}

bool PanelFirstLoading::IsSubscribedToLogin() const {
  // A nonzero id alone is not enough: it remains after the event has dropped its one-shot handler,
  // so the event itself is asked as well.
  return loginHandler != 0 && SyncController::OnLoginResult->Contains(loginHandler);
}

void PanelFirstLoading::OnLoginHandler(bool result) {
  if (!result) return;  // the sign-in panel shows its own alert
  if (engine::GameObject* button = buttonLogin.Get()) button->SetActive(false);
  EventLoginSuccess();
}

void PanelFirstLoading::EventLoginSuccess() { SyncController::GetDataFromServer(CreateDownloadCallback()); }

std::function<void(bool)> PanelFirstLoading::CreateDownloadCallback() {
  engine::Ref<PanelFirstLoading> self(this);
  // The download calls back false as it starts, then false on failure or true once handled: the
  // overlay shows while it runs and the comparison panel replaces it on success.
  return [self, calls = 0](bool handled) mutable {
    PanelFirstLoading* screen = self.Get();
    if (!screen) {
      engine::Log::Debug("hub: a cloud answer came after the first loading screen had closed; ignored");
      return;
    }
    if (handled) {
      // The comparison panel is created before the overlay goes, so the screen is not left bare
      // between them.
      screen->CreatePanelSyncData();
      screen->DestroyPanelLoadData_PvP();
      return;
    }
    if (calls == 0) {
      screen->CreatePanelLoadData();
    } else {
      screen->DestroyPanelLoadData_PvP();
    }
    ++calls;
  };
}

void PanelFirstLoading::ButtonOpen() { engine::Engine::Get().LoadScene(hub_content::kMain); }

void PanelFirstLoading::ButtonLogin() {
  // A failed sign-in used up the one-shot subscription; a later success from this screen must
  // still be heard, and never twice.
  if (!IsSubscribedToLogin()) SubscribeToLogin();
  SpawnPanel(strPanelLogin, 5.f);
}

// The panel becomes a sibling of this screen, not a child. With stretched anchors, a margin of 5
// sets the offsets to -5 and 5, so the panel reaches 5 units past its parent on every side; 0 fits
// it exactly.
engine::GameObject* PanelFirstLoading::SpawnPanel(const std::string& path, float margin) {
  engine::GameObject* panel = engine::Instantiate(engine::Resources::Load(path), GetTransform()->Parent());
  if (!panel) return nullptr;  // logged by the resources
  engine::Transform* transform = panel->GetTransform();
  transform->SetLocalScale({1.f, 1.f, 1.f});
  transform->SetLocalPosition({0.f, 0.f, 0.f});
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform)) {
    rect->SetOffsetMin({-margin, -margin});
    rect->SetOffsetMax({margin, margin});
  }
  return panel;
}

void PanelFirstLoading::CreatePanelSyncData() {
  // Removing the earlier panel first keeps repeated downloads from stacking panels. If the new one
  // fails to load, the reference becomes null.
  if (engine::GameObject* old = TempPanelSyncData.Get()) engine::Destroy(old);
  engine::GameObject* panel = SpawnPanel(strPanelSaveData, 5.f);
  TempPanelSyncData = panel;
  if (!panel) return;
  if (auto* sync = panel->GetComponent<PanelSyncData>()) {
    sync->SetSyncType(PanelSyncData::SyncType::Load);
  } else {
    engine::Log::Debug("hub: '" + strPanelSaveData + "' has no PanelSyncData; the load mode could not be handed over");
  }
}

void PanelFirstLoading::CreatePanelLoadData() {
  if (engine::GameObject* old = TempPanelLoadData.Get()) engine::Destroy(old);
  TempPanelLoadData = SpawnPanel(strPanelLoadData, 0.f);
}

void PanelFirstLoading::DestroyPanelLoadData_PvP() {
  // A missing overlay is a normal case, for example when its template failed to load, so it is
  // only logged.
  engine::GameObject* overlay = TempPanelLoadData.Get();
  if (!overlay) {
    engine::Log::Debug("Check Panel Load Data. Null");
    return;
  }
  engine::Destroy(overlay);
}

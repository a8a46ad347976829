// The splash and the first loading screen.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/ButtonBinding.h"
#include "hub/HubContent.h"
#include "engine/ui/UiWidgets.h"
#include "hub/PanelFirstLoading.h"
#include "hub/SplashScreen.h"
#include "online/SyncController.h"

namespace hub_content {

namespace {

using engine::GameObject;

constexpr engine::Color kBackground{0.98f, 0.86f, 0.55f, 1.f};
constexpr engine::Color kTitleColor{0.35f, 0.2f, 0.1f, 1.f};
constexpr engine::Color kStartColor{0.2f, 0.62f, 0.3f, 1.f};
constexpr engine::Color kLoginColor{0.2f, 0.45f, 0.8f, 1.f};

// The background and the title, both scenes alike.
GameObject* BuildBackdrop() {
  GameObject* canvas = ui_widgets::Canvas("Canvas", 0);
  ui_widgets::Fill(ui_widgets::FullScreen("Background", canvas->GetTransform()), kBackground);
  return canvas;
}

void BuildTitle(GameObject* canvas, float y) {
  ui_widgets::Label("Title", canvas->GetTransform(), {0.5f, 1.f}, {0.f, y}, {1100.f, 240.f}, kTitleKey, 120,
                     kTitleColor);
}

}  // namespace

// The sign-in service's persistent object is made here: it must exist before the first loading
// screen's 3-second reveal asks who is signed in.
void BuildSplash() {
  (void)SyncController::Instance.Get();
  GameObject* canvas = BuildBackdrop();
  BuildTitle(canvas, -420.f);
  canvas->AddComponent<SplashScreen>();
}

void BuildFirstLoading() {
  GameObject* canvas = BuildBackdrop();
  engine::Transform* root = canvas->GetTransform();
  ui_widgets::Label("LoadingLine", root, {0.5f, 0.5f}, {0.f, -120.f}, {800.f, 100.f}, kLoadingKey, 48, kTitleColor);

  // The main panel covers the "Loading..." line with its own backdrop once it shows.
  GameObject* mainPanel = ui_widgets::FullScreen("panelFirstMainObject", root);
  ui_widgets::Fill(mainPanel, kBackground);
  engine::Button* start = ui_widgets::CaptionButton("ButtonOpen", mainPanel->GetTransform(), {0.5f, 0.5f},
                                                     {0.f, -140.f}, {560.f, 190.f}, kStartKey, 76, kStartColor);
  mainPanel->SetActive(false);

  BuildTitle(canvas, -140.f);
  engine::Button* login = ui_widgets::CaptionButton("ButtonLogin", root, {1.f, 1.f}, {-70.f, -70.f}, {340.f, 130.f},
                                                     kLoginKey, 44, kLoginColor);

  GameObject* screenObject = ui_widgets::FullScreen("PanelFirstLoading", root);
  auto* screen = screenObject->AddComponent<PanelFirstLoading>();
  screen->panelFirstMainObject = mainPanel;
  screen->buttonLogin = login->GetGameObject();

  engine::Ref<PanelFirstLoading> self(screen);
  start->AddListener([self] {
    if (PanelFirstLoading* s = self.Get()) s->ButtonOpen();
  });
  ButtonBinding::Bind(login, screen->strPanelLogin, [self] {
    if (PanelFirstLoading* s = self.Get()) s->ButtonLogin();
  });
}

}  // namespace hub_content

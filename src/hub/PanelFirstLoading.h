#pragma once
// The first loading screen ("FirstLoading"): sets the language, the frame rate and screen sleep,
// shows its main panel with the start button after 3 s, offers the sign-in and, after a sign-in,
// the download of the cloud copy. Its start button opens the hub directly.
//
// States: waiting (the first 3 s; the sign-in button shown while "typeLogin" is 0), ready (main
// panel shown; the sign-in button shown while nobody is signed in) and downloading (after a
// sign-in: the loading overlay, then the comparison panel). Start works whatever the download does.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class PanelFirstLoading : public engine::Behaviour {
 public:
  static constexpr float kRevealSeconds = 3.f;

  engine::Ref<engine::GameObject> panelFirstMainObject;  // hidden until the reveal; set with the scene
  engine::Ref<engine::GameObject> buttonLogin;           // set with the scene
  std::string strPanelLogin = "Bot/PanelLogin";
  engine::Ref<engine::GameObject> TempPanelLoadData;  // the loading overlay spawned last
  std::string strPanelLoadData = "Bot/PanelLoadData";
  engine::Ref<engine::GameObject> TempPanelSyncData;  // the comparison panel spawned last
  std::string strPanelSaveData = "Bot/PanelSyncData";

  // Language, frame rate, screen sleep, then EndLoading.
  void Awake() override;
  // The sign-in button by "typeLogin", then the subscription to the sign-in result.
  void Start() override;
  void OnDestroy() override;

  // The 3-second reveal.
  engine::Coroutine EndLoading();
  void OnLoginHandler(bool result);
  // Starts the cloud download with a new completion callback.
  void EventLoginSuccess();
  // The completion callback of one download, with its own call counter. It holds a Ref to this
  // screen: an answer after the screen has closed only logs.
  std::function<void(bool)> CreateDownloadCallback();
  void ButtonOpen();
  void ButtonLogin();
  void CreatePanelSyncData();
  void CreatePanelLoadData();
  void DestroyPanelLoadData_PvP();

  // True while OnLoginHandler is subscribed to the sign-in event.
  bool IsSubscribedToLogin() const;

 private:
  void SubscribeToLogin();
  // Creates the template at `path` under this screen's parent; nullptr (logged) when it fails.
  engine::GameObject* SpawnPanel(const std::string& path, float margin);

  int loginHandler = 0;  // the event's id for OnLoginHandler; 0 before the first subscription
};

#pragma once
// The sign-in screen ("Bot/PanelLogin"): the social login and the platform's games service. Its
// opener places it under its own canvas and subscribes to SyncController::OnLoginResult; the panel
// reports every completed attempt there once (none for closing, none while an attempt runs),
// records a sign-in it carried out in "typeLogin", "userID" and "userName" and then closes itself.
// It stays open after a failure and after an attempt that found a user id already known.
//
// The completions run through static code holding the panel's Ref: a sign-in finishing after the
// panel has closed still updates the identity, the keys and the event. The services may call
// back on their own threads; the completions hop over through the main-thread queue.
#include <string>

#include "engine/core/GameStatic.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace engine {
class GameObject;
}

class PanelLogin : public Singleton<PanelLogin> {
 public:
  static constexpr const char* kSingletonName = "PanelLogin";
  static constexpr const char* kPath = "Bot/PanelLogin";
  static constexpr const char* kFailedTitle = "Login Failed";
  static constexpr const char* kFailedMessage = "Please check your connection and try again!";
  static constexpr const char* kAndroid = "Android";
  static constexpr const char* kIPhone = "IPhonePlayer";

  engine::Ref<engine::GameObject> _loginWithGoogle;      // the games-service button shown on Android
  engine::Ref<engine::GameObject> _loginWithGameCenter;  // the games-service button shown on iOS
  engine::Ref<engine::GameObject> _loginWithFacebook;    // the social login button

  // The base's step, then makes sure the main-thread queue is open for the services' answers.
  void Awake() override;
  // The buttons by the saved "typeLogin" and the platform.
  void Start() override;

  void OnLoginFacebookClicked();
  void OnLoginGoogleClicked();
  void OnLoginGameCenterClicked();
  // Closes the panel; raises nothing and cancels nothing.
  void OnCloseClicked();

  // The social login's completion.
  static void FacebookAuthCallback(engine::Ref<PanelLogin> panel);
  // The games service's answer.
  static void GamesServiceCallback(engine::Ref<PanelLogin> panel, bool success);
  // True from a press that starts a sign-in until its answer.
  static bool IsSignInRunning() { return signInRunning; }

 private:
  void GamesServiceSignIn();
  // A press while a sign-in runs is ignored; true when this one may go on.
  static bool TryStart(const char* what);

  static inline engine::GameStatic<bool> signInRunning{false};
};

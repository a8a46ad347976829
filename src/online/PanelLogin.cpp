/*
 * Runs the sign-in through the social login or the games service. A press passes TryStart, raises
 * the static signInRunning flag and calls the service, whose answer is queued to the main thread.
 * The static callback there lowers the flag, updates SyncController::userOnline, saves the keys,
 * reports through EventLogin and closes the panel if it still exists.
 */
#include "online/PanelLogin.h"

#include <utility>

#include "data/SaveKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/MainThreadDispatcher.h"
#include "online/SyncController.h"
#include "platform/services/Services.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool UserIdKnown() { return !SyncController::userOnline->userID.empty(); }

void Failed() {
  SyncController::EventLogin(false);
  platform::Services::Alerts().ShowAlert(PanelLogin::kFailedTitle, PanelLogin::kFailedMessage);
}

void Close(const engine::Ref<PanelLogin>& panel) {
  if (PanelLogin* p = panel.Get()) engine::Destroy(p->GetGameObject());
}

// The three sign-in keys from the identity, in one write scope.
void SaveSignIn(int typeLogin) {
  // typeLogin is 1 for the social login and 2 for the games service. The id and name come from
  // userOnline, so the callers must fill it first.
  engine::PlayerPrefs::SetMany({{std::string(SaveKeys::kTypeLogin), typeLogin},
                                {std::string(SaveKeys::kUserID), SyncController::userOnline->userID},
                                {std::string(SaveKeys::kSignInUserName), SyncController::userOnline->userName}});
}

}  // namespace

void PanelLogin::Awake() {
  Singleton<PanelLogin>::Awake();
  MainThreadDispatcher::Init(nullptr);
}

// On a phone, a saved typeLogin of 0 shows both the platform's own button and Facebook, 1 shows
// Facebook alone, and 2 shows the platform's button alone.
void PanelLogin::Start() {
  const int typeLogin = engine::PlayerPrefs::GetInt(SaveKeys::kTypeLogin);
  const std::string platformName = platform::Services::Device().PlatformName();
  const bool android = platformName == kAndroid;
  const bool iphone = platformName == kIPhone;
  if (android || iphone) {
    const engine::Ref<engine::GameObject>& own = android ? _loginWithGoogle : _loginWithGameCenter;
    Show(android ? _loginWithGameCenter : _loginWithGoogle, false);
    Show(own, typeLogin != 1);
    Show(_loginWithFacebook, typeLogin == 0 || typeLogin == 1);
    return;
  }
  // Elsewhere the template decides whether the games-service buttons show, but for the social
  // sign-in's own mode.
  if (typeLogin == 0) {
    Show(_loginWithFacebook, true);
  } else if (typeLogin == 1) {
    Show(_loginWithFacebook, true);
    Show(_loginWithGoogle, false);
    Show(_loginWithGameCenter, false);
  } else {
    Show(_loginWithFacebook, false);
  }
}

// Only tests the flag; the caller raises it once it really starts a service. The flag is static,
// so closing and reopening the panel doesn't allow a second attempt while one runs.
bool PanelLogin::TryStart(const char* what) {
  if (signInRunning) {
    engine::Log::Debug(std::string("online: a sign-in is running; the ") + what + " press is ignored");
    return false;
  }
  return true;
}

void PanelLogin::OnLoginFacebookClicked() {
  if (!TryStart("social")) return;
  // Raised before the service is called, so an early answer can't be overtaken by this assignment.
  signInRunning = true;
  engine::Ref<PanelLogin> self(this);
  // The result itself is ignored; FacebookAuthCallback asks the service whether it is logged in.
  platform::Services::SocialLogin().LogInWithReadPermissions(
      {"public_profile", "email"}, [self](const platform::SocialLoginResult&) {
        MainThreadDispatcher::Enqueue([self] { FacebookAuthCallback(self); });
      });
}

void PanelLogin::FacebookAuthCallback(engine::Ref<PanelLogin> panel) {
  // Lowered before any branch, so that each outcome allows a new press.
  signInRunning = false;
  // An id already known counts as success, but nothing is saved and the panel stays open.
  if (UserIdKnown()) {
    SyncController::EventLogin(true);
    return;
  }
  platform::SocialLoginService& social = platform::Services::SocialLogin();
  if (!social.IsLoggedIn()) {
    Failed();
    return;
  }
  // The id must be set before SaveSignIn, which reads it from userOnline.
  SyncController::userOnline->userID = social.AccessTokenUserId();
  SaveSignIn(1);
  SyncController::EventLogin(true);
  // The account's name is kept in memory only; "userName" keeps what was saved above.
  social.GraphQuery("me?fields=name", [](const platform::SocialGraphResult& result) {
    auto name = result.values.find("name");
    if (!result.error.empty() || name == result.values.end()) return;
    // Copies the name into the queued task, since the result is only a reference passed to the
    // callback.
    MainThreadDispatcher::Enqueue([value = name->second] { SyncController::userOnline->userName = value; });
  });
  Close(panel);
}

void PanelLogin::OnLoginGoogleClicked() { GamesServiceSignIn(); }

void PanelLogin::OnLoginGameCenterClicked() { GamesServiceSignIn(); }

void PanelLogin::GamesServiceSignIn() {
  if (!TryStart("games-service")) return;
  // Checked before the flag is raised: no service is called here, so no answer would come to lower
  // it.
  if (UserIdKnown()) {
    SyncController::EventLogin(true);
    return;
  }
  signInRunning = true;
  engine::Ref<PanelLogin> self(this);
  platform::Services::Games().Authenticate([self](bool success) {
    MainThreadDispatcher::Enqueue([self, success] { GamesServiceCallback(self, success); });
  });
}

void PanelLogin::GamesServiceCallback(engine::Ref<PanelLogin> panel, bool success) {
  signInRunning = false;
  if (!success) {
    Failed();
    return;
  }
  platform::GamesService& games = platform::Services::Games();
  // Both identity fields are filled before the event and the save, which rely on them.
  SyncController::userOnline->userID = games.LocalUserId();
  SyncController::userOnline->userName = games.LocalUserName();
  SyncController::EventLogin(true);
  SaveSignIn(2);
  Close(panel);
}

void PanelLogin::OnCloseClicked() { engine::Destroy(GetGameObject()); }

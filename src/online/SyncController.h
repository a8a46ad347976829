#pragma once
// Sign-in and cloud save: the signed-in identity, the one-shot sign-in event, and the exchange
// with the game server's cloud endpoint (download, save, registration), the bundle built from the
// settings store and written back into it.
//
// One persistent object, made by the splash scene before the first loading screen asks who is
// signed in; it starts the social login and the games service. Every other operation is static,
// and the requests hold the object's Ref: they end with the app, not with the screen that asked.
//
// Callback contract of GetDataFromServer and SetDataToServer: onComplete(false) once before the
// request goes out; then exactly one more call: false when the request failed (a status other
// than 200, a transport error, an answer that cannot be read), before its "Error" alert; true once
// a status-200 answer was handled, whatever code it carried. Main thread only.
//
// The user id is the protocol's only credential: no log line holds it, nor a form or a bundle.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameStatic.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "online/OneShotEvent.h"
#include "online/StandardData.h"
#include "online/UserOnline.h"

namespace engine {
class GameObject;
}

class SyncController : public Singleton<SyncController> {
 public:
  static constexpr const char* kSingletonName = "SyncController";
  static constexpr const char* kPath = "/Tavrell/SaveDataUser.php";
  static constexpr float kTimeoutSeconds = 10.f;

  static constexpr const char* kErrorTitle = "Error";
  static constexpr const char* kMessageTitle = "Message";
  static constexpr const char* kCheckConnection = "Please check your internet connection and try again!";
  static constexpr const char* kSaved = "Data has been saved successfully.";
  static constexpr const char* kLoaded = "Data has been loaded successfully.";
  static constexpr const char* kNotSecure = "The cloud address is not secure.";
  static constexpr const char* kNotWritable =
      "The cloud copy could not be written on this device. Nothing was changed.";

  // A login button of the scene that holds the object; none in this game (the first loading
  // screen shows its own by "typeLogin").
  engine::Ref<engine::GameObject> btnLogin;

  static inline engine::GameStatic<UserOnline> userOnline;
  // Sign-in results; each raise reaches every handler once, then the list is empty.
  static inline engine::GameStatic<OneShotEvent<bool>> OnLoginResult;
  // The running platform's name and the app's version, set at creation.
  static inline engine::GameStatic<std::string> platform;
  static inline engine::GameStatic<std::string> version;
  // The last downloaded bundle; none until a download delivered one.
  static inline engine::GameStatic<std::optional<StandardData>> standardData;

  // The cloud endpoint from the current settings, read per request.
  static std::string URL();
  // https://, or http:// to a loopback host (the local server double): a mistyped setting must
  // never send a save or an id in the clear.
  static bool IsSecureAddress(const std::string& url);
  // "Contact our support team. Email: " and the support address.
  static std::string SupportMessage();

  // Creation: the base's step, then platform, version and the identity from "userID" and
  // "userName"; makes sure the main-thread queue exists for the services' callbacks.
  void Awake() override;
  // The social login and the games service start; btnLogin by "typeLogin"; 60 frames a second.
  void Start() override;

  static void EventLogin(bool result) { OnLoginResult->Raise(result); }
  // A live social login (its user id copied into userOnline), else an authenticated games-service
  // user (id and name copied); false otherwise.
  static bool IsLoggedIn();

  // Downloads the cloud row of userOnline.userID. "0" starts a registration with the local bundle
  // and reports true at once; "-1" shows the support alert; a row replaces userOnline and
  // standardData.
  static void GetDataFromServer(std::function<void(bool)> onComplete);
  // Uploads a bundle; "0" shows "Message" / kSaved, anything else the support alert.
  static void SetDataToServer(const std::string& userId, const std::string& userName, const std::string& jsonData,
                              const std::string& platformName, const std::string& appVersion, bool isBlock,
                              std::function<void(bool)> onComplete);
  // Registers the user with a bundle; "0" (already there) uploads a fresh bundle instead.
  static void RegisterUser(const std::string& userId, const std::string& userName, const std::string& jsonData,
                           const std::string& platformName, const std::string& appVersion);
  // The bundle from the settings store as JSON: absent integers 0, absent or damaged records
  // their defaults (a damaged one with a log line naming its key).
  static std::string DataToJson();
  // Writes the downloaded bundle into the settings store, all 19 keys in one write scope, then
  // the product-named alert kLoaded. Without a bundle nothing happens; on a store whose writes
  // cannot reach its file nothing is written and "Error" / kNotWritable shows. True when written.
  static bool SyncToLocal();

  // The social service's init-complete handler.
  static void InitCallback();
};

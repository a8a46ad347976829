/*
 * Moves the player's progress between the settings store, a JSON bundle and the game server, and
 * keeps the identity those requests are made for. Download, save and registration all go through
 * SendToCloud, which turns failures into a callback and an alert, so the answer handlers deal with
 * status 200 only. One answer can start the next request: a download for an unknown account
 * registers it, and a registration that finds the account present uploads a save. A downloaded row
 * rests in the shared static fields and reaches the settings store only through SyncToLocal. Awake
 * fills the identity, so the persistent object must exist before a request reads it.
 */
#include "online/SyncController.h"

#include <utility>
#include <vector>

#include "data/SaveKeys.h"
#include "data/SavedRecords.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/MainThreadDispatcher.h"
#include "online/CloudAnswers.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/UrlForm.h"
#include "platform/http/Web.h"
#include "platform/services/Services.h"
#include "platform/settings/GameSettings.h"

namespace {

using Callback = std::function<void(bool)>;

// Calling an empty std::function throws, and callers may pass none: RegisterUser hands over
// nullptr.
void Report(const Callback& onComplete, bool handled) {
  if (onComplete) onComplete(handled);
}

void Alert(const std::string& title, const std::string& message) {
  platform::Services::Alerts().ShowAlert(title, message);
}

// The owner the requests are tied to: the persistent object, made if it is not there yet.
engine::Ref<engine::Object> Owner() {
  SyncController* controller = SyncController::Instance;  // null once the app is quitting
  return engine::Ref<engine::Object>(controller);
}

// Sends `request` to the cloud, or fails it unsent. `onAnswer` gets a result that went through
// with status 200; the other outcomes end here with their alert, after `onComplete(false)`.
void SendToCloud(const char* what, platform::HttpRequest request, Callback onComplete,
                 std::function<void(const platform::HttpResult&)> onAnswer) {
  // Takes two texts, one for the log and one for the player, so the log can say more than the
  // alert. The lambda keeps `what` as a bare pointer until the answer arrives, so callers must
  // pass a string literal or something that lives as long.
  auto fail = [what, onComplete](const std::string& logLine, const std::string& message) {
    engine::Log::Debug(std::string("online: the cloud ") + what + " failed: " + logLine);
    Report(onComplete, false);
    Alert(SyncController::kErrorTitle, message);
  };
  // Checked before anything else, so a refused address causes no traffic. The failure is reported
  // at once, before SendToCloud returns to its caller.
  if (!SyncController::IsSecureAddress(request.url)) {
    fail("the address is neither https:// nor a loopback host", SyncController::kNotSecure);
    return;
  }
  engine::Ref<engine::Object> owner = Owner();
  // Without an owner the request would have nothing to be tied to, which happens while the app is
  // quitting; it is failed instead of sent.
  if (!owner) {
    fail("the sign-in service is gone", SyncController::kCheckConnection);
    return;
  }
  // Set here and not by the callers, so the three kinds of request share one limit.
  request.timeoutSeconds = SyncController::kTimeoutSeconds;
  engine::Log::Debug(std::string("online: the cloud ") + what + " is sent");
  platform::Web::Send(owner, std::move(request),
                      [what, fail, onAnswer = std::move(onAnswer)](const platform::HttpResult& result) {
                        // No usable response came back, so the transport's own error text goes
                        // both to the log and to the player.
                        if (!result.WentThrough()) {
                          fail(result.error, result.error);
                          return;
                        }
                        // Only exactly 200 counts: a 204 or a 500 ends here alike. The player sees
                        // the general connection message, and the number goes to the log.
                        if (result.status != 200) {
                          fail("status " + std::to_string(result.status), SyncController::kCheckConnection);
                          return;
                        }
                        onAnswer(result);
                      });
}

// How an answer shows in the log: its code, or its size (a row holds the id and the save).
std::string Loggable(const std::string& body) {
  // Two characters are enough for the codes "0" and "-1", which are quoted as they are. A longer
  // body shows only its length, so one of 300 bytes is logged as "an answer of 300 bytes".
  if (body.size() <= 2) return "\"" + body + "\"";
  return "an answer of " + std::to_string(body.size()) + " bytes";
}

bool IsLoopbackHost(std::string_view host) {
  // The IPv6 form is compared with its brackets, because IsSecureAddress leaves them on the host
  // it passes in.
  if (host == "localhost" || host == "[::1]") return true;
  if (!host.starts_with("127.")) return false;
  for (char c : host) {
    // A DNS name may also begin with "127.", so a single character other than a digit or dot rules
    // the host out.
    if (c != '.' && (c < '0' || c > '9')) return false;
  }
  return true;
}

template <class T>
T RecordOrDefault(std::string_view key) {
  // An absent record and a damaged one both come back empty and end as a default T, so the bundle
  // has a value for every record.
  std::optional<T> record = SavedRecords::Read<T>(key);  // a damaged one is logged by key there
  return record ? std::move(*record) : T{};
}

}  // namespace

// kPath begins with a slash, so the setting should end without one, or the slash would be doubled.
std::string SyncController::URL() { return platform::GameSettings::Current().cloudServerUrl + kPath; }

// The scheme is compared in lower case only; any other spelling is refused. For plain http the
// host is cut out step by step: "localhost:8080/a" gives the authority "localhost:8080", then the
// host "localhost", which passes.
bool SyncController::IsSecureAddress(const std::string& url) {
  if (url.starts_with("https://")) return true;
  if (!url.starts_with("http://")) return false;
  std::string_view rest = std::string_view(url).substr(7);
  // Ends at the first slash, question mark or hash; with none of them the whole rest is the
  // authority.
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return false;  // user information hides the host
  std::string_view host = authority;
  if (host.starts_with("[")) {
    // An IPv6 host contains colons, so it is cut after its closing bracket, not at a colon. With
    // no closing bracket, npos + 1 wraps to 0, the host becomes empty and the address is refused.
    host = host.substr(0, host.find(']') + 1);
  } else {
    // Drops the port; without a colon the host stays whole.
    host = host.substr(0, host.find(':'));
  }
  return IsLoopbackHost(host);
}

std::string SyncController::SupportMessage() {
  return "Contact our support team. Email: " + platform::GameSettings::Current().supportMail;
}

void SyncController::Awake() {
  Singleton<SyncController>::Awake();
  platform::DeviceFacts& device = platform::Services::Device();
  // This assigns the static member `platform`. In front of :: the same word still means the
  // namespace, so both uses can stand side by side.
  platform = device.PlatformName();
  version = device.Version();
  UserOnline identity;
  identity.userID = engine::PlayerPrefs::GetString(SaveKeys::kUserID);
  identity.userName = engine::PlayerPrefs::GetString(SaveKeys::kSignInUserName);
  // Replaces the whole record, so fields other than id and name go back to their defaults.
  userOnline = std::move(identity);
  // The services may answer on their own threads; their handlers hop over through this queue.
  MainThreadDispatcher::Init(nullptr);
}

void SyncController::Start() {
  platform::SocialLoginService& social = platform::Services::SocialLogin();
  // If the service is already up, only the activation is left to do; otherwise InitCallback does
  // it when the initialisation ends.
  if (social.IsInitialised()) {
    social.ActivateApp();
  } else {
    // Both handlers only queue their work, because they may be called off the main thread and the
    // work touches engine state.
    social.Initialise([] { MainThreadDispatcher::Enqueue([] { InitCallback(); }); },
                      [](bool gameShown) {
                        // Stops game time while the service hides the game. On return the scale
                        // becomes 1, whatever it was before.
                        MainThreadDispatcher::Enqueue([gameShown] { engine::Time::SetTimeScale(gameShown ? 1.f : 0.f); });
                      });
  }
  platform::Services::Games().Activate();
  // The reference may be empty, and then nothing is switched. A present button shows only while
  // the stored login type is 0, which an absent key also gives.
  if (engine::GameObject* button = btnLogin.Get()) {
    button->SetActive(engine::PlayerPrefs::GetInt(SaveKeys::kTypeLogin) == 0);
  }
  engine::Application::SetTargetFrameRate(60);
}

void SyncController::InitCallback() {
  platform::SocialLoginService& social = platform::Services::SocialLogin();
  // Asked again because the end of the initialisation does not mean that it succeeded.
  if (social.IsInitialised()) {
    social.ActivateApp();
  } else {
    engine::Log::Debug("Failed to Initialize the Facebook SDK");
  }
}

// More than a query: a positive answer also updates the identity that later requests use. The
// social login wins when both services have a user; a negative answer leaves userOnline as it was.
bool SyncController::IsLoggedIn() {
  platform::SocialLoginService& social = platform::Services::SocialLogin();
  if (social.IsLoggedIn()) {
    // Only the id is taken here, so userName keeps its earlier value, for example the one Awake
    // loaded.
    userOnline->userID = social.AccessTokenUserId();
    return true;
  }
  platform::GamesService& games = platform::Services::Games();
  if (games.IsAuthenticated()) {
    userOnline->userID = games.LocalUserId();
    userOnline->userName = games.LocalUserName();
    return true;
  }
  return false;
}

void SyncController::GetDataFromServer(std::function<void(bool)> onComplete) {
  Owner();  // made now if it is not there yet: its creation loads the identity the request sends
  // A copy, because userOnline can change while the request is under way; the answer is read
  // against the id that was asked for.
  const std::string askedId = userOnline->userID;
  platform::UrlForm query;
  query.Add("GetUserData", "1").Add("userID", askedId);
  // A GET may be answered from a cache, which could bring back an old save; these headers ask for
  // a fresh answer.
  platform::HttpRequest request = platform::HttpRequest::Get(
      platform::UrlWithQuery(URL(), query),
      {{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}});
  // Comes before SendToCloud, because that can fail immediately and its own false must be the
  // second call, not the first.
  Report(onComplete, false);
  SendToCloud("download", std::move(request), onComplete, [onComplete, askedId](const platform::HttpResult& result) {
    DownloadAnswer answer = CloudAnswers::ReadDownload(result.body, askedId);
    switch (answer.kind) {
      case DownloadAnswer::Kind::Unknown:
        engine::Log::Debug("online: the cloud has no copy for this account yet; registering it");
        // Registers the identity held now, with the local progress as the first cloud copy. The
        // true that follows does not wait for the registration, which reports its own problems by
        // alert.
        RegisterUser(userOnline->userID, userOnline->userName, DataToJson(), platform.Value(), version.Value());
        Report(onComplete, true);
        return;
      case DownloadAnswer::Kind::Blocked:
        engine::Log::Debug("online: the cloud download answered \"-1\"");
        Alert(kErrorTitle, SupportMessage());
        // The answer was handled, so the caller gets true here as well; it cannot tell a blocked
        // account from a received row by this value.
        Report(onComplete, true);
        return;
      case DownloadAnswer::Kind::Row:
        engine::Log::Debug("online: the cloud download answered a row, " + std::to_string(result.body.size()) +
                           " bytes");
        // Both fields are replaced before the callback runs, so the callback can call SyncToLocal
        // at once and find the new bundle.
        userOnline = std::move(answer.row);
        standardData = std::optional<StandardData>(std::move(answer.bundle));
        Report(onComplete, true);
        return;
      case DownloadAnswer::Kind::Unreadable:
        // Logs the size and the reason but not the body, which may hold the id and the save. The
        // identity and any bundle downloaded earlier stay untouched.
        engine::Log::Debug("online: the cloud download's answer (" + std::to_string(result.body.size()) +
                           " bytes) cannot be read: " + answer.reason);
        Report(onComplete, false);
        Alert(kErrorTitle, answer.reason);
        return;
    }
  });
}

// Works from its parameters alone and does not look at userOnline, so the caller decides whose
// save is written.
void SyncController::SetDataToServer(const std::string& userId, const std::string& userName,
                                     const std::string& jsonData, const std::string& platformName,
                                     const std::string& appVersion, bool isBlock,
                                     std::function<void(bool)> onComplete) {
  platform::UrlForm form;
  form.Add("SetUserData", "1")
      .Add("userID", userId)
      .Add("version", appVersion)
      .Add("platform", platformName)
      .Add("userName", userName)
      .Add("standardData", jsonData)
      .AddNumber("isBlock", isBlock ? 1 : 0);
  // As in the download, the opening false must go out before SendToCloud gets a chance to fail.
  Report(onComplete, false);
  SendToCloud("save", platform::HttpRequest::PostForm(URL(), form), onComplete,
              [onComplete](const platform::HttpResult& result) {
                engine::Log::Debug("online: the cloud save answered " + Loggable(result.body));
                // Either way the server did answer, so true follows after the alert. Failed
                // requests do it the other way round: callback first, alert second.
                if (CloudAnswers::ReadSave(result.body).saved) {
                  Alert(kMessageTitle, kSaved);
                } else {
                  Alert(kErrorTitle, SupportMessage());
                }
                Report(onComplete, true);
              });
}

void SyncController::RegisterUser(const std::string& userId, const std::string& userName, const std::string& jsonData,
                                  const std::string& platformName, const std::string& appVersion) {
  platform::UrlForm form;
  form.Add("RegisterNewUser", "1")
      .Add("userID", userId)
      .Add("version", appVersion)
      .Add("platform", platformName)
      .Add("userName", userName)
      .Add("standardData", jsonData);
  // There is no callback to pass, so a registration shows its outcome only in the log and in
  // alerts.
  SendToCloud("registration", platform::HttpRequest::PostForm(URL(), form), nullptr,
              [userId, userName](const platform::HttpResult& result) {
                switch (CloudAnswers::ReadRegister(result.body).kind) {
                  case RegisterAnswer::Kind::Registered:
                    engine::Log::Debug("Register successfully.");
                    return;
                  case RegisterAnswer::Kind::Exists:
                    engine::Log::Debug("online: the account exists already; uploading the local copy");
                    // The account is there already, so this becomes a normal save. The bundle is
                    // built anew, because progress may have changed since the request left, but
                    // the id and name are those of the request. The player then sees the save's
                    // alert.
                    SetDataToServer(userId, userName, DataToJson(), platform::Services::Device().PlatformName(),
                                    platform::Services::Device().Version(), false, nullptr);
                    return;
                  case RegisterAnswer::Kind::Other:
                    engine::Log::Debug("online: the cloud registration answered " + Loggable(result.body));
                    Alert(kErrorTitle, SupportMessage());
                    return;
                }
              });
}

// Mirrors SyncToLocal: a field added to StandardData needs a line in both. Forgotten here, it
// would be uploaded with its default value; forgotten there, the downloaded value would not reach
// the settings.
std::string SyncController::DataToJson() {
  using engine::PlayerPrefs;
  StandardData bundle;
  bundle.Ticket = PlayerPrefs::GetInt(SaveKeys::kTicket);
  bundle.Energy = PlayerPrefs::GetInt(SaveKeys::kEnergy);
  bundle.Gold = PlayerPrefs::GetInt(SaveKeys::kGold);
  bundle.Diamond = PlayerPrefs::GetInt(SaveKeys::kDiamond);
  bundle.LevelGamePlay = PlayerPrefs::GetInt(SaveKeys::kLevelGamePlay);
  bundle.NextLevel = PlayerPrefs::GetInt(SaveKeys::kNextLevel);
  bundle.Tut = PlayerPrefs::GetInt(SaveKeys::kTut);
  bundle.HeroInfo = RecordOrDefault<HeroInfo_Save>(SaveKeys::kHeroInfo);
  bundle.SelectedHero = RecordOrDefault<SelectedHero>(SaveKeys::kSelectedHero);
  bundle.ItemBags = RecordOrDefault<ItemBags_Save>(SaveKeys::kItemBags);
  bundle.ItemCookies = RecordOrDefault<ItemCookies_Save>(SaveKeys::kItemCookies);
  bundle.Kitchen = RecordOrDefault<Kitchen_Save>(SaveKeys::kKitchen);
  bundle.SignReward = RecordOrDefault<SignReward_Save>(SaveKeys::kSignReward);
  bundle.Challenge = RecordOrDefault<Challenge_Save>(SaveKeys::kChallenge);
  bundle.Mission = RecordOrDefault<Mission_Save>(SaveKeys::kMission);
  bundle.UnlockPackage = RecordOrDefault<UnlockPackage_Save>(SaveKeys::kUnlockPackage);
  bundle.FragmentRewardGamePlay = RecordOrDefault<FragmentRewardGamePlay_Save>(SaveKeys::kFragmentRewardGamePlay);
  bundle.FriendZone = RecordOrDefault<FriendZone_Save>(SaveKeys::kFriendZone);
  // The one record whose settings key constant, kShopPvP, differs from its field name.
  bundle.ShopRewardPvP = RecordOrDefault<ShopRewardPvP>(SaveKeys::kShopPvP);
  return engine::Json::Write(bundle);
}

bool SyncController::SyncToLocal() {
  // The usual case before the first successful download; it is logged and no alert appears.
  if (!standardData->has_value()) {
    engine::Log::Debug("online: no cloud copy has been downloaded; nothing to load");
    return false;
  }
  // Checked before any value is written, so a refusal leaves the current settings as they were.
  if (!engine::PlayerPrefs::Store().WritesReachFile()) {
    engine::Log::Error("online: the settings store cannot write its file; the cloud copy is not loaded");
    Alert(kErrorTitle, kNotWritable);
    return false;
  }
  // A reference into the shared field, not a copy; it is used only within this call.
  const StandardData& bundle = *standardData.Value();
  using engine::Json;
  using Value = engine::PlayerPrefs::Value;
  // Every value first, then one write scope: a kill half-way must not leave half a cloud copy.
  const std::vector<std::pair<std::string, Value>> values = {
      {std::string(SaveKeys::kTicket), bundle.Ticket},
      {std::string(SaveKeys::kEnergy), bundle.Energy},
      {std::string(SaveKeys::kGold), bundle.Gold},
      {std::string(SaveKeys::kDiamond), bundle.Diamond},
      {std::string(SaveKeys::kLevelGamePlay), bundle.LevelGamePlay},
      {std::string(SaveKeys::kNextLevel), bundle.NextLevel},
      {std::string(SaveKeys::kTut), bundle.Tut},
      {std::string(SaveKeys::kHeroInfo), Json::Write(bundle.HeroInfo)},
      {std::string(SaveKeys::kSelectedHero), Json::Write(bundle.SelectedHero)},
      {std::string(SaveKeys::kItemBags), Json::Write(bundle.ItemBags)},
      {std::string(SaveKeys::kItemCookies), Json::Write(bundle.ItemCookies)},
      {std::string(SaveKeys::kKitchen), Json::Write(bundle.Kitchen)},
      {std::string(SaveKeys::kSignReward), Json::Write(bundle.SignReward)},
      {std::string(SaveKeys::kChallenge), Json::Write(bundle.Challenge)},
      {std::string(SaveKeys::kMission), Json::Write(bundle.Mission)},
      {std::string(SaveKeys::kUnlockPackage), Json::Write(bundle.UnlockPackage)},
      {std::string(SaveKeys::kFragmentRewardGamePlay), Json::Write(bundle.FragmentRewardGamePlay)},
      {std::string(SaveKeys::kFriendZone), Json::Write(bundle.FriendZone)},
      {std::string(SaveKeys::kShopPvP), Json::Write(bundle.ShopRewardPvP)},
  };
  // Integers go in as integers and records as JSON text, the forms DataToJson reads back. The
  // bundle stays in standardData, so a second call would write the same copy over newer local
  // progress.
  engine::PlayerPrefs::SetMany(values);
  Alert(platform::Services::Device().ProductName(), kLoaded);
  return true;
}

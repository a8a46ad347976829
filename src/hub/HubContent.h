#pragma once
// The hub side's scenes and authored content: the splash "Splash", the first loading screen
// "FirstLoading", the loading screen "GameLoading", the hub "Main" (its table parser, tutorial
// state, state store, stat formula, hub controller and UI), the loading overlay and toast
// templates and the playlists of the loading screen and the hub.
// RegisterHub is called by the app and by the hub tests; registering again changes nothing.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hub_content {

inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kFirstLoading = "FirstLoading";
inline constexpr const char* kGameLoading = "GameLoading";
inline constexpr const char* kMain = "Main";
inline constexpr const char* kGamePlay = "GamePlay";  // the battle's scene

inline constexpr const char* kPanelLoadData = "Bot/PanelLoadData";
inline constexpr int kPanelLoadDataSorting = 50;  // above the hub's top bar

inline constexpr int kToastSorting = 60;  // above the top bar and the loading overlay

inline constexpr const char* kLoadingPlaylist = "GameLoadingMusic";
inline constexpr const char* kLoadingClip = "loading";

// Localisation keys of the captions.
inline constexpr const char* kTitleKey = "Main/title";
inline constexpr const char* kLoadingKey = "Main/loading";
inline constexpr const char* kStartKey = "Main/start";
inline constexpr const char* kLoginKey = "Main/login";

void RegisterTemplates();
// The hub controller's toast, built in code and held by its field (never looked up by path).
engine::GameObject* BuildToast(engine::Transform* parent);
void DefinePlaylists();
void BuildSplash();
void BuildFirstLoading();
void BuildGameLoading();
void BuildMain();

}  // namespace hub_content

void RegisterHub();

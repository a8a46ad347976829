#pragma once
// The hub side's scenes and authored content: the splash "Splash", the first loading screen
// "FirstLoading", the loading screen "GameLoading", the hub "Main" (so far its table parser, state
// store, stat formula and caption), the loading overlay template and the loading playlist.
// RegisterHub is called by the app and by the hub tests; registering again changes nothing.

namespace hub_content {

inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kFirstLoading = "FirstLoading";
inline constexpr const char* kGameLoading = "GameLoading";
inline constexpr const char* kMain = "Main";
inline constexpr const char* kGamePlay = "GamePlay";  // the battle's scene

inline constexpr const char* kPanelLoadData = "Bot/PanelLoadData";
inline constexpr int kPanelLoadDataSorting = 50;  // above the hub's top bar

inline constexpr const char* kLoadingPlaylist = "GameLoadingMusic";
inline constexpr const char* kLoadingClip = "loading";

// Localisation keys of the captions.
inline constexpr const char* kTitleKey = "Main/title";
inline constexpr const char* kLoadingKey = "Main/loading";
inline constexpr const char* kStartKey = "Main/start";
inline constexpr const char* kLoginKey = "Main/login";
inline constexpr const char* kHubCaptionKey = "Main/hub_caption";

void RegisterTemplates();
void DefinePlaylists();
void BuildSplash();
void BuildFirstLoading();
void BuildGameLoading();
void BuildMain();

}  // namespace hub_content

void RegisterHub();

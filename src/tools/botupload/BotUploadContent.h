#pragma once
// The bot uploader's tool scene "LoadBot", which the hub opens through DataManager::ButtonLoadBot.
// RegisterBotUpload is called by the app and by the tests; registering again changes nothing.
inline constexpr const char* kLoadBotScene = "LoadBot";

void RegisterBotUpload();

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "hub/HubContent.h"

namespace hub_content {

void DefinePlaylists() {
  engine::AudioManager::DefinePlaylist({.name = kLoadingPlaylist, .clips = {kLoadingClip}});
}

}  // namespace hub_content

void RegisterHub() {
  using engine::Engine;
  // Templates and scenes survive engine resets; the audio manager's playlists do not, so the
  // loading scene defines its playlist again as it is built.
  hub_content::RegisterTemplates();
  Engine::RegisterScene(hub_content::kSplash, hub_content::BuildSplash);
  Engine::RegisterScene(hub_content::kFirstLoading, hub_content::BuildFirstLoading);
  Engine::RegisterScene(hub_content::kGameLoading, [] {
    hub_content::DefinePlaylists();
    hub_content::BuildGameLoading();
  });
  Engine::RegisterScene(hub_content::kMain, hub_content::BuildMain);
}

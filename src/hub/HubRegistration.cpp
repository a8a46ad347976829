#include "economy/EconomyContent.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "hub/GemContent.h"
#include "hub/HeroContent.h"
#include "hub/HubContent.h"
#include "hub/MainManager.h"
#include "online/OnlineContent.h"

namespace hub_content {

void DefinePlaylists() {
  engine::AudioManager::DefinePlaylist({.name = kLoadingPlaylist, .clips = {kLoadingClip}});
  engine::AudioManager::DefinePlaylist({.name = MainManager::kMusicPlaylist, .clips = {MainManager::kMusicClip}});
}

}  // namespace hub_content

void RegisterHub() {
  using engine::Engine;
  // Templates and scenes survive engine resets; the audio manager's playlists do not, so the
  // loading scene and the hub define their playlists again as they are built.
  hub_content::RegisterTemplates();
  hero_content::RegisterTemplates();
  gem_content::RegisterTemplates();
  economy_content::RegisterTemplates();
  online_content::RegisterTemplates();
  Engine::RegisterScene(hub_content::kSplash, hub_content::BuildSplash);
  Engine::RegisterScene(hub_content::kFirstLoading, hub_content::BuildFirstLoading);
  Engine::RegisterScene(hub_content::kGameLoading, [] {
    hub_content::DefinePlaylists();
    hub_content::BuildGameLoading();
  });
  Engine::RegisterScene(hub_content::kMain, [] {
    hub_content::DefinePlaylists();
    hub_content::BuildMain();
  });
}

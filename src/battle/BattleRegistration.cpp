#include "battle/BattleContent.h"
#include "battle/heroes/HeroKindTemplates.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"

namespace battle_content {

void DefinePlaylists() {
  using engine::AudioManager;
  for (int world = 1; world <= 4; ++world) {
    std::string n = std::to_string(world);
    AudioManager::DefinePlaylist({.name = "GameMusic_" + n, .clips = {"gj_" + n}});
  }
  AudioManager::DefinePlaylist({.name = "ChallengeMusic", .clips = {"warnBGM"}});
  AudioManager::DefinePlaylist({.name = "PvPMusic", .clips = {"PVPBGM"}});
}

}  // namespace battle_content

void RegisterBattle() {
  // Templates and scenes survive engine resets; the audio manager's playlists do not, so the scene
  // defines them again as it is built.
  battle_content::RegisterTemplates();
  battle_content::RegisterSkillBarTemplates();
  battle_content::RegisterHudTemplates();
  battle_content::RegisterModeTemplates();
  battle_content::RegisterHeroKindTemplates();
  battle_content::RegisterDogTemplates();
  engine::Engine::RegisterScene(battle_content::kScene, [] {
    battle_content::DefinePlaylists();
    battle_content::BuildGamePlay();
  });
}

/*
 * Dresses the loading screen once as it awakes, then leaves for the scene that the shared
 * indexLoading names. Awake deals with music, tip and hero in turn and ends by starting
 * EndLoading, whose wait runs while the screen is shown. A missing text or skeleton only skips its
 * own part, so the scene change still comes.
 */
#include "hub/LoadingControl.h"

#include <string>

#include "engine/anim/SkeletonDataLibrary.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Text.h"
#include "hub/HubContent.h"

void LoadingControl::Awake() {
  engine::AudioManager::ChangePlaylistByName(hub_content::kLoadingPlaylist);
  // Triggered only when silent, so a clip already running isn't started over.
  if (!engine::AudioManager::IsClipPlaying(hub_content::kLoadingClip)) {
    engine::AudioManager::TriggerPlaylistClip(hub_content::kLoadingClip);
  }

  const int tip = engine::Random::RangeInt(1, kTips + 1);
  if (engine::Text* text = _tipTxt.Get()) {
    text->SetText("Tip: " + engine::Localization::Get("Main/tip_" + std::to_string(tip)));
  }

  const int hero = engine::Random::RangeInt(1, kHeroes + 1);
  auto data = engine::SkeletonDataLibrary::Load("CatSpineSkeletonData/hero_" + std::to_string(hero));
  if (engine::SkeletonGraphic* skeleton = spineChar.Get(); skeleton && data) {
    skeleton->SetSkeletonData(std::move(data));
    skeleton->Initialize();
    skeleton->SetAnimation(0, "hero_paobu", true);
  }

  StartCoroutine(EndLoading());
}

engine::Coroutine LoadingControl::EndLoading() {
  co_await engine::WaitForSeconds{kSeconds};
  // Read after the wait, so a value set during those 3 s still decides the scene.
  const int index = indexLoading;
  if (index == 3) {
    engine::Engine::Get().LoadScene(hub_content::kGamePlay);
  } else if (index == 2) {
    engine::Engine::Get().LoadScene(hub_content::kMain);
  } else {
    engine::Log::Error("hub: the loading screen has no scene for indexLoading " + std::to_string(index) +
                       "; it stays");
  }
}

#include "economy/PanelRewardDial900.h"

#include "economy/FragmentInDial.h"
#include "economy/HeroGrant.h"
#include "economy/PanelDial.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

void PanelRewardDial900::GetObject(PanelDial* dial) {
  _PanelDial = dial;
  SpawnFragment();
}

void PanelRewardDial900::SpawnFragment() {
  PanelDial* dial = _PanelDial.Get();
  engine::Transform* parent = fragmentParent.Get();
  for (int n = 0; n < kDraws; ++n) {
    const float rd = engine::Random::RangeFloat(0.f, 1.f);
    const int hero = dial ? dial->ReturnIDHero(rd) : HeroForDraw(kDialRate, rd);
    engine::GameObject* cell = parent && fragmentTemplate ? engine::Instantiate(fragmentTemplate, parent) : nullptr;
    FragmentInDial* fragment = cell ? cell->GetComponent<FragmentInDial>() : nullptr;
    if (fragment) {
      cell->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
      fragment->GetObject(dial, hero);
    } else {
      // No cell to show it in: the draw is paid for all the same, so it is granted.
      GrantHero(hero);
    }
  }
  // Hidden through the dial's figure, it stays silent; the dial plays the sound as it shows it.
  if (GetGameObject()->ActiveInHierarchy()) engine::AudioManager::PlaySound("Button", "receive_reward");
}

void PanelRewardDial900::ButtonClose() { engine::Destroy(GetGameObject()); }

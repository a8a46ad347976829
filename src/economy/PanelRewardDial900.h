#pragma once
// The ten-result popup ("Bot/PanelDial/PanelDialogRewardDial900"): ten draws from the dial's odds,
// each granted (GrantHero) and shown in a FragmentInDial cell as it is drawn, so a locked hero
// drawn twice is unlocked by the first cell and gives fragments in the later ones.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

class PanelDial;
namespace engine {
class Transform;
}

class PanelRewardDial900 : public engine::Behaviour {
 public:
  static constexpr const char* kPath = "Bot/PanelDial/PanelDialogRewardDial900";
  static constexpr int kDraws = 10;

  engine::Ref<PanelDial> _PanelDial;  // the dial whose odds drew the ten
  engine::Template fragmentTemplate;  // one cell, carrying a FragmentInDial
  engine::Ref<engine::Transform> fragmentParent;

  // Draws, grants and shows the ten results at once, then plays "receive_reward". Without a dial
  // (gone already) it draws with the dial's own odds all the same.
  void GetObject(PanelDial* dial);
  void ButtonClose();

 private:
  void SpawnFragment();
};

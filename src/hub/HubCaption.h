#pragma once
// The hub scene's caption. Until the hub controller exists (it will start the services as it is
// created), the caption starts them: App.Init at every hub load.
#include "engine/core/Behaviour.h"

class HubCaption : public engine::Behaviour {
 public:
  void Awake() override;
};

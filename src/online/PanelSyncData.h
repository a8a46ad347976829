#pragma once
// The local-versus-cloud comparison screen ("Bot/PanelSyncData"). Only the mode hand-over exists
// so far; the screen comes with the accounts subsystem.
#include "engine/core/Behaviour.h"

class PanelSyncData : public engine::Behaviour {
 public:
  enum class SyncType { Load = 0, Save = 1 };

  // Load shows only the load button, Save only the save button. Not written yet.
  void SetSyncType(SyncType /*syncType*/) {}
};

/*
 * Runs App's Init on waking, if an App exists.
 */
#include "hub/HubCaption.h"

#include "hub/App.h"

void HubCaption::Awake() {
  if (App* app = Singleton<App>::Instance) app->Init();
}

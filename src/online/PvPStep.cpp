/*
 * Wraps one HTTP fetch for a coroutine: await_suspend shows the overlay, then builds and starts
 * the request; await_resume takes the result, removes the overlay and normalises the status
 * through AsDelivered.
 */
#include "online/PvPStep.h"

#include <string>
#include <utility>

#include "hub/MainManager.h"

namespace {

MainManager* Hub() { return MainManager::Instance.Value().get(); }

}  // namespace

PvPStep::PvPStep(Overlay overlay, std::function<platform::HttpRequest()> build)
    : overlay(overlay), build(std::move(build)) {}

void PvPStep::await_suspend(engine::Coroutine::Handle handle) {
  if (overlay == Overlay::Hub) {
    if (MainManager* main = Hub()) main->CreatePanelLoadData();
  }
  fetch.emplace(build());
  fetch->await_suspend(handle);
}

platform::HttpResult PvPStep::await_resume() {
  platform::HttpResult result = fetch->await_resume();
  if (overlay == Overlay::Hub) {
    // The hub is looked up again, not remembered from the suspend, since it may have gone
    // meanwhile; null just skips the removal.
    if (MainManager* main = Hub()) main->DestroyPanelLoadData_PvP();
  }
  return AsDelivered(std::move(result));
}

platform::HttpResult PvPStep::AsDelivered(platform::HttpResult result) {
  if (result.WentThrough() && result.status != 200) {
    result.error = "HTTP " + std::to_string(result.status);
    result.status = 0;
    result.body.clear();
  }
  return result;
}

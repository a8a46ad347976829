/*
 * Puts a popup on its own sorting canvas, reusing one it already carries, at order 46, just above
 * the panels' 45.
 */
#include "online/OnlineContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace online_content {

void ShowOverPanels(engine::GameObject* popup) {
  if (!popup) return;
  auto* canvas = popup->GetComponent<engine::Canvas>();
  if (!canvas) canvas = popup->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kPanelSorting + 1);
}

}  // namespace online_content

/*
 * Builds the common base of an online panel: a full-screen root with its own canvas, a dark fill
 * and a blocker, and the coloured frame inside it.
 */
#include "online/OnlinePanelParts.h"

#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiWidgets.h"
#include "online/OnlineContent.h"

namespace online_content {

engine::GameObject* Backdrop(const char* name, engine::Transform* parent, engine::Vector2 frameSize,
                             engine::Color frameColor, const char* frameName, engine::GameObject*& frame) {
  engine::GameObject* root = ui_widgets::FullScreen(name, parent);
  auto* canvas = root->AddComponent<engine::Canvas>();
  // Without the override the canvas would sort with its parent, and kPanelSorting would have no
  // effect.
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kPanelSorting);
  ui_widgets::Fill(root, {0.f, 0.f, 0.f, 0.6f});
  root->AddComponent<engine::BlockingPanel>();
  frame = ui_widgets::Box(frameName, root->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, frameSize);
  ui_widgets::Fill(frame, frameColor);
  return root;
}

}  // namespace online_content

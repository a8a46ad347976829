/*
 * Builds the frame of a popup: a dimmed, tap-blocking root on its own canvas and a centred box for
 * the content.
 */
#include "economy/EconomyLayout.h"

#include "economy/EconomyContent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiWidgets.h"

namespace economy_layout {

engine::GameObject* Popup(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
  engine::GameObject* root = ui_widgets::FullScreen(name, parent);
  auto* canvas = root->AddComponent<engine::Canvas>();
  // The override lets the popup's own order count instead of its parent canvas's.
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(economy_content::kPopupSorting);
  ui_widgets::Fill(root, {0.f, 0.f, 0.f, 0.6f});
  root->AddComponent<engine::BlockingPanel>();
  engine::GameObject* box = ui_widgets::Box("bgPopup", root->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, size);
  ui_widgets::Fill(box, kPopupColor);
  // Callers reach the root through the box's parent.
  return box;
}

}  // namespace economy_layout

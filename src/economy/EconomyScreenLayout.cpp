/*
 * Builds two screen frames, one that leaves the top bar uncovered and one that dims the whole
 * canvas around a centred box. Both return the root, so callers must step to its child, Body or
 * the named box, to add content.
 */
#include "economy/EconomyScreenLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWidgets.h"
#include "hub/HubLayout.h"

namespace economy_layout {

engine::GameObject* MainSlotScreen(const std::string& name, engine::Transform* parent) {
  engine::GameObject* root = ui_widgets::FullScreen(name, parent);
  engine::GameObject* body = ui_widgets::FullScreen("Body", root->GetTransform());
  // The body is stretched over the root; the negative offset pulls just its top edge down.
  ui_widgets::RectOf(body)->SetOffsetMax({0.f, -hub_layout::kTopBarHeight});
  ui_widgets::Fill(body, kScreenColor);
  // Placed on the body and not on the root, so taps on the bar's strip are not taken.
  body->AddComponent<engine::BlockingPanel>();
  return root;
}

engine::GameObject* OverlayScreen(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                  const std::string& boxName) {
  engine::GameObject* root = ui_widgets::FullScreen(name, parent);
  ui_widgets::Fill(root, {0.f, 0.f, 0.f, 0.6f});
  root->AddComponent<engine::BlockingPanel>();
  engine::GameObject* box = ui_widgets::Box(boxName, root->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, size);
  ui_widgets::Fill(box, kBoxColor);
  return root;
}

}  // namespace economy_layout

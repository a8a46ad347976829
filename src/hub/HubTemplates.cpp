// Templates of the hub side registered by resource path.
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hub/HubContent.h"
#include "engine/ui/UiWidgets.h"

namespace hub_content {

namespace {

// The loading overlay: a dimmed full-screen panel that takes every tap, "Loading..." in the middle,
// on its own canvas drawn above the hub's top bar. Its spawner places it over its parent.
engine::GameObject* BuildPanelLoadData(engine::Transform* parent) {
  engine::GameObject* root = ui_widgets::FullScreen("PanelLoadData", parent);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kPanelLoadDataSorting);
  ui_widgets::Fill(root, {0.f, 0.f, 0.f, 0.65f});
  root->AddComponent<engine::BlockingPanel>();
  ui_widgets::Label("Loading", root->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {800.f, 120.f}, kLoadingKey, 56,
                     engine::Color::White());
  return root;
}

}  // namespace

// The toast: a dark rounded strip in the upper middle of its parent, on a canvas of its own above
// the top bar. Its first child carries the label.
engine::GameObject* BuildToast(engine::Transform* parent) {
  engine::GameObject* root = ui_widgets::Box("DialogNotification", parent, {0.5f, 0.5f}, {0.f, 250.f}, {1100.f, 130.f});
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kToastSorting);
  ui_widgets::Fill(root, {0.1f, 0.08f, 0.06f, 0.88f});
  ui_widgets::Label("Text", root->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {1060.f, 120.f}, "", 40,
                     engine::Color::White());
  return root;
}

void RegisterTemplates() { engine::Resources::Register(kPanelLoadData, BuildPanelLoadData); }

}  // namespace hub_content

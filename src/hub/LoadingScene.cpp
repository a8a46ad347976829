// The loading screen between hub and battle.
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "hub/HubContent.h"
#include "engine/ui/UiWidgets.h"
#include "hub/LoadingControl.h"

namespace hub_content {

void BuildGameLoading() {
  using engine::GameObject;
  GameObject* canvas = ui_widgets::Canvas("Canvas", 0);
  engine::Transform* root = canvas->GetTransform();
  ui_widgets::Fill(ui_widgets::FullScreen("Background", root), {0.16f, 0.2f, 0.32f, 1.f});
  // The running hero, drawn as a UI skeleton in the middle of the screen.
  GameObject* hero = ui_widgets::Box("spineChar", root, {0.5f, 0.5f}, {0.f, 60.f}, {420.f, 520.f});
  auto* skeleton = hero->AddComponent<engine::SkeletonGraphic>();
  engine::Text* tip = ui_widgets::Label("_tipTxt", root, {0.5f, 0.f}, {0.f, 70.f}, {1760.f, 110.f}, "", 36,
                                         engine::Color::White());

  // Created last, so the skeleton view and the tip line are awake when it draws its tip and hero.
  GameObject* control = GameObject::Create("LoadingControl", root);
  auto* loading = control->AddComponent<LoadingControl>();
  loading->_tipTxt = tip;
  loading->spineChar = skeleton;
}

}  // namespace hub_content

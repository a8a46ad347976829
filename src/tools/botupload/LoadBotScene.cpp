// The tool scene: a title, the button that fills the missing PvP ranks with bots, and the way back.
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiWidgets.h"
#include "tools/botupload/BotUploadContent.h"
#include "tools/botupload/LoadBot.h"

namespace {

constexpr engine::Color kBackground{0.14f, 0.16f, 0.22f, 1.f};
constexpr engine::Color kGo{0.2f, 0.62f, 0.3f, 1.f};
constexpr engine::Color kBack{0.75f, 0.3f, 0.25f, 1.f};

void BuildLoadBot() {
  engine::GameObject* canvas = ui_widgets::Canvas("Canvas", 0);
  engine::Transform* root = canvas->GetTransform();
  ui_widgets::Fill(ui_widgets::FullScreen("Background", root), kBackground);
  ui_widgets::Label("Title", root, {0.5f, 1.f}, {0.f, -140.f}, {1400.f, 110.f}, "BotUpload/title", 56,
                    engine::Color::White());
  // The controller comes before the buttons because the first button's listener needs a reference
  // to it.
  engine::GameObject* controller = engine::GameObject::Create("LoadBot", root);
  LoadBot* bots = controller->AddComponent<LoadBot>();
  engine::Ref<LoadBot> ref(bots);
  engine::Button* go = ui_widgets::CaptionButton("ButtonRemoveAndAddBot", root, {0.5f, 0.5f}, {0.f, 40.f},
                                                 {640.f, 150.f}, "BotUpload/fill_missing_ranks", 40, kGo);
  // The listener holds a Ref and asks it at each press, so a press that finds no component does
  // nothing. A raw pointer captured here could outlive the component.
  go->AddListener([ref] {
    if (LoadBot* b = ref.Get()) b->ButtonRemoveAndAddBot();
  });
  engine::Button* back = ui_widgets::CaptionButton("ButtonBack", root, {0.f, 1.f}, {150.f, -110.f}, {220.f, 130.f},
                                                   "BotUpload/back", 36, kBack);
  back->AddListener([] {
    // The store is looked up at the press, not when the scene is built; without one the button
    // does nothing.
    if (const auto& store = DataManager::Instance.Value()) store->LoadScene(2);
  });
}

}  // namespace

// Hands over the function itself, so every build of the scene makes its own canvas, controller and
// listeners.
void RegisterBotUpload() {
  engine::Engine::RegisterScene(kLoadBotScene, BuildLoadBot);
}

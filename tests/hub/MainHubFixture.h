#pragma once
// The hub scene "Main" loaded from the full test save, with helpers to read its objects and to
// register plain test screens under paths of their own.
#include <string>

#include "HubFixture.h"
#include "data/DataManager.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWidgets.h"
#include "hub/MainManager.h"
#include "support/save/FullSave.h"

class MainHubTest : public HubTest {
 protected:
  // Writes the full save (with `options`) and loads the hub; its objects are awake, not started.
  MainManager& LoadHub(const full_save::Options& options = {}) {
    full_save::Write(options);
    LoadNow(hub_content::kMain);
    return Main();
  }
  static MainManager& Main() { return *MainManager::Instance.Value(); }
  static DataManager& Store() { return *DataManager::Instance.Value(); }

  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }
  static bool Shown(const engine::Ref<engine::Text>& label) { return label && label->GetGameObject()->ActiveInHierarchy(); }
  static std::string TextOf(const engine::Ref<engine::Text>& label) { return label ? label->GetText() : "<none>"; }

  // A plain full-screen screen named `name`, at a test path (registrations outlive the test, so
  // the game's own paths stay unregistered).
  template <class Component = void>
  static std::string RegisterScreen(const std::string& name) {
    const std::string path = "Test/" + name;
    engine::Resources::Register(path, [name](engine::Transform* parent) {
      engine::GameObject* root = ui_widgets::FullScreen(name, parent);
      if constexpr (!std::is_void_v<Component>) root->AddComponent<Component>();
      return root;
    });
    return path;
  }

  // Live objects named `name`, destroyed ones left out.
  static int LiveNamed(const std::string& name) {
    int n = 0;
    for (const auto& object : engine::Engine::Get().Objects()) n += !object->IsDestroyed() && object->Name() == name;
    return n;
  }
};

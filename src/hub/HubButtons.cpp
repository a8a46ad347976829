/*
 * Collects buttons with their targets and binds them in Awake, to their operation or to the
 * coming-soon toast. Entries added after Awake stay unbound, and availability is decided once, at
 * that moment.
 */
#include "hub/HubButtons.h"

#include <utility>

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "hub/ButtonBinding.h"
#include "hub/MainManager.h"

void HubButtons::Add(engine::Button* button, std::string path, Operation operation) {
  entries.push_back({button, std::move(path), nullptr, operation});
}

void HubButtons::AddWhen(engine::Button* button, std::string what, std::function<bool()> available,
                         Operation operation) {
  entries.push_back({button, std::move(what), std::move(available), operation});
}

void HubButtons::Awake() {
  engine::Ref<MainManager> main = _Main;
  auto onComing = [main] {
    if (MainManager* m = main.Get()) m->CreateDialogNotification(MainManager::kComingSoonKey);
  };
  for (const Entry& entry : entries) {
    // Add leaves the function empty, so its path is looked up in the resources. With AddWhen the
    // function decides and the path is merely a description.
    const bool available = entry.available ? entry.available() : engine::Resources::Has(entry.path);
    Operation operation = entry.operation;
    ButtonBinding::BindWhen(
        entry.button.Get(), available, entry.path,
        [main, operation] {
          if (MainManager* m = main.Get()) (m->*operation)();
        },
        onComing);
  }
  // A red dot keeps its colour on a coming button: it tells of the saved state, not of the screen.
  if (MainManager* m = main.Get()) {
    // Runs after the loop, so that binding a button cannot change its dot again.
    for (const auto* dot : {&m->redPointMission, &m->redPointKitchen, &m->redPointFriend}) {
      if (engine::GameObject* object = dot->Get()) {
        if (auto* image = object->GetComponent<engine::Image>()) image->SetMaterial(nullptr);
      }
    }
  }
}

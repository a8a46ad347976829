#include "hub/HubButtons.h"

#include <utility>

#include "engine/core/Resources.h"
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
    const bool available = entry.available ? entry.available() : engine::Resources::Has(entry.path);
    Operation operation = entry.operation;
    ButtonBinding::BindWhen(
        entry.button.Get(), available, entry.path,
        [main, operation] {
          if (MainManager* m = main.Get()) (m->*operation)();
        },
        onComing);
  }
}

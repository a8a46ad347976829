#pragma once
// The hub's buttons and what each opens. The scene's builder lists them as it lays the hub out;
// this component binds them as it awakes, after the hub controller's creation has started the
// services, so that a button whose target is a service (the rating service of the rate button)
// sees whether the service is there. A button whose target is absent is coming: greyed, with the
// badge, and its tap shows the "coming soon" toast.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class MainManager;

class HubButtons : public engine::Behaviour {
 public:
  using Operation = void (MainManager::*)();

  struct Entry {
    engine::Ref<engine::Button> button;
    // The template the operation opens; empty when `available` decides.
    std::string path;
    std::function<bool()> available;
    Operation operation = nullptr;
  };

  engine::Ref<MainManager> _Main;  // set with the scene
  std::vector<Entry> entries;

  void Add(engine::Button* button, std::string path, Operation operation);
  void AddWhen(engine::Button* button, std::string what, std::function<bool()> available, Operation operation);

  void Awake() override;
};

#pragma once
// The settings "Bot/PanelSetting", a hub overlay that pops in: sound on or off (two grouped
// toggles), the display language (a dropdown of the localisation table's languages) and an upload
// of the progress to the cloud, with its indicator. Nothing here is saved: the sound choice and
// the language last while the app runs.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Dropdown;
class Toggle;
class Transform;
}  // namespace engine

class PanelSetting : public engine::Behaviour {
 public:
  static constexpr const char* kLoginMessage = "Please login to sync other devices!";

  engine::Ref<engine::Transform> bgParent;
  engine::Ref<engine::Toggle> toggleTurnOnMusic;
  engine::Ref<engine::Toggle> toggleTurnOffMusic;
  engine::Ref<engine::Dropdown> dropdownLanguage;
  engine::Ref<engine::GameObject> loading;
  std::vector<std::string> languages;

  void Awake() override;
  void Start() override;

  void ButtonTurnOnMusic();
  void ButtonTurnOffMusic();
  void OnLanguageChanged(int index);
  void ButtonSaveData();
  void ButtonClose();
};

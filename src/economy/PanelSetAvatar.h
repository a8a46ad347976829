#pragma once
// The profile screen "Bot/PanelSetAvatar", a hub overlay: the player picks an avatar among the
// unlocked heroes and types or draws a display name; OK saves both, close restores the hub's
// corner. Its cloud button fetches the cloud copy and opens the comparison panel in save mode, or
// opens the sign-in panel first. At tutorial stage 1 it walks the player from the third avatar to
// the random name, OK and the summon dial.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

class ButtonAvatar;
namespace engine {
class InputField;
class ScrollView;
class Transform;
}  // namespace engine

class PanelSetAvatar : public engine::Behaviour {
 public:
  static constexpr int kNameLimit = 20;
  static constexpr const char* kDefaultName = "Your Name";
  static constexpr int kTutorialAvatar = 2;  // the third avatar of the unlocked list

  engine::Ref<PanelSetAvatar> _PanelSetAvatar;  // the screen itself, handed to every avatar button
  engine::Template buttonAvatar;                // one avatar button, set with the screen template
  engine::Ref<engine::Transform> parentButtonAvatar;
  engine::Ref<engine::GameObject> buttonnRandomNameObject;
  engine::Ref<engine::InputField> randomNameText;
  engine::Ref<engine::GameObject> buttonOkObject;
  int idHeroNow = 0;  // the hero picked during this visit; 0 while none
  engine::Ref<engine::ScrollView> scr;

  void Start() override;
  void OnDestroy() override;

  void SpawnButtonAvatar();
  void ButtonClick(int idHero);
  void ButtonRandomName();
  void ButtonOK();
  void ButtonClose();
  void ButtonSaveData();
  void OnLoginHandler(bool result);

  // The id of this screen's sign-in handler, 0 once it is removed or before the screen starts.
  int LoginHandlerId() const { return loginHandlerId; }

  // The completion of one cloud fetch: the first false report shows the hub's loading overlay, a
  // later one removes it, and true opens the comparison panel in save mode and removes the
  // overlay. It counts its own reports and touches only the hub, so it outlives this screen.
  static std::function<void(bool)> CloudFetchCallback();

 private:
  static void FetchCloud();

  int loginHandlerId = 0;
};

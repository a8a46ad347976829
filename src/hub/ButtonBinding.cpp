/*
 * Bind asks the template registry whether the target exists and passes the answer to BindWhen,
 * which either attaches the action or gives the button its coming look. The badge made there
 * doubles as the record of that state: IsComing looks it up by name under the button, so no
 * separate flag is kept.
 */
#include "hub/ButtonBinding.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWidgets.h"

namespace {

constexpr engine::Vector2 kBadgeSize{110.f, 46.f};
constexpr engine::Color kBadgeColor{0.85f, 0.25f, 0.2f, 1.f};

}  // namespace

bool ButtonBinding::Bind(engine::Button* button, std::string_view templatePath, std::function<void()> action,
                         std::function<void()> onComing) {
  // The registry is asked once, here. A template registered later does not change a button already
  // bound as coming.
  return BindWhen(button, engine::Resources::Has(templatePath), templatePath, std::move(action), std::move(onComing));
}

bool ButtonBinding::BindWhen(engine::Button* button, bool available, std::string_view templatePath,
                             std::function<void()> action, std::function<void()> onComing) {
  if (!button) {
    engine::Log::Error("hub: no button to bind to '" + std::string(templatePath) + "'");
    return false;
  }
  if (available) {
    button->AddListener(std::move(action));
    return true;
  }
  engine::GameObject* object = button->GetGameObject();
  // Greying runs before the badge is created, so the badge keeps its own colours.
  for (engine::Image* image : object->GetComponentsInChildren<engine::Image>(true)) {
    image->SetMaterial(&engine::Material::Gray());
  }
  // The badge sits on the button's upper-right corner, a little outside it.
  engine::GameObject* badge =
      ui_widgets::Box(kBadgeName, object->GetTransform(), {1.f, 1.f}, {20.f, 20.f}, kBadgeSize);
  ui_widgets::Fill(badge, kBadgeColor);
  ui_widgets::Label("Caption", badge->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, kBadgeSize, kSoonKey,
                     ui_widgets::kMinFontSize, engine::Color::White());
  // The listener outlives this call, while a string_view may not, so the path is copied into a
  // string first.
  std::string path(templatePath);
  button->AddListener([path, onComing = std::move(onComing)] {
    engine::Log::Debug("hub: '" + path + "' is coming soon; the tap opens nothing");
    if (onComing) onComing();
  });
  return false;
}

bool ButtonBinding::IsComing(const engine::Button* button) {
  return button && button->GetGameObject()->GetTransform()->Find(kBadgeName) != nullptr;
}

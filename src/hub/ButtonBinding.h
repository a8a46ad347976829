#pragma once
// Binds a button to the action its tap calls, when the screen the action opens is there. The
// screen is looked up in the template registry as the button is bound; when nobody has
// registered it yet the button is shown as coming: greyed, with a small "Soon" badge, and a tap
// writes one debug line, runs the optional `onComing` (the hub's "coming soon" toast) and opens
// nothing. Once the screen's template is registered, the same call binds a working button.
#include <functional>
#include <string_view>

namespace engine {
class Button;
}

class ButtonBinding {
 public:
  static constexpr const char* kSoonKey = "Main/soon";
  static constexpr const char* kBadgeName = "SoonBadge";

  // True when `templatePath` is registered and `action` is bound; false when the button is coming.
  static bool Bind(engine::Button* button, std::string_view templatePath, std::function<void()> action,
                   std::function<void()> onComing = nullptr);
  // The same for a target that is not a template (a service, a component of the scene): `what`
  // names it in the debug line.
  static bool BindWhen(engine::Button* button, bool available, std::string_view what, std::function<void()> action,
                       std::function<void()> onComing = nullptr);
  // The button carries the coming look (its badge).
  static bool IsComing(const engine::Button* button);
};

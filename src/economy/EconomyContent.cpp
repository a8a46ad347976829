/*
 * Runs the reward, kitchen, dial and screen registrations in turn behind one call.
 */
#include "economy/EconomyContent.h"

#include "economy/EconomyScreens.h"

namespace economy_content {

void RegisterTemplates() {
  RegisterRewardTemplates();
  RegisterKitchenTemplates();
  RegisterDialTemplates();
  RegisterScreenTemplates();
}

}  // namespace economy_content

#include "economy/EconomyContent.h"

#include "economy/EconomyScreens.h"

namespace economy_content {

void RegisterTemplates() {
  RegisterRewardTemplates();
  RegisterScreenTemplates();
}

}  // namespace economy_content

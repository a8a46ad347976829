#include "economy/EconomyContent.h"

namespace economy_content {

void RegisterTemplates() {
  RegisterRewardTemplates();
  RegisterKitchenTemplates();
}

}  // namespace economy_content

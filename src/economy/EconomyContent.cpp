#include "economy/EconomyContent.h"

namespace economy_content {

void RegisterTemplates() {
  RegisterRewardTemplates();
  RegisterKitchenTemplates();
  RegisterDialTemplates();
}

}  // namespace economy_content

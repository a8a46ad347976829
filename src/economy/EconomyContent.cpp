#include "economy/EconomyContent.h"

namespace economy_content {

void RegisterTemplates() {
  RegisterRewardTemplates();
}

}  // namespace economy_content

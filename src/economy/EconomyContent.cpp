#include "economy/EconomyContent.h"

namespace economy_content {

void RegisterTemplates() {
  RegisterRewardTemplates();
  RegisterKitchenTemplates();
  RegisterDialTemplates();
  RegisterShopTemplates();
  RegisterGiftTemplates();
  RegisterFreeGiftTemplates();
}

}  // namespace economy_content

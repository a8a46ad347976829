#include "economy/EconomyContent.h"

#include "economy/EconomyScreens.h"

namespace economy_content {

void RegisterTemplates() {
  RegisterRewardTemplates();
  RegisterKitchenTemplates();
  RegisterDialTemplates();
  RegisterScreenTemplates();
  RegisterShopTemplates();
  RegisterGiftTemplates();
  RegisterFreeGiftTemplates();
}

}  // namespace economy_content

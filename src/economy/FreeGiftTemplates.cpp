// The free-gift dialog "Bot/DialogFreeGift", created under the hub's posDialog (above the top
// bar): a dimmed ground that takes every tap and the dialog's body (rootImage) with its title,
// one offer object per gift kind (5000 gold, 10 diamonds, a gem whose icon is _iconGem), and the
// "WatchVideo" and "CancelDialog" buttons.
#include <array>
#include <string>

#include "economy/DialogFreeGift.h"
#include "economy/EconomyContent.h"
#include "economy/EconomyLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWidgets.h"
#include "hub/HeroLayout.h"
#include "hub/MainManager.h"

namespace economy_content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace hero_layout;
using namespace economy_layout;

// The offer and the buttons are placed from this size, so changing it moves them along.
constexpr Vector2 kBody{1000.f, 640.f};
constexpr Vector2 kOffer{400.f, 300.f};

// Builds one centred offer: (1000 - 400) / 2 puts its left edge at 300. `picture`, when given,
// receives the image so that the caller can swap its sprite later. The amount goes in through
// SetText because it is finished text and not a text key.
GameObject* Offer(Transform* body, const std::string& name, const std::string& sprite, const char* amount,
                  engine::Image** picture = nullptr) {
  GameObject* offer = TopLeft(name, body, (kBody.x - kOffer.x) / 2.f, 130.f, kOffer);
  ui_widgets::Fill(offer, kCellColor);
  engine::Image* image = ImageAt("Picture", offer->GetTransform(), 120.f, 20.f, {160.f, 160.f}, sprite);
  if (picture) *picture = image;
  TextAt("Amount", offer->GetTransform(), 0.f, 200.f, {kOffer.x, 80.f}, "", 52, kDarkColor)->SetText(amount);
  return offer;
}

GameObject* BuildDialogFreeGift(Transform* parent) {
  GameObject* root = ui_widgets::FullScreen("DialogFreeGift", parent);
  ui_widgets::Fill(root, {0.f, 0.f, 0.f, 0.6f});
  root->AddComponent<engine::BlockingPanel>();
  auto* dialog = root->AddComponent<DialogFreeGift>();
  // The body is an object of its own so that cancelling shrinks it alone: the dimmed root keeps
  // its size and goes on taking taps until the dialog is destroyed.
  GameObject* body = ui_widgets::Box("rootImage", root->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, kBody);
  ui_widgets::Fill(body, kPopupColor);
  dialog->rootImage = body->GetTransform();
  Transform* b = body->GetTransform();
  TextAt("Title", b, 0.f, 20.f, {kBody.x, 90.f}, "Economy/free_gift_title", 52, kDarkColor);
  // The amounts shown here and below are literals; they have to be changed together with kGold and
  // kDiamonds, which are what Grant pays.
  dialog->objectGifts[0] = Offer(b, "Gift0", "Item/item_gold.png", "5000");
  dialog->objectGifts[1] = Offer(b, "Gift1", "Item/item_diamond.png", "10");
  // The order matters: RefreshUI uses the gem kind as the index into this array. The first entry
  // is also the picture the gem offer starts with.
  dialog->_spriteGem = {"Item/gem_health_3.png", "Item/gem_damage_3.png"};
  engine::Image* gem = nullptr;
  dialog->objectGifts[2] = Offer(b, "Gift2", dialog->_spriteGem[0], "1", &gem);
  dialog->_iconGem = gem;
  // Hidden until RefreshUI activates the drawn one. The refs need no test, since all three were
  // filled just above.
  for (const auto& gift : dialog->objectGifts) gift->SetActive(false);
  constexpr Vector2 kButton{380.f, 110.f};
  // The two buttons sit either side of the middle at 500: watch from 90 to 470, cancel from 530 to
  // 910. Their top is 640 - 160 = 480, which clears the offer ending at 430.
  OnClick(ButtonAt("WatchVideo", b, kBody.x / 2.f - kButton.x - 30.f, kBody.y - 160.f, kButton,
                   "Economy/free_gift_btn_watch", kConfirmColor, 40),
          dialog, &DialogFreeGift::WatchVideo);
  OnClick(ButtonAt("CancelDialog", b, kBody.x / 2.f + 30.f, kBody.y - 160.f, kButton, "Economy/btn_cancel", kCloseColor,
                   40),
          dialog, &DialogFreeGift::CancelDialog);
  return root;
}

}  // namespace

// The path is the hub's own constant, so the two cannot drift apart.
void RegisterFreeGiftTemplates() { engine::Resources::Register(MainManager::kFreeGiftPath, BuildDialogFreeGift); }

}  // namespace economy_content

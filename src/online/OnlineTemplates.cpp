// The sign-in and comparison panels, laid out in the 1920 x 1080 canvas. Each covers its parent
// on a canvas of its own, dims what lies beneath and takes every tap.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWidgets.h"
#include "online/OnlineContent.h"
#include "online/OnlinePanelParts.h"
#include "online/PanelLogin.h"
#include "online/PanelSyncData.h"

namespace online_content {

namespace {

using engine::GameObject;
using engine::Transform;

constexpr engine::Color kFrame{0.99f, 0.93f, 0.78f, 1.f};
constexpr engine::Color kInk{0.3f, 0.18f, 0.08f, 1.f};
constexpr engine::Color kFacebook{0.23f, 0.35f, 0.6f, 1.f};
constexpr engine::Color kGames{0.2f, 0.6f, 0.35f, 1.f};
constexpr engine::Color kAction{0.85f, 0.5f, 0.15f, 1.f};
constexpr engine::Color kQuiet{0.55f, 0.5f, 0.45f, 1.f};
constexpr engine::Color kClose{0.75f, 0.25f, 0.2f, 1.f};
// Anchor shared by the widgets below. Offsets count from the frame's middle, so the sign-in
// title's y of 270 lies above it and the Facebook hint and buttons follow downwards to -170.
constexpr engine::Vector2 kCentre{0.5f, 0.5f};

// The offset follows from the frame's size, 60 units in from the right and top edges: the 1100 x
// 760 sign-in frame gives (490, 320), the 1560 x 900 comparison frame (720, 390). Resizing a frame
// therefore moves its button along.
engine::Button* CloseButton(Transform* frame, engine::Vector2 frameSize) {
  return ui_widgets::CaptionButton("ButtonClose", frame, kCentre, {frameSize.x / 2.f - 60.f, frameSize.y / 2.f - 60.f},
                                   {100.f, 100.f}, "Online/close", 48, kClose);
}

// Calls inside this unnamed namespace find this template first, so it hides the Wire of
// OnlinePanelParts.h for both builders.
template <class Panel, class Method>
void Wire(engine::Button* button, Panel* panel, Method method) {
  // The listener holds a Ref, not the raw pointer, so a tap that arrives after the panel is
  // destroyed does nothing.
  engine::Ref<Panel> self(panel);
  button->AddListener([self, method] {
    if (Panel* p = self.Get()) (p->*method)();
  });
}

// Lays out the widgets first, then adds the component and gives it the three sign-in buttons.
// PanelLogin::Start shows and hides them through those fields, and one left unset would be skipped
// there without any message.
GameObject* BuildPanelLogin(Transform* parent) {
  const engine::Vector2 size{1100.f, 760.f};
  GameObject* frame = nullptr;
  GameObject* root = Backdrop("PanelLogin", parent, size, kFrame, "Frame", frame);
  Transform* f = frame->GetTransform();
  ui_widgets::Label("Title", f, kCentre, {0.f, 270.f}, {900.f, 110.f}, "Online/login_title", 64, kInk);
  ui_widgets::Label("Hint", f, kCentre, {0.f, 170.f}, {960.f, 80.f}, "Online/login_hint", 34, kInk);
  engine::Button* facebook = ui_widgets::CaptionButton("_loginWithFacebook", f, kCentre, {0.f, 30.f}, {760.f, 150.f},
                                                        "Online/login_facebook", 44, kFacebook);
  engine::Button* google = ui_widgets::CaptionButton("_loginWithGoogle", f, kCentre, {0.f, -170.f}, {760.f, 150.f},
                                                      "Online/login_google", 44, kGames);
  // Has the same place and size as the Google button above, so the two must not be active together
  // or they would cover each other.
  engine::Button* gameCenter = ui_widgets::CaptionButton("_loginWithGameCenter", f, kCentre, {0.f, -170.f},
                                                          {760.f, 150.f}, "Online/login_gamecenter", 44, kGames);
  // On the desktop the template shows the Android games-service button and hides the iOS one.
  gameCenter->GetGameObject()->SetActive(false);
  engine::Button* close = CloseButton(f, size);

  auto* panel = root->AddComponent<PanelLogin>();
  panel->_loginWithGoogle = google->GetGameObject();
  panel->_loginWithGameCenter = gameCenter->GetGameObject();
  panel->_loginWithFacebook = facebook->GetGameObject();
  // Both games-service buttons get a handler although one starts hidden, because PanelLogin::Start
  // may swap them by platform.
  Wire(facebook, panel, &PanelLogin::OnLoginFacebookClicked);
  Wire(google, panel, &PanelLogin::OnLoginGoogleClicked);
  Wire(gameCenter, panel, &PanelLogin::OnLoginGameCenterClicked);
  Wire(close, panel, &PanelLogin::OnCloseClicked);
  return root;
}

// The widgets that BuildColumn hands back for PanelSyncData's fields. BuildColumn fills them by
// position, so swapping two members of the same type, such as gold and diamond, would still
// compile but cross the values.
struct Column {
  engine::Image* avatar;
  engine::Text* name;
  engine::Text* gold;
  engine::Text* diamond;
};

// One side of the comparison: heading, avatar, name, gold and diamonds, centred on `x`.
Column BuildColumn(Transform* frame, const std::string& side, float x, const char* headingKey, bool dashes) {
  // The side prefixes each object's name, giving "_currentGold" and "_savedGold", which keeps the
  // two columns' objects apart under their common frame.
  ui_widgets::Label(side + "Heading", frame, kCentre, {x, 250.f}, {600.f, 80.f}, headingKey, 46, kInk);
  GameObject* avatarObject = ui_widgets::Box(side + "Avt", frame, kCentre, {x, 90.f}, {200.f, 200.f});
  engine::Image* avatar = ui_widgets::Fill(avatarObject, engine::Color::White());
  // Picture 1 is the starting avatar of both columns.
  avatar->SetSprite(PanelSyncData::AvatarPath(1));
  engine::Text* name = ui_widgets::Label(side + "Name", frame, kCentre, {x, -50.f}, {620.f, 70.f}, "", 40, kInk);
  ui_widgets::Label(side + "GoldCaption", frame, kCentre, {x - 130.f, -130.f}, {240.f, 60.f}, "Online/sync_gold", 34,
                    kInk);
  // Caption and value stand on either side of x: for the device column at -390 the caption is
  // placed at -520 and the value at -270.
  engine::Text* gold =
      ui_widgets::Label(side + "Gold", frame, kCentre, {x + 120.f, -130.f}, {300.f, 60.f}, "", 38, kInk);
  ui_widgets::Label(side + "DiamondCaption", frame, kCentre, {x - 130.f, -200.f}, {240.f, 60.f},
                    "Online/sync_diamond", 34, kInk);
  engine::Text* diamond =
      ui_widgets::Label(side + "Diamond", frame, kCentre, {x + 120.f, -200.f}, {300.f, 60.f}, "", 38, kInk);
  // Marks a side whose values are not known yet; without dashes the three texts start blank.
  if (dashes) {
    name->SetText("-");
    gold->SetText("-");
    diamond->SetText("-");
  }
  return {avatar, name, gold, diamond};
}

// Builds both columns with the same helper, then binds their widgets to the component: the device
// column to the _current fields, the cloud column to the _saved ones.
GameObject* BuildPanelSyncData(Transform* parent) {
  const engine::Vector2 size{1560.f, 900.f};
  GameObject* frame = nullptr;
  GameObject* root = Backdrop("PanelSyncData", parent, size, kFrame, "Frame", frame);
  Transform* f = frame->GetTransform();
  ui_widgets::Label("Title", f, kCentre, {0.f, 380.f}, {900.f, 100.f}, "Online/sync_title", 60, kInk);
  engine::Text* userId = ui_widgets::Label("_userID", f, kCentre, {-120.f, 310.f}, {1000.f, 60.f}, "", 34, kInk);
  // Set as literal text, whereas the other captions pass a text key to the label.
  userId->SetText("ID:");
  engine::Button* copy = ui_widgets::CaptionButton("ButtonCopyID", f, kCentre, {520.f, 310.f}, {200.f, 76.f},
                                                    "Online/sync_copy", 32, kQuiet);
  // The columns mirror each other, 390 units left and right of the middle, and only the cloud side
  // starts with dashes.
  Column local = BuildColumn(f, "_current", -390.f, "Online/sync_device", false);
  Column cloud = BuildColumn(f, "_saved", 390.f, "Online/sync_cloud", true);
  engine::Button* load = ui_widgets::CaptionButton("ButtonLoad", f, kCentre, {-220.f, -340.f}, {380.f, 130.f},
                                                    "Online/sync_load", 46, kAction);
  // Shares its place and size with the Load button, so showing both at once would stack them.
  engine::Button* save = ui_widgets::CaptionButton("ButtonSave", f, kCentre, {-220.f, -340.f}, {380.f, 130.f},
                                                    "Online/sync_save", 46, kAction);
  engine::Button* cancel = ui_widgets::CaptionButton("ButtonCancel", f, kCentre, {220.f, -340.f}, {380.f, 130.f},
                                                      "Online/sync_cancel", 46, kQuiet);
  engine::Button* close = CloseButton(f, size);

  auto* panel = root->AddComponent<PanelSyncData>();
  panel->_currentAvt = local.avatar;
  panel->_savedAvt = cloud.avatar;
  panel->_currentName = local.name;
  panel->_savedName = cloud.name;
  panel->_currentGold = local.gold;
  panel->_savedGold = cloud.gold;
  panel->_currentDiamond = local.diamond;
  panel->_savedDiamond = cloud.diamond;
  panel->_btnLoad = load;
  panel->_btnSave = save;
  panel->_userID = userId;
  Wire(load, panel, &PanelSyncData::ButtonLoad);
  Wire(save, panel, &PanelSyncData::ButtonSave);
  Wire(cancel, panel, &PanelSyncData::ButtonCancel);
  Wire(close, panel, &PanelSyncData::ButtonClose);
  Wire(copy, panel, &PanelSyncData::CopyID);
  return root;
}

}  // namespace

// Pairs each panel's resource path with the function that builds it, then has the lobby, ranking
// and shop templates do the same.
void RegisterTemplates() {
  engine::Resources::Register(PanelLogin::kPath, BuildPanelLogin);
  engine::Resources::Register(PanelSyncData::kPath, BuildPanelSyncData);
  RegisterPvPTemplates();
  RegisterRankingTemplates();
  RegisterPvPShopTemplates();
  // Hero numbers start at 1 and include kAvatars itself. The size matches the 200 x 200 avatar
  // boxes of BuildColumn.
  for (int hero = 1; hero <= PanelSyncData::kAvatars; ++hero) {
    engine::SpriteCatalog::SetNativeSize(PanelSyncData::AvatarPath(hero), {200.f, 200.f});
  }
}

}  // namespace online_content

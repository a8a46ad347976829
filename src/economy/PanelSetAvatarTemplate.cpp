// The profile screen "Bot/PanelSetAvatar" and its avatar button: a box over a dimmed hub with the
// scrolling avatar row, the name field with its random-name button, and OK, cloud and close.
#include "economy/ButtonAvatar.h"
#include "economy/EconomyScreenLayout.h"
#include "economy/EconomyScreens.h"
#include "economy/PanelSetAvatar.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiWidgets.h"
#include "hub/HeroLayout.h"

namespace economy_content {

namespace {

using engine::Button;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace hero_layout;

constexpr Vector2 kBox{1500.f, 900.f};
constexpr Vector2 kAvatar{180.f, 180.f};

// Serves as the factory of the buttonAvatar template: SpawnButtonAvatar instantiates one per hero
// and then calls GetObject on its ButtonAvatar. The 160 unit image sits 10 units in from each side
// of the 180 unit root, so the fill behind it shows as a frame.
GameObject* BuildButtonAvatar(Transform* parent) {
  GameObject* root = ui_widgets::Box("ButtonAvatar", parent, {0.f, 1.f}, {0.f, 0.f}, kAvatar);
  ui_widgets::Fill(root, kFrameColor);
  auto* entry = root->AddComponent<ButtonAvatar>();
  entry->heroImage = ImageAt("heroImage", root->GetTransform(), 10.f, 10.f, {160.f, 160.f}, "");
  OnClick(root->AddComponent<Button>(), entry, &ButtonAvatar::ButtonClick);
  return root;
}

}  // namespace

GameObject* BuildPanelSetAvatar(Transform* parent) {
  GameObject* root = economy_layout::OverlayScreen("PanelSetAvatar", parent, kBox, "bgParent");
  auto* panel = root->AddComponent<PanelSetAvatar>();
  // Relies on OverlayScreen making the box as the root's first child. Everything below is placed
  // in the box's own coordinates.
  Transform* box = root->GetTransform()->GetChild(0);
  TextAt("Title", box, 0.f, 20.f, {kBox.x, 70.f}, "Main/profile_title", 48, kDarkColor);

  GameObject* viewport = TopLeft("scr", box, 50.f, 110.f, {1400.f, 220.f});
  ui_widgets::Fill(viewport, kBarBack);
  auto* scroll = viewport->AddComponent<engine::ScrollView>();
  // The row moves sideways only; SpawnButtonAvatar switches the horizontal direction off as well
  // during the lesson's first step.
  scroll->SetVertical(false);
  GameObject* content = TopLeft("parentButtonAvatar", viewport->GetTransform(), 0.f, 0.f, {1400.f, 220.f});
  // With fitContent the row grows with its avatars: n of them take 20 + 200n units, paddings
  // included. Six need 1220 and fit the 1400 unit viewport; seven need 1420 and make the row
  // scroll.
  content->AddComponent<engine::LayoutGroup>(engine::LayoutGroupDef{.kind = engine::LayoutKind::Horizontal,
                                                                    .padding = {.left = 20.f, .right = 20.f, .top = 20.f},
                                                                    .spacing = {20.f, 0.f},
                                                                    .fitContent = true});
  scroll->SetContent(ui_widgets::RectOf(content));
  // SpawnButtonAvatar needs the parent and the template set here. Without either it logs an error
  // and leaves the row empty.
  panel->scr = scroll;
  panel->parentButtonAvatar = content->GetTransform();
  panel->buttonAvatar = engine::Template{"ButtonAvatar", BuildButtonAvatar};

  TextAt("NameCaption", box, 150.f, 380.f, {700.f, 50.f}, "Main/profile_name", 34, kDarkColor,
         engine::TextAlignment::MiddleLeft);
  GameObject* fieldObject = TopLeft("randomNameText", box, 150.f, 440.f, {800.f, 110.f});
  ui_widgets::Fill(fieldObject, engine::Color::White());
  auto* field = fieldObject->AddComponent<engine::InputField>();
  field->SetFontSize(44);
  field->SetTextColor(kDarkColor);
  // The placeholder shows only while the field is empty. Start writes the same default as real
  // text when no name is saved, so it appears once the player clears the field.
  field->SetPlaceholder(PanelSetAvatar::kDefaultName);
  panel->randomNameText = field;
  Button* random = ButtonAt("ButtonRandomName", box, 990.f, 440.f, {360.f, 110.f}, "Main/profile_btn_random",
                            kButtonColor, 36);
  OnClick(random, panel, &PanelSetAvatar::ButtonRandomName);
  // The lesson raises this object after an avatar is tapped, and buttonOkObject after a name is
  // drawn. An unset reference would make RaiseAndPoint skip that step without a message.
  panel->buttonnRandomNameObject = random->GetGameObject();

  // OK spans 250 to 650 and the cloud button 850 to 1250, which leaves 250 units free on both
  // sides of the 1500 unit box.
  Button* ok = ButtonAt("ButtonOK", box, 250.f, 700.f, {400.f, 130.f}, "Main/hero_btn_confirm", kConfirmColor, 44);
  OnClick(ok, panel, &PanelSetAvatar::ButtonOK);
  panel->buttonOkObject = ok->GetGameObject();
  OnClick(ButtonAt("ButtonSaveData", box, 850.f, 700.f, {400.f, 130.f}, "Main/profile_btn_cloud", kButtonColor, 36),
          panel, &PanelSetAvatar::ButtonSaveData);
  OnClick(ButtonAt("ButtonClose", box, kBox.x - 200.f, 20.f, {180.f, 80.f}, "Main/btn_close", kCloseColor, 32), panel,
          &PanelSetAvatar::ButtonClose);
  return root;
}

}  // namespace economy_content

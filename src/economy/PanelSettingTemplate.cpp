// The settings "Bot/PanelSetting", a box over the dimmed hub that pops in: the sound row with its
// two grouped toggles, the language row with its dropdown (no options of its own: the screen fills
// them), the cloud button with its indicator, and close. The dropdown's list is laid last so that
// it opens over the rows below it.
#include <string>

#include "economy/EconomyScreenLayout.h"
#include "economy/EconomyScreens.h"
#include "economy/PanelSetting.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiWidgets.h"
#include "hub/HeroLayout.h"

namespace economy_content {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace hero_layout;

namespace {

// Builds one of the two sound toggles and ties it to the panel method that it runs. The checkmark
// covers the whole 260 by 110 face and is made before the caption, so the text stays readable on
// top of the colour when the toggle is on.
engine::Toggle* SoundToggle(const std::string& name, Transform* parent, float left, const char* key,
                            engine::ToggleGroup* group, PanelSetting& panel, void (PanelSetting::*operation)()) {
  GameObject* object = TopLeft(name, parent, left, 0.f, {260.f, 110.f});
  ui_widgets::Fill(object, kFrameColor);
  auto* toggle = object->AddComponent<engine::Toggle>();
  GameObject* mark = TopLeft("Checkmark", object->GetTransform(), 0.f, 0.f, {260.f, 110.f});
  ui_widgets::Fill(mark, kConfirmColor);
  TextAt("Caption", object->GetTransform(), 0.f, 0.f, {260.f, 110.f}, key, 40, kDarkColor);
  toggle->SetCheckmark(mark);
  toggle->SetGroup(group);
  // The listener reaches the panel through a Ref and does nothing once the panel is gone.
  engine::Ref<PanelSetting> ref(&panel);
  toggle->AddValueChangedListener([ref, operation](bool on) {
    // Switching one toggle on makes the group switch the other off, and that change may be
    // reported too. Acting only on `on` keeps the toggle being switched off from running its own
    // operation over the new choice.
    if (PanelSetting* p = ref.Get(); p && on) (p->*operation)();
  });
  return toggle;
}

}  // namespace

GameObject* BuildPanelSetting(Transform* parent) {
  constexpr Vector2 kBox{1200.f, 820.f};
  GameObject* root = economy_layout::OverlayScreen("PanelSetting", parent, kBox, "bgParent");
  auto* panel = root->AddComponent<PanelSetting>();
  Transform* box = root->GetTransform()->GetChild(0);
  // PanelSetting::Start hands this transform to the hub for the opening animation, so the box
  // moves and the dimming behind it does not.
  panel->bgParent = box;
  TextAt("Title", box, 0.f, 20.f, {kBox.x, 80.f}, "Main/setting_title", 52, kDarkColor);
  OnClick(ButtonAt("ButtonClose", box, kBox.x - 220.f, 20.f, {200.f, 90.f}, "Main/btn_close", kCloseColor, 34), panel,
          &PanelSetting::ButtonClose);

  GameObject* sound = TopLeft("SoundRow", box, 60.f, 150.f, {1080.f, 110.f});
  Transform* s = sound->GetTransform();
  TextAt("Caption", s, 0.f, 0.f, {400.f, 110.f}, "Main/setting_sound", 40, kDarkColor,
         engine::TextAlignment::MiddleLeft);
  // The group sits on the row and must exist before the toggles, which join it as they are built.
  auto* group = sound->AddComponent<engine::ToggleGroup>();
  panel->toggleTurnOnMusic =
      SoundToggle("ButtonTurnOnMusic", s, 480.f, "Main/setting_on", group, *panel, &PanelSetting::ButtonTurnOnMusic);
  // The toggles span 480 to 740 and 800 to 1060 within the row. As the row starts at 60, that is
  // 540 to 1120 in the box, the same edges as the language dropdown below.
  panel->toggleTurnOffMusic =
      SoundToggle("ButtonTurnOffMusic", s, 800.f, "Main/setting_off", group, *panel, &PanelSetting::ButtonTurnOffMusic);

  TextAt("LanguageCaption", box, 60.f, 310.f, {400.f, 100.f}, "Main/setting_language", 40, kDarkColor,
         engine::TextAlignment::MiddleLeft);
  GameObject* language = TopLeft("ButtonLanguage", box, 540.f, 310.f, {580.f, 100.f});
  ui_widgets::Fill(language, engine::Color::White());
  auto* dropdown = language->AddComponent<engine::Dropdown>();
  // The label has no text key: the dropdown writes the chosen language into it.
  dropdown->SetCaption(TextAt("Label", language->GetTransform(), 0.f, 0.f, {580.f, 100.f}, "", 40, kDarkColor));
  engine::Ref<PanelSetting> ref(panel);
  dropdown->AddValueChangedListener([ref](int index) {
    // Every index is passed on as it comes; OnLanguageChanged does the range check.
    if (PanelSetting* p = ref.Get()) p->OnLanguageChanged(index);
  });
  panel->dropdownLanguage = dropdown;

  OnClick(ButtonAt("ButtonSaveData", box, 400.f, 560.f, {400.f, 130.f}, "Main/setting_btn_cloud", kButtonColor, 38),
          panel, &PanelSetting::ButtonSaveData);
  // The indicator is built visible, just under the cloud button, which ends at 690.
  // PanelSetting::Awake hides it, and the upload's reports show and hide it from then on.
  GameObject* indicator = TopLeft("loading", box, 400.f, 700.f, {400.f, 80.f});
  ui_widgets::Fill(indicator, kStripColor);
  ui_widgets::Label("Caption", indicator->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 80.f},
                     "Main/setting_loading", 34, engine::Color::White());
  panel->loading = indicator;

  // The list starts at 410, exactly where the dropdown ends (310 + 100), and is one entry high as
  // built.
  GameObject* list = TopLeft("LanguageList", box, 540.f, 410.f, {580.f, engine::Dropdown::kEntryHeight});
  ui_widgets::Fill(list, kFrameColor);
  dropdown->SetList(ui_widgets::RectOf(list));
  return root;
}

}  // namespace economy_content

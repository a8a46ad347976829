// The settings screen without a server: the sound toggles and volumes, the language list, and the
// cloud button's alert when nobody is signed in.
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "economy/PanelMission.h"
#include "economy/PanelSetting.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "platform/http/Web.h"
#include "platform/services/Services.h"

namespace {

// Opens the settings panel from the hub and checks that its choices take effect beyond the panel
// itself. SetUp leaves the hub loaded and one frame run; Open and Close then tap the panel in and
// out, each followed by a frame so that the change shows in the scene. A panel reference belongs
// to one opening, so a test that closes the panel calls Open again for a new one.
class SettingsScreenTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    LoadHub();
    RunFrames(1);
  }
  PanelSetting& Open() {
    EXPECT_TRUE(Press("ButtonSetting"));
    RunFrames(1);
    PanelSetting* panel = Live<PanelSetting>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  void Close() {
    ASSERT_TRUE(Press("ButtonClose"));
    RunFrames(1);
  }
};

TEST_F(SettingsScreenTest, SoundOffSilencesEverythingAndTheNextOpeningShowsTheOffToggleOn) {
  PanelSetting& panel = Open();
  EXPECT_TRUE(panel.toggleTurnOnMusic->IsOn());
  EXPECT_FALSE(panel.toggleTurnOffMusic->IsOn());
  EXPECT_FALSE(Shown(panel.loading));
  ASSERT_TRUE(Press("ButtonTurnOffMusic"));
  EXPECT_EQ(DataManager::isMusic.Value(), 0);
  EXPECT_EQ(engine::AudioManager::MasterVolume(), 0.f);
  EXPECT_EQ(engine::AudioManager::MusicVolume(), 0.f);
  EXPECT_FALSE(panel.toggleTurnOnMusic->IsOn()) << "one of the two at a time";
  Close();

  // The volumes are the audio manager's: they outlast a scene load.
  LoadNow(hub_content::kMain);
  RunFrames(1);
  EXPECT_EQ(engine::AudioManager::MasterVolume(), 0.f);
  // The earlier panel went with its scene, so the toggles are read from a new one, which has to
  // take its state from the setting and not from the tap.
  PanelSetting& again = Open();
  EXPECT_TRUE(again.toggleTurnOffMusic->IsOn());
  EXPECT_FALSE(again.toggleTurnOnMusic->IsOn());
  ASSERT_TRUE(Press("ButtonTurnOnMusic"));
  EXPECT_EQ(DataManager::isMusic.Value(), 1);
  EXPECT_EQ(engine::AudioManager::MasterVolume(), 1.f);
  EXPECT_EQ(engine::AudioManager::MusicVolume(), 1.f);
}

TEST_F(SettingsScreenTest, TheListOffersTheTablesLanguagesAndAChoiceAppliesToLaterScreens) {
  PanelSetting& panel = Open();
  EXPECT_EQ(panel.languages, (std::vector<std::string>{"English", "VietNamese"}));
  EXPECT_EQ(panel.dropdownLanguage->Options(), panel.languages) << "the template brings no options";
  EXPECT_EQ(panel.dropdownLanguage->Value(), 0);
  ASSERT_TRUE(Press("ButtonLanguage"));
  ASSERT_TRUE(Press("Option_VietNamese"));
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "VietNamese");
  // With two languages the valid indexes are 0 and 1, so 2 and -1 are the nearest values outside
  // on each side.
  panel.OnLanguageChanged(2);
  panel.OnLanguageChanged(-1);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "VietNamese") << "an index outside the table is ignored";
  Close();

  ASSERT_TRUE(Press("ButtonMission"));
  RunFrames(1);
  PanelMission* missions = Live<PanelMission>();
  ASSERT_NE(missions, nullptr);
  // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
  // rest of the text, such as numbers, free.
  EXPECT_EQ(missions->descriptionText->GetText().rfind("Bắt đầu trận trong màn", 0), 0u)
      << missions->descriptionText->GetText();

  // A reopening selects the current language.
  ASSERT_TRUE(Press("ButtonBack"));
  RunFrames(1);
  EXPECT_EQ(Open().dropdownLanguage->Value(), 1);
}

TEST_F(SettingsScreenTest, WithNobodySignedInTheCloudButtonAlertsAndUploadsNothing) {
  // A stored user id does not count as being signed in: "user-42" must give the same alert.
  for (const char* storedId : {"", "user-42"}) {
    SCOPED_TRACE(storedId);
    engine::PlayerPrefs::SetString(SaveKeys::kUserID, storedId);
    PanelSetting& panel = Open();
    ASSERT_TRUE(Press("ButtonSaveData"));
    const std::vector<platform::Alert> alerts = platform::Services::Simulated().alerts.Alerts();
    ASSERT_FALSE(alerts.empty());
    // The newest alert is the last in the list, which is the one this tap raised.
    EXPECT_EQ(alerts.back().title, platform::Services::Device().ProductName());
    EXPECT_EQ(alerts.back().message, "Please login to sync other devices!");
    EXPECT_EQ(platform::Web::Client().InFlight(), 0u);
    EXPECT_FALSE(Shown(panel.loading));
    EXPECT_EQ(LiveNamed("PanelLogin"), 0) << "this screen does not open the sign-in";
    // Back to the hub, where the next pass finds ButtonSetting again.
    Close();
  }
}

}  // namespace

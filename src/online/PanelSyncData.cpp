/*
 * Shows two sets of progress side by side and carries out one choice between them through
 * SyncController. Start reads the local column from DataManager and PlayerPrefs and the cloud
 * column from SyncController::standardData, all once, so later changes to either do not reach the
 * labels. SetSyncType picks the visible button, whose handler then copies the cloud data down or
 * sends the local data up.
 */
#include "online/PanelSyncData.h"

#include <memory>
#include <string>

#include "data/DataManager.h"
#include "data/SaveKeys.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/MainManager.h"
#include "online/SyncController.h"
#include "platform/services/Services.h"

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.Get()) t->SetText(std::move(text));
}

void SetAvatar(const engine::Ref<engine::Image>& image, int heroId) {
  if (engine::Image* i = image.Get()) i->SetSprite(PanelSyncData::AvatarPath(heroId));
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->GetGameObject()->SetActive(shown);
}

MainManager* Hub() { return MainManager::Instance.Value().get(); }

}  // namespace

std::string PanelSyncData::AvatarPath(int heroId) {
  // An id of 0 or 31 gets the picture of hero 1, so a damaged id still yields a path in the known
  // range.
  if (heroId < 1 || heroId > kAvatars) heroId = 1;
  return kAvatarPath + std::to_string(heroId);
}

std::string PanelSyncData::ShownName(std::string_view name) {
  std::size_t chars = 0;
  std::size_t end = 0;
  // Cut between characters: a UTF-8 continuation byte never starts one.
  for (; end < name.size(); ++end) {
    const auto byte = static_cast<unsigned char>(name[end]);
    // Only a byte that starts a character is counted, and the loop stops at the 65th such byte,
    // leaving end just past the 64th character. A name of 70 two-byte characters is cut to 128
    // bytes; one of exactly 64 characters runs to its end and stays whole.
    if ((byte & 0xC0) != 0x80 && chars++ == kMaxNameChars) break;
  }
  const std::string_view cut = name.substr(0, end);
  // Only a '<' can start a tag; other names stay as they are.
  if (cut.find('<') == std::string_view::npos) return std::string(cut);
  // Done after the cut, so that whatever Literal adds neither counts towards the limit nor gets
  // cut in two.
  return engine::RichText::Literal(cut);
}

void PanelSyncData::SetSyncType(SyncType syncType) {
  _syncType = syncType;
  if (syncType != SyncType::Load && syncType != SyncType::Save) return;
  ShowButton(_btnLoad, syncType == SyncType::Load);
  ShowButton(_btnSave, syncType == SyncType::Save);
}

void PanelSyncData::Start() {
  SetLabel(_userID, "ID:" + SyncController::userOnline->userID);
  const std::shared_ptr<DataManager>& store = DataManager::Instance.Value();
  SetAvatar(_currentAvt, store ? store->heroInfoSave.idAvatar : 1);
  SetLabel(_currentName, store ? ShownName(store->heroInfoSave.nameUser) : kUnknown);
  SetLabel(_currentGold, std::to_string(engine::PlayerPrefs::GetInt(SaveKeys::kGold)));
  SetLabel(_currentDiamond, std::to_string(engine::PlayerPrefs::GetInt(SaveKeys::kDiamond)));

  const std::optional<StandardData>& cloud = SyncController::standardData.Value();
  if (!cloud) return;  // the column keeps the template's texts
  SetAvatar(_savedAvt, cloud->HeroInfo.idAvatar);
  // An empty cloud name reads "Unknown", while an empty local name stays empty and only a missing
  // store gives "Unknown" there.
  SetLabel(_savedName, cloud->HeroInfo.nameUser.empty() ? kUnknown : ShownName(cloud->HeroInfo.nameUser));
  SetLabel(_savedGold, std::to_string(cloud->Gold));
  SetLabel(_savedDiamond, std::to_string(cloud->Diamond));
}

void PanelSyncData::ButtonLoad() {
  // A false result leaves the panel open, so the player can press again or cancel.
  if (SyncController::SyncToLocal()) engine::Destroy(GetGameObject());
}

void PanelSyncData::ButtonSave() {
  const std::shared_ptr<DataManager>& store = DataManager::Instance.Value();
  const std::string userName = store ? store->heroInfoSave.nameUser : std::string();
  // The answer may come after the player has closed the panel, so the callback holds a Ref and
  // tests it instead of capturing this.
  engine::Ref<PanelSyncData> self(this);
  // Each press sends its own upload with its own count of the callback's calls.
  SyncController::SetDataToServer(
      SyncController::userOnline->userID, userName, SyncController::DataToJson(), SyncController::platform.Value(),
      SyncController::version.Value(), false, [self, falses = 0](bool handled) mutable {
        // The first false call puts up the loading overlay and goes on waiting. A true call, or a
        // second false one, takes the overlay down and closes the panel. The lambda is mutable
        // because it keeps this count between calls.
        if (!handled && falses++ == 0) {
          if (MainManager* main = Hub()) main->CreatePanelLoadData();
          return;
        }
        if (MainManager* main = Hub()) main->DestroyPanelLoadData_PvP();
        if (PanelSyncData* panel = self.Get()) engine::Destroy(panel->GetGameObject());
      });
}

void PanelSyncData::ButtonClose() { engine::Destroy(GetGameObject()); }

void PanelSyncData::ButtonCancel() { engine::Destroy(GetGameObject()); }

void PanelSyncData::CopyID() {
  platform::Services::Alerts().ShowToast(kCopied);
  const engine::Text* label = _userID.Get();
  // The prefix is copied too: user 42 gets "ID:42". Without a label the same text is rebuilt from
  // the user id.
  platform::Services::Clipboard().SetText(label ? label->GetText() : "ID:" + SyncController::userOnline->userID);
}

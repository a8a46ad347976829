#pragma once
// The local-versus-cloud comparison screen ("Bot/PanelSyncData"): the local progress beside the
// cloud copy just downloaded, and one action by its mode: Load (the cloud copy replaces the local
// save) or Save (the local save goes up). It never merges the two.
//
// The columns are filled on the first frame, after the opener's SetSyncType. Names from the save
// or the cloud show as literal text, cut to kMaxNameChars characters.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class PanelSyncData : public engine::Behaviour {
 public:
  enum class SyncType { Load = 0, Save = 1 };

  static constexpr const char* kPath = "Bot/PanelSyncData";
  static constexpr const char* kAvatarPath = "UI_yxw/gongyong/tx_h_";
  static constexpr int kAvatars = 30;
  static constexpr std::size_t kMaxNameChars = 64;
  static constexpr const char* kUnknown = "Unknown";
  static constexpr const char* kCopied = "Successfully copied to clipboard";

  engine::Ref<engine::Image> _currentAvt;
  engine::Ref<engine::Image> _savedAvt;
  engine::Ref<engine::Text> _currentName;
  engine::Ref<engine::Text> _savedName;
  engine::Ref<engine::Text> _currentGold;
  engine::Ref<engine::Text> _savedGold;
  engine::Ref<engine::Text> _currentDiamond;
  engine::Ref<engine::Text> _savedDiamond;
  engine::Ref<engine::Button> _btnLoad;
  engine::Ref<engine::Button> _btnSave;
  engine::Ref<engine::Text> _userID;
  SyncType _syncType = SyncType::Load;

  // Load shows only the load button, Save only the save button; any other value changes neither.
  void SetSyncType(SyncType syncType);
  // Fills the local column, then the cloud column when a copy was downloaded.
  void Start() override;

  // Writes the cloud copy into the store and closes; with nothing written the panel stays.
  void ButtonLoad();
  // Uploads the local save; the overlay shows until the answer, then the panel closes.
  void ButtonSave();
  void ButtonClose();
  void ButtonCancel();
  // The toast, then the user-id label's text on the clipboard.
  void CopyID();

  // "UI_yxw/gongyong/tx_h_<id>", hero 1 for an id outside 1 to 30.
  static std::string AvatarPath(int heroId);
  // `name` cut to kMaxNameChars characters (UTF-8), as label text that shows exactly those
  // characters (tags included).
  static std::string ShownName(std::string_view name);
};

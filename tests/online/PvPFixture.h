#pragma once
// The PvP lobby's tests: the hub from the full save, signed in as "local-player", and the double
// holding 50 generated players on ranks 1 to 50, the geolocation key set.
#include <memory>
#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "data/SaveKeys.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hub/LoadingControl.h"
#include "online/FrameSelectEnemy.h"
#include "online/PanelPvP.h"

class PvPTest : public OnlineTest {
 protected:
  static constexpr const char* kUser = "local-player";
  static constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

  void SetUp() override {
    OnlineTest::SetUp();
    UseServer({.ranks = 50});
    platform::GameSettings::Current().geolocationAccessKey = kKey;
  }

  void UseServer(server_double::Options options) {
    EXPECT_TRUE(server->Violations().empty());
    server->Stop();
    server = std::make_unique<server_double::GameServerDouble>(std::move(options));
    platform::test::PointHostsAt(platform::GameSettings::Current(), server->BaseUrl());
  }

  // The hub started, signed in; the lobby not yet open.
  MainManager& StartHub(const full_save::Options& options = {}) {
    MainManager& main = LoadHub(options);
    SyncController::userOnline->userID = kUser;
    SyncController::userOnline->userName = "Whiskers";
    RunFrames(1);
    return main;
  }

  // Opens the lobby through the hub's entry and waits until its requests have ended.
  PanelPvP* OpenLobby() {
    Main().ButtonOpenPanelPvP();
    EXPECT_TRUE(Settle());
    return Lobby();
  }

  static PanelPvP* Lobby() { return engine::FindObjectOfType<PanelPvP>(); }
  static int Overlays() { return LiveNamed("PanelLoadData"); }

  // The texts of the toasts on screen.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (const auto& object : engine::Engine::Get().Objects()) {
      if (object->IsDestroyed() || object->Name() != "DialogNotification") continue;
      engine::Transform* t = object->GetTransform();
      if (t->ChildCount() == 0) continue;
      if (auto* label = t->GetChild(0)->GetGameObject()->GetComponent<engine::Text>()) texts.push_back(label->GetText());
    }
    return texts;
  }
  static std::vector<std::string> ToastsOf(const char* key) {
    return {engine::Localization::Get(key)};
  }

  std::vector<std::string> ActionsSince(std::size_t from) const {
    std::vector<std::string> all = server->Actions();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
  }

  static std::vector<FrameSelectEnemy*> Cards() { return engine::Engine::Get().FindObjectsOfType<FrameSelectEnemy>(); }
};

// Every sprite path and skeleton the game shows has a picture: a scripted run through the hub's
// screens and two battles, drawn offscreen at 1920 x 1080, collects what the scenes name, and the
// tables' picture columns are read whole. No drawn text is a sprite path or a rig name.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/DevBattle.h"
#include "app/FrameLoop.h"
#include "app/Frontend.h"
#include "app/GameScenes.h"
#include "engine/anim/SkeletonBehaviour.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ArtIndex.h"
#include "engine/render/PictureStore.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteLook.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "online/PanelSyncData.h"
#include "support/TestWorld.h"
#include "support/save/FullSave.h"

namespace {

// Sets, so a name met in several runs counts once and the floors in the test measure distinct
// names. Sprites come from the scenes, the tables and the avatar list; skeletons and animations
// come from the scenes alone.
struct Seen {
  std::set<std::string> sprites;
  std::set<std::string> skeletons;
  std::set<std::string> animations;
};

// Walks the engine's live objects and files each name by the component that holds it. Only
// destroyed objects are passed over: nothing here asks whether an object is active, so a hidden
// panel's pictures count too.
void Collect(Seen& seen) {
  for (const auto& object : engine::Engine::Get().Objects()) {
    if (object->IsDestroyed()) continue;
    for (const auto& component : object->Components()) {
      if (auto* image = dynamic_cast<const engine::Image*>(component.get())) {
        // An empty path means the component names no picture. It has to stay out, or the index
        // would be asked for "" at the end.
        if (!image->SpritePath().empty()) seen.sprites.insert(image->SpritePath());
      } else if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(component.get())) {
        if (!sprite->sprite.empty()) seen.sprites.insert(sprite->sprite);
      } else if (auto* skeleton = dynamic_cast<const engine::SkeletonBehaviour*>(component.get())) {
        if (!skeleton->DataName().empty()) seen.skeletons.insert(skeleton->DataName());
        if (!skeleton->AnimationName().empty()) seen.animations.insert(skeleton->AnimationName());
      }
    }
  }
}

// The picture columns of the tables: every cell piece that is a path of a picture.
std::set<std::string> TablePictures() {
  const char* tables[] = {"heroes", "enemies", "items", "skills", "special_skills", "stages"};
  // Columns that name templates or skeletons, not pictures.
  const std::set<std::string> notPictures = {"strAssetGame", "strAssetUI", "strAssetSkill", "strD_enemies"};
  // Paths from all the tables land in one set, so a picture that two tables share is looked up
  // once.
  std::set<std::string> paths;
  for (const char* table : tables) {
    std::optional<std::string> text = engine::Assets::LoadText(std::string("tables/") + table + ".csv");
    if (!text) continue;
    std::istringstream lines(*text);
    std::string line;
    std::vector<std::string> header;
    for (int row = 0; std::getline(lines, line); ++row) {
      std::vector<std::string> cells;
      std::stringstream cellsIn(line);
      for (std::string cell; std::getline(cellsIn, cell, ',');) cells.push_back(cell);
      // Row 0 gives the column names and row 1 is read but not searched, so the data starts at row
      // 2.
      if (row == 0) header = cells;
      if (row < 2) continue;
      // Both bounds matter: a row may be shorter than the header, and a cell beyond the header has
      // no column name to judge it by.
      for (std::size_t c = 0; c < cells.size() && c < header.size(); ++c) {
        // The name strD is excluded for the enemies table only. It is renamed there to match the
        // entry in notPictures, while a strD column in another table is still searched.
        std::string column = header[c] == "strD" && std::string(table) == "enemies" ? "strD_enemies" : header[c];
        if (notPictures.count(column)) continue;
        std::stringstream pieces(cells[c]);
        // One cell may list several paths: "a/b.png|c/d.png" gives two. A piece needs both a slash
        // and ".png", so numbers and plain words in the same column fall out.
        for (std::string piece; std::getline(pieces, piece, '|');) {
          if (piece.find('/') != std::string::npos && piece.find(".png") != std::string::npos) paths.insert(piece);
        }
      }
    }
  }
  return paths;
}

class ArtCoverageTest : public TestWorld {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the body can use the device
  // without checking it.
  void SetUp() override {
    TestWorld::SetUp();
    RegisterGameScenes();
    std::string error;
    device = engine::RenderDevice::CreateOffscreen(1920, 1080, error);
    ASSERT_NE(device, nullptr) << error;
  }
  void TearDown() override {
    // The device goes before the base fixture takes its world down, the reverse of the order in
    // SetUp.
    device.reset();
    TestWorld::TearDown();
  }
  // Runs a script, then collects what is on the screen and draws it.
  void Run(Frontend& frontend, std::vector<std::string> args) {
    // A script that does not parse leaves Run at the next line, but only Run: the test goes on
    // with its next script.
    AppOptions options = AppOptions::Parse(args);
    ASSERT_EQ(options.error, "");
    EXPECT_TRUE(FrameLoop::RunFrames(options, frontend)) << args.front();
    // Collect sees what exists after the script's last frame, not what came and went during it, so
    // a screen is covered only if some run ends on it.
    Collect(seen);
    frontend.Draw();
    // The texts are copied into the fixture because each Frontend dies with its block in the test,
    // while the text checks come after the last one.
    for (const std::string& text : frontend.Scene()->Texts().Texts()) texts.insert(text);
  }

  std::unique_ptr<engine::RenderDevice> device;
  Seen seen;
  std::set<std::string> texts;
};

TEST_F(ArtCoverageTest, EveryPictureTheHubBattlesAndTablesNameIsInTheIndexAndNoNameIsDrawn) {
  full_save::Write();
  // Cleared before the first scene loads, so the count of missing-picture messages at the end
  // covers this test's whole run and nothing earlier.
  engine::Log::Clear();
  engine::Engine::Get().LoadScene(kFirstScene);
  engine::Engine::Get().LoadPendingSceneNow();
  {
    Frontend frontend(device.get());
    // The four hub runs share one Frontend and one engine, so each starts on the screen the last
    // one left. The times count from the start of each run: the hero button is pressed half a
    // second into the second script.
    Run(frontend, {"--press", "ButtonOpen@4", "--seconds", "5"});
    Run(frontend, {"--press", "ButtonHero@0.5", "--seconds", "1.5"});
    Run(frontend, {"--press", "ButtonTabSpecialSkill@0.5", "--seconds", "1.5"});
    Run(frontend, {"--press", "ButtonTabBag@0.5", "--seconds", "1.5"});
  }
  // The hub's Frontend has already gone out of scope here, and each battle gets a new one on the
  // same device.
  DevBattle::Start(10, {2, 7, 9}, 3);
  {
    Frontend frontend(device.get());
    Run(frontend, {"--seconds", "20"});
  }
  DevBattle::Start(1, {1, 13, 30}, 11);
  {
    Frontend frontend(device.get());
    Run(frontend, {"--seconds", "60"});
  }
  // These paths are added without being drawn, so they meet the lookup below but not the
  // renderer's log.
  for (const std::string& path : TablePictures()) seen.sprites.insert(path);
  // The cloud comparison panel's avatars (shown after a sign-in, which this run does not do).
  for (int hero = 1; hero <= PanelSyncData::kAvatars; ++hero) seen.sprites.insert(PanelSyncData::AvatarPath(hero));
  // Without these floors a run that collected nothing would pass, since the loops below would have
  // nothing to check.
  ASSERT_GT(seen.sprites.size(), 50u);
  ASSERT_GT(seen.skeletons.size(), 5u);

  for (const std::string& path : seen.sprites) {
    // A sprite may be covered by either source, the index or the picture store; a skeleton must
    // have a figure in the index.
    EXPECT_TRUE(engine::ArtIndex::Lookup(path) || engine::PictureStore::Has(path)) << "no picture for " << path;
  }
  for (const std::string& path : seen.skeletons) {
    EXPECT_NE(engine::ArtIndex::LookupFigure(path), nullptr) << "no figure for " << path;
  }
  EXPECT_EQ(engine::Log::CountContaining("render: no picture for"), 0u);
  for (const std::string& text : texts) {
    // Whole strings are compared, so a sentence that merely contains a name is not caught, while a
    // text that is exactly a name is.
    EXPECT_FALSE(seen.sprites.count(text) || seen.skeletons.count(text) || seen.animations.count(text))
        << "'" << text << "' is drawn as text";
    for (const std::string& path : seen.sprites) {
      EXPECT_NE(text, engine::SpriteLook::LabelOf(path)) << "the label of " << path << " is drawn";
    }
    for (const std::string& path : seen.skeletons) {
      EXPECT_NE(text, engine::SpriteLook::LabelOf(path)) << "the label of " << path << " is drawn";
    }
  }
}

}  // namespace

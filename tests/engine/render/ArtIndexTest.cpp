// The art index (sprite paths to pictures), the picture cache behind it and the fall-back to the
// labelled shape when a picture cannot be had.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "RenderFixture.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/ArtIndex.h"
#include "engine/render/SpriteLook.h"

using engine::ArtIndex;
using engine::Color;
using engine::GameObject;

namespace {

constexpr const char* kIndex = R"({"pictures": [
  {"path": "Icon/gold", "picture": "good.svg", "tint": "#FF000080", "scale": 0.5},
  {"path": "HeroAvatar/avatar_{N}", "N": [1, 3], "picture": "hero_{N}.svg"},
  {"path": "HeroAvatar/avatar_2", "picture": "second.svg"},
  {"prefix": "Shop/", "picture": "shop.svg"},
  {"prefix": "Shop/Deals/", "picture": "deal.svg"},
  {"contains": "coin", "picture": "coin.svg"},
  {"contains": "co", "picture": "other.svg"},
  {"path": "Bad/tint", "picture": "x.svg", "tint": "red"},
  {"path": "Bad/range_{N}", "N": [3, 1], "picture": "x.svg"},
  {"path": "Bad/nothing"},
  "not an object"
]})";

// A folder of art for one test: index.json and pictures, set as the assets' root.
class ArtFilesTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    oldRoot = engine::Assets::Root();
    root = std::filesystem::temp_directory_path() / ("cats_art_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "art");
    engine::Assets::SetRoot(root);
  }
  void TearDown() override {
    engine::Assets::SetRoot(oldRoot);
    std::filesystem::remove_all(root);
    RenderTest::TearDown();
  }
  void Write(const std::string& path, const std::string& text) { std::ofstream(root / "art" / path) << text; }

  std::filesystem::path oldRoot, root;
};

constexpr const char* kGreenSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
    R"(<rect width="10" height="10" fill="#00ff00"/></svg>)";

}  // namespace

TEST_F(RenderTest, TheIndexFindsExactPathsFamiliesPrefixesAndWordsInThatOrder) {
  ArtIndex::LoadFromText(kIndex);
  struct Case {
    const char* path;
    const char* file;  // nullptr: no picture
  } cases[] = {
      {"Icon/gold", "good.svg"},
      {"Icon/gold.png", "good.svg"},  // the tables' ".png" ending is dropped
      {"HeroAvatar/avatar_1", "hero_1.svg"},
      {"HeroAvatar/avatar_2.png", "second.svg"},  // a later line replaces the family's
      {"HeroAvatar/avatar_3", "hero_3.svg"},
      {"Shop/Deals/deal_7", "deal.svg"},  // the longest prefix wins
      {"Shop/pack", "shop.svg"},
      {"Main/icon_coin", "coin.svg"},  // the first word that matches
      {"Main/cookie", "other.svg"},
      {"HeroAvatar/avatar_4", nullptr},
      {"Bad/tint", nullptr},
      {"Bad/range_2", nullptr},
      {"Bad/nothing", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const engine::ArtPicture* picture = ArtIndex::Lookup(c.path);
    if (!c.file) {
      EXPECT_EQ(picture, nullptr) << c.path;
      continue;
    }
    ASSERT_NE(picture, nullptr) << c.path;
    EXPECT_EQ(picture->file, c.file) << c.path;
  }
  const engine::ArtPicture* gold = ArtIndex::Lookup("Icon/gold");
  EXPECT_FLOAT_EQ(gold->tint.r, 1.f);
  EXPECT_FLOAT_EQ(gold->tint.g, 0.f);
  EXPECT_NEAR(gold->tint.a, 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(gold->scale, 0.5f);
}

TEST_F(RenderTest, MalformedIndexLinesLogAndAreSkippedAndAMissingPathIsLoggedOnce) {
  engine::Log::Clear();
  ArtIndex::LoadFromText(kIndex);
  EXPECT_TRUE(engine::Log::Contains("render: art index line for 'Bad/tint' has a bad tint"));
  EXPECT_TRUE(engine::Log::Contains("render: art index line for 'Bad/range_{N}' has a bad N range"));
  EXPECT_TRUE(engine::Log::Contains("render: art index line for 'Bad/nothing' names no picture"));
  EXPECT_TRUE(engine::Log::Contains("render: art index line is not an object"));
  ArtIndex::Find("Quest/scroll_9");
  ArtIndex::Find("Quest/scroll_9");
  EXPECT_EQ(engine::Log::CountContaining("render: no picture for Quest/scroll_9"), 1u);

  engine::Log::Clear();
  ArtIndex::LoadFromText("{ not json");
  EXPECT_TRUE(engine::Log::Contains("render: art/index.json is not a JSON object"));
  EXPECT_EQ(ArtIndex::Lookup("Icon/gold"), nullptr);
}

TEST_F(ArtFilesTest, APictureIsRasterisedOnceAndLaterFramesDrawNoSvg) {
  Write("green.svg", kGreenSquare);
  Write("index.json", R"({"pictures": [{"path": "Icon/green", "picture": "green.svg"}]})");
  GameObject* canvas = MakeCanvas();
  MakeImage("A", canvas, {100.f, 100.f, 200.f, 200.f}, Color::White())->SetSprite("Icon/green");
  MakeImage("B", canvas, {400.f, 100.f, 200.f, 200.f}, Color::White())->SetSprite("Icon/green");
  MakeImage("Dim", canvas, {700.f, 100.f, 200.f, 200.f}, {1.f, 1.f, 1.f, 0.5f})->SetSprite("Icon/green");
  Draw();
  EXPECT_TRUE(SameColor(At(200.f, 200.f), {0.f, 1.f, 0.f, 1.f})) << "the picture, not a labelled shape";
  Color dim = At(800.f, 200.f);
  EXPECT_NEAR(dim.g, 0.5f * 1.f + 0.5f * engine::SceneRenderer::kBackground.g, 0.02f) << "see-through pictures blend";
  std::uint64_t first = scene->GetPainter().Pictures().Rasterised();
  EXPECT_EQ(first, 1u) << "same picture, size and tint: one texture";
  for (int i = 0; i < 5; ++i) Draw();
  EXPECT_EQ(scene->GetPainter().Pictures().Rasterised(), first);
}

TEST_F(ArtFilesTest, ADamagedOrMissingPictureLogsOnceAndDrawsTheLabelledShape) {
  Write("broken.svg", "<svg this is not svg");
  Write("index.json", R"({"pictures": [{"path": "Icon/broken", "picture": "broken.svg"},
                                        {"path": "Icon/missing", "picture": "nowhere.svg"}]})");
  engine::Log::Clear();
  GameObject* canvas = MakeCanvas();
  MakeImage("Broken", canvas, {100.f, 100.f, 200.f, 200.f}, Color::White())->SetSprite("Icon/broken");
  MakeImage("Missing", canvas, {400.f, 100.f, 200.f, 200.f}, Color::White())->SetSprite("Icon/missing");
  Draw();
  Draw();
  EXPECT_EQ(engine::Log::CountContaining("render: picture file art/broken.svg does not load as SVG"), 1u);
  EXPECT_EQ(engine::Log::CountContaining("render: picture file art/nowhere.svg is missing"), 1u);
  EXPECT_TRUE(SameColor(At(110.f, 290.f), engine::SpriteLook::ColorOf("Icon/broken")));
  EXPECT_TRUE(SameColor(At(410.f, 290.f), engine::SpriteLook::ColorOf("Icon/missing")));
}

TEST_F(ArtFilesTest, DebugDrawingPutsTheLabelledShapeOverThePicture) {
  Write("green.svg", kGreenSquare);
  Write("index.json", R"({"pictures": [{"path": "Icon/green", "picture": "green.svg"}]})");
  GameObject* canvas = MakeCanvas();
  MakeImage("A", canvas, {100.f, 100.f, 200.f, 200.f}, Color::White())->SetSprite("Icon/green");
  Draw();
  Color plain = At(110.f, 290.f);
  std::size_t texts = scene->Texts().BlockCount();
  scene->SetDebugDraw(true);
  Draw();
  EXPECT_FALSE(SameColor(At(110.f, 290.f), plain)) << "the shape is laid over the picture";
  EXPECT_GT(scene->Texts().BlockCount(), texts) << "and its label drawn";
}

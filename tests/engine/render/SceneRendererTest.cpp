/*
 * Builds small worlds and canvases, draws them offscreen and judges the result by reading single
 * pixels or counting matching ones inside a box. World positions go through CanvasX and CanvasY to
 * find the pixel to probe, while UI boxes are already in canvas units. Probes sit a little inside
 * or outside an expected edge, so moving or resizing an object means recomputing its probe points.
 * Changes to a scene become visible only after another Draw. The tests cover draw order, camera,
 * fills, pictures, text and skeletons.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <vector>

#include "RenderFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/render/ArtIndex.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureStore.h"
#include "engine/render/SpriteLook.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::SceneRenderer;
using engine::SpriteLook;

namespace {

constexpr Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr Color kBlue{0.f, 0.f, 1.f, 1.f};
constexpr Color kGreen{0.f, 1.f, 0.f, 1.f};

// The centre of world point (x, y) on the default camera: 100 canvas units per world unit.
constexpr float CanvasX(float x) { return 960.f + x * 100.f; }
constexpr float CanvasY(float y) { return 540.f + y * 100.f; }

// Two overlapping sprites, the first created before the second; firstOnTop tells which colour must
// win where they overlap.
struct OrderCase {
  const char* name;
  int firstOrder;
  float firstZ;
  int secondOrder;
  float secondZ;
  bool firstOnTop;
};

class WorldOrderTest : public RenderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(WorldOrderTest, SortingOrderThenNearerDepthDrawsOnTop) {
  const OrderCase& c = GetParam();
  // The sprites lie 0.2 units apart. The probe at x 0.1 is 0.1 from both centres and so shows the
  // winner, while x -0.4 is 0.4 from the first centre but 0.6 from the second, beyond its half
  // unit of width. Creation order matters as well, since it settles the case where order and depth
  // are equal.
  auto* first = MakeSprite("", {0.f, 0.f, c.firstZ}, kRed);
  first->sortingOrder = c.firstOrder;
  auto* second = MakeSprite("", {0.2f, 0.f, c.secondZ}, kBlue);
  second->sortingOrder = c.secondOrder;
  Draw();
  EXPECT_TRUE(SameColor(At(CanvasX(0.1f), CanvasY(0.f)), c.firstOnTop ? kRed : kBlue)) << c.name;
  EXPECT_TRUE(SameColor(At(CanvasX(-0.4f), CanvasY(0.f)), kRed)) << "the part of the first one not covered";
}

// The generated test names use the index because GoogleTest accepts only letters, digits and
// underscores there. The readable case name is printed with a failure instead.
INSTANTIATE_TEST_SUITE_P(Cases, WorldOrderTest,
                         ::testing::Values(OrderCase{"same order and depth: later on top", 0, 0.f, 0, 0.f, false},
                                           OrderCase{"a smaller z is nearer", 0, -1.f, 0, 2.f, true},
                                           OrderCase{"a larger z is farther", 0, 3.f, 0, 1.f, false},
                                           OrderCase{"sorting order beats depth", 5, 10.f, 1, -10.f, true},
                                           OrderCase{"lower order below whatever its depth", -1, -10.f, 0, 10.f,
                                                     false}),
                         [](const auto& info) { return std::string("Case") + std::to_string(info.index); });

TEST_F(RenderTest, WorldSpritesAreShapesColouredFromTheirPathWithTheirLabel) {
  auto* sprite = MakeSprite("HeroPrefabs/Cat_7", {-3.f, -2.f, 0.f});
  // At 100 canvas units per world unit the shape covers x 560 to 760 and y 265 to 415. The first
  // probe, (580, 400), is 20 units inside the left edge and near the top, clear of the label; the
  // second, at x 550, is 10 units outside.
  sprite->size = {2.f, 1.5f};
  Draw();
  Color expected = SpriteLook::ColorOf("HeroPrefabs/Cat_7");
  EXPECT_TRUE(SameColor(At(CanvasX(-3.f) - 80.f, CanvasY(-2.f) + 60.f), expected)) << "inside, off the label";
  EXPECT_TRUE(SameColor(At(CanvasX(-3.f) - 110.f, CanvasY(-2.f)), SceneRenderer::kBackground)) << "outside its 2 units";
  // Counts dark samples along one pixel row through the middle, 120 of them. The row has to cross
  // the letters, so the label must stay vertically centred on the sprite.
  int labelPixels = 0;
  for (float x = CanvasX(-3.f) - 60.f; x < CanvasX(-3.f) + 60.f; x += 1.f) {
    Color c = At(x, CanvasY(-2.f));
    if (c.r + c.g + c.b < 1.f) ++labelPixels;
  }
  EXPECT_GT(labelPixels, 5) << "the label 'Cat_7' is written across the middle";
  EXPECT_EQ(SpriteLook::LabelOf("HeroPrefabs/Cat_7"), "Cat_7");
  EXPECT_EQ(SpriteLook::LabelOf("plain"), "plain");
  // The result can be empty: a skin name with a colour of its own yields one, and "default" yields
  // none.
  EXPECT_EQ(SpriteLook::ColorOfSkin("red")->r, 0.9f);
  EXPECT_FALSE(SpriteLook::ColorOfSkin("default"));
}

TEST_F(RenderTest, TheMainCameraMovesAndZoomsTheWorld) {
  MakeSprite("", {4.f, 1.f, 0.f}, kRed);
  // The object has no Camera component yet, and its position alone must already move the view. The
  // component is added later just to change the zoom.
  auto* camera = GameObject::Create("Main Camera");
  camera->GetTransform()->SetPosition({4.f, 1.f, -10.f});
  Draw();
  EXPECT_TRUE(SameColor(At(960.f, 540.f), kRed)) << "the camera is centred on the sprite";
  EXPECT_TRUE(SameColor(At(960.f + 70.f, 540.f), SceneRenderer::kBackground));
  // The scale is 1080 / (2 x 2.7) = 200 canvas units per world unit. The sprite's half width grows
  // from 50 to 100, so the probe 70 units off centre changes from background to red while the one
  // at 110 stays outside.
  camera->AddComponent<engine::Camera>()->orthographicSize = 2.7f;  // twice as close
  Draw();
  EXPECT_TRUE(SameColor(At(960.f + 70.f, 540.f), kRed)) << "one unit is now 200 canvas units";
  EXPECT_TRUE(SameColor(At(960.f + 110.f, 540.f), SceneRenderer::kBackground));
}

// Both points lie inside the bar, one within the filled quarter and one just past its edge, so a
// fill from the wrong side or of the wrong size fails.
struct FillCase {
  engine::FillMethod method;
  engine::FillOrigin origin;
  engine::Vector2 filledPoint;
  engine::Vector2 emptyPoint;
};

TEST_F(RenderTest, FilledImagesShowTheirShareFromTheirSide) {
  GameObject* canvas = MakeCanvas();
  using engine::FillMethod;
  using engine::FillOrigin;
  // A 400 x 200 bar at (200, 200), filled 0.25.
  for (FillCase c : {FillCase{FillMethod::Horizontal, FillOrigin::Start, {220.f, 300.f}, {320.f, 300.f}},
                     FillCase{FillMethod::Horizontal, FillOrigin::End, {580.f, 300.f}, {480.f, 300.f}},
                     FillCase{FillMethod::Vertical, FillOrigin::Start, {400.f, 220.f}, {400.f, 270.f}},
                     FillCase{FillMethod::Vertical, FillOrigin::End, {400.f, 380.f}, {400.f, 330.f}}}) {
    // A quarter of the bar is 100 units across or 50 units up. From the start it fills x 200 to
    // 300, so 220 is green and 320 is not; from the end it fills x 500 to 600. Vertically the
    // ranges are y 200 to 250 and 350 to 400.
    Image* bar = MakeImage("Bar", canvas, {200.f, 200.f, 400.f, 200.f}, kGreen);
    bar->SetType(engine::ImageType::Filled);
    bar->SetFillMethod(c.method);
    bar->SetFillOrigin(c.origin);
    bar->SetFillAmount(0.25f);
    Draw();
    EXPECT_TRUE(SameColor(At(c.filledPoint.x, c.filledPoint.y), kGreen));
    EXPECT_TRUE(SameColor(At(c.emptyPoint.x, c.emptyPoint.y), SceneRenderer::kBackground));
    // The four bars share one canvas and one rectangle, so each is hidden before the next is drawn
    // and the pixels read belong to the bar under test.
    bar->GetGameObject()->SetActive(false);
  }
}

TEST_F(RenderTest, ImagesHonourColourGreyMaterialAndCanvasOrder) {
  // The canvas with the higher order is created first, so creation order alone would put it
  // underneath and the test would notice.
  GameObject* top = MakeCanvas(5);
  GameObject* bottom = MakeCanvas(1);
  MakeImage("Over", top, {100.f, 100.f, 100.f, 100.f}, kBlue);
  MakeImage("Under", bottom, {150.f, 100.f, 100.f, 100.f}, kRed);
  // The tint has three different channels, so equal channels in the drawn pixel can come only from
  // the grey material.
  Image* grey = MakeImage("Locked", bottom, {400.f, 100.f, 100.f, 100.f}, {1.f, 0.5f, 0.f, 1.f});
  grey->SetMaterial(&engine::Material::Gray());
  Image* sprite = MakeImage("Icon", bottom, {600.f, 100.f, 200.f, 100.f}, Color::White());
  sprite->SetSprite("UI/Icons/icon_gold");
  engine::ArtIndex::LoadFromText(R"({"pictures": []})");  // no pictures: the labelled shape
  Draw();
  EXPECT_TRUE(SameColor(At(175.f, 150.f), kBlue)) << "the higher canvas is drawn over the lower one";
  EXPECT_TRUE(SameColor(At(225.f, 150.f), kRed));
  Color g = At(450.f, 150.f);
  EXPECT_NEAR(g.r, g.g, 2.f / 255.f) << "grey material";
  EXPECT_NEAR(g.g, g.b, 2.f / 255.f);
  EXPECT_GT(g.r, 0.3f);
  // The probe is 10 units in from the left and top edges of the icon's box, away from the label in
  // its middle.
  EXPECT_TRUE(SameColor(At(610.f, 190.f), SpriteLook::ColorOf("UI/Icons/icon_gold")));
}

// Encodes a one-colour PNG in memory, so the picture tests need no files on disk.
std::vector<std::uint8_t> SolidPng(int w, int h, std::uint32_t argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // The fill value is written as a raw pixel, so it reads as alpha, red, green, blue only because
  // the surface is ARGB8888: 0xFFFF0000 is opaque red.
  SDL_FillRect(s, nullptr, argb);
  // A memory stream cannot grow its buffer, so this size is the upper limit for an encoded
  // picture. The tiny solid ones used here need far less.
  std::vector<std::uint8_t> bytes(64 * 1024);
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  IMG_SavePNG_RW(s, out, 0);
  // The write position is the encoded length. It has to be read before the stream is closed, which
  // is why the save call is given 0 and leaves the stream open.
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(s);
  return bytes;
}

TEST_F(RenderTest, RegisteredPicturesDrawAsRealImagesAndBadBytesAreRefused) {
  std::vector<std::uint8_t> png = SolidPng(8, 4, 0xFF0000FFu);
  ASSERT_TRUE(engine::PictureStore::Register("Flags/VN", png));
  // Bytes that do not decode must make Register return false, leave a log line naming the picture
  // and store nothing under that name.
  std::vector<std::uint8_t> junk{'n', 'o', 't', ' ', 'p', 'n', 'g'};
  EXPECT_FALSE(engine::PictureStore::Register("Flags/XX", junk));
  EXPECT_TRUE(engine::Log::Contains("render: picture 'Flags/XX'"));
  EXPECT_FALSE(engine::PictureStore::Has("Flags/XX"));

  GameObject* canvas = MakeCanvas();
  MakeImage("Flag", canvas, {100.f, 100.f, 160.f, 80.f}, Color::White())->SetSprite("Flags/VN");
  MakeImage("Missing", canvas, {300.f, 100.f, 160.f, 80.f}, Color::White())->SetSprite("Flags/XX");
  Draw();
  EXPECT_TRUE(SameColor(At(110.f, 110.f), kBlue));
  EXPECT_TRUE(SameColor(At(310.f, 110.f), SpriteLook::ColorOf("Flags/XX"))) << "no picture: a labelled shape";

  // A replaced picture is seen at the next frame.
  ASSERT_TRUE(engine::PictureStore::Register("Flags/VN", SolidPng(2, 2, 0xFFFF0000u)));
  // The image still holds the same sprite name and is not touched, so a renderer that kept its old
  // texture for that name would still show blue. The new picture also differs in size, 2 x 2
  // instead of 8 x 4.
  Draw();
  EXPECT_TRUE(SameColor(At(110.f, 110.f), kRed));
}

class TextRenderTest : public RenderTest {
 protected:
  // Adds a size 40 label that starts at the left edge of its box and is centred vertically, so
  // counting over the same rectangle finds its glyphs.
  engine::Text* MakeText(GameObject* canvas, engine::Rect r, std::string text, Color color = Color::Black()) {
    auto* label = MakeBox("Label", canvas, r)->AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(40);
    label->SetColor(color);
    label->SetAlignment(engine::TextAlignment::MiddleLeft);
    return label;
  }
};

TEST_F(TextRenderTest, ColourTagsColourTheirPartAndNamesWithMarkupCharactersRender) {
  GameObject* canvas = MakeCanvas();
  constexpr engine::Rect kTagged{100.f, 800.f, 800.f, 80.f};
  constexpr engine::Rect kName{100.f, 600.f, 800.f, 80.f};
  constexpr engine::Rect kTricky{100.f, 400.f, 800.f, 80.f};
  MakeText(canvas, kTagged, "Gold <color=#FF0000>+120</color>");
  MakeText(canvas, kName, "<3 Tom <b <color=#zz>");
  // The space after \xfe is needed: a hex escape takes every hex digit that follows, and the b and
  // a of "bad" would be read into it. The two bytes are never valid in UTF-8, and the label must
  // still draw its other text.
  MakeText(canvas, kTricky, "<color=#00FF00>unclosed <b>bold</b> \xff\xfe bad utf8\n second line");
  Draw();
  // Glyph edges blend with what lies behind them, so both tests accept a range of colours. Count
  // samples every second unit each way, 400 x 40 points for these boxes, so the limits ask for a
  // small share of the area.
  auto red = [](Color c) { return c.r > 0.8f && c.g < 0.3f && c.b < 0.3f; };
  auto dark = [](Color c) { return c.r + c.g + c.b < 0.6f; };
  EXPECT_GT(Count(kTagged, red), 20) << "the tagged part is red";
  EXPECT_GT(Count(kTagged, dark), 20) << "the rest keeps the label's colour";
  EXPECT_GT(Count(kName, dark), 50) << "the name is shown as it is";
  // The name contains a colour tag with invalid digits, which must neither colour anything nor
  // hide the text.
  EXPECT_EQ(Count(kName, red), 0);
  EXPECT_GT(Count(kTricky, dark), 50);
}

TEST_F(TextRenderTest, TextIsCachedBetweenFramesAndLongTextWraps) {
  GameObject* canvas = MakeCanvas();
  MakeText(canvas, {100.f, 500.f, 300.f, 300.f}, "a long line of words that cannot fit in one row");
  Draw();
  // Taken after the first frame, which lays the label out. The later frames must find that block
  // again and add none.
  std::size_t blocks = scene->Texts().BlockCount();
  Draw();
  Draw();
  EXPECT_EQ(scene->Texts().BlockCount(), blocks) << "a steady screen lays out no new text";
  const engine::TextBlock& block =
      scene->Texts().Get("a long line of words that cannot fit in one row", 40, false, 300, true, Color::Black());
  // More than one line shows that the text was broken, and the widest line must still fit the 300
  // units of the box.
  EXPECT_GT(block.lineWidths.size(), 1u);
  EXPECT_LE(block.Width(), 300);
}

TEST_F(TextRenderTest, InputFieldsShowTextOrPlaceholderAndACaretWhenFocused) {
  GameObject* canvas = MakeCanvas();
  constexpr engine::Rect kBox{100.f, 100.f, 600.f, 80.f};
  auto* field = MakeBox("Name", canvas, kBox)->AddComponent<engine::InputField>();
  field->SetFontSize(40);
  field->SetPlaceholder("Enter a name");
  // White sums to 3, so this loose limit also counts a placeholder drawn in a pale grey.
  auto dark = [](Color c) { return c.r + c.g + c.b < 2.2f; };
  Draw();
  int placeholder = Count(kBox, dark);
  EXPECT_GT(placeholder, 20);
  field->SetText("<b>Tom</b>");
  field->SetFocused(true);
  ASSERT_TRUE(field->Focused());
  Draw();  // time 0: the caret is on
  auto black = [](Color c) { return c.r + c.g + c.b < 0.1f; };
  // Sampled at every unit, because the default step of 2 could pass over a thin caret. The count
  // includes black glyphs too, but the text is the same in the unfocused frame below, so any drop
  // comes from the caret.
  int withCaret = Count(kBox, black, 1.f);
  EXPECT_GT(withCaret, 0);
  field->SetFocused(false);
  Draw();
  EXPECT_LT(Count(kBox, black, 1.f), withCaret) << "no caret without focus";
}

TEST_F(RenderTest, SkeletonsAreFiguresWithTheirNameAndAnimation) {
  engine::SkeletonDataDef def{.name = "Hero/hero_7/hero_7_SkeletonData",
                              .skins = {},
                              .startingAnimation = "idle",
                              .startingLoop = true,
                              .animations = {{"idle", 1.f, {}}, {"attack", 0.5f, {}}}};
  auto* object = GameObject::Create("Hero");
  object->GetTransform()->SetPosition({2.f, -1.f, 0.f});
  auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
  // The data is set before Initialize, and the frame run afterwards lets the skeleton update
  // before it is drawn.
  skeleton->SetSkeletonData(std::make_shared<engine::SkeletonData>(def));
  skeleton->Initialize();
  engine::ArtIndex::LoadFromText(R"({"pictures": []})");  // no figures: the labelled stand-in
  RunFrames(1);
  Draw();
  Color body = SpriteLook::ColorOf("Hero/hero_7/hero_7_SkeletonData");
  // The position maps to canvas (1160, 440). Body colour 10 units above it and background 10 units
  // below show that the figure has its feet, not its centre, on that point.
  EXPECT_TRUE(SameColor(At(CanvasX(2.f) - 50.f, CanvasY(-1.f) + 10.f), body)) << "the figure stands on its position";
  EXPECT_TRUE(SameColor(At(CanvasX(2.f), CanvasY(-1.f) - 10.f), SceneRenderer::kBackground));
}

}  // namespace

namespace {

// The skeleton is created between two images on one canvas, and sibling order alone must decide
// what covers what. The point (650, 320) lies in the slot but outside the cover, while (420, 320)
// lies in both.
TEST_F(RenderTest, UiSkeletonsDrawInHierarchyOrderAmongTheirCanvasElements) {
  GameObject* canvas = MakeCanvas();
  MakeImage("Background", canvas, {0.f, 0.f, 1920.f, 1080.f}, kBlue);
  GameObject* slot = MakeBox("Slot", canvas, {400.f, 300.f, 300.f, 400.f});
  auto* view = slot->AddComponent<engine::SkeletonGraphic>();
  view->SetSkeletonData(
      std::make_shared<engine::SkeletonData>(engine::SkeletonDataDef{.name = "Hero/hero_2",
                                                                     .skins = {},
                                                                     .startingAnimation = "idle",
                                                                     .startingLoop = true,
                                                                     .animations = {{"idle", 1.f, {}}}}));
  view->Initialize();
  MakeImage("Cover", canvas, {400.f, 300.f, 100.f, 100.f}, kRed);
  Draw();
  Color body = SpriteLook::ColorOf("Hero/hero_2");
  EXPECT_TRUE(SameColor(At(650.f, 320.f), body)) << "over the background that comes before it";
  EXPECT_TRUE(SameColor(At(420.f, 320.f), kRed)) << "under the cover that comes after it";
}

TEST_F(RenderTest, WorldSpaceBarsDrawInWorldUnitsWithTheWorld) {
  auto* unit = MakeSprite("", {1.f, 1.f, 0.f}, kBlue);
  unit->size = {2.f, 2.f};
  // No canvas stands above this bar, so its sizes are world units. Its centre is 0.5 above the
  // unit's, at (1, 1.5), and it spans x 0.5 to 1.5.
  auto* bar = GameObject::Create<engine::RectTransform>("HpBar", unit->GetTransform());
  auto* rect = static_cast<engine::RectTransform*>(bar->GetTransform());
  rect->SetSizeDelta({1.f, 0.2f});
  rect->SetAnchoredPosition({0.f, 0.5f});
  auto* image = bar->AddComponent<Image>();
  image->SetColor(kGreen);
  image->SetType(engine::ImageType::Filled);
  // Half of the bar fills x 0.5 to 1.0 with the default method and origin. So 0.6 is green, 1.4
  // shows the unit through the empty half, and 0.2 is on the unit but left of the bar.
  image->SetFillAmount(0.5f);
  Draw();
  EXPECT_TRUE(SameColor(At(CanvasX(0.6f), CanvasY(1.5f)), kGreen)) << "the filled half, on top of its unit";
  EXPECT_TRUE(SameColor(At(CanvasX(1.4f), CanvasY(1.5f)), kBlue));
  EXPECT_TRUE(SameColor(At(CanvasX(0.2f), CanvasY(1.5f)), kBlue));
}

}  // namespace

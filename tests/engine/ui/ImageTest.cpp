/*
 * Checks the image component: how the fill amount is limited, which part of the box a fill shows,
 * where the native size comes from, and that the grey material is shared. Images sit on boxes
 * built by the fixture, and the tests read back the resulting rectangles and values.
 */
#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/SpriteCatalog.h"

using engine::FillMethod;
using engine::FillOrigin;
using engine::GameObject;
using engine::Image;
using engine::ImageType;
using engine::Rect;

TEST_F(UiTest, FillAmountStaysWithinZeroAndOne) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float set;
    float read;
  } cases[] = {{-0.5f, 0.f}, {0.f, 0.f}, {0.25f, 0.25f}, {1.f, 1.f}, {1.5f, 1.f}, {inf, 1.f}, {-inf, 0.f}};
  auto* image = MakeBox("bar", MakeCanvas("c"), {0.f, 0.f, 10.f, 10.f})->AddComponent<Image>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    image->SetFillAmount(c.set);
    EXPECT_EQ(image->FillAmount(), c.read);
  }
}

// Comparisons with a value that is not a number are false, so an ordinary clamp can let it
// through. It has to become 0, and two bad sets must log one message, so a bar set every frame
// doesn't flood the log.
TEST_F(UiTest, FillAmountThatIsNotANumberShowsEmptyAndIsReportedOnce) {
  auto* image = MakeBox("heroHealth", MakeCanvas("c"), {0.f, 0.f, 10.f, 10.f})->AddComponent<Image>();
  image->SetFillAmount(std::nanf(""));
  image->SetFillAmount(std::nanf(""));
  EXPECT_EQ(image->FillAmount(), 0.f);
  EXPECT_EQ(engine::Log::CountContaining("ui: fill amount of 'heroHealth'"), 1u);
  image->SetFillAmount(0.5f);
  // A bad value does no lasting harm: the next good one is taken as usual.
  EXPECT_EQ(image->FillAmount(), 0.5f);
}

TEST_F(UiTest, FilledImageShowsItsFillFromTheOriginSide) {
  const struct {
    const char* name;
    ImageType type;
    FillMethod method;
    FillOrigin origin;
    // A quarter of the 200 by 100 box is 50 wide or 25 high. From the right it starts at 100 + 200
    // - 50 = 250, and from the top at 50 + 100 - 25 = 125, as y grows upwards.
    Rect shown;
  } cases[] = {
      {"simple ignores the fill",
       ImageType::Simple,
       FillMethod::Horizontal,
       FillOrigin::Start,
       {100.f, 50.f, 200.f, 100.f}},
      {"from the left", ImageType::Filled, FillMethod::Horizontal, FillOrigin::Start, {100.f, 50.f, 50.f, 100.f}},
      {"from the right", ImageType::Filled, FillMethod::Horizontal, FillOrigin::End, {250.f, 50.f, 50.f, 100.f}},
      {"from the bottom", ImageType::Filled, FillMethod::Vertical, FillOrigin::Start, {100.f, 50.f, 200.f, 25.f}},
      {"from the top", ImageType::Filled, FillMethod::Vertical, FillOrigin::End, {100.f, 125.f, 200.f, 25.f}},
  };
  auto* image = MakeBox("bar", MakeCanvas("c"), {100.f, 50.f, 200.f, 100.f})->AddComponent<Image>();
  image->SetFillAmount(0.25f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One image serves all cases, so type, method and origin are set each time and nothing carries
    // over.
    image->SetType(c.type);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    ExpectRect(image->FilledRect(), c.shown);
  }
}

TEST_F(UiTest, NativeSizeComesFromTheSpriteCatalog) {
  engine::SpriteCatalog::SetNativeSize("Test/Icon_Skill_3", {64.f, 48.f});
  GameObject* canvas = MakeCanvas("c");
  GameObject* icon = GameObject::Create<engine::RectTransform>("icon", canvas->GetTransform());
  // Stretched to begin with, so the native size has to hold for a rect whose size came from its
  // parent.
  Rt(icon)->StretchToParent();
  auto* image = icon->AddComponent<Image>();
  image->SetNativeSize();  // no sprite yet: nothing changes
  ExpectRect(image->GetRect(), {0.f, 0.f, 1920.f, 1080.f});
  image->SetSprite("Test/Icon_Skill_3");
  image->SetNativeSize();
  EXPECT_EQ(Rt(icon)->Size(), (engine::Vector2{64.f, 48.f}));
  image->SetSprite("Test/Unregistered");
  image->SetNativeSize();
  // A sprite the catalog doesn't know gets the default size instead of keeping the 64 by 48 of the
  // one before.
  EXPECT_EQ(Rt(icon)->Size(), engine::SpriteCatalog::kDefaultNativeSize);
}

TEST_F(UiTest, GreyMaterialIsOneSharedObject) {
  auto* image = MakeBox("icon", MakeCanvas("c"), {0.f, 0.f, 10.f, 10.f})->AddComponent<Image>();
  EXPECT_EQ(image->GetMaterial(), nullptr);
  image->SetMaterial(&engine::Material::Gray());
  // Compares addresses, so a fresh copy on each call would fail.
  EXPECT_EQ(image->GetMaterial(), &engine::Material::Gray());
  EXPECT_EQ(image->GetMaterial()->Name(), "Gray");
  image->SetMaterial(nullptr);
  EXPECT_EQ(image->GetMaterial(), nullptr);
}

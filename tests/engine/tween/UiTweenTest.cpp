/*
 * Tweens of UI values: an image's fill and a rect's anchored position, alone and against a script
 * or a scaled parent writing or bending the same rect. The tests start a tween, run frames at 60
 * per second and read the component back, so 0.3 s is 18 frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Tween;
using engine::Vector2;

namespace {

// Adds nothing to the base; it only gives these tests their own suite name.
class UiTweenTest : public TestWorld {};

// Writes the banner's anchored y every frame, as a layout would.
class YWriter : public engine::Behaviour {
 public:
  float y = 0.f;
  void Update() override {
    y += 1.f;
    auto* rect = static_cast<RectTransform*>(GetTransform());
    // Passes the current x through, so the script owns y alone and the slide keeps x.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
  }
};

TEST_F(UiTweenTest, FillAmountTweensFromTheBarsCurrentFill) {
  auto* bar = GameObject::Create<RectTransform>("bar")->AddComponent<Image>();
  bar->SetFillAmount(1.f);
  Tween::FillAmount(bar, 0.5f, {.duration = 0.3f, .ease = engine::Ease::Linear});
  RunFrames(9);
  // Half-way from 1 to 0.5 in a straight line is 0.75, which shows that the start was read from
  // the bar.
  EXPECT_NEAR(bar->FillAmount(), 0.75f, 1e-4f);
  RunFrames(9);
  EXPECT_EQ(bar->FillAmount(), 0.5f);
}

TEST_F(UiTweenTest, AnchoredXSlideKeepsTheYALayoutWrites) {
  // The skill banner: from -76 to 76 in 0.5 s, then back after 1 s.
  GameObject* banner = GameObject::Create<RectTransform>("banner");
  auto* rect = static_cast<RectTransform*>(banner->GetTransform());
  auto* writer = banner->AddComponent<YWriter>();
  // Lets the script start before the slide does, so both write in every frame that follows.
  RunFrames(1);
  rect->SetAnchoredPosition({-76.f, rect->AnchoredPosition().y});
  Tween back;
  Tween::AnchorPosX(rect, 76.f, 0.5f).OnComplete([&] {
    // The handle is kept outside the callback so the test can ask about the second slide at the
    // end.
    back = Tween::AnchorPosX(rect, -76.f, {.duration = 0.5f, .delay = 1.f});
  });
  RunFrames(30);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 76.f);
  // Equal only if the slide takes y afresh at each step; a y remembered from the start would lag
  // behind the script.
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, writer->y);
  RunFrames(60);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 76.f);  // the 1 s stay
  // The way back takes 30 frames after the 60 of the delay; one more is spare.
  RunFrames(31);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, -76.f);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, writer->y);
  EXPECT_FALSE(back.IsActive());
}

// The icon hangs from the panel's upper right corner under a scale of 0.7. Its y would pick up
// rounding if the x move went through a full world position, so y is compared exactly and x with a
// tolerance.
TEST_F(UiTweenTest, AWorldXMoveOfANestedScaledRectKeepsItsAnchoredYExactly) {
  GameObject* canvas = GameObject::Create<RectTransform>("canvas");
  auto* panelRect =
      static_cast<RectTransform*>(GameObject::Create<RectTransform>("panel", canvas->GetTransform())->GetTransform());
  panelRect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
  panelRect->SetPivot({0.f, 0.f});
  panelRect->SetSizeDelta({300.f, 300.f});
  panelRect->SetAnchoredPosition({100.3f, 200.7f});
  panelRect->SetLocalScale({0.7f, 0.7f, 1.f});
  auto* rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>("icon", panelRect)->GetTransform());
  rect->SetAnchors({1.f, 1.f}, {1.f, 1.f});
  rect->SetPivot({1.f, 1.f});
  rect->SetSizeDelta({10.f, 10.f});
  rect->SetAnchoredPosition({-3.3f, -7.1f});
  // Read back through the getter, so the comparison is with what the rect really holds before the
  // tween.
  const float y = rect->AnchoredPosition().y;
  Tween::MoveX(rect, 500.f, 0.3f);
  RunFrames(20);
  EXPECT_EQ(rect->AnchoredPosition().y, y);
  EXPECT_NEAR(rect->Position().x, 500.f, 1e-3f);
}

TEST_F(UiTweenTest, AnchorPosMovesBothAxesAndDiesWithItsRect) {
  GameObject* panel = GameObject::Create<RectTransform>("panel");
  auto* rect = static_cast<RectTransform*>(panel->GetTransform());
  Tween tween = Tween::AnchorPos(rect, {10.f, 20.f}, 1.f);
  RunFrames(30);
  Vector2 midway = rect->AnchoredPosition();
  EXPECT_GT(midway.x, 0.f);
  EXPECT_GT(midway.y, 0.f);
  engine::Destroy(panel);
  RunFrames(40);
  EXPECT_FALSE(tween.IsActive());
}

}  // namespace

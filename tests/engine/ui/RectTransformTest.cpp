/*
 * Checks that a rectangle on screen follows from its anchors, pivot, anchored position and size,
 * and stays consistent whichever of these is written. A table covers single panels under a 1920 x
 * 1080 canvas; the later tests add nesting, scale, resizing, reparenting and direct writes to the
 * local position. The expected values are screen rectangles with y growing upward, so errors in
 * the conversion between local, anchored and screen space show up. The last test covers which
 * canvas an element belongs to and which sorting order applies.
 */
#include <optional>

#include "UiFixture.h"
#include "engine/core/Engine.h"

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace {

// One placement and the screen rectangle it must give. The anchors are fractions of the parent,
// the pivot is a fraction of the panel itself, and the other vectors are in canvas units.
struct RectCase {
  const char* name;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 pivot;
  Vector2 anchored;
  Vector2 sizeDelta;
  std::optional<std::pair<Vector2, Vector2>> offsets;  // set after the rest when given
  Rect expected;                                       // on the 1920 x 1080 screen
};

}  // namespace

// The size is the anchor span plus sizeDelta, and the pivot sits at the anchor point plus the
// anchored position. For the upper-right case the pivot is at 1920 - 10 = 1910 and 1080 - 20 =
// 1060, so the lower-left corner is at 1810, 1010. For "stretched across", the width is 1920 - 40
// = 1880, centred, which leaves 20 on either side.
TEST_F(UiTest, RectFollowsAnchorsPivotAndOffsets) {
  const RectCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200.f, 100.f}, {}, {860.f, 490.f, 200.f, 100.f}},
      {"lower-left corner",
       {0.f, 0.f},
       {0.f, 0.f},
       {0.f, 0.f},
       {10.f, 20.f},
       {50.f, 60.f},
       {},
       {10.f, 20.f, 50.f, 60.f}},
      {"upper-right corner, pivot on it",
       {1.f, 1.f},
       {1.f, 1.f},
       {1.f, 1.f},
       {-10.f, -20.f},
       {100.f, 50.f},
       {},
       {1810.f, 1010.f, 100.f, 50.f}},
      {"top-left pivot at the centre anchor",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.f, 1.f},
       {},
       {100.f, 100.f},
       {},
       {960.f, 440.f, 100.f, 100.f}},
      {"stretched to the parent", {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {}, {}, {}, {0.f, 0.f, 1920.f, 1080.f}},
      {"stretched with a pivot off centre", {0.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}, {}, {}, {}, {0.f, 0.f, 1920.f, 1080.f}},
      {"stretched across, fixed height",
       {0.f, 0.5f},
       {1.f, 0.5f},
       {0.5f, 0.5f},
       {},
       {-40.f, 100.f},
       {},
       {20.f, 490.f, 1880.f, 100.f}},
      {"bottom strip", {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 30.f}, {0.f, 200.f}, {}, {0.f, 30.f, 1920.f, 200.f}},
      {"offsets grow a stretched panel",
       {0.f, 0.f},
       {1.f, 1.f},
       {0.5f, 0.5f},
       {33.f, 44.f},
       {7.f, 9.f},
       std::pair{Vector2{-5.f, -5.f}, Vector2{5.f, 5.f}},
       {-5.f, -5.f, 1930.f, 1090.f}},
      {"offsets zero fill the parent whatever came before",
       {0.f, 0.f},
       {1.f, 1.f},
       {0.2f, 0.9f},
       {120.f, -70.f},
       {300.f, 300.f},
       std::pair{Vector2{}, Vector2{}},
       {0.f, 0.f, 1920.f, 1080.f}},
      {"offsets on a point anchor",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.3f, 0.6f},
       {},
       {10.f, 10.f},
       std::pair{Vector2{-100.f, -50.f}, Vector2{100.f, 50.f}},
       {860.f, 490.f, 200.f, 100.f}},
  };
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* panel = GameObject::Create<RectTransform>("panel", Rt(MakeCanvas("canvas")));
    RectTransform* rt = Rt(panel);
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchored);
    // The offsets are written last because together they replace both size and position. In the
    // "offsets grow" case the earlier {33, 44} and {7, 9} must leave no trace: the result is 5
    // larger than the screen on every side.
    if (c.offsets) {
      rt->SetOffsetMin(c.offsets->first);
      rt->SetOffsetMax(c.offsets->second);
    }
    Rect r = rt->GetRect();
    ExpectRect(r, c.expected);
    // The corners are the offsets from the anchor points, whichever way the rectangle was set.
    Vector2 offMin = rt->OffsetMin();
    Vector2 offMax = rt->OffsetMax();
    // For the upper-right case the anchor point is at x = 1920 and the left edge at 1810, so
    // OffsetMin().x must read -110, although only position and size were written.
    EXPECT_NEAR(r.x, c.anchorMin.x * 1920.f + offMin.x, 1e-3f);
    EXPECT_NEAR(r.y, c.anchorMin.y * 1080.f + offMin.y, 1e-3f);
    EXPECT_NEAR(r.x + r.width, c.anchorMax.x * 1920.f + offMax.x, 1e-3f);
    EXPECT_NEAR(r.y + r.height, c.anchorMax.y * 1080.f + offMax.y, 1e-3f);
    EXPECT_NEAR(rt->Size().x, r.width, 1e-3f);
    // Written offsets must read back unchanged, so setting the second one must not disturb the
    // first.
    if (c.offsets) {
      EXPECT_NEAR(offMin.x, c.offsets->first.x, 1e-3f);
      EXPECT_NEAR(offMin.y, c.offsets->first.y, 1e-3f);
      EXPECT_NEAR(offMax.x, c.offsets->second.x, 1e-3f);
      EXPECT_NEAR(offMax.y, c.offsets->second.y, 1e-3f);
    }
    // Every case makes its own canvas, so the engine is reset before the next one.
    engine::Engine::Reset();
  }
}

TEST_F(UiTest, NestedRectsUseTheParentRectAndTheHierarchyScale) {
  GameObject* canvas = MakeCanvas("canvas");
  GameObject* panel = MakeBox("panel", canvas, {100.f, 100.f, 400.f, 200.f});
  GameObject* child = GameObject::Create<RectTransform>("child", panel->GetTransform());
  Rt(child)->SetAnchors({1.f, 1.f}, {1.f, 1.f});
  // With anchor and pivot both on the upper-right corner, the child hangs inward from the panel's
  // corner at 500, 300. Its lower-left corner is then at 500 - 50 = 450 and 300 - 40 = 260.
  Rt(child)->SetPivot({1.f, 1.f});
  Rt(child)->SetSizeDelta({50.f, 40.f});
  ExpectRect(Rt(child)->GetRect(), {450.f, 260.f, 50.f, 40.f});
  // The panel's scale grows it about its pivot (its lower-left corner), children with it.
  panel->GetTransform()->SetLocalScale({2.f, 2.f, 1.f});
  ExpectRect(Rt(panel)->GetRect(), {100.f, 100.f, 800.f, 400.f});
  // The scaled panel's upper-right corner is at 900, 500 and the child now measures 100 x 80,
  // which gives 800, 420.
  ExpectRect(Rt(child)->GetRect(), {800.f, 420.f, 100.f, 80.f});
}

TEST_F(UiTest, AnchoredChildrenFollowTheirParentWhenItIsResized) {
  GameObject* canvas = MakeCanvas("canvas");
  GameObject* panel = MakeBox("panel", canvas, {0.f, 0.f, 400.f, 200.f});
  GameObject* corner = GameObject::Create<RectTransform>("corner", panel->GetTransform());
  Rt(corner)->SetAnchors({1.f, 1.f}, {1.f, 1.f});
  // No pivot is set here, and the rectangles expected below rest on the default one in the middle.
  Rt(corner)->SetSizeDelta({20.f, 20.f});
  Rt(corner)->SetAnchoredPosition({-10.f, -10.f});
  GameObject* fill = GameObject::Create<RectTransform>("fill", panel->GetTransform());
  Rt(fill)->StretchToParent();
  // This box sits two levels below the panel, so the resize has to pass through `fill` to reach
  // it.
  GameObject* deep = GameObject::Create<RectTransform>("deep", fill->GetTransform());
  Rt(deep)->SetAnchors({1.f, 0.f}, {1.f, 0.f});
  Rt(deep)->SetSizeDelta({10.f, 10.f});

  Rt(panel)->SetSizeDelta({600.f, 300.f});
  // The corner's centre is at 600 - 10 = 590 and 300 - 10 = 290. Half its size of 20 is then taken
  // off.
  ExpectRect(Rt(corner)->GetRect(), {580.f, 280.f, 20.f, 20.f});
  EXPECT_EQ(Rt(corner)->AnchoredPosition(), (Vector2{-10.f, -10.f}));
  ExpectRect(Rt(fill)->GetRect(), {0.f, 0.f, 600.f, 300.f});
  ExpectRect(Rt(deep)->GetRect(), {595.f, -5.f, 10.f, 10.f});
}

TEST_F(UiTest, RootCanvasBuiltInACreationScopeCoversTheScreenAndPlacesItsChildren) {
  GameObject* child;
  {
    // Children are set up before the canvas awakes and stretches.
    engine::CreationScope scope;
    GameObject* canvas = MakeCanvas("canvas");
    child = GameObject::Create<RectTransform>("topLeft", canvas->GetTransform());
    Rt(child)->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    Rt(child)->SetPivot({0.f, 1.f});
    Rt(child)->SetSizeDelta({100.f, 50.f});
    Rt(child)->SetAnchoredPosition({10.f, -10.f});
  }
  // The canvas pointer ended with the scope, so the canvas is reached through its child. Both
  // checks wait until the scope has closed, since the canvas stretches to the screen only then.
  ExpectRect(Rt(child->GetTransform()->Parent()->GetGameObject())->GetRect(), {0.f, 0.f, 1920.f, 1080.f});
  // The anchor is the screen's top-left corner, so the top edge is at 1080 - 10 = 1070 and the
  // bottom at 1070 - 50 = 1020.
  ExpectRect(Rt(child)->GetRect(), {10.f, 1020.f, 100.f, 50.f});
}

TEST_F(UiTest, LocalPositionWritesMoveTheRectAndReadBackAsAnchoredPosition) {
  GameObject* canvas = MakeCanvas("canvas");
  GameObject* banner = GameObject::Create<RectTransform>("banner", canvas->GetTransform());
  Rt(banner)->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
  Rt(banner)->SetSizeDelta({100.f, 40.f});
  // The anchor point sits 960 left of the canvas's centre, which is the banner's local origin.
  banner->GetTransform()->SetLocalPosition({-900.f, 0.f, 0.f});
  // The position is measured from the anchor here: -900 - (-960) = 60. With the pivot in the
  // middle, the left edge is then at 60 - 50 = 10.
  EXPECT_EQ(Rt(banner)->AnchoredPosition(), (Vector2{60.f, 0.f}));
  ExpectRect(Rt(banner)->GetRect(), {10.f, 520.f, 100.f, 40.f});
  // The way back adds the anchor's place: -960 - 76 = -1036.
  Rt(banner)->SetAnchoredPosition({-76.f, 5.f});
  EXPECT_EQ(banner->GetTransform()->LocalPosition(), (engine::Vector3{-1036.f, 5.f, 0.f}));
  // A direct write followed by a change of the banner's own size keeps the written place.
  banner->GetTransform()->SetLocalPosition({-960.f, 0.f, 0.f});
  // Placing the banner again from the old anchored position of -76 would throw it back to -1036,
  // so the resize has to take the direct write into account.
  Rt(banner)->SetSizeDelta({120.f, 40.f});
  EXPECT_EQ(banner->GetTransform()->LocalPosition(), (engine::Vector3{-960.f, 0.f, 0.f}));
}

TEST_F(UiTest, StretchedPlacementUnderANewParentFillsIt) {
  GameObject* canvas = MakeCanvas("canvas");
  GameObject* slot = MakeBox("slot", canvas, {200.f, 100.f, 800.f, 600.f});
  Rt(slot)->SetPivot({0.5f, 0.5f});
  // A screen built stretched at the top level, then placed the way screens are opened.
  GameObject* screen = GameObject::Create<RectTransform>("screen");
  Rt(screen)->StretchToParent();
  // Keeping the world position means that the screen need not fit the slot after this call. The
  // steps that follow bring its scale and position back before the offsets are set.
  screen->GetTransform()->SetParent(slot->GetTransform(), true);
  screen->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
  screen->GetTransform()->SetLocalPosition({0.f, 0.f, 0.f});
  // The anchors are on the slot's corners, so zero offsets put the screen's corners there too.
  // They come last so that the position written above cannot shift the result.
  Rt(screen)->SetOffsetMin({0.f, 0.f});
  Rt(screen)->SetOffsetMax({0.f, 0.f});
  ExpectRect(Rt(screen)->GetRect(), Rt(slot)->GetRect());
}

TEST_F(UiTest, ReparentingKeepingTheWorldPositionKeepsTheRect) {
  GameObject* canvas = MakeCanvas("canvas");
  GameObject* a = MakeBox("a", canvas, {100.f, 100.f, 300.f, 300.f});
  GameObject* b = MakeBox("b", canvas, {900.f, 500.f, 300.f, 300.f});
  GameObject* item = MakeBox("item", a, {10.f, 20.f, 30.f, 40.f});
  item->GetTransform()->SetParent(b->GetTransform(), true);
  ExpectRect(Rt(item)->GetRect(), {110.f, 120.f, 30.f, 40.f});
  // The rectangle stays at 110, 120 while its parent's corner is now at 900, 500, so the anchored
  // position becomes 110 - 900 = -790 and 120 - 500 = -380.
  EXPECT_EQ(Rt(item)->AnchoredPosition(), (Vector2{-790.f, -380.f}));
}

TEST_F(UiTest, NearestCanvasAndSortingInEffect) {
  GameObject* root = MakeCanvas("root", 4);
  GameObject* panel = MakeBox("panel", root, {0.f, 0.f, 10.f, 10.f});
  GameObject* item = MakeBox("item", panel, {0.f, 0.f, 10.f, 10.f});
  auto* rootCanvas = root->GetComponent<engine::Canvas>();
  EXPECT_EQ(engine::Canvas::Nearest(item->GetTransform()), rootCanvas);
  EXPECT_EQ(engine::Canvas::Nearest(GameObject::Create("world")->GetTransform()), nullptr);

  auto* nested = panel->AddComponent<engine::Canvas>();
  nested->SetSortingOrder(101);
  EXPECT_EQ(engine::Canvas::Nearest(item->GetTransform()), nested);
  EXPECT_EQ(nested->ParentCanvas(), rootCanvas);
  EXPECT_TRUE(rootCanvas->IsRootCanvas());
  // The nested canvas has its own order of 101, but without the override the root's 4 still
  // applies.
  EXPECT_EQ(nested->SortingOrderInEffect(), 4);
  nested->SetOverrideSorting(true);
  EXPECT_EQ(nested->SortingOrderInEffect(), 101);
  // A nested canvas does not stretch itself as a root one does.
  ExpectRect(Rt(panel)->GetRect(), {0.f, 0.f, 10.f, 10.f});
}

/*
 * Checks where layout groups put their children and how a scroll view moves, clips and limits its
 * content. Rectangles are in screen units with y up, so items stacked from the top get smaller y
 * values. The layout tests build a list and arrange it either by running a frame or by calling
 * Arrange directly. The scroll tests share a fixture whose content is larger than its viewport,
 * with one button at the far end to be found and tapped.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiInput.h"

using engine::GameObject;
using engine::LayoutGroup;
using engine::LayoutGroupDef;
using engine::LayoutKind;
using engine::Rect;
using engine::Vector2;

TEST_F(UiTest, LayoutGroupsPlaceActiveChildrenFromTheTopLeft) {
  const struct {
    const char* name;
    LayoutGroupDef def;
    std::vector<Rect> placed;  // screen rects of children a, c (b is inactive)
    // The content size counts padding on both sides and spacing between active children. For the
    // column that is 10 + 100 = 110 wide and 20 + 50 + 4 + 20 + 5 = 99 high; for the row, 10 + 100
    // + 8 + 60 + 3 = 181 wide.
    Vector2 content;
  } cases[] = {
      {"column",
       {.kind = LayoutKind::Vertical, .padding = {.left = 10.f, .top = 20.f, .bottom = 5.f}, .spacing = {0.f, 4.f}},
       {{110.f, 730.f, 100.f, 50.f}, {110.f, 706.f, 60.f, 20.f}},
       {110.f, 99.f}},
      {"row",
       {.kind = LayoutKind::Horizontal, .padding = {.left = 10.f, .right = 3.f, .top = 20.f}, .spacing = {8.f, 0.f}},
       {{110.f, 730.f, 100.f, 50.f}, {218.f, 760.f, 60.f, 20.f}},
       {181.f, 70.f}},
      {"grid gives every child the cell size",
       {.kind = LayoutKind::Grid,
        .padding = {.left = 10.f, .top = 20.f},
        .spacing = {5.f, 5.f},
        .cellSize = {90.f, 40.f}},
       {{110.f, 740.f, 90.f, 40.f}, {205.f, 740.f, 90.f, 40.f}},
       {195.f, 60.f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The list's top edge is at 300 + 500 = 800. In the column, a starts 20 below it and so has
    // its bottom at 730; the other child follows after a gap of 4, at 730 - 4 - 20 = 706.
    GameObject* list = MakeBox("list", MakeCanvas("canvas"), {100.f, 300.f, 400.f, 500.f});
    GameObject* a = MakeBox("a", list, {0.f, 0.f, 100.f, 50.f});
    GameObject* b = MakeBox("b", list, {0.f, 0.f, 80.f, 30.f});
    // The inactive child sits between the two others, so if it still took its 30 units and a gap,
    // the last child of the column would land at 672 instead of 706.
    b->SetActive(false);
    GameObject* d = MakeBox("c", list, {0.f, 0.f, 60.f, 20.f});
    auto* layout = list->AddComponent<LayoutGroup>(c.def);
    RunFrames(1);  // arranges in LateUpdate
    ExpectRect(Rt(a)->GetRect(), c.placed[0]);
    ExpectRect(Rt(d)->GetRect(), c.placed[1]);
    EXPECT_EQ(layout->ContentSize(), c.content);
    // Comes last in the loop body, because the objects made for this case are not used after the
    // reset.
    engine::Engine::Reset();
  }
}

TEST_F(UiTest, GridWrapsToTheColumnsThatFitAndCanFitItsHeight) {
  GameObject* list = MakeBox("list", MakeCanvas("canvas"), {0.f, 0.f, 300.f, 100.f});
  std::vector<GameObject*> cells;
  // The cells start at 1 x 1, so the 90 x 50 expected below can come only from the group's cell
  // size.
  for (int i = 0; i < 5; ++i) cells.push_back(MakeBox("cell", list, {0.f, 0.f, 1.f, 1.f}));
  auto* layout = list->AddComponent<LayoutGroup>(
      LayoutGroupDef{.kind = LayoutKind::Grid, .spacing = {10.f, 10.f}, .cellSize = {90.f, 50.f}, .fitContent = true});
  layout->Arrange();
  // Three columns of 90 + 10 fit in 300, so two rows: the list grows to 110 high about its pivot
  // (its lower-left corner) and the cells, anchored to its top, move up with its top edge.
  EXPECT_EQ(Rt(list)->Size(), (Vector2{300.f, 110.f}));
  // Three columns need 3 x 90 + 2 x 10 = 290 units, and a fourth would need 390. The first row has
  // its bottom at 110 - 50 = 60, and the fourth cell starts the second row at 60 - 10 - 50 = 0.
  ExpectRect(Rt(cells[0])->GetRect(), {0.f, 60.f, 90.f, 50.f});
  ExpectRect(Rt(cells[2])->GetRect(), {200.f, 60.f, 90.f, 50.f});
  ExpectRect(Rt(cells[3])->GetRect(), {0.f, 0.f, 90.f, 50.f});
}

class UiScrollTest : public UiTest {
 protected:
  // Builds a viewport over x 100 to 500 and y 100 to 400. At offset zero the content hangs from
  // its top-left corner and reaches down to y -600, with the button in its lowest 100 units.
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("canvas");
    GameObject* viewObject = MakeBox("scroll", canvas, {100.f, 100.f, 400.f, 300.f});
    view = viewObject->AddComponent<engine::ScrollView>();
    // A content column 400 wide and 1000 high, its top on the viewport's top.
    GameObject* contentObject = GameObject::Create<engine::RectTransform>("content", viewObject->GetTransform());
    content = Rt(contentObject);
    content->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    content->SetPivot({0.f, 1.f});
    // The content is 200 wider and 700 higher than the 400 x 300 viewport, and those overhangs are
    // the largest offsets the tests expect.
    content->SetSizeDelta({600.f, 1000.f});
    row = MakeButton("row", contentObject, {0.f, 0.f, 400.f, 100.f});  // the content's bottom row
    view->SetContent(content);
  }
  GameObject* canvas = nullptr;
  engine::ScrollView* view = nullptr;
  engine::RectTransform* content = nullptr;
  engine::Button* row = nullptr;
};

TEST_F(UiScrollTest, OffsetStaysWithinTheContentOverhang) {
  EXPECT_EQ(view->MaxScrollOffset(), (Vector2{200.f, 700.f}));
  const struct {
    Vector2 set;
    Vector2 offset;
  } cases[] = {{{50.f, 100.f}, {50.f, 100.f}}, {{-10.f, -5.f}, {0.f, 0.f}}, {{999.f, 9999.f}, {200.f, 700.f}}};
  for (const auto& c : cases) {
    view->SetScrollOffset(c.set);
    EXPECT_EQ(view->ScrollOffset(), c.offset);
    // A growing offset moves the content left and up. At the limit (200, 700) its lower-left
    // corner is at (-100, 100), which puts its bottom on the viewport's bottom.
    ExpectRect(content->GetRect(), {100.f - c.offset.x, 400.f + c.offset.y - 1000.f, 600.f, 1000.f});
  }
}

TEST_F(UiScrollTest, PlayerScrollsOnlyAlongAllowedAxes) {
  view->SetHorizontal(false);
  // The view still takes the scroll and is returned, though the 30 units along the disabled axis
  // are dropped. The second point, (50, 50), is outside the viewport, so no view answers.
  EXPECT_EQ(engine::UiInput::Scroll({200.f, 200.f}, {30.f, 40.f}), view);
  EXPECT_EQ(view->ScrollOffset(), (Vector2{0.f, 40.f}));
  EXPECT_EQ(engine::UiInput::Scroll({50.f, 50.f}, {0.f, 40.f}), nullptr);
}

TEST_F(UiScrollTest, AButtonScrolledOutOfViewIsNotFound) {
  // The bottom row (100 high) enters the viewport's bottom at offset 600; its centre at 650.
  for (const auto& [offset, found] : std::vector<std::pair<float, bool>>{
           {0.f, false}, {640.f, false}, {650.f, true}, {700.f, true}}) {
    // A button counts as visible by its centre, which lies at offset - 550. At 640 that is 90,
    // below the viewport's edge at 100, although the row's top 40 units already show; at 650 it is
    // exactly on the edge and counts.
    view->SetScrollOffset({0.f, offset});
    EXPECT_EQ(engine::UiInput::FindButton("row") != nullptr, found) << offset;
  }
}

TEST_F(UiScrollTest, ContentOutsideTheViewportTakesNoTap) {
  // The bottom row starts 600 below the viewport's bottom.
  EXPECT_EQ(engine::UiInput::Tap({150.f, -550.f}), nullptr);
  // At the full offset the row covers y 100 to 200, so the tap lands on it. The single click
  // counted below also proves that the earlier tap outside the viewport did not register.
  view->SetScrollOffset({0.f, 700.f});
  EXPECT_EQ(engine::UiInput::Tap({150.f, 150.f}), row);
  EXPECT_EQ(clicks["row"], 1);
}

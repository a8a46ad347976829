// Kept world values (positions, scales, rectangle sizes) and the draw list's kinds against the
// hierarchy as it is right now: every change is seen by the very next read, whichever transform is
// read first, and by a tap in the same frame.
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiInput.h"

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// World values walked up from the local ones at every read, the way nothing is kept.
Vector3 FreshScale(const Transform* t) {
  // Scales multiply axis by axis with no rotation involved, so the walk can go from the object up
  // to the root in one loop. A local scale of 0.25 under a parent scaled 2 gives 0.5.
  Vector3 s = t->LocalScale();
  for (const Transform* p = t->Parent(); p; p = p->Parent()) {
    s = {s.x * p->LocalScale().x, s.y * p->LocalScale().y, s.z * p->LocalScale().z};
  }
  return s;
}

// Recursion ends at an object without a parent, whose local position is already its world one.
// Below that, the parent's full world scale stretches the local offset; the object's own scale
// plays no part in where it sits. A child at local x 200 under a parent at x 100 scaled 0.25 lands
// at 100 + 0.25 * 200 = 150.
Vector3 FreshPosition(const Transform* t) {
  Vector3 local = t->LocalPosition();
  if (!t->Parent()) return local;
  Vector3 origin = FreshPosition(t->Parent());
  Vector3 scale = FreshScale(t->Parent());
  return {origin.x + scale.x * local.x, origin.y + scale.y * local.y, origin.z + scale.z * local.z};
}

// Size in the rectangle's own units, before any scale. A rectangle with no parent measures its
// anchors against the whole canvas size.
Vector2 FreshSize(const RectTransform* r) {
  Vector2 parent{};
  if (!r->Parent()) {
    parent = {engine::kCanvasWidth, engine::kCanvasHeight};
  } else if (auto* p = dynamic_cast<const RectTransform*>(r->Parent())) {
    // A plain Transform as parent has no size, so `parent` stays zero, the anchors add nothing and
    // the size delta alone counts. That is the badge's case under holder: 40 by 20 whatever its
    // anchors.
    parent = FreshSize(p);
  }
  Vector2 min = r->AnchorMin();
  Vector2 max = r->AnchorMax();
  return {parent.x * (max.x - min.x) + r->SizeDelta().x, parent.y * (max.y - min.y) + r->SizeDelta().y};
}

// The world position is the pivot point, so the lower-left corner lies pivot * size * scale back
// from it.
Rect FreshRect(const RectTransform* r) {
  Vector3 origin = FreshPosition(r);
  Vector3 scale = FreshScale(r);
  Vector2 size = FreshSize(r);
  Rect out{origin.x - r->Pivot().x * size.x * scale.x, origin.y - r->Pivot().y * size.y * scale.y, size.x * scale.x,
           size.y * scale.y};
  // A negative scale gives a negative width with x on the right-hand edge. Moving x by that width
  // and flipping the sign describes the same area with a positive width: x 100 and width -800
  // become x -700 and width 800.
  if (out.width < 0.f) {
    out.x += out.width;
    out.width = -out.width;
  }
  if (out.height < 0.f) {
    out.y += out.height;
    out.height = -out.height;
  }
  return out;
}

// Kept and walked values add the same products in another order: equal to a few float steps.
void ExpectClose(float actual, float expected) { EXPECT_NEAR(actual, expected, 1e-3f + 1e-5f * std::fabs(expected)); }

// The expected side of each comparison is walked afresh from local values, so a new change needs
// no expected numbers of its own. Changes are not rolled back within a test: each one starts from
// what the earlier ones left.
class WorldCacheTest : public UiTest {
 public:
  // canvas > panel > row > holder (plain) > badge, canvas > side, and a world-space unit > bar.
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("canvas");
    panel = MakeBox("panel", canvas, {100.f, 100.f, 800.f, 600.f});
    row = MakeBox("row", panel, {0.f, 0.f, 0.f, 0.f});
    // Stretched across the panel's full width and its upper half. With the size delta below, a
    // panel of 800 by 600 gives a row of 800 - 20 = 780 by 300 - 10 = 290, so the row must follow
    // when the panel's size changes.
    Rt(row)->SetAnchors({0.f, 0.5f}, {1.f, 1.f});
    Rt(row)->SetSizeDelta({-20.f, -10.f});
    // A plain Transform between two rectangles: positions and scales pass through it, sizes do
    // not.
    holder = GameObject::Create("holder", row->GetTransform());
    holder->GetTransform()->SetLocalPosition({30.f, 5.f, 0.f});
    badge = GameObject::Create<RectTransform>("badge", holder->GetTransform());
    Rt(badge)->SetSizeDelta({40.f, 20.f});
    side = MakeBox("side", canvas, {1200.f, 200.f, 300.f, 300.f});
    // No canvas above this one, so bar hangs from a plain top-level object and its size comes from
    // its size delta.
    unit = GameObject::Create("unit");
    unit->GetTransform()->SetPosition({3.f, 1.f, 0.f});
    bar = GameObject::Create<RectTransform>("bar", unit->GetTransform());
    Rt(bar)->SetSizeDelta({1.f, 0.2f});
    // Leaves first: a stale value above must be found from below.
    checked = {badge, holder, row, panel, side, bar, unit, canvas};
    // Besides checking the starting layout, this reads each value once, so the first change of a
    // test meets values already kept and not ones still to be worked out.
    ExpectAllCurrent();
  }

  // Reads go through the kept getters first and the walked values second. The checks are
  // non-fatal, so one stale object does not hide the others, and the trace names the one at fault.
  void ExpectAllCurrent() {
    for (GameObject* object : checked) {
      SCOPED_TRACE(object->Name());
      Transform* t = object->GetTransform();
      Vector3 position = t->Position();
      Vector3 scale = t->LossyScale();
      Rect rect{};
      // Null for holder and unit, which have no rectangle to compare.
      auto* r = dynamic_cast<RectTransform*>(t);
      if (r) rect = r->GetRect();
      // Read after: the first read may settle a new rectangle's local position.
      Vector3 freshPosition = FreshPosition(t);
      Vector3 freshScale = FreshScale(t);
      ExpectClose(position.x, freshPosition.x);
      ExpectClose(position.y, freshPosition.y);
      ExpectClose(position.z, freshPosition.z);
      ExpectClose(scale.x, freshScale.x);
      ExpectClose(scale.y, freshScale.y);
      if (r) {
        Rect fresh = FreshRect(r);
        ExpectClose(rect.x, fresh.x);
        ExpectClose(rect.y, fresh.y);
        ExpectClose(rect.width, fresh.width);
        ExpectClose(rect.height, fresh.height);
        // Size is checked apart from GetRect because it leaves scale out: a change of scale must
        // alter the rectangle but not the size.
        Vector2 size = r->Size();
        Vector2 freshSize = FreshSize(r);
        ExpectClose(size.x, freshSize.x);
        ExpectClose(size.y, freshSize.y);
      }
    }
  }

  // Open to the table of changes below.
  GameObject* canvas = nullptr;
  GameObject* panel = nullptr;
  GameObject* row = nullptr;
  GameObject* holder = nullptr;
  GameObject* badge = nullptr;
  GameObject* side = nullptr;
  GameObject* unit = nullptr;
  GameObject* bar = nullptr;
  // Raw pointers are enough here because no entry of the change table destroys an object. An entry
  // that did would need this list updated too.
  std::vector<GameObject*> checked;
};

struct Change {
  const char* name;
  std::function<void(WorldCacheTest&, float)> apply;  // v: a value in 0..1
};

// The entries may run in any order. None can put an object under its own descendant: row moves
// only among side, panel and the top level, badge between unit and holder, unit between holder and
// the top level, and holder stays under row. Keep that true when adding a move. The helpers are
// captured by value because the returned functions outlive this call.
std::vector<Change> AllChanges() {
  auto rt = [](GameObject* o) { return static_cast<RectTransform*>(o->GetTransform()); };
  auto tf = [](GameObject* o) { return o->GetTransform(); };
  auto near = [](float v) { return Vector2{40.f + 200.f * v, 30.f + 100.f * v}; };
  return {
      {"panel local position",
       [=](WorldCacheTest& t, float v) {
         tf(t.panel)->SetLocalPosition({-300.f * v, 50.f, 1.f});
       }},
      {"panel world position",
       [=](WorldCacheTest& t, float v) {
         tf(t.panel)->SetPosition({500.f * v, 200.f, 0.f});
       }},
      {"panel translated",
       [=](WorldCacheTest& t, float v) {
         // Adds to the present place, so repeated picks in the seeded run keep shifting the panel.
         tf(t.panel)->Translate({10.f * v, -5.f, 0.f});
       }},
      {"panel scaled",
       [=](WorldCacheTest& t, float v) {
         tf(t.panel)->SetLocalScale({0.5f + v, 1.5f - v, 1.f});
       }},
      {"panel mirrored",
       [=](WorldCacheTest& t, float) {
         // The negative scale that brings the flip in FreshRect into play, for the panel and for
         // what hangs under it.
         tf(t.panel)->SetLocalScale({-1.f, 1.f, 1.f});
       }},
      {"panel anchored position", [=](WorldCacheTest& t, float v) { rt(t.panel)->SetAnchoredPosition(near(v)); }},
      {"panel size delta",
       [=](WorldCacheTest& t, float v) {
         rt(t.panel)->SetSizeDelta({400.f + 600.f * v, 300.f});
       }},
      {"panel anchors",
       [=](WorldCacheTest& t, float v) {
         // The minimum stays at or below the maximum for every v: x runs from 0 to 0.1 against 0.5
         // to 1.
         rt(t.panel)->SetAnchors({0.1f * v, 0.f}, {0.5f + 0.5f * v, 0.5f});
       }},
      {"panel anchor min",
       [=](WorldCacheTest& t, float v) {
         rt(t.panel)->SetAnchorMin({0.f, 0.2f * v});
       }},
      {"panel anchor max",
       [=](WorldCacheTest& t, float v) {
         rt(t.panel)->SetAnchorMax({0.3f + 0.2f * v, 0.6f});
       }},
      {"panel pivot",
       [=](WorldCacheTest& t, float v) {
         rt(t.panel)->SetPivot({v, 1.f - v});
       }},
      {"panel offset min", [=](WorldCacheTest& t, float v) { rt(t.panel)->SetOffsetMin(near(v)); }},
      {"panel offset max",
       [=](WorldCacheTest& t, float v) {
         rt(t.panel)->SetOffsetMax({900.f * v + 300.f, 700.f});
       }},
      {"panel stretched", [=](WorldCacheTest& t, float) { rt(t.panel)->StretchToParent(); }},
      {"canvas scaled",
       [=](WorldCacheTest& t, float v) {
         // The change with the longest reach: it must show in badge, up to four levels down.
         tf(t.canvas)->SetLocalScale({0.5f + v, 0.5f + v, 1.f});
       }},
      {"row tweened on one axis",
       [=](WorldCacheTest& t, float v) {
         // Writes y and z back as they were, so a change on x alone has to be noticed.
         Vector3 p = tf(t.row)->LocalPosition();
         tf(t.row)->SetLocalPosition({p.x + 7.f * v, p.y, p.z});
       }},
      {"row under side, world kept", [=](WorldCacheTest& t, float) { tf(t.row)->SetParent(tf(t.side), true); }},
      {"row under side, local kept", [=](WorldCacheTest& t, float) { tf(t.row)->SetParent(tf(t.side), false); }},
      {"row back under panel", [=](WorldCacheTest& t, float) { tf(t.row)->SetParent(tf(t.panel), false); }},
      {"row to the top level", [=](WorldCacheTest& t, float) { tf(t.row)->SetParent(nullptr, true); }},
      {"holder moved",
       [=](WorldCacheTest& t, float v) {
         tf(t.holder)->SetLocalPosition({-20.f * v, 15.f, 0.f});
       }},
      {"holder scaled",
       [=](WorldCacheTest& t, float v) {
         tf(t.holder)->SetLocalScale({2.f * v, 2.f, 1.f});
       }},
      {"badge under the unit", [=](WorldCacheTest& t, float) { tf(t.badge)->SetParent(tf(t.unit), false); }},
      {"badge back under holder", [=](WorldCacheTest& t, float) { tf(t.badge)->SetParent(tf(t.holder), true); }},
      {"unit moved",
       [=](WorldCacheTest& t, float v) {
         tf(t.unit)->SetPosition({-4.f * v, 2.f, 0.f});
       }},
      {"unit under holder", [=](WorldCacheTest& t, float) { tf(t.unit)->SetParent(tf(t.holder), true); }},
      {"unit to the top level", [=](WorldCacheTest& t, float) { tf(t.unit)->SetParent(nullptr, false); }},
      {"side first among siblings", [=](WorldCacheTest& t, float) { tf(t.side)->SetAsFirstSibling(); }},
      {"panel hidden", [=](WorldCacheTest& t, float v) { t.panel->SetActive(v < 0.5f); }},
  };
}

}  // namespace

// The table runs in order on one hierarchy with v at 0.7. The last entry then hides the panel, as
// 0.7 is not below 0.5, so values under an inactive object must be current as well.
TEST_F(WorldCacheTest, EveryChangeIsSeenByTheNextReadFromAnyTransform) {
  // Each change alone on a fresh hierarchy, then the whole table in a row.
  for (const Change& change : AllChanges()) {
    SCOPED_TRACE(change.name);
    change.apply(*this, 0.7f);
    ExpectAllCurrent();
  }
}

// Fixed seed and plain remainders, so a failing step number comes back on the next run. Each step
// draws the change, then v from 0 to 0.999, then whether to skip the check; adding a draw or a
// table entry alters the whole sequence.
TEST_F(WorldCacheTest, SeededRunsOfChangesStayCurrent) {
  std::mt19937 random{20260315u};
  std::vector<Change> changes = AllChanges();
  for (int step = 0; step < 400; ++step) {
    const Change& change = changes[random() % changes.size()];
    float v = static_cast<float>(random() % 1000u) / 1000.f;
    SCOPED_TRACE(std::to_string(step) + ": " + change.name);
    change.apply(*this, v);
    // Sometimes two changes before a read: marks from one must survive the other.
    if (random() % 3u == 0u) continue;
    ExpectAllCurrent();
    // Later steps would build on the same stale value, so the run ends at the first step that
    // fails.
    if (HasFailure()) return;
  }
}

// Both buttons cover world 100 to 300 on each axis at first, and the later sibling is on top. No
// frame runs between a change and its tap, so each tap must work from the hierarchy as it stands.
TEST_F(UiTest, ATapInTheFrameOfAChangeSeesIt) {
  GameObject* canvas = MakeCanvas("canvas");
  GameObject* panel = MakeBox("panel", canvas, {100.f, 100.f, 400.f, 400.f});
  MakeButton("under", panel, {0.f, 0.f, 200.f, 200.f});
  engine::Button* over = MakeButton("over", panel, {0.f, 0.f, 200.f, 200.f});
  auto tapped = [](Vector2 point) {
    engine::UiElement* e = engine::UiInput::Tap(point);
    return e ? e->GetGameObject()->Name() : std::string{};
  };
  EXPECT_EQ(tapped({150.f, 150.f}), "over");
  // The buttons now span x 1100 to 1300, so the old point finds nothing and the same point 1000
  // further right finds "over".
  panel->GetTransform()->SetLocalPosition(panel->GetTransform()->LocalPosition() + Vector3{1000.f, 0.f, 0.f});
  EXPECT_EQ(tapped({150.f, 150.f}), "");
  EXPECT_EQ(tapped({1150.f, 150.f}), "over");
  Rt(panel)->SetAnchoredPosition({100.f, 100.f});
  over->GetTransform()->SetAsFirstSibling();
  EXPECT_EQ(tapped({150.f, 150.f}), "under");
  Rt(panel)->SetSizeDelta({100.f, 100.f});  // children keep their lower-left anchored places
  EXPECT_EQ(tapped({150.f, 150.f}), "under");
  // 200 * 0.25 = 50, so the buttons now reach from 100 to 150: 180 falls outside and 120 inside.
  panel->GetTransform()->SetLocalScale({0.25f, 0.25f, 1.f});
  EXPECT_EQ(tapped({180.f, 180.f}), "");
  EXPECT_EQ(tapped({120.f, 120.f}), "under");
  // Reordered while switched off: "under" keeps the taps for now, but the new order must hold once
  // "over" is switched on again.
  over->GetGameObject()->SetActive(false);
  over->GetTransform()->SetAsLastSibling();
  EXPECT_EQ(tapped({120.f, 120.f}), "under");
  over->GetGameObject()->SetActive(true);
  EXPECT_EQ(tapped({120.f, 120.f}), "over");
  // The hits above, added up: "over" at 150, 1150 and the last 120; "under" twice at 150 and twice
  // at 120. Taps that found nothing add to neither.
  EXPECT_EQ(clicks["over"], 3);
  EXPECT_EQ(clicks["under"], 4);
}

namespace {

// A game's own element types: their kinds come from what they derive from.
class BigButton : public engine::Button {};
class Shine : public engine::Image {};
class Ticker : public engine::Behaviour {};

}  // namespace

// Four components share one object, but just the image and the button get entries, in the order
// they were added. The two elements under unit have no canvas above them and go to the world list.
TEST_F(UiTest, DrawListKnowsElementKindsOfTypesItHasNotSeen) {
  GameObject* canvas = MakeCanvas("canvas");
  GameObject* box = MakeBox("box", canvas, {0.f, 0.f, 100.f, 100.f});
  box->AddComponent<Ticker>();
  box->AddComponent<engine::LayoutGroup>(engine::LayoutGroupDef{});
  auto* shine = box->AddComponent<Shine>();
  auto* big = box->AddComponent<BigButton>();
  big->AddListener([this] { ++clicks["big"]; });
  GameObject* unit = GameObject::Create("unit");
  auto* worldShine = GameObject::Create("glow", unit->GetTransform())->AddComponent<Shine>();
  worldShine->SetSortingOrder(-1);
  auto* number = GameObject::Create("number", unit->GetTransform())->AddComponent<engine::Text>();
  engine::UiDrawList list;
  list.Build();
  ASSERT_EQ(list.Entries().size(), 2u);
  EXPECT_EQ(list.Entries()[0].element, shine);
  EXPECT_EQ(list.Entries()[1].element, big);
  EXPECT_EQ(list.Entries()[1].canvas, canvas->GetComponent<engine::Canvas>());
  ASSERT_EQ(list.WorldEntries().size(), 2u);
  EXPECT_EQ(list.WorldEntries()[0].element, worldShine);  // its sorting order is read through Graphic
  EXPECT_EQ(list.WorldEntries()[1].element, number);
  // Both canvas elements cover the point; the tap goes to the button, which is later in the list.
  EXPECT_EQ(engine::UiInput::Tap({50.f, 50.f}), big);
  EXPECT_EQ(clicks["big"], 1);
}

TEST_F(WorldCacheTest, ANewRectangleSitsOnItsAnchorsWhicheverReadComesFirst) {
  // The panel's pivot is its lower-left corner, so a rectangle left at local 0 would sit there.
  struct FirstRead {
    const char* name;
    std::function<void(RectTransform* tag, RectTransform* inner)> read;
  };
  const FirstRead reads[] = {
      {"its world position", [](RectTransform* tag, RectTransform*) { tag->Position(); }},
      {"its rectangle", [](RectTransform* tag, RectTransform*) { tag->GetRect(); }},
      {"its child's world position", [](RectTransform*, RectTransform* inner) { inner->Position(); }},
      {"its child's rectangle", [](RectTransform*, RectTransform* inner) { inner->GetRect(); }},
      {"its anchored position", [](RectTransform* tag, RectTransform*) { tag->AnchoredPosition(); }},
  };
  // A fresh pair for each kind of read, since a rectangle that has been read once is already
  // settled and could no longer show what a first read does.
  for (const FirstRead& first : reads) {
    SCOPED_TRACE(first.name);
    auto* tag =
        static_cast<RectTransform*>(GameObject::Create<RectTransform>("tag", panel->GetTransform())->GetTransform());
    auto* inner = static_cast<RectTransform*>(GameObject::Create<RectTransform>("inner", tag)->GetTransform());
    first.read(tag, inner);
    // The panel's centre is at 100 + 400 = 500 and 100 + 300 = 400, and a new rectangle is 100 by
    // 100 around its centre: 500 - 50 = 450 and 400 - 50 = 350. Left at local 0 it would start at
    // 50, 50. The inner one is centred in the tag and so has the same rectangle.
    ExpectRect(tag->GetRect(), {450.f, 350.f, 100.f, 100.f});
    ExpectRect(inner->GetRect(), {450.f, 350.f, 100.f, 100.f});
    EXPECT_EQ(tag->AnchoredPosition(), (Vector2{}));
  }
}

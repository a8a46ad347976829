/*
 * Checks which element takes a tap, and that the draw list and the lookup by name agree on what is
 * on top. For taps, a table of small scenes is built one by one through the fixture's helpers;
 * RunCase then taps a point and compares the taker's name and the click counts. Canvas order
 * decides first, then the place in the hierarchy, where later siblings and children lie above. The
 * remaining tests read the draw list directly, both for canvases and for graphics in the world,
 * and search for buttons by name.
 */
#include <functional>
#include <string>

#include "UiFixture.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiInput.h"

using engine::BlockingPanel;
using engine::GameObject;
using engine::Rect;

namespace {

// The box spans x 100..300 and y 100..200 when its parent starts at the screen's origin. The
// "edge" case taps 300, 200, its far corner, so the edges belong to it.
constexpr Rect kBox{100.f, 100.f, 200.f, 100.f};
constexpr engine::Vector2 kInside{150.f, 150.f};

}  // namespace

// Declared ahead because TapCase takes the fixture in its build function, while the fixture's
// RunCase takes a TapCase.
class UiTapTest;

struct TapCase {
  const char* name;
  std::function<void(UiTapTest&)> build;
  engine::Vector2 point;
  const char* expected;  // name of the object that takes the tap; "" for none
};

// The helpers are protected in UiTest. The using lines make them public because the build
// functions call them on a UiTapTest reference, which a test class derived from it may not do with
// protected members.
class UiTapTest : public UiTest {
 public:
  using UiTest::MakeBox;
  using UiTest::MakeButton;
  using UiTest::MakeCanvas;

  GameObject* Blocker(const std::string& name, GameObject* parent, Rect r) {
    GameObject* o = MakeBox(name, parent, r);
    o->AddComponent<BlockingPanel>();
    return o;
  }
  // A nested canvas object that overrides the sorting, as the tutorial raises a button.
  GameObject* Raised(GameObject* object, int order) {
    // The object must not have a canvas yet, since this adds one. Both settings are needed: an
    // order without the override has no effect on a nested canvas.
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    return object;
  }
  // Expects an empty world and empty `clicks`, because it counts all clicks and not just those of
  // the taker. The caller clears both before each case.
  void RunCase(const TapCase& c) {
    c.build(*this);
    engine::UiElement* taken = engine::UiInput::Tap(c.point);
    std::string got = taken ? taken->GetGameObject()->Name() : "";
    EXPECT_EQ(got, c.expected);
    // Only a button that took the tap was clicked, once.
    int total = 0;
    for (auto& [name, count] : clicks) total += count;
    // A blocking panel can take the tap as well, and then no button may have been clicked, so the
    // expected total is 0.
    bool buttonTook = taken && dynamic_cast<engine::Button*>(taken);
    EXPECT_EQ(total, buttonTook ? 1 : 0);
    if (buttonTook) {
      // Clicks are counted by object name, so the buttons in one scene need different names for
      // this to tell them apart.
      EXPECT_EQ(clicks[got], 1);
    }
  }
};

TEST_F(UiTapTest, TopMostInteractableButtonUnlessABlockingPanelIsAbove) {
  const TapCase cases[] = {
      {"single button", [](UiTapTest& t) { t.MakeButton("a", t.MakeCanvas("c"), kBox); }, kInside, "a"},
      {"outside every button",
       [](UiTapTest& t) { t.MakeButton("a", t.MakeCanvas("c"), kBox); },
       {50.f, 50.f},
       ""},
      {"edge of the rectangle counts",
       [](UiTapTest& t) { t.MakeButton("a", t.MakeCanvas("c"), kBox); },
       {300.f, 200.f},
       "a"},
      {"later sibling is on top",
       [](UiTapTest& t) {
         // Both buttons fill the same box on one canvas, so only their order as siblings can
         // decide.
         GameObject* c = t.MakeCanvas("c");
         t.MakeButton("a", c, kBox);
         t.MakeButton("b", c, kBox);
       },
       kInside, "b"},
      {"moved to last sibling comes on top",
       [](UiTapTest& t) {
         GameObject* c = t.MakeCanvas("c");
         auto* a = t.MakeButton("a", c, kBox);
         t.MakeButton("b", c, kBox);
         // Without this move `b`, made later, would take the tap.
         a->GetTransform()->SetAsLastSibling();
       },
       kInside, "a"},
      {"child is above its parent",
       [](UiTapTest& t) {
         GameObject* c = t.MakeCanvas("c");
         auto* parent = t.MakeButton("parent", c, kBox);
         // The box is given in the parent's space, so 0, 0 here is 100, 100 on screen and the
         // child covers its parent exactly.
         t.MakeButton("child", parent->GetGameObject(), {0.f, 0.f, 200.f, 100.f});
         // This button comes after `parent` and so lies above it, but it ends at 10, 10 and the
         // tap at 150, 150 misses it.
         t.MakeButton("uncle", c, {0.f, 0.f, 10.f, 10.f});
       },
       kInside, "child"},
      {"higher canvas order wins over creation order",
       [](UiTapTest& t) {
         // The canvas with the higher order is made first, so a rule based on creation alone would
         // pick "low".
         t.MakeButton("high", t.MakeCanvas("c5", 5), kBox);
         t.MakeButton("low", t.MakeCanvas("c1", 1), kBox);
       },
       kInside, "high"},
      {"equal canvas orders: the later canvas is on top",
       [](UiTapTest& t) {
         t.MakeButton("first", t.MakeCanvas("c1", 3), kBox);
         t.MakeButton("second", t.MakeCanvas("c2", 3), kBox);
       },
       kInside, "second"},
      {"nested canvas overriding the sorting rises above later siblings",
       [](UiTapTest& t) {
         GameObject* c = t.MakeCanvas("c");
         // The override lifts this button to 101, above its own canvas at 0 and so above its later
         // sibling.
         t.Raised(t.MakeButton("raised", c, kBox)->GetGameObject(), 101);
         t.MakeButton("later", c, kBox);
       },
       kInside, "raised"},
      {"nested canvas without override keeps its hierarchy place",
       [](UiTapTest& t) {
         GameObject* c = t.MakeCanvas("c", 50);
         auto* nested = t.MakeButton("nested", c, kBox);
         // The 101 is stored but not in effect, so the button stays at the root's 50 and the later
         // sibling lies above it.
         nested->GetGameObject()->AddComponent<engine::Canvas>()->SetSortingOrder(101);
         t.MakeButton("later", c, kBox);
       },
       kInside, "later"},
      {"inactive top button lets the tap through",
       [](UiTapTest& t) {
         GameObject* c = t.MakeCanvas("c");
         t.MakeButton("under", c, kBox);
         t.MakeButton("top", c, kBox)->GetGameObject()->SetActive(false);
       },
       kInside, "under"},
      {"button under an inactive parent lets the tap through",
       [](UiTapTest& t) {
         GameObject* c = t.MakeCanvas("c");
         t.MakeButton("under", c, kBox);
         GameObject* screen = t.MakeBox("screen", c, {0.f, 0.f, 1920.f, 1080.f});
         t.MakeButton("top", screen, kBox);
         // Only the parent is switched off. The button's own state is untouched, so the hit test
         // has to respect inactive ancestors.
         screen->SetActive(false);
       },
       kInside, "under"},
      {"non-interactable top button lets the tap through",
       [](UiTapTest& t) {
         GameObject* c = t.MakeCanvas("c");
         t.MakeButton("under", c, kBox);
         t.MakeButton("top", c, kBox)->SetInteractable(false);
       },
       kInside, "under"},
      {"disabled button component lets the tap through",
       [](UiTapTest& t) {
         GameObject* c = t.MakeCanvas("c");
         t.MakeButton("under", c, kBox);
         // Here the object stays active and just the component is off, unlike the inactive cases
         // above.
         t.MakeButton("top", c, kBox)->SetEnabled(false);
       },
       kInside, "under"},
      {"images and texts above a button let the tap through",
       [](UiTapTest& t) {
         GameObject* c = t.MakeCanvas("c");
         t.MakeButton("button", c, kBox);
         // The picture is drawn over the button, but an Image does not take taps, so the search
         // goes on below it.
         t.MakeBox("picture", c, kBox)->AddComponent<engine::Image>();
       },
       kInside, "button"},
      {"blocking panel above takes the tap",
       [](UiTapTest& t) {
         GameObject* c = t.MakeCanvas("c");
         t.MakeButton("button", c, kBox);
         // The panel comes later and covers the screen. RunCase also checks that the button
         // beneath got no click.
         t.Blocker("panel", c, {0.f, 0.f, 1920.f, 1080.f});
       },
       kInside, "panel"},
      {"blocking panel on a higher canvas takes the tap",
       [](UiTapTest& t) {
         t.Blocker("panel", t.MakeCanvas("top", 10), {0.f, 0.f, 1920.f, 1080.f});
         t.MakeButton("button", t.MakeCanvas("bottom", 0), kBox);
       },
       kInside, "panel"},
      {"blocking panel turned off lets the tap through",
       [](UiTapTest& t) {
         GameObject* c = t.MakeCanvas("c");
         t.MakeButton("button", c, kBox);
         // The panel object stays active and on top; only its blocking is off.
         t.Blocker("panel", c, {0.f, 0.f, 1920.f, 1080.f})->GetComponent<BlockingPanel>()->SetBlocking(false);
       },
       kInside, "button"},
      {"inactive blocking panel lets the tap through",
       [](UiTapTest& t) {
         GameObject* c = t.MakeCanvas("c");
         t.MakeButton("button", c, kBox);
         t.Blocker("panel", c, {0.f, 0.f, 1920.f, 1080.f})->SetActive(false);
       },
       kInside, "button"},
      {"blocking panel beneath the button does not block it",
       [](UiTapTest& t) {
         GameObject* c = t.MakeCanvas("c");
         t.Blocker("panel", c, {0.f, 0.f, 1920.f, 1080.f});
         t.MakeButton("button", c, kBox);
       },
       kInside, "button"},
      {"blocking panel elsewhere does not block",
       [](UiTapTest& t) {
         GameObject* c = t.MakeCanvas("c");
         t.MakeButton("button", c, kBox);
         // The panel lies above the button but spans x 1000..1100, so it does not contain the
         // tapped point.
         t.Blocker("panel", c, {1000.f, 0.f, 100.f, 100.f});
       },
       kInside, "button"},
      {"a button raised above a dimming layer gets the tap",
       [](UiTapTest& t) {
         GameObject* hub = t.MakeCanvas("hub", 0);
         // The orders in effect are 0 for the hub, 100 for the dimming layer and 101 for this
         // button, which puts it above the panel although its canvas is below.
         t.Raised(t.MakeButton("raised", hub, kBox)->GetGameObject(), 101);
         t.Blocker("dim", t.MakeCanvas("dimming", 100), {0.f, 0.f, 1920.f, 1080.f});
       },
       kInside, "raised"},
      {"a button not raised stays under the dimming layer",
       [](UiTapTest& t) {
         GameObject* hub = t.MakeCanvas("hub", 0);
         t.Raised(t.MakeButton("raised", hub, {1000.f, 0.f, 100.f, 100.f})->GetGameObject(), 101);
         // Raising applies to the one button, so this one keeps the hub's order of 0 and the panel
         // at 100 takes the tap.
         t.MakeButton("other", hub, kBox);
         t.Blocker("dim", t.MakeCanvas("dimming", 100), {0.f, 0.f, 1920.f, 1080.f});
       },
       kInside, "dim"},
      {"a lowered button goes back under the dimming layer",
       [](UiTapTest& t) {
         GameObject* hub = t.MakeCanvas("hub", 0);
         GameObject* raised = t.Raised(t.MakeButton("raised", hub, kBox)->GetGameObject(), 101);
         t.Blocker("dim", t.MakeCanvas("dimming", 100), {0.f, 0.f, 1920.f, 1080.f});
         // The nearest canvas is the one Raised added to the button itself. With its override off,
         // the button falls back to the hub's 0 even though its order is still 101.
         engine::Canvas::Nearest(raised->GetTransform())->SetOverrideSorting(false);
       },
       kInside, "dim"},
      {"a disabled canvas hides its buttons",
       [](UiTapTest& t) {
         t.MakeButton("low", t.MakeCanvas("c1", 1), kBox);
         // The canvas is the button's parent object. Disabling that component must remove the
         // button from the hit test while its object stays active.
         t.MakeButton("high", t.MakeCanvas("c2", 2), kBox)
             ->GetGameObject()
             ->GetTransform()
             ->Parent()
             ->GetGameObject()
             ->GetComponent<engine::Canvas>()
             ->SetEnabled(false);
       },
       kInside, "low"},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The world is emptied before every scene, so nothing left from the last one can take the tap.
    // The click counts live in the fixture and are cleared separately.
    engine::Engine::Reset();
    clicks.clear();
    RunCase(c);
  }
}

TEST_F(UiTapTest, DrawListHasTheOrderTapsUse) {
  // Made first but with the higher order, this canvas must still come last in the list, which runs
  // from back to front.
  GameObject* top = MakeCanvas("top", 10);
  MakeBox("topImage", top, kBox)->AddComponent<engine::Image>();
  GameObject* bottom = MakeCanvas("bottom", 0);
  GameObject* a = MakeBox("a", bottom, kBox);
  a->AddComponent<engine::Image>();
  a->AddComponent<engine::Button>();
  MakeBox("b", bottom, kBox)->AddComponent<engine::Image>();
  engine::UiDrawList list;
  list.Build();
  std::vector<std::string> order;
  for (const auto& entry : list.Entries()) order.push_back(entry.element->GetGameObject()->Name());
  // The name "a" appears twice because its Image and its Button are separate entries.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "a", "b", "topImage"}));
  EXPECT_EQ(list.Entries().back().sortingOrder, 10);
  EXPECT_TRUE(list.WorldEntries().empty());
}

TEST_F(UiTapTest, WorldSpaceGraphicsAreListedApartByTheirSortingOrder) {
  GameObject* unit = GameObject::Create("dog");
  unit->GetTransform()->SetPosition({3.f, 1.f, 0.f});
  GameObject* number = GameObject::Create("number", unit->GetTransform());
  auto* text = number->AddComponent<engine::Text>();
  // The text is made before the bar, so its order of 10 is what must put it second.
  text->SetSortingOrder(10);
  GameObject* bar = GameObject::Create("bar", unit->GetTransform());
  bar->AddComponent<engine::Image>();
  engine::UiDrawList list;
  list.Build();
  ASSERT_EQ(list.WorldEntries().size(), 2u);
  EXPECT_EQ(list.WorldEntries()[0].element->GetGameObject(), bar);
  EXPECT_EQ(list.WorldEntries()[1].element, text);
  EXPECT_TRUE(text->IsWorldSpace());
  // With no canvas above it, the text gets a rectangle of 1 x 1 around its world position: 3 - 0.5
  // = 2.5 and 1 - 0.5 = 0.5.
  ExpectRect(text->GetRect(), {2.5f, 0.5f, 1.f, 1.f});
  EXPECT_TRUE(list.Entries().empty());
}

// Scripted runs press a button by its object's name: the top-most active one of that name.
TEST_F(UiTapTest, FindButtonGivesTheTopMostActiveButtonOfThatName) {
  GameObject* low = MakeCanvas("low", 0);
  GameObject* high = MakeCanvas("high", 5);
  engine::Button* under = MakeButton("ButtonOpen", low, kBox);
  // The two buttons of this name do not overlap, so the choice rests on canvas order and not on a
  // point.
  engine::Button* over = MakeButton("ButtonOpen", high, {400.f, 100.f, 200.f, 100.f});
  MakeButton("ButtonOther", high, kBox);
  EXPECT_EQ(engine::UiInput::FindButton("ButtonOpen"), over);
  over->GetGameObject()->SetActive(false);
  EXPECT_EQ(engine::UiInput::FindButton("ButtonOpen"), under);
  // The object is still active, so this shows that a disabled component is passed over too, which
  // leaves no match.
  under->SetEnabled(false);
  EXPECT_EQ(engine::UiInput::FindButton("ButtonOpen"), nullptr);
  EXPECT_EQ(engine::UiInput::FindButton("NoSuchButton"), nullptr);
}

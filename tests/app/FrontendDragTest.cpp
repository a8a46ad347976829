// Drags, the wheel and touch on a scroll view through the front-end, from the window's events and
// from a scripted run.
#include <SDL.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/FrameLoop.h"
#include "app/Frontend.h"
#include "app/WindowPointer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiFixture.h"
#include "platform/services/Services.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// A list of ten rows 100 high in a viewport 300 high at (100, 100) on the canvas: rows 0 to 2 in
// view (row 0 from y 300 to 400), the others below it; and a lone button beside the list.
class FrontendDragTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Reset before and after each test, since an alert left open by one would swallow the pointer
    // input of the next.
    platform::Services::ResetToSimulated();
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* viewObject = MakeBox("List", canvas, {100.f, 100.f, 400.f, 300.f});
    view = viewObject->AddComponent<engine::ScrollView>();
    view->SetHorizontal(false);
    GameObject* contentObject = GameObject::Create<engine::RectTransform>("Rows", viewObject->GetTransform());
    engine::RectTransform* content = Rt(contentObject);
    // Anchored and pivoted at the top left, the content hangs from the viewport's top edge, so
    // offset 0 shows row 0 and a growing offset brings up lower rows. With 1000 of content in 300
    // of view the offset has 700 to run.
    content->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    content->SetPivot({0.f, 1.f});
    content->SetSizeDelta({400.f, 1000.f});
    for (int i = 0; i < 10; ++i) {
      std::string name = "Row" + std::to_string(i);
      // Row positions count from the content's bottom: row 0 starts at 900 and row 9 at 0, so the
      // rows read downwards.
      engine::Button* row = MakeButton(name, contentObject, {0.f, 900.f - 100.f * i, 400.f, 100.f});
      // The name is captured by value because the string ends with each turn of the loop, while
      // the listener lives as long as the button.
      row->AddPressListener([this, name] { ++presses[name]; });
      row->AddReleaseListener([this, name] { ++releases[name]; });
    }
    view->SetContent(content);
    MakeButton("Lone", canvas, {700.f, 100.f, 400.f, 300.f});
  }
  void TearDown() override {
    platform::Services::ResetToSimulated();
    UiTest::TearDown();
  }
  float Offset() const { return view->ScrollOffset().y; }
  // Adds up the clicks of all buttons, so a zero shows that no row was tapped, not just the one
  // under the pointer.
  int Taps() const {
    int n = 0;
    for (const auto& [name, count] : clicks) n += count;
    return n;
  }

  // The centre of row 0 while the list is unscrolled; once it scrolls, another row lies under this
  // point.
  static constexpr Vector2 kRow0{300.f, 350.f};
  // With no render device the Frontend only handles input here; nothing is drawn.
  Frontend frontend{nullptr};
  engine::ScrollView* view = nullptr;
  std::map<std::string, int> presses, releases;
};

TEST_F(FrontendDragTest, ADragScrollsTheListWithThePointerAndPressesNothing) {
  frontend.Press(kRow0);
  EXPECT_EQ(presses["Row0"], 1) << "held, it is a press until it moves";
  frontend.Move({300.f, 355.f});
  EXPECT_EQ(Offset(), 0.f) << "within the threshold";
  // The distance is taken from the press at y 350, not from where the threshold was crossed: 450 -
  // 350 = 100, with nothing lost to the threshold.
  frontend.Move({300.f, 450.f});
  EXPECT_EQ(Offset(), 100.f) << "the content follows the pointer from where it went down";
  EXPECT_EQ(releases["Row0"], 1) << "the held row lets go as the drag starts";
  frontend.Move({300.f, 520.f});
  EXPECT_EQ(Offset(), 170.f);
  // The release is 200 above the press, and its last 30 arrive with no move before them. At offset
  // 200 the viewport shows rows 2 to 4, which is why Row4 can be found afterwards.
  EXPECT_FALSE(frontend.Release({300.f, 550.f})) << "a drag taps nothing where it ends";
  EXPECT_EQ(Offset(), 200.f) << "the release's point counts";
  EXPECT_EQ(Taps(), 0);
  EXPECT_EQ(releases["Row0"], 1);
  EXPECT_NE(engine::UiInput::FindButton("Row4"), nullptr) << "scrolled into view";

  // Down again, past the top: the list stops at its start; a release without motion still drags.
  frontend.Press(kRow0);
  // From offset 200 the pointer goes down by 750, which would give -550; the view holds it at 0.
  EXPECT_FALSE(frontend.Release({300.f, -400.f}));
  EXPECT_EQ(Offset(), 0.f);
  EXPECT_EQ(Taps(), 0);
}

TEST_F(FrontendDragTest, AShortMoveIsStillATapAndAMoveOverNoScrollViewStaysAPress) {
  // The cases sit on the edge of the rule. A diagonal of 0.6 t each way is about 0.85 t long, and
  // a move of exactly t is still a tap, so a drag needs more than the threshold.
  const float t = engine::UiInput::kDragThreshold;
  int taps = 0;
  for (Vector2 d : {Vector2{0.f, 0.f}, Vector2{t * 0.6f, -t * 0.6f}, Vector2{0.f, t}, Vector2{-t, 0.f}}) {
    frontend.Press(kRow0);
    // A halfway move comes first, so the tap has to survive motion events and not only a displaced
    // release.
    frontend.Move({kRow0.x + d.x / 2, kRow0.y + d.y / 2});
    EXPECT_TRUE(frontend.Release({kRow0.x + d.x, kRow0.y + d.y})) << d.x << "," << d.y;
    EXPECT_EQ(clicks["Row0"], ++taps);
    EXPECT_EQ(Offset(), 0.f);
  }
  // Beside the list nothing scrolls, so a long move on the same button is still its tap.
  frontend.Press({800.f, 200.f});
  // Lone covers x 700 to 1100, so the pointer travels 250 without leaving it.
  frontend.Move({1000.f, 300.f});
  EXPECT_TRUE(frontend.Release({1050.f, 300.f}));
  EXPECT_EQ(clicks["Lone"], 1);
}

TEST_F(FrontendDragTest, TheWheelScrollsTheViewUnderThePointer) {
  frontend.Wheel({300.f, 200.f}, {0.f, -1.f});
  EXPECT_EQ(Offset(), Frontend::kWheelStep) << "toward the player: the rows below";
  // Half a notch the other way takes back half a step, so fractions of a notch are not rounded
  // away.
  frontend.Wheel({300.f, 200.f}, {0.f, 0.5f});
  EXPECT_EQ(Offset(), Frontend::kWheelStep / 2);
  frontend.Wheel({900.f, 200.f}, {0.f, -3.f});
  EXPECT_EQ(Offset(), Frontend::kWheelStep / 2) << "not over the list";
  frontend.Wheel({300.f, 200.f}, {0.f, 9.f});
  EXPECT_EQ(Offset(), 0.f) << "no further than the start";
}

TEST_F(FrontendDragTest, AnOpenDialogKeepsTheListStill) {
  // The alert stays open for the whole test, so the press, the 150 long drag and the wheel all
  // meet it before the list.
  platform::Services::Simulated().alerts.ShowAlert("Error", "Try again");
  frontend.Press(kRow0);
  frontend.Move({300.f, 500.f});
  frontend.Release({300.f, 500.f});
  frontend.Wheel({300.f, 200.f}, {0.f, -1.f});
  EXPECT_EQ(Offset(), 0.f);
  EXPECT_EQ(presses["Row0"], 0);
}

TEST_F(FrontendDragTest, AScriptedDragReachesARowOutOfViewAndItsPressTapsIt) {
  // Unscrolled, row 5 lies from y -200 to -100, below the viewport, and a scripted press on a
  // button that cannot be found makes the run fail.
  AppOptions without = AppOptions::Parse({"--press", "Row5@0.1", "--seconds", "0.5"});
  ASSERT_EQ(without.error, "");
  EXPECT_FALSE(FrameLoop::RunFrames(without, frontend)) << "row 5 lies below the viewport";
  EXPECT_EQ(clicks["Row5"], 0);

  // The drag climbs from y 150 to 450, which scrolls by 300 and puts row 5 at y 100 to 200, just
  // inside the viewport. The press waits until 0.5 so that the drag is over.
  AppOptions with = AppOptions::Parse({"--drag", "300,150:300,450@0.1", "--press", "Row5@0.5", "--seconds", "1"});
  ASSERT_EQ(with.error, "");
  EXPECT_TRUE(FrameLoop::RunFrames(with, frontend));
  EXPECT_EQ(Offset(), 300.f);
  EXPECT_EQ(clicks["Row5"], 1);
  // Row 2 lay under the drag's start. Zero here means its press was matched by a release and no
  // click followed.
  EXPECT_EQ(clicks["Row2"] + presses["Row2"] - releases["Row2"], 0) << "the row the drag started on";
}

// ---- the window's events ----

// Window coordinates are the canvas's, y down, in a window of the canvas's size.
class WindowPointerTest : public FrontendDragTest {
 protected:
  // The first function turns a window point into a canvas point by flipping y: window (300, 730)
  // is canvas (300, 350). The second gives the window's size, needed because fingers report
  // fractions of the window.
  WindowPointer pointer{frontend, [](Vector2 p) { return Vector2{p.x, 1080.f - p.y}; },
                        [] { return Vector2{1920.f, 1080.f}; }};

  // Builds the event from a canvas point, flipping y back to window coordinates. SDL_Event is a
  // union, so only the member that fits the type is filled. The last argument tells a real mouse
  // from SDL_TOUCH_MOUSEID.
  static SDL_Event Mouse(Uint32 type, Vector2 canvas, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    int x = static_cast<int>(canvas.x), y = static_cast<int>(1080.f - canvas.y);
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }
  static SDL_Event Finger(Uint32 type, Vector2 canvas, SDL_FingerID id = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    // SDL gives finger positions from 0 to 1: canvas (300, 350) becomes about (0.156, 0.676).
    e.tfinger.x = canvas.x / 1920.f;
    e.tfinger.y = (1080.f - canvas.y) / 1080.f;
    return e;
  }
  static SDL_Event WheelAt(Vector2 canvas, float y, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.mouseX = static_cast<Sint32>(canvas.x);
    e.wheel.mouseY = static_cast<Sint32>(1080.f - canvas.y);
    // The whole-number field cuts off fractions of a notch, so the precise one carries the real
    // amount.
    e.wheel.preciseY = y;
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
  }
  // Each event must be taken, even one that is then ignored, and the batch ends with one Flush, so
  // several moves may be pending together.
  void Feed(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& e : events) EXPECT_TRUE(pointer.Handle(e));
    pointer.Flush();
  }
};

TEST_F(WindowPointerTest, AFingerDragsAndTapsAsTheMouseDoes) {
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "finger" : "mouse");
    // Both rounds use the same list, so the offset and clicks of the mouse round are cleared
    // before the finger round.
    view->SetScrollOffset({});
    clicks.clear();
    auto down = [&](Vector2 p) { return touch ? Finger(SDL_FINGERDOWN, p) : Mouse(SDL_MOUSEBUTTONDOWN, p); };
    auto move = [&](Vector2 p) { return touch ? Finger(SDL_FINGERMOTION, p) : Mouse(SDL_MOUSEMOTION, p); };
    auto up = [&](Vector2 p) { return touch ? Finger(SDL_FINGERUP, p) : Mouse(SDL_MOUSEBUTTONUP, p); };
    // The drag is split over two batches: it must carry on across a Flush and still measure from
    // the first press, 450 - 350 = 100.
    Feed({down(kRow0), move({300.f, 360.f}), move({300.f, 400.f})});
    Feed({move({300.f, 450.f}), up({300.f, 450.f})});
    EXPECT_EQ(Offset(), 100.f);
    EXPECT_EQ(clicks["Row0"], 0);
    // At offset 100 row 2 covers y 200 to 300, so this tap lands on it, and its drift of 2 each
    // way stays within the threshold.
    Feed({down({300.f, 250.f}), up({302.f, 252.f})});
    EXPECT_EQ(clicks["Row2"], 1) << "the row now under the tap";
  }
}

TEST_F(WindowPointerTest, OnePointerAtATimeAndTheMouseSDLMakesUpFromATouchIsIgnored) {
  // SDL copies each touch as mouse events: taken, and dropped, so the tap happens once.
  Feed({Finger(SDL_FINGERDOWN, kRow0), Mouse(SDL_MOUSEBUTTONDOWN, kRow0, SDL_TOUCH_MOUSEID),
        Mouse(SDL_MOUSEMOTION, {300.f, 700.f}, SDL_TOUCH_MOUSEID)});
  // Finger 2 goes down while finger 1 still holds row 0. Its path of 650 would scroll the list if
  // it were followed.
  Feed({Finger(SDL_FINGERDOWN, {300.f, 150.f}, 2), Finger(SDL_FINGERMOTION, {300.f, 800.f}, 2),
        Finger(SDL_FINGERUP, {300.f, 800.f}, 2)});
  EXPECT_EQ(Offset(), 0.f) << "a second finger moves nothing";
  Feed({Finger(SDL_FINGERUP, kRow0), Mouse(SDL_MOUSEBUTTONUP, kRow0, SDL_TOUCH_MOUSEID)});
  EXPECT_EQ(clicks["Row0"], 1);
  EXPECT_EQ(Taps(), 1);
  SDL_Event other{};
  // Handle returns false for an event that is not a pointer's, leaving it to the caller.
  other.type = SDL_KEYDOWN;
  EXPECT_FALSE(pointer.Handle(other));
}

TEST_F(WindowPointerTest, TheWheelTurnsTheListUnderThePointerEitherWayRound) {
  Feed({WheelAt({300.f, 200.f}, -2.f)});
  EXPECT_EQ(Offset(), 2 * Frontend::kWheelStep);
  // Flipped, -1 counts as +1, so the list goes back one of the two steps it had moved.
  Feed({WheelAt({300.f, 200.f}, -1.f, true)});
  EXPECT_EQ(Offset(), Frontend::kWheelStep) << "a flipped wheel turns the other way";
  Feed({WheelAt({900.f, 200.f}, -1.f)});
  EXPECT_EQ(Offset(), Frontend::kWheelStep);
}

}  // namespace

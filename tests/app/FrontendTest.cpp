/*
 * Drives the Frontend with a small built scene and checks both ends of it: the pixels it draws and
 * the clicks, typing and dialog answers it passes on. Tests that look at pixels make an offscreen
 * device first, while the others give the Frontend no device and only send input or run scripted
 * frames. Input goes to an open service dialog before it can reach the scene's button, so the
 * click counter shows what got through. The simulated services are shared by the whole process,
 * and the fixture resets them around each test.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/FrameLoop.h"
#include "app/Frontend.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLook.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/BlockingPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/services/Services.h"
#include "support/TestWorld.h"

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;

namespace {

// Rectangles are in canvas units with the origin at the bottom left and y up. The button spans x
// 300 to 700 and y 600 to 760, so its centre is (500, 680), and the checks count on these numbers.
constexpr Rect kButton{300.f, 600.f, 400.f, 160.f};
constexpr Rect kBar{1000.f, 300.f, 600.f, 80.f};
constexpr Color kButtonColor{0.9f, 0.2f, 0.1f, 1.f};
constexpr Color kBarColor{0.1f, 0.8f, 0.2f, 1.f};
constexpr const char* kSpritePath = "HeroPrefabs/Cat_3";
const Vector2 kButtonCentre{kButton.x + kButton.width / 2, kButton.y + kButton.height / 2};

// The test scene: a canvas with a button, a health bar at half and a labelled sprite in the world.
class FrontendTest : public TestWorld {
 protected:
  // The base fixture comes first, since the objects below are created in the world it prepares.
  void SetUp() override {
    TestWorld::SetUp();
    platform::Services::ResetToSimulated();
    canvas = GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    button = Box("Button", kButton)->AddComponent<engine::Button>();
    button->GetGameObject()->AddComponent<engine::Image>()->SetColor(kButtonColor);
    button->AddListener([this] { ++clicks; });
    auto* bar = Box("Bar", kBar)->AddComponent<engine::Image>();
    bar->SetColor(kBarColor);
    bar->SetType(engine::ImageType::Filled);
    // Half of the bar's 600 is filled, so the colour ends at x 1300 and the background shows
    // beyond it.
    bar->SetFillAmount(0.5f);
    auto* unit = GameObject::Create("Cat");
    // One world unit covers 100 canvas units around the centre (960, 540), which puts the sprite
    // at canvas (560, 340).
    unit->GetTransform()->SetPosition({-4.f, -2.f, 0.f});
    unit->AddComponent<engine::SpriteRenderer>()->sprite = kSpritePath;
  }
  void TearDown() override {
    // The Frontend holds a plain pointer to the device, so it has to go first.
    frontend.reset();
    device.reset();
    platform::Services::ResetToSimulated();
    TestWorld::TearDown();
  }

  // Zero anchors and pivot make the anchored position the box's bottom left corner on the canvas,
  // so a Rect can be used as it is. The cast holds because the object is created with a
  // RectTransform.
  GameObject* Box(const std::string& name, Rect r) {
    auto* object = GameObject::Create<engine::RectTransform>(name, canvas->GetTransform());
    auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
    rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect->SetPivot({0.f, 0.f});
    rect->SetSizeDelta({r.width, r.height});
    rect->SetAnchoredPosition({r.x, r.y});
    return object;
  }
  // The ASSERT leaves only this helper; the Frontend is then not made, and the message says why.
  void Offscreen(int w = 1920, int h = 1080) {
    std::string error;
    device = engine::RenderDevice::CreateOffscreen(w, h, error);
    ASSERT_NE(device, nullptr) << error;
    frontend = std::make_unique<Frontend>(device.get());
  }
  // Enough for input, scripts and dialogs, but a test that reads pixels needs Offscreen.
  void Headless() { frontend = std::make_unique<Frontend>(nullptr); }

  GameObject* canvas = nullptr;
  engine::Button* button = nullptr;
  int clicks = 0;
  std::unique_ptr<engine::RenderDevice> device;
  std::unique_ptr<Frontend> frontend;
};

Color PixelOf(SDL_Surface* s, float canvasX, float canvasY) {
  // Image rows count from the top, so y is flipped, and the 1 taken off keeps canvas y 0 inside
  // the image at row 1079. Canvas (330, 630) reads column 330, row 449. This holds only for an
  // image of the canvas's own size.
  int x = static_cast<int>(canvasX), y = static_cast<int>(1080.f - canvasY) - 1;
  Uint8 r, g, b;
  // The step of 4 bytes needs a 32-bit surface, which is why the loaded PNG is converted before it
  // is read.
  Uint32 pixel = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
  SDL_GetRGB(pixel, s->format, &r, &g, &b);
  return {r / 255.f, g / 255.f, b / 255.f, 1.f};
}

bool Near(Color a, Color b) {
  // The tolerance lets a channel be off by 3 of 255 levels, about 0.0118, and no more. Alpha is
  // not compared.
  return std::fabs(a.r - b.r) < 0.012f && std::fabs(a.g - b.g) < 0.012f && std::fabs(a.b - b.b) < 0.012f;
}

TEST_F(FrontendTest, TheSceneRendersHeadlessToAPngWithItsColours) {
  Offscreen();
  RunFrames(2);
  frontend->Draw();
  // The picture makes a round trip through a real file, so saving is tested along with drawing.
  // The file is removed before the first colour check.
  std::string path = (std::filesystem::temp_directory_path() / "cats_frontend_test.png").string();
  ASSERT_TRUE(device->SavePng(path));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  std::remove(path.c_str());
  EXPECT_EQ(png->w, 1920);
  EXPECT_EQ(png->h, 1080);
  // Inside the button's rounded frame (its outline and shade take the edge).
  EXPECT_TRUE(Near(PixelOf(png, kButton.x + 30, kButton.y + 30), kButtonColor));
  EXPECT_TRUE(Near(PixelOf(png, kButton.x + kButton.width - 30, kButton.y + kButton.height - 30), kButtonColor));
  EXPECT_TRUE(Near(PixelOf(png, kBar.x + 5, kBar.y + 40), kBarColor)) << "the filled half";
  // This sample and the next sit 3 units either side of the fill's edge, at x 1297 and 1303, so a
  // fill amount that is slightly off shows up.
  EXPECT_TRUE(Near(PixelOf(png, kBar.x + kBar.width * 0.5f - 3, kBar.y + 40), kBarColor));
  EXPECT_TRUE(Near(PixelOf(png, kBar.x + kBar.width * 0.5f + 3, kBar.y + 40), engine::SceneRenderer::kBackground))
      << "the empty half";
  // The sprite, 1 x 1 world unit at (-4, -2): canvas (560, 340), off its label.
  EXPECT_TRUE(Near(PixelOf(png, 560.f - 45.f, 340.f + 45.f), engine::SpriteLook::ColorOf(kSpritePath)));
  SDL_FreeSurface(png);
}

TEST_F(FrontendTest, TheWindowSizeIsLetterboxedAndTapsMapThroughIt) {
  // The scale is the smaller of 1280/1920 and 1000/1080, so 2/3: the canvas becomes 1280 x 720,
  // with 140 left above and below.
  Offscreen(1280, 1000);  // a tall output: bars above and below
  frontend->Draw();
  engine::Letterbox box(1280, 1000);
  // Canvas (330, 630) lands at output (220, 440): 330 x 2/3 across, and 140 + 450 x 2/3 down.
  Vector2 p = box.CanvasToOutput({kButton.x + 30, kButton.y + 30});
  Color c = device->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  EXPECT_TRUE(Near(c, kButtonColor));
  EXPECT_TRUE(Near(device->ReadPixel(640, 5), Color::Black())) << "the bar above the canvas";
}

TEST_F(FrontendTest, AScriptedTapOnTheButtonClicksItAndOneOnABlockingPanelDoesNot) {
  Headless();
  AppOptions options;
  options.seconds = 1.0;
  // Each tap is x, y and the second of the run it happens at. The one at (10, 10) meets no button
  // and must add no click.
  options.taps = {{kButtonCentre.x, kButtonCentre.y, 0.5}, {10.f, 10.f, 0.6}};
  double clickedAt = -1.0;
  button->AddListener([&] { clickedAt = engine::Engine::Get().time; });
  FrameLoop::RunFrames(options, *frontend);
  EXPECT_EQ(clicks, 1) << "the tap on the button's centre, not the one on empty canvas";
  // Taps are delivered on frames, so the click may be up to a frame and a half, at 60 a second,
  // away from its set time.
  EXPECT_NEAR(clickedAt, 0.5, 1.5 / 60.0);
}

TEST_F(FrontendTest, AMouseHoldReachesTheButtonsPressAndAnyReleaseEndsIt) {
  Headless();
  int presses = 0, releases = 0;
  button->AddPressListener([&] { ++presses; });
  button->AddReleaseListener([&] { ++releases; });
  // The press listeners fire as the pointer goes down, without waiting to see whether it becomes a
  // click.
  frontend->Press(kButtonCentre);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 0);
  // A hold and a click end by different rules: any release ends the hold, but only one on the
  // button clicks it. Without the first rule a button could stay held after the pointer slid off.
  EXPECT_FALSE(frontend->Release({10.f, 10.f})) << "released off the button: no click";
  EXPECT_EQ(releases, 1) << "the hold still ends";
  EXPECT_EQ(clicks, 0);
}

TEST_F(FrontendTest, AScriptedPressTapsTheNamedButtonAndAMissingOneEndsTheRun) {
  Headless();
  AppOptions options = AppOptions::Parse({"--press", "Button@0.3", "--seconds", "1"});
  ASSERT_EQ(options.error, "");
  EXPECT_TRUE(FrameLoop::RunFrames(options, *frontend));
  EXPECT_EQ(clicks, 1);
  // No button has this name, so the run fails at 0.2 and does not play out its full second; the
  // clock check below leaves 0.1 of slack.
  AppOptions missing = AppOptions::Parse({"--press", "ButtonNowhere@0.2", "--seconds", "1"});
  double before = engine::Engine::Get().time;
  EXPECT_FALSE(FrameLoop::RunFrames(missing, *frontend));
  EXPECT_LT(engine::Engine::Get().time - before, 0.3) << "the run ends at the press";
  // In turn: no time part, no name, an empty time, a negative time and a time that is not a
  // number. Each must be refused with an error when parsed.
  for (const char* bad : {"Button", "@1", "Button@", "Button@-1", "Button@soon"}) {
    EXPECT_NE(AppOptions::Parse({"--press", bad}).error, "") << bad;
  }
}

TEST_F(FrontendTest, AScriptedTapOnABlockingPanelAboveTheButtonDoesNotClickIt) {
  Headless();
  GameObject* overlay = GameObject::Create<engine::RectTransform>("Overlay");
  // The higher sorting order puts this canvas above the one with the button, and the stretched
  // panel covers all of it, so the panel is the first thing a tap meets.
  overlay->AddComponent<engine::Canvas>()->SetSortingOrder(10);
  GameObject* panel = GameObject::Create<engine::RectTransform>("Dim", overlay->GetTransform());
  static_cast<engine::RectTransform*>(panel->GetTransform())->StretchToParent();
  panel->AddComponent<engine::BlockingPanel>();
  AppOptions options;
  options.seconds = 0.5;
  options.taps = {{kButtonCentre.x, kButtonCentre.y, 0.2}, {kButtonCentre.x, kButtonCentre.y, 0.5}};
  FrameLoop::RunFrames(options, *frontend);
  EXPECT_EQ(clicks, 0);
  // Switching the panel off and repeating the tap proves that the panel, and not a wrong position,
  // kept the clicks away.
  panel->SetActive(false);
  EXPECT_TRUE(frontend->Tap(kButtonCentre));
  EXPECT_EQ(clicks, 1) << "the same tap reaches the button once the panel is gone";
}

TEST_F(FrontendTest, ATapIsAPressAndAReleaseOnTheSameTarget) {
  Headless();
  frontend->Press(kButtonCentre);
  // The release is 50 off the centre and still well inside the button, whose half width is 200.
  // What counts is the same target, not the same point.
  EXPECT_TRUE(frontend->Release({kButtonCentre.x + 50.f, kButtonCentre.y}));
  EXPECT_EQ(clicks, 1);
  frontend->Press(kButtonCentre);
  EXPECT_FALSE(frontend->Release({1500.f, 900.f})) << "dragged off the button";
  frontend->Press({1500.f, 900.f});
  EXPECT_FALSE(frontend->Release(kButtonCentre)) << "pressed elsewhere";
  // The release before this one used up the press, so there is nothing left to pair with.
  EXPECT_FALSE(frontend->Release(kButtonCentre)) << "a release without a press";
  EXPECT_EQ(clicks, 1);
}

TEST_F(FrontendTest, TypingGoesToTheFocusedField) {
  Headless();
  auto* field = Box("Name", {300.f, 100.f, 500.f, 80.f})->AddComponent<engine::InputField>();
  std::string ended;
  field->AddEndEditListener([&](const std::string& text) { ended = text; });
  // No field has the focus yet, so this text must go nowhere; the final value would show it
  // otherwise.
  frontend->TypeText("ignored");
  EXPECT_TRUE(frontend->Tap({400.f, 140.f}));
  ASSERT_TRUE(field->Focused());
  frontend->TypeText("Tom");
  frontend->TypeText("<3");
  // Removes the 3 alone, leaving "Tom<". The return then ends the edit, hands that text to the
  // listener and drops the focus.
  frontend->TypeBackspace();
  frontend->TypeReturn();
  EXPECT_EQ(ended, "Tom<");
  EXPECT_FALSE(field->Focused());
}

// ---- service dialogs ----

TEST_F(FrontendTest, AServiceDialogIsModalAndItsButtonsAnswerTheService) {
  Headless();
  auto& purchases = platform::Services::Simulated().purchases;
  // The simulated store is marked as initialised before the purchase is asked for; the next check
  // makes sure that a request is really waiting.
  purchases.SetInitialised(true);
  purchases.Purchase("gem_pack_1");
  ASSERT_TRUE(purchases.PendingPurchase());
  ServiceDialogs::Dialog dialog = ServiceDialogs::Current();
  EXPECT_EQ(dialog.title, "Purchase");
  ASSERT_EQ(dialog.choices.size(), 2u);

  // True here means the dialog took the tap, not that the button was clicked, so the click count
  // has to be checked as well.
  EXPECT_TRUE(frontend->Tap(kButtonCentre)) << "the dialog takes taps outside its buttons";
  EXPECT_EQ(clicks, 0) << "nothing reaches the game beneath";
  EXPECT_TRUE(purchases.PendingPurchase()) << "and they answer nothing";

  // Asks for the first of two choices. The rectangle depends on the number of choices, so the
  // count must match the open dialog.
  Rect buy = ServiceDialogs::ChoiceRect(0, 2);
  frontend->Press(buy.Center());
  EXPECT_TRUE(frontend->Release(buy.Center()));
  EXPECT_FALSE(purchases.PendingPurchase());
  EXPECT_FALSE(frontend->Dialogs().IsOpen());
  EXPECT_TRUE(frontend->Tap(kButtonCentre));
  EXPECT_EQ(clicks, 1) << "with the dialog gone the UI gets taps again";
}

// One row of the table: open raises the request, choice is the index of the button to tap, and
// answered reads back whether the service got that answer.
struct DialogCase {
  const char* name;
  std::function<void()> open;
  int choice;
  std::function<bool()> answered;
};

TEST_F(FrontendTest, EveryServiceRequestGetsADialogAndEachButtonAnswers) {
  Headless();
  auto& s = platform::Services::Simulated();
  // The cases capture these by reference and their callbacks write to them, so they must outlive
  // the loop.
  std::optional<platform::RatingAnswer> rating;
  std::optional<bool> gamesResult;
  std::optional<platform::SocialLoginResult> loginResult;
  std::vector<DialogCase> cases = {
      {"ad watched",
       [&] {
         s.ads.LoadRewardedAd();
         s.ads.ShowRewardedAd();
       },
       0, [&] { return !s.ads.IsShowingRewarded(); }},
      {"ad closed",
       [&] {
         s.ads.LoadRewardedAd();
         s.ads.ShowRewardedAd();
       },
       1, [&] { return !s.ads.IsShowingRewarded(); }},
      {"interstitial",
       [&] {
         s.ads.LoadInterstitialAd();
         s.ads.ShowInterstitialAd();
       },
       1, [&] { return !s.ads.IsShowingInterstitial(); }},
      {"restore",
       [&] {
         s.purchases.SetInitialised(true);
         s.purchases.RestorePurchases();
       },
       1, [&] { return !s.purchases.IsRestorePending(); }},
      {"rate", [&] { s.rating.RequestRating([&](platform::RatingAnswer a) { rating = a; }); }, 0,
       [&] { return rating == platform::RatingAnswer::Rate; }},
      {"feedback", [&] { s.rating.RequestRating([&](platform::RatingAnswer a) { rating = a; }); }, 1,
       [&] { return rating == platform::RatingAnswer::Feedback; }},
      {"later", [&] { s.rating.RequestRating([&](platform::RatingAnswer a) { rating = a; }); }, 2,
       [&] { return rating == platform::RatingAnswer::Postpone; }},
      {"refuse", [&] { s.rating.RequestRating([&](platform::RatingAnswer a) { rating = a; }); }, 3,
       [&] { return rating == platform::RatingAnswer::Refuse; }},
      {"alert", [&] { s.alerts.ShowAlert("Error", "Please check your internet connection and try again!"); }, 0,
       [&] { return !s.alerts.OpenAlert(); }},
      {"games sign-in", [&] { s.games.Authenticate([&](bool ok) { gamesResult = ok; }); }, 0,
       [&] { return gamesResult == true && s.games.LocalUserName() == "Local Player"; }},
      {"games cancel", [&] { s.games.Authenticate([&](bool ok) { gamesResult = ok; }); }, 1,
       [&] { return gamesResult == false; }},
      {"social login",
       [&] { s.socialLogin.LogInWithReadPermissions({"public_profile"}, [&](const auto& r) { loginResult = r; }); }, 0,
       [&] { return loginResult && loginResult->error.empty() && s.socialLogin.IsLoggedIn(); }},
      {"social cancel",
       [&] { s.socialLogin.LogInWithReadPermissions({"public_profile"}, [&](const auto& r) { loginResult = r; }); }, 1,
       [&] { return loginResult && loginResult->cancelled; }},
      {"page", [&] { platform::Services::Urls().OpenUrl("https://www.example.com/cats"); }, 0,
       [&] { return !s.urls.OpenRequest(); }},
  };
  for (const DialogCase& c : cases) {
    // Several cases share one result, so it is emptied before each. An empty optional equals no
    // value, so a callback that never ran cannot pass for an answer.
    rating.reset();
    gamesResult.reset();
    loginResult.reset();
    // An earlier case leaves a user signed in, which would let a later sign-in check pass without
    // its dialog.
    s.games.SignOut();
    s.socialLogin.LogOut();
    c.open();
    ServiceDialogs::Dialog dialog = ServiceDialogs::Current();
    // Makes sure that the chosen button exists before its rectangle is worked out from the number
    // of choices.
    ASSERT_GT(dialog.choices.size(), static_cast<std::size_t>(c.choice)) << c.name;
    EXPECT_TRUE(frontend->Tap(ServiceDialogs::ChoiceRect(c.choice, static_cast<int>(dialog.choices.size())).Center()));
    EXPECT_TRUE(c.answered()) << c.name;
    EXPECT_FALSE(frontend->Dialogs().IsOpen()) << c.name;
  }
  EXPECT_EQ(clicks, 0);
}

TEST_F(FrontendTest, APageTheGameOpensAsksInADialogWithItsHostAndPath) {
  Headless();
  // The address carries a user part, a query and a fragment, and none of them may show in the
  // question; the mark at the end is the question's own.
  platform::Services::Urls().OpenUrl("https://u:pw@www.example.com/cats?id=7#x");
  ServiceDialogs::Dialog dialog = ServiceDialogs::Current();
  // Title and message are joined, so the test fixes the wording but not where it is split.
  EXPECT_EQ(dialog.title + dialog.message, "Open www.example.com/cats?");
  ASSERT_EQ(dialog.choices.size(), 1u);
  EXPECT_EQ(dialog.choices[0].label, "OK");
  EXPECT_TRUE(frontend->Tap(ServiceDialogs::ChoiceRect(0, 1).Center()));
  EXPECT_FALSE(frontend->Dialogs().IsOpen());
}

TEST_F(FrontendTest, DialogsAndToastsDrawOnTopAndToastsPass) {
  Offscreen();
  platform::Services::Simulated().alerts.ShowToast("Saved!");
  // The toast is looked for after one frame has been advanced, and it must show without counting
  // as an open dialog.
  frontend->Advance(1.0 / 60);
  EXPECT_EQ(frontend->Dialogs().ShownToast(), "Saved!");
  EXPECT_FALSE(frontend->Dialogs().IsOpen()) << "a toast is not modal";
  platform::Services::Simulated().alerts.ShowAlert("Login Failed", "Please check your connection and try again!");
  frontend->Draw();
  // ReadPixel counts rows from the top, so canvas y 605 is read at row 474. The red must fall
  // below 0.54, which is 0.6 of the button's 0.9.
  Color dimmed = device->ReadPixel(static_cast<int>(kButton.x + 5), static_cast<int>(1080 - kButton.y - 6));
  EXPECT_LT(dimmed.r, kButtonColor.r * 0.6f) << "the game is dimmed under the dialog";
  // The alert is still open at this point, so the toast's time has to run on beneath it.
  frontend->Advance(ServiceDialogs::kToastSeconds + 0.1);
  EXPECT_EQ(frontend->Dialogs().ShownToast(), "");
}

}  // namespace

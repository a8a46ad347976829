// The front-end's drawing: one headless, software-rendered 1920 x 1080 frame of a busy battle
// screen (80 world sprites, 150 UI elements, 40 texts), texts cached after the first frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// Both anchors sit on one point, so the size delta is the box's full size, and with the pivot at
// zero too, r.x and r.y are the offset of its corner from the parent's.
GameObject* Box(const std::string& name, GameObject* parent, engine::Rect r) {
  auto* object = GameObject::Create<RectTransform>(name, parent->GetTransform());
  auto* rect = static_cast<RectTransform*>(object->GetTransform());
  rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
  rect->SetPivot({0.f, 0.f});
  rect->SetSizeDelta({r.width, r.height});
  rect->SetAnchoredPosition({r.x, r.y});
  return object;
}

void BuildBattleScreen() {
  // 80 world objects: units, shadows and effects spread over the field.
  for (int i = 0; i < 80; ++i) {
    auto* object = GameObject::Create("unit" + std::to_string(i));
    // Four rows of 20: x runs from -8 to 7.2 and y from -3 to 0.6, while z cycles through 0 to 6.
    // Unit 25 lands at x -4, y -1.8, z 4.
    object->GetTransform()->SetPosition({-8.f + (i % 20) * 0.8f, -3.f + (i / 20) * 1.2f, static_cast<float>(i % 7)});
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    // 12 is even, so i % 12 keeps the parity of i: cats get odd numbers and dogs even ones, 12
    // names in all. Unit 13 uses Cat_1.
    sprite->sprite = (i % 2 ? "HeroPrefabs/Cat_" : "EnemyPrefabs/Dog_") + std::to_string(i % 12);
    sprite->size = {1.2f, 1.5f};
    sprite->sortingOrder = i % 3;
  }
  GameObject* hud = GameObject::Create<RectTransform>("HUD");
  hud->AddComponent<engine::Canvas>();
  // 150 UI elements: a few panels, skill buttons, icons and bars.
  for (int i = 0; i < 150; ++i) {
    // The remainders scatter the boxes yet keep them within 1920 x 1080: x stays below 1700 with a
    // width of 120, y below 950 with a height of 90. Element 20 sits at 240, 110.
    engine::Rect r{static_cast<float>((i * 97) % 1700), static_cast<float>((i * 53) % 950), 120.f, 90.f};
    // The first four become panels side by side, the last ending at 4 x 480 = 1920.
    if (i < 4) r = {static_cast<float>(i * 480), 0.f, 480.f, 200.f};
    auto* image = Box("ui" + std::to_string(i), hud, r)->AddComponent<engine::Image>();
    if (i % 3 == 0) image->SetSprite("UI/Battle/icon_" + std::to_string(i % 20));
    image->SetColor({0.8f, 0.7f, 0.6f, i % 5 == 0 ? 0.8f : 1.f});
    if (i % 10 == 1) {
      image->SetType(engine::ImageType::Filled);
      image->SetFillAmount(0.6f);
    }
  }
  // 40 texts: counters, names and labels, some with colour tags.
  for (int i = 0; i < 40; ++i) {
    engine::Rect r{static_cast<float>((i * 211) % 1600), static_cast<float>((i * 131) % 1000), 300.f, 60.f};
    auto* text = Box("text" + std::to_string(i), hud, r)->AddComponent<engine::Text>();
    // Ten of the 40 carry tags; text 4 shows 4000 between them.
    text->SetText(i % 4 == 0 ? "Gold <color=#FFD700>" + std::to_string(i * 1000) + "</color>"
                             : "Label " + std::to_string(i));
    text->SetFontSize(24 + (i % 3) * 8);
    text->SetColor(engine::Color::White());
  }
}

void BM_HeadlessFrame80World150Ui40Texts(benchmark::State& state) {
  engine::Engine::Reset();
  std::string error;
  auto device = engine::RenderDevice::CreateOffscreen(1920, 1080, error);
  // Must return before the device is dereferenced below; the run is then reported with the
  // device's own error.
  if (!device) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::SceneRenderer scene(*device);
  BuildBattleScreen();
  engine::Engine::Get().Tick(1.f / 60);
  scene.Draw();  // lays out the texts once
  for (auto _ : state) {
    // The measured time covers the engine's tick as well as the drawing.
    engine::Engine::Get().Tick(1.f / 60);
    scene.Draw();
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_HeadlessFrame80World150Ui40Texts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

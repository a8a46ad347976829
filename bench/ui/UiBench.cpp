// What the front-end pays each frame for the UI (building the draw list) and what a tap costs, on
// a hub-sized screen: a root canvas, a few screens of nested panels with images, texts, buttons.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiInput.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// `screens` screens of 10 panels, each panel an image with a button and a label child.
void BuildHub(int screens) {
  engine::Engine::Reset();
  GameObject* root = GameObject::Create<RectTransform>("Canvas");
  root->AddComponent<engine::Canvas>();
  for (int s = 0; s < screens; ++s) {
    GameObject* screen = GameObject::Create<RectTransform>("Screen", root->GetTransform());
    static_cast<RectTransform*>(screen->GetTransform())->StretchToParent();
    screen->AddComponent<engine::LayoutGroup>(
        engine::LayoutGroupDef{.kind = engine::LayoutKind::Grid, .spacing = {10.f, 10.f}, .cellSize = {300.f, 200.f}});
    for (int p = 0; p < 10; ++p) {
      GameObject* panel = GameObject::Create<RectTransform>("Panel", screen->GetTransform());
      panel->AddComponent<engine::Image>()->SetSprite("Bot/Panel");
      panel->AddComponent<engine::Button>()->AddListener([] {});
      GameObject* label = GameObject::Create<RectTransform>("Label", panel->GetTransform());
      static_cast<RectTransform*>(label->GetTransform())->StretchToParent();
      label->AddComponent<engine::Text>()->SetText("<color=#FFCC00>Level 10</color>");
    }
  }
  engine::Engine::Get().Tick(1.f / 60.f);  // Start, then the layouts arrange
}

void BM_DrawListBuild(benchmark::State& state) {
  BuildHub(static_cast<int>(state.range(0)));
  engine::UiDrawList list;
  for (auto _ : state) {
    list.Build();
    benchmark::DoNotOptimize(list.Entries().data());
  }
  state.counters["entries"] = static_cast<double>(list.Entries().size());
  engine::Engine::Reset();
}
BENCHMARK(BM_DrawListBuild)->Arg(1)->Arg(5)->Arg(20);

void BM_Tap(benchmark::State& state) {
  BuildHub(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(engine::UiInput::Tap({150.f, 980.f}));
  engine::Engine::Reset();
}
BENCHMARK(BM_Tap)->Arg(1)->Arg(5)->Arg(20);

void BM_ArrangeGrid(benchmark::State& state) {
  BuildHub(1);
  auto* layout = engine::Engine::Get().FindObjectOfType<engine::LayoutGroup>();
  for (auto _ : state) layout->Arrange();
  engine::Engine::Reset();
}
BENCHMARK(BM_ArrangeGrid);

}  // namespace

BENCHMARK_MAIN();

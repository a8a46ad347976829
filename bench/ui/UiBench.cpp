// What the front-end pays each frame for the UI (building the draw list) and what a tap costs, on
// a hub-sized screen: a root canvas, a few screens of nested panels with images, texts, buttons.
// Then what reading world positions and rectangles costs down deep hierarchies, when nothing
// moved and when the root moved: each read should cost the same at any depth.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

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

// The draw list and every listed rectangle, as the front-end reads them to draw a frame.
void BM_DrawFrame(benchmark::State& state) {
  BuildHub(static_cast<int>(state.range(0)));
  engine::UiDrawList list;
  for (auto _ : state) {
    list.Build();
    float sum = 0.f;
    for (const auto& entry : list.Entries()) sum += entry.element->GetRect().x;
    benchmark::DoNotOptimize(sum);
  }
  state.counters["entries"] = static_cast<double>(list.Entries().size());
  engine::Engine::Reset();
}
BENCHMARK(BM_DrawFrame)->Arg(1)->Arg(5)->Arg(20);

// A canvas with a chain of `depth` nested rectangles, each stretched over its parent less a margin.
std::vector<RectTransform*> BuildRectChain(int depth) {
  engine::Engine::Reset();
  GameObject* root = GameObject::Create<RectTransform>("Canvas");
  root->AddComponent<engine::Canvas>();
  std::vector<RectTransform*> chain{static_cast<RectTransform*>(root->GetTransform())};
  for (int i = 0; i < depth; ++i) {
    GameObject* o = GameObject::Create<RectTransform>("Box", chain.back());
    auto* rect = static_cast<RectTransform*>(o->GetTransform());
    rect->StretchToParent();
    rect->SetSizeDelta({-2.f, -2.f});
    chain.push_back(rect);
  }
  return chain;
}

// Every rectangle of the chain read once a frame; with range(1) the root moves first each frame.
void BM_RectsOfChain(benchmark::State& state) {
  std::vector<RectTransform*> chain = BuildRectChain(static_cast<int>(state.range(0)));
  bool moveRoot = state.range(1) != 0;
  float x = 0.f;
  for (auto _ : state) {
    if (moveRoot) chain.front()->SetLocalPosition({x += 1.f, 540.f, 0.f});
    float sum = 0.f;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) sum += (*it)->GetRect().width;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(chain.size()));
  engine::Engine::Reset();
}
BENCHMARK(BM_RectsOfChain)->ArgsProduct({{8, 32, 128}, {0, 1}});

// The same for plain transforms: every world position of a chain, deepest first.
void BM_PositionsOfChain(benchmark::State& state) {
  engine::Engine::Reset();
  std::vector<engine::Transform*> chain{GameObject::Create("Root")->GetTransform()};
  for (int i = 0; i < state.range(0); ++i) {
    engine::Transform* t = GameObject::Create("Node", chain.back())->GetTransform();
    t->SetLocalPosition({1.f, 0.5f, 0.f});
    t->SetLocalScale({1.01f, 0.99f, 1.f});
    chain.push_back(t);
  }
  bool moveRoot = state.range(1) != 0;
  float x = 0.f;
  for (auto _ : state) {
    if (moveRoot) chain.front()->SetLocalPosition({x += 1.f, 0.f, 0.f});
    float sum = 0.f;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) sum += (*it)->Position().x;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(chain.size()));
  engine::Engine::Reset();
}
BENCHMARK(BM_PositionsOfChain)->ArgsProduct({{8, 32, 128}, {0, 1}});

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

#pragma once
// A test world with an offscreen 1920 x 1080 software renderer (one output pixel per canvas unit)
// and helpers that place UI boxes and world sprites, then read pixels back.
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

class RenderTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    std::string error;
    device = engine::RenderDevice::CreateOffscreen(1920, 1080, error);
    ASSERT_NE(device, nullptr) << error;
    scene = std::make_unique<engine::SceneRenderer>(*device);
  }
  void TearDown() override {
    scene.reset();
    device.reset();
    TestWorld::TearDown();
  }

  engine::GameObject* MakeCanvas(int order = 0) {
    auto* object = engine::GameObject::Create<engine::RectTransform>("Canvas");
    object->AddComponent<engine::Canvas>()->SetSortingOrder(order);
    return object;
  }
  // A UI object covering canvas rectangle `r` (its parent being a full-screen canvas).
  engine::GameObject* MakeBox(const std::string& name, engine::GameObject* parent, engine::Rect r) {
    auto* object = engine::GameObject::Create<engine::RectTransform>(name, parent->GetTransform());
    auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
    rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect->SetPivot({0.f, 0.f});
    rect->SetSizeDelta({r.width, r.height});
    rect->SetAnchoredPosition({r.x, r.y});
    return object;
  }
  engine::Image* MakeImage(const std::string& name, engine::GameObject* parent, engine::Rect r, engine::Color c) {
    auto* image = MakeBox(name, parent, r)->AddComponent<engine::Image>();
    image->SetColor(c);
    return image;
  }
  engine::SpriteRenderer* MakeSprite(const std::string& path, engine::Vector3 at,
                                     engine::Color c = engine::Color::White()) {
    auto* object = engine::GameObject::Create(path);
    object->GetTransform()->SetPosition(at);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = path;
    sprite->color = c;
    return sprite;
  }

  void Draw() { scene->Draw(); }
  // The pixel at a canvas point (y up).
  engine::Color At(float x, float y) const {
    return device->ReadPixel(static_cast<int>(x), static_cast<int>(1080.f - y) - 1);
  }

  // Pixels of a canvas box, every `step` units, for which `match` holds.
  template <class Match>
  int Count(engine::Rect box, Match match, float step = 2.f) const {
    int n = 0;
    for (float x = box.x; x < box.x + box.width; x += step) {
      for (float y = box.y; y < box.y + box.height; y += step) {
        if (match(At(x, y))) ++n;
      }
    }
    return n;
  }

  std::unique_ptr<engine::RenderDevice> device;
  std::unique_ptr<engine::SceneRenderer> scene;
};

// Colours match when every channel is within two steps of 255.
inline ::testing::AssertionResult SameColor(engine::Color actual, engine::Color expected) {
  float d =
      std::max({std::fabs(actual.r - expected.r), std::fabs(actual.g - expected.g), std::fabs(actual.b - expected.b)});
  if (d <= 2.5f / 255.f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "colour (" << actual.r * 255 << ", " << actual.g * 255 << ", "
                                       << actual.b * 255 << ") is not (" << expected.r * 255 << ", " << expected.g * 255
                                       << ", " << expected.b * 255 << ")";
}

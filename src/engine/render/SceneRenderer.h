#pragma once
// Draws what the scenes hold onto a RenderDevice, once per frame after the engine's Tick: the
// world (sprites, skeletons and world-space bars and numbers) by sorting order, then depth (a
// smaller z is nearer and drawn later), then the UI canvases in the order of UiDrawList, which is
// also the order taps are tested in. The caller may draw overlays with GetPainter() before
// presenting.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/FigureDrawer.h"
#include "engine/render/Painter.h"
#include "engine/render/TextCache.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Component;
class Image;
class InputField;
class RenderDevice;
class SkeletonBehaviour;
class SpriteRenderer;
class Text;
class UiElement;
struct UiDrawEntry;

class SceneRenderer {
 public:
  static constexpr Color kBackground{0.15f, 0.17f, 0.21f, 1.f};

  explicit SceneRenderer(RenderDevice& device);

  // Clears the output and draws the world and the UI.
  void Draw();
  Painter& GetPainter() { return painter; }
  TextCache& Texts() { return texts; }
  // The draw list of the last Draw().
  const UiDrawList& DrawList() const { return drawList; }
  // For developers: the labelled shapes (sprite paths, rig and animation names) drawn over the
  // pictures. Off, those names never show.
  void SetDebugDraw(bool on) { debugDraw = on; }
  bool DebugDraw() const { return debugDraw; }

 private:
  enum class WorldKind { Sprite, Skeleton, UiElement };
  struct WorldItem {
    WorldKind kind;
    const Component* component;
    int sortingOrder;
    float z;
  };
  struct UiSkeleton {
    const SkeletonBehaviour* skeleton;
    std::size_t after;  // drawn after this many draw-list entries
  };

  void CollectWorld();
  void PlaceUiSkeletons();
  void DrawWorldItem(const WorldItem& item);
  void DrawSprite(const SpriteRenderer& sprite);
  void DrawSkeleton(const SkeletonBehaviour& skeleton, Rect box, float textScale);
  void DrawUiElement(const UiElement& element, bool worldSpace);
  void DrawImage(const Image& image, bool worldSpace);
  void DrawText(const Text& text, bool worldSpace);
  void DrawInputField(const InputField& field, bool worldSpace);
  void DrawShape(Rect box, Color color, std::string_view path, float labelSize);
  void DrawLabelledFigure(const SkeletonBehaviour& skeleton, Rect box, float textScale, bool facingLeft);
  // An image without a sprite on a button or a panel: a rounded frame in its colour.
  bool DrawFrame(const Image& image, Rect box, Color color, bool grey);
  void ApplyClip(const UiDrawEntry& entry);
  Rect WorldRectToCanvas(Rect world) const;

  TextCache texts;
  Painter painter;
  FigureDrawer figures{painter};
  bool debugDraw = false;
  UiDrawList drawList;
  WorldView view;
  std::vector<WorldItem> worldItems;
  std::vector<UiSkeleton> uiSkeletons;
  bool clipOn = false;
  Rect clipRect;
};

}  // namespace engine

/*
 * Draws one frame of the scene onto the device: world objects first, then the screen UI above
 * them. Each frame rebuilds the draw list and the world view, gathers sprites, skeletons and
 * world-space UI into one list sorted by order and depth, then walks the UI entries and slips each
 * UI skeleton in at its place in the hierarchy. The later steps read what the earlier ones leave
 * in members, so the order inside Draw matters. World rectangles pass through the view to become
 * canvas rectangles before painting, with y growing upward. Whatever has no picture falls back to
 * a coloured, labelled shape, which debug drawing also lays see-through over real pictures.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/ArtIndex.h"
#include "engine/render/PictureStore.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteLook.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr Color kLabelColor{0.08f, 0.08f, 0.1f, 1.f};
// A world skeleton without art is a figure of this size (world units, before its scale).
constexpr Vector2 kFigureSize{1.2f, 1.8f};

// Keeps the alpha, so the outline of a see-through shape is as see-through as its fill.
Color Darker(Color c) { return {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a}; }

// Values not listed, the centre column among them, fall to Center.
HAlign HorizontalOf(TextAlignment a) {
  switch (a) {
    case TextAlignment::UpperLeft:
    case TextAlignment::MiddleLeft:
    case TextAlignment::LowerLeft:
      return HAlign::Left;
    case TextAlignment::UpperRight:
    case TextAlignment::MiddleRight:
    case TextAlignment::LowerRight:
      return HAlign::Right;
    default:
      return HAlign::Center;
  }
}

VAlign VerticalOf(TextAlignment a) {
  switch (a) {
    case TextAlignment::UpperLeft:
    case TextAlignment::UpperCenter:
    case TextAlignment::UpperRight:
      return VAlign::Top;
    case TextAlignment::LowerLeft:
    case TextAlignment::LowerCenter:
    case TextAlignment::LowerRight:
      return VAlign::Bottom;
    default:
      return VAlign::Middle;
  }
}

// Pre-order position in the scene: roots in creation order, parents before children. Compares
// two transforms the way UiDrawList orders its entries.
bool HierarchyBefore(const Transform* a, const Transform* b) {
  // Each chain runs from the transform itself at index 0 up to its root at the last index. Both
  // pointers must be non-null, or ia or ib would start at -1.
  constexpr int kMaxDepth = 64;
  const Transform* chainA[kMaxDepth];
  const Transform* chainB[kMaxDepth];
  int na = 0, nb = 0;
  for (const Transform* t = a; t && na < kMaxDepth; t = t->Parent()) chainA[na++] = t;
  for (const Transform* t = b; t && nb < kMaxDepth; t = t->Parent()) chainB[nb++] = t;
  // Walk down from the roots to where the chains part.
  int ia = na - 1, ib = nb - 1;
  // Under different roots the answer is whichever root the engine's object list reaches first. If
  // neither is found, a does not count as before b.
  if (chainA[ia] != chainB[ib]) {
    for (const auto& object : Engine::Get().Objects()) {
      if (object->GetTransform() == chainA[ia]) return true;
      if (object->GetTransform() == chainB[ib]) return false;
    }
    return false;
  }
  // Stops with ia and ib on the deepest shared ancestor. With chains A, P, R and B, P, R both
  // start at 2 on R and step to 1 on P; A and B differ, so their sibling indexes decide.
  while (ia > 0 && ib > 0 && chainA[ia - 1] == chainB[ib - 1]) {
    --ia;
    --ib;
  }
  // For a equal to b both indexes are 0 and the result is false, as a strict ordering needs.
  if (ia == 0) return ib > 0;  // a is b or an ancestor of b: a's own graphics come first
  if (ib == 0) return false;
  return chainA[ia - 1]->GetSiblingIndex() < chainB[ib - 1]->GetSiblingIndex();
}

}  // namespace

// Both members work on the device's SDL renderer, which the device owns, so the device must
// outlive this object.
SceneRenderer::SceneRenderer(RenderDevice& target) : texts(target.Renderer()), painter(target.Renderer(), texts) {}

void SceneRenderer::Draw() {
  texts.EndFrame();
  painter.BeginFrame(kBackground);
  // The view must be set before any world item is drawn, because WorldRectToCanvas reads it, and
  // the list must be built before CollectWorld, which takes the world-space UI entries from it.
  view = WorldView::FromScene();
  drawList.Build();
  CollectWorld();
  for (const WorldItem& item : worldItems) DrawWorldItem(item);

  PlaceUiSkeletons();
  const auto& entries = drawList.Entries();
  std::size_t nextSkeleton = 0;
  // Draws the skeletons due once `drawn` entries are on screen. The cursor only moves forward,
  // which relies on the list being sorted by `after`, and so draws each skeleton once. One with
  // `after` 2 appears over entries 0 and 1 and under entry 2.
  auto drawSkeletonsUpTo = [&](std::size_t drawn) {
    for (; nextSkeleton < uiSkeletons.size() && uiSkeletons[nextSkeleton].after <= drawn; ++nextSkeleton) {
      const SkeletonBehaviour* skeleton = uiSkeletons[nextSkeleton].skeleton;
      auto* rect = dynamic_cast<const RectTransform*>(skeleton->GetTransform());
      Rect box = rect ? rect->GetRect() : Rect{};
      // Without a RectTransform there is no box to fill, so a 120 x 180 one is centred on the
      // position.
      if (!rect) {
        Vector3 p = skeleton->GetTransform()->Position();
        box = {p.x - 60.f, p.y - 90.f, 120.f, 180.f};
      }
      DrawSkeleton(*skeleton, box, 1.f);
    }
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    drawSkeletonsUpTo(i);
    ApplyClip(entries[i]);
    DrawUiElement(*entries[i].element, false);
  }
  // Catches skeletons that come after the last entry, and all of them when the list is empty.
  drawSkeletonsUpTo(entries.size());
  // The next frame draws its world items without calling ApplyClip, so no clip may be left on.
  if (clipOn) {
    painter.ResetClip();
    clipOn = false;
  }
}

// ---- world ----

void SceneRenderer::CollectWorld() {
  // Both lists hold raw pointers into the scene's components, so they are refilled on every frame
  // and not relied on across frames.
  worldItems.clear();
  uiSkeletons.clear();
  for (const auto& object : Engine::Get().Objects()) {
    if (object->IsDestroyed() || !object->ActiveInHierarchy()) continue;
    const auto& components = object->Components();
    for (std::size_t c = 1; c < components.size(); ++c) {  // [0] is the transform
      const Component* component = components[c].get();
      if (auto* sprite = dynamic_cast<const SpriteRenderer*>(component)) {
        worldItems.push_back({WorldKind::Sprite, sprite, sprite->sortingOrder, object->GetTransform()->Position().z});
      } else if (auto* skeleton = dynamic_cast<const SkeletonAnimation*>(component)) {
        // Skeletons have no sorting order of their own: they sort at 0, by depth.
        if (skeleton->Enabled()) {
          worldItems.push_back({WorldKind::Skeleton, skeleton, 0, object->GetTransform()->Position().z});
        }
      } else if (auto* graphic = dynamic_cast<const SkeletonGraphic*>(component)) {
        // The 0 is a placeholder until PlaceUiSkeletons works out the real position.
        if (graphic->Enabled()) uiSkeletons.push_back({graphic, 0});
      }
    }
  }
  for (const UiDrawEntry& entry : drawList.WorldEntries()) {
    auto* graphic = dynamic_cast<const Graphic*>(entry.element);
    if (!graphic) continue;
    worldItems.push_back(
        {WorldKind::UiElement, graphic, graphic->SortingOrder(), graphic->GetTransform()->Position().z});
  }
  // Lower sorting orders are painted first, so higher ones cover them. Items with order 0 at z 5,
  // order 0 at z 1 and order -1 at z 0 are drawn as -1, then z 5, then z 1. The sort is stable:
  // full ties keep the order of collection, which puts world-space UI after the sprites and
  // skeletons it ties with.
  std::stable_sort(worldItems.begin(), worldItems.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.z > b.z;  // farther first
  });
}

// Only the corner goes through the view's mapping; the size is just scaled. At 100 canvas units
// per world unit, a 2 x 1 rectangle becomes 200 x 100.
Rect SceneRenderer::WorldRectToCanvas(Rect world) const {
  Vector2 corner = view.ToCanvas({world.x, world.y});
  return {corner.x, corner.y, world.width * view.unitsPerWorld, world.height * view.unitsPerWorld};
}

// The static casts rely on CollectWorld having paired each kind with a component of the matching
// type.
void SceneRenderer::DrawWorldItem(const WorldItem& item) {
  switch (item.kind) {
    case WorldKind::Sprite:
      DrawSprite(*static_cast<const SpriteRenderer*>(item.component));
      break;
    case WorldKind::Skeleton: {
      auto* skeleton = static_cast<const SkeletonBehaviour*>(item.component);
      Vector3 p = skeleton->GetTransform()->Position();
      Vector3 s = skeleton->GetTransform()->LossyScale();
      // Absolute values keep the box positive; a negative x scale shows up as facing in
      // DrawSkeleton instead. A scale of (-2, 2) gives a box of 2.4 x 3.6 world units.
      float w = kFigureSize.x * std::fabs(s.x), h = kFigureSize.y * std::fabs(s.y);
      // The figure stands on its position, as units do.
      DrawSkeleton(*skeleton, WorldRectToCanvas({p.x - w * 0.5f, p.y, w, h}), std::fabs(s.y));
      break;
    }
    case WorldKind::UiElement:
      DrawUiElement(*static_cast<const UiElement*>(item.component), true);
      break;
  }
}

void SceneRenderer::DrawSprite(const SpriteRenderer& sprite) {
  Transform* transform = sprite.GetTransform();
  Vector3 p = transform->Position();
  Vector3 s = transform->LossyScale();
  float w = sprite.size.x * std::fabs(s.x), h = sprite.size.y * std::fabs(s.y);
  Rect box = WorldRectToCanvas({p.x - w * 0.5f, p.y - h * 0.5f, w, h});
  // Two mirrorings cancel out: flipX on a negatively scaled object draws the picture unflipped.
  bool flip = sprite.flipX != (s.x < 0.f);
  // A picture registered at run time wins over the art index, and is then drawn by DrawPicture
  // even if the art of that name is tiled.
  const ArtPicture* art = PictureStore::Has(sprite.sprite) ? nullptr : ArtIndex::Lookup(sprite.sprite);
  bool drawn = false;
  if (art && art->tile > 0.f) {
    // A wide layer (a world's sky or ground) as copies of one tile; only those on screen are drawn.
    float tileWidth = art->tile * view.unitsPerWorld;
    // Skips whole tiles left of canvas x 0. With box.x -500 and tiles 200 wide, floor(2.5) is 2,
    // so drawing starts at -100, the tile that crosses the edge. With box.x 50 the formula gives
    // -150, and the max brings it back to 50.
    float first = std::max(box.x, box.x + std::floor(-box.x / tileWidth) * tileWidth);
    for (float x = first; x < std::min(box.x + box.width, 1920.f); x += tileWidth) {
      // The compound assignment calls DrawArt for every tile; a short-circuiting || would stop
      // after the first success.
      drawn |= painter.DrawArt(art->file, {x, box.y, tileWidth, box.height}, art->tint, sprite.color, false,
                               art->opaque);
    }
  } else {
    drawn = painter.DrawPicture(sprite.sprite, box, sprite.color, {0.f, 0.f, 1.f, 1.f}, flip);
  }
  if (drawn && !debugDraw) return;
  Color color =
      sprite.sprite.empty() ? sprite.color : SpriteLook::Multiply(SpriteLook::ColorOf(sprite.sprite), sprite.color);
  // Reached with a drawn picture only in debug drawing, where the shape must let the picture show
  // through.
  if (drawn) color.a *= 0.35f;
  // The label takes 30% of the height, at most 28. A box 50 high gets size 15, while one 26 high
  // gets 7.8, under the minimum of 8 in DrawShape, and so no label.
  DrawShape(box, color, sprite.sprite, std::min(28.f, box.height * 0.3f));
}

void SceneRenderer::DrawShape(Rect box, Color color, std::string_view path, float labelSize) {
  painter.FillRect(box, color);
  // A nameless shape stays a flat fill, with neither outline nor label.
  if (path.empty()) return;
  painter.OutlineRect(box, Darker(color), 2.f);
  if (labelSize >= 8.f && box.width >= 30.f) {
    TextStyle label{.size = labelSize,
                    .color = {kLabelColor.r, kLabelColor.g, kLabelColor.b, color.a},
                    .wrap = false,
                    .richText = false,
                    .ground = &color};
    painter.DrawText(SpriteLook::LabelOf(path), box, label);
  }
}

void SceneRenderer::DrawSkeleton(const SkeletonBehaviour& skeleton, Rect box, float textScale) {
  bool facingLeft = skeleton.FlipX() != (skeleton.GetTransform()->LossyScale().x < 0.f);
  bool drawn = figures.Draw(skeleton, box, facingLeft);
  if (!drawn || debugDraw) DrawLabelledFigure(skeleton, box, textScale, facingLeft);
}

void SceneRenderer::DrawLabelledFigure(const SkeletonBehaviour& skeleton, Rect box, float textScale,
                                       bool facingLeft) {
  const std::string& name = skeleton.DataName();
  // The skin's colour comes first, then one derived from the data name, so unnamed skeletons
  // without a skin colour all look alike.
  Color body = SpriteLook::ColorOfSkin(skeleton.Skin()).value_or(SpriteLook::ColorOf(name.empty() ? "skeleton" : name));
  // Over a drawn figure (debug drawing) the shape is see-through.
  if (debugDraw) body.a = 0.35f;
  // Head on top of a body; a triangle on the facing side shows the way the unit looks.
  float headSize = std::min(box.width, box.height) * 0.45f;
  // In a 120 x 180 box the head is 54 wide and fills the top from 126 to 180. The torso is 131.4
  // high, so the two overlap by 5.4 and leave no gap; the head is painted later and covers the
  // seam.
  Rect head{box.x + (box.width - headSize) * 0.5f, box.y + box.height - headSize, headSize, headSize};
  Rect torso{box.x, box.y, box.width, box.height - headSize * 0.9f};
  painter.FillRect(torso, body);
  painter.OutlineRect(torso, Darker(body), 2.f);
  painter.FillRect(head, body);
  painter.OutlineRect(head, Darker(body), 2.f);
  float nose = headSize * 0.35f;
  float eyeY = head.y + head.height * 0.5f;
  // The corners are listed in a different order on each side, so that both triangles run clockwise
  // with y up.
  if (facingLeft) {
    painter.FillTriangle({head.x, eyeY + nose * 0.5f}, {head.x, eyeY - nose * 0.5f}, {head.x - nose, eyeY},
                         Darker(body));
  } else {
    float r = head.x + head.width;
    painter.FillTriangle({r, eyeY + nose * 0.5f}, {r + nose, eyeY}, {r, eyeY - nose * 0.5f}, Darker(body));
  }
  float size = std::clamp(18.f * textScale, 10.f, 28.f);
  TextStyle label{.size = size, .color = kLabelColor, .wrap = false, .richText = false};
  Rect upper{torso.x, torso.y + torso.height * 0.5f, torso.width, torso.height * 0.5f};
  Rect lower{torso.x, torso.y, torso.width, torso.height * 0.5f};
  // Both arms are string_views because mixing a literal with a std::string would build a temporary
  // string.
  painter.DrawText(SpriteLook::LabelOf(name.empty() ? std::string_view("skeleton") : std::string_view(name)), upper,
                   label);
  painter.DrawText(skeleton.AnimationName(), lower, label);
}

void SceneRenderer::PlaceUiSkeletons() {
  // Each UI skeleton goes after the last draw-list entry that comes before it: within its
  // canvas's sorting order, in hierarchy order.
  const auto& entries = drawList.Entries();
  // The binary searches need the entries sorted by sorting order and, within one order, by
  // hierarchy.
  for (UiSkeleton& ui : uiSkeletons) {
    const Transform* transform = ui.skeleton->GetTransform();
    Canvas* canvas = Canvas::Nearest(transform);
    int order = canvas ? canvas->SortingOrderInEffect() : 0;
    // With entry orders 0, 0, 1, 1, 3 and a skeleton of order 1, the range is entries 2 to 3. If
    // only entry 2 precedes the skeleton, `after` is 3. With no entry of that order the range is
    // empty and marks where the order would be inserted.
    auto first = std::lower_bound(entries.begin(), entries.end(), order,
                                  [](const UiDrawEntry& e, int o) { return e.sortingOrder < o; });
    auto last =
        std::upper_bound(first, entries.end(), order, [](int o, const UiDrawEntry& e) { return o < e.sortingOrder; });
    // HierarchyBefore is false for equal transforms, so the second test is what puts a skeleton
    // above a graphic on its own object.
    auto at = std::partition_point(first, last, [&](const UiDrawEntry& e) {
      return HierarchyBefore(e.element->GetTransform(), transform) || e.element->GetTransform() == transform;
    });
    ui.after = static_cast<std::size_t>(at - entries.begin());
  }
  // Draw's forward-only cursor needs this order; skeletons sharing a position keep the order in
  // which they were collected.
  std::stable_sort(uiSkeletons.begin(), uiSkeletons.end(),
                   [](const UiSkeleton& a, const UiSkeleton& b) { return a.after < b.after; });
}

// ---- UI ----

void SceneRenderer::ApplyClip(const UiDrawEntry& entry) {
  // clipOn and clipRect mirror what the painter was last told, so a run of entries with the same
  // clip sets it once. clipRect means something only while clipOn is true.
  if (!entry.clipped) {
    if (clipOn) painter.ResetClip();
    clipOn = false;
    return;
  }
  if (clipOn && clipRect.x == entry.clip.x && clipRect.y == entry.clip.y && clipRect.width == entry.clip.width &&
      clipRect.height == entry.clip.height) {
    return;
  }
  painter.SetClip(entry.clip);
  clipOn = true;
  clipRect = entry.clip;
}

// `worldSpace` tells the drawing methods that the element's rectangle is in world units and must
// be converted first.
void SceneRenderer::DrawUiElement(const UiElement& element, bool worldSpace) {
  if (auto* image = dynamic_cast<const Image*>(&element)) {
    DrawImage(*image, worldSpace);
  } else if (auto* text = dynamic_cast<const Text*>(&element)) {
    DrawText(*text, worldSpace);
  } else if (auto* field = dynamic_cast<const InputField*>(&element)) {
    DrawInputField(*field, worldSpace);
  }
  // Buttons, blocking panels and scroll views show through their images.
}

void SceneRenderer::DrawImage(const Image& image, bool worldSpace) {
  Rect whole = image.GetRect();
  Rect filled = image.FilledRect();
  if (worldSpace) {
    whole = WorldRectToCanvas(whole);
    filled = WorldRectToCanvas(filled);
  }
  if (filled.width <= 0.f || filled.height <= 0.f) return;
  Color color = image.GetColor();
  // Grey is recognised by the address of the shared material, so another material with equal
  // settings would not count.
  bool grey = image.GetMaterial() == &Material::Gray();
  if (grey) color = SpriteLook::Grey(color);
  const std::string& path = image.SpritePath();
  bool drawn = false;
  if (!path.empty() && whole.width > 0.f && whole.height > 0.f) {
    // The visible part as fractions of the whole, so that a partly filled image is cropped and not
    // squeezed. If 50 of 200 units are filled from the left, the part is 0.25 wide from 0. The
    // test above keeps the divisors above zero.
    Rect part{(filled.x - whole.x) / whole.width, (filled.y - whole.y) / whole.height, filled.width / whole.width,
              filled.height / whole.height};
    drawn = painter.DrawPicture(path, filled, color, part);
    if (drawn && !debugDraw) return;
  }
  if (path.empty()) {
    // A partly filled image without a sprite skips the frame, which would otherwise be fitted to
    // the filled part alone.
    if (filled.width == whole.width && filled.height == whole.height && DrawFrame(image, filled, color, grey)) return;
    painter.FillRect(filled, color);
    return;
  }
  Color shape = SpriteLook::Multiply(SpriteLook::ColorOf(path), color);
  // `color` is already grey, but the colour derived from the path brings hue back in.
  if (grey) shape = SpriteLook::Grey(shape);
  if (drawn) shape.a *= 0.35f;
  DrawShape(filled, shape, path, std::min(24.f, filled.height * 0.3f));
}

// A false result tells DrawImage to fill the box flat instead.
bool SceneRenderer::DrawFrame(const Image& image, Rect box, Color color, bool grey) {
  // Buttons get the button frame; other large opaque images (panels, bars' grounds) the panel
  // frame. Small plain rectangles (bar fills, dots, dividers) stay flat fills.
  if (box.width < 24.f || box.height < 24.f || color.a <= 0.f) return false;
  if (box.width >= 1800.f || box.height >= 1000.f) return false;  // screen-wide grounds and dimmers
  GameObject* object = image.GetGameObject();
  bool button = object && object->GetComponent<Button>() != nullptr;
  const char* frame = button ? "UI/frame_button" : "UI/frame_panel";
  // Buttons need only 24 on each side, other images 60: a 40 x 40 button is framed, a 40 x 40
  // panel is not.
  if (!button && (box.width < 60.f || box.height < 60.f)) return false;
  const ArtPicture* art = ArtIndex::Lookup(frame);
  if (!art) return false;
  Color bake = art->tint;
  if (grey) bake = SpriteLook::Grey(bake);
  // The image's colour goes into the tint with alpha 1, and its alpha travels in the separate
  // colour argument, so a fading panel keeps the same tint.
  return painter.DrawArt(art->file, box, SpriteLook::Multiply(bake, {color.r, color.g, color.b, 1.f}),
                         {1.f, 1.f, 1.f, color.a});
}

void SceneRenderer::DrawText(const Text& text, bool worldSpace) {
  if (text.GetText().empty()) return;
  Rect box = text.GetRect();
  // Font size follows the vertical scale alone, and its absolute value, so a mirrored label keeps
  // a positive size.
  float scale = std::fabs(text.GetTransform()->LossyScale().y);
  float size = static_cast<float>(text.FontSize()) * scale;
  if (worldSpace) {
    box = WorldRectToCanvas(box);
    size *= view.unitsPerWorld;
  }
  TextStyle style{.size = size,
                  .color = text.GetColor(),
                  .hAlign = HorizontalOf(text.Alignment()),
                  .vAlign = VerticalOf(text.Alignment()),
                  .wrap = text.GetRectTransform() != nullptr};
  painter.DrawText(text.GetText(), box, style);
}

void SceneRenderer::DrawInputField(const InputField& field, bool worldSpace) {
  Rect box = field.GetRect();
  float size = static_cast<float>(field.FontSize()) * std::fabs(field.GetTransform()->LossyScale().y);
  if (worldSpace) {
    box = WorldRectToCanvas(box);
    size *= view.unitsPerWorld;
  }
  // Typed text is the player's own: never markup.
  Rect inner{box.x + 10.f, box.y, std::max(0.f, box.width - 20.f), box.height};
  // An empty field shows its placeholder at half the text's alpha. The inner box leaves 10 units
  // on each side, and its width stops at 0 for fields narrower than 20.
  bool empty = field.GetText().empty();
  Color color = field.TextColor();
  if (empty) color.a *= 0.5f;
  TextStyle style{.size = size, .color = color, .hAlign = HAlign::Left, .wrap = false, .richText = false};
  Vector2 end = painter.DrawText(empty ? field.Placeholder() : field.GetText(), inner, style);
  if (!field.Focused()) return;
  // The end returned is that of the placeholder here, while typing will start at the left edge.
  if (empty) end.x = inner.x;
  // The caret blinks twice a second, by real time so that pause does not freeze it.
  if (std::fmod(Time::UnscaledSinceStart(), 1.0) < 0.5) {
    // The bar is centred on the text's end height: at size 20 it reaches from 12 below to 12
    // above. It uses the full text colour, not the faded one of the placeholder.
    painter.FillRect({end.x + 2.f, end.y - size * 0.6f, 3.f, size * 1.2f}, field.TextColor());
  }
}

}  // namespace engine

#include "engine/render/FigureDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonBehaviour.h"
#include "engine/render/ArtIndex.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLook.h"

namespace engine {
namespace {

constexpr float kFigureHeight = 150.f;  // figure units from the feet to the top of the box
constexpr float kFigureWidth = 100.f;   // and across it

Color TintOf(const FigurePart& part, const ArtLook& look, std::string_view skin) {
  if (part.tint.empty()) return Color::White();
  if (part.tint == "skin") return SpriteLook::ColorOfSkin(skin).value_or(Color::White());
  if (auto it = look.tints.find(part.tint); it != look.tints.end()) return it->second;
  Color c;
  if (ArtIndex::ParseColor(part.tint, c)) return c;
  return Color::White();
}

}  // namespace

bool FigureDrawer::Draw(const SkeletonBehaviour& skeleton, Rect box, bool facingLeft, float alpha) {
  const ArtFigure* art = ArtIndex::FindFigure(skeleton.DataName());
  if (!art) return false;
  std::shared_ptr<const FigureRig> rig = FigureRig::Load(art->figure);
  if (!rig) return false;
  const TrackEntry* entry = skeleton.State().GetCurrent(0);
  const AnimationData* animation = entry ? &entry->Animation() : nullptr;
  float time = 0.f;
  if (entry) {
    double duration = entry->Duration();
    time = static_cast<float>(entry->Loop() ? std::fmod(entry->TrackTime(), duration)
                                            : std::min(entry->TrackTime(), duration));
  }
  const FigurePose* pose = rig->PoseFor(animation ? std::string_view(animation->name) : std::string_view("*"),
                                        art->look.style);
  float opacity = alpha;
  float flash = 0.f;
  if (pose && !pose->keys.empty()) {
    opacity *= rig->Evaluate(*pose, animation, time, bones, &flash);
  } else {
    FigurePose rest;
    rest.keys.push_back(FigureKey{0.f, {}, std::vector<BoneChange>(rig->Bones().size()), 1.f});
    rig->Evaluate(rest, animation, time, bones);
  }
  if (opacity <= 0.01f) return true;
  // A unit's box has the figure's shape; a UI box of another shape fits the figure inside, and a
  // stretching rig (the flattened ring at a hero's feet) takes the box's own scales.
  float unitX = box.width / kFigureWidth * art->look.scale;
  float unitY = box.height / kFigureHeight * art->look.scale;
  if (!rig->Stretch()) unitX = unitY = std::min(unitX, unitY);
  float centre = box.x + box.width * 0.5f;
  float feet = box.y;
  const std::string& skin = skeleton.Skin();
  // A hit shows as a red flash over the whole figure, fading with its recoil.
  Color fade{1.f, 1.f - 0.55f * flash, 1.f - 0.6f * flash, opacity};
  for (const FigurePart& part : rig->Parts()) {
    std::string_view file = part.picture;
    if (!file.empty() && file.front() == '@') {
      auto it = art->look.parts.find(file.substr(1));
      if (it == art->look.parts.end() || it->second.empty()) continue;  // this look has no such part
      file = it->second;
    }
    const BoneState& bone = bones[static_cast<std::size_t>(part.bone)];
    float sx = bone.scale * unitX, sy = bone.scale * unitY;
    Vector2 pivot{facingLeft ? centre - bone.point.x * unitX : centre + bone.point.x * unitX, feet + bone.point.y * unitY};
    Rect canvas{facingLeft ? pivot.x - (part.box.x + part.box.width) * sx : pivot.x + part.box.x * sx,
                pivot.y + part.box.y * sy, part.box.width * sx, part.box.height * sy};
    painter.DrawArtTurned(file, canvas, TintOf(part, art->look, skin), fade, facingLeft ? -bone.turn : bone.turn,
                          pivot, facingLeft, bone.scale == 1.f);
  }
  return true;
}

}  // namespace engine

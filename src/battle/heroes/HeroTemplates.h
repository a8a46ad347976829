#pragma once
// The hero template's body, shared by every hero kind: `addUnit` puts the kind's component on the
// root (the base HeroControl when empty); the body then wires its skeleton, middle point and bar.
#include <functional>

#include "engine/core/GameObject.h"

class HeroControl;

namespace battle_content {

using HeroUnitFactory = std::function<HeroControl*(engine::GameObject* root)>;

engine::GameObject* BuildHero(int id, engine::Transform* parent, const HeroUnitFactory& addUnit);

}  // namespace battle_content

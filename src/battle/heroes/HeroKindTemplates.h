#pragma once
// Which heroes fire bullets and which skill object each hero's skill makes; the template paths of
// the kinds' bullets, skill objects, effects and summons.
#include <string>

namespace battle_content {

inline constexpr int kBulletHeroes[] = {6, 7, 8, 9, 10, 11, 12, 14, 15, 20, 21, 22, 24, 25, 26, 28, 29};
// Travelling skill objects (Skill_1) and animated area ones (Skill_2), matched to the skills' names.
inline constexpr int kTravellingSkillHeroes[] = {4, 9, 10, 20, 24, 25, 28, 29};
inline constexpr int kAreaSkillHeroes[] = {1, 2, 3, 5, 6, 7, 15, 16, 17, 18, 19, 21, 23, 26};

// The effects that heroes 13 and 22 show with their skill (at SkillPath), which deal no damage.
inline constexpr int kEffectSkillHeroes[] = {13, 22};
inline constexpr const char* kTrooperPath = "HeroPrefabs/Trooper_13";
inline constexpr const char* kStrikerPath = "HeroPrefabs/Striker_30";

std::string BulletPath(int id);
std::string SkillPath(int id);

// Registers the bullets, the skill objects, the effects, the summons and "HeroPrefabs/Cat_N" with
// Hero_N on it.
void RegisterHeroKindTemplates();

}  // namespace battle_content

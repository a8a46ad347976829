#pragma once
// The battle scene "GamePlay" and its authored content: the templates the scene wires into the
// registry and the stage controller, the two pickups the dogs load by path, and the battle's
// playlists. RegisterBattle is called by the app and by the battle tests; registering again
// changes nothing.
#include <string>

#include "engine/core/Math.h"

class UIGameManager;
class ObjectGameManager;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace battle_content {

inline constexpr const char* kScene = "GamePlay";
inline constexpr int kWorlds = 6;
inline constexpr int kHeroes = 30;
inline constexpr const char* kHeroPrefix = "HeroPrefabs/Cat_";

// Template paths of the scene's values.
std::string MapPath(int world);  // "Battle/Map_N", world 1 to 6
inline constexpr const char* kEffBoss = "Battle/EffBoss";
inline constexpr const char* kFlyHealthEnemy = "Battle/FlyHealthEnemy";
inline constexpr const char* kFlyHealthEnemySkill = "Battle/FlyHealthEnemySkill";
inline constexpr const char* kFlyHealthHero = "Battle/FlyHealthHero";
inline constexpr const char* kFlyHealing = "Battle/FlyHealing";
inline constexpr const char* kStunEffect = "Battle/StunEffect";
inline constexpr const char* kBuffDamageEffect = "Battle/BuffDamageEffect";
inline constexpr const char* kBuffArmorEffect = "Battle/BuffArmorEffect";
inline constexpr const char* kMiss = "Battle/Miss";
inline constexpr const char* kEffectHit = "Battle/EffectHit";
inline constexpr const char* kRotateRGB = "Battle/RotateRGB";
// Loaded by the dogs.
inline constexpr const char* kGoldDrop = "EnemyPrefabs/GoldDrop";
inline constexpr const char* kDiamondDrop = "EnemyPrefabs/DiamondDrop";

// Authored layout.
inline constexpr float kHeroSpawnX[] = {-6.5f, -7.5f, -8.5f};  // slot 0 in front
inline constexpr float kHeroSpawnY[] = {-1.f, -1.4f, -1.8f};
inline constexpr float kEnemySpawnLocalX = 10.f;  // from the camera: just beyond the view's right edge
inline constexpr float kCameraZ = -10.f;

// The HUD's templates and texts.
inline constexpr const char* kBossWarning = "Game/BossWarning";
inline constexpr const char* kSkillBannerPrefix = "Game/label_skill_";  // 1 to 3, by hero group
inline constexpr const char* kTxtPause = "Game/txt_pause";
inline constexpr const char* kTxtContinue = "Game/txt_continue";
inline constexpr const char* kTxtVictory = "Game/txt_victory";
inline constexpr const char* kTxtDefeat = "Game/txt_defeat";
inline constexpr const char* kTxtHome = "Game/txt_home";
inline constexpr const char* kTxtNextLevel = "Game/txt_next_level";
inline constexpr const char* kTxtHero = "Game/txt_hero";
inline constexpr const char* kTxtBossWarning = "Game/txt_boss_warning";
inline constexpr const char* kTxtOk = "Game/txt_ok";

// The challenge's and the first battle's templates (ModeTemplates.cpp).
inline constexpr const char* kArenaMap = "Battle/MapArena";
inline constexpr const char* kTutorialMap = "Battle/MapTut";
inline constexpr const char* kFallenCat = "Battle/FallenCat";
inline constexpr const char* kPanelWinChallenge = "Game/PanelWinChallenge";
inline constexpr const char* kPanelLoseChallenge = "Game/PanelLoseChallenge";
// The PvP arena and result panels (ModeTemplates.cpp).
inline constexpr const char* kPvPMap = "Battle/MapPvP";
inline constexpr const char* kPanelWinPvP = "Game/PanelWinPvP";
inline constexpr const char* kPanelLosePvP = "Game/PanelLosePvP";

// A sprite object under `parent`: the battle templates' building block (without art, a sprite is
// its path and the front-end draws a labelled shape; an empty path draws a plain fill).
engine::GameObject* Sprite(const std::string& name, engine::Transform* parent, const std::string& path,
                           engine::Vector2 size, int sortingOrder = 5, engine::Color color = engine::Color::White());

void RegisterTemplates();
void RegisterSkillBarTemplates();
std::string SpecialSkillPath(int id);  // "SkillLw/skill_lw_N"
// The skill bar on the HUD's skillFrameObject, and the registry's special-skill templates.
void BuildSkillBar(UIGameManager* hud, ObjectGameManager* registry);
void RegisterHudTemplates();
void RegisterModeTemplates();
void RegisterDogTemplates();
void DefinePlaylists();
void BuildGamePlay();
// The HUD object with its layout (BattleHud.cpp).
UIGameManager* BuildHud();

}  // namespace battle_content

void RegisterBattle();

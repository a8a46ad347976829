// The battle scene's builder. Objects are created in this order so that the registry, created
// last, finds every other object awake when it chooses the mode controller: the camera, the spawn
// points, the HUD, the dogs' recipe, the four mode controllers (disabled: the stage, the challenge,
// the PvP driver and the first battle), the registry.
#include <string>

#include "battle/BattleContent.h"
#include "battle/CameraControl.h"
#include "battle/modes/ChallengeManager.h"
#include "battle/dogs/EnemyRecipe.h"
#include "battle/modes/GameManager.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/modes/TutGameManager.h"
#include "battle/hud/UIGameManager.h"
#include "engine/camera/CameraFollow.h"
#include "engine/camera/CameraRooms.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "online/PvPManager.h"

namespace battle_content {

namespace {

using engine::GameObject;
using engine::RectTransform;

// What BuildGamePlay needs of the camera later, when the registry, the mode controllers and the
// HUD exist and can be linked to it. It only points at parts of the scene's objects and owns
// nothing.
struct CameraParts {
  CameraControl* control;
  engine::Transform* enemySpawnPoint;
};

// Builds the camera with its follow, shake and room parts, and the enemy spawn point as its child.
// The links to the registry are left to BuildGamePlay.
CameraParts BuildCamera() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->GetTransform()->SetPosition({kHeroSpawnX[0], 0.f, kCameraZ});
  auto* view = camera->AddComponent<engine::Camera>();
  auto* follow = camera->AddComponent<engine::CameraFollow>();
  // The half width comes from the half height and the canvas's aspect: with a half height of 5 on
  // a 16 to 9 canvas it is about 8.9.
  follow->SetViewHalfSize(
      {view->orthographicSize * engine::kCanvasWidth / engine::kCanvasHeight, view->orthographicSize});
  auto* shake = camera->AddComponent<engine::CameraShake>();
  // CameraControl picks presets by number: 0 for a skill, 1 for the stronger and longer shake of a
  // special skill.
  shake->SetPreset(0, {.strength = {0.12f, 0.12f}, .duration = 0.25f, .frequency = 22.f});
  shake->SetPreset(1, {.strength = {0.35f, 0.35f}, .duration = 0.5f, .frequency = 18.f});
  auto* rooms = camera->AddComponent<engine::CameraRooms>();
  // The challenge arena, x -3 to 10: a room narrower than the view centres the view on it.
  rooms->AddRoom("0", {-5.f, -view->orthographicSize, 17.f, 2.f * view->orthographicSize});
  // The room runs from x -5 to 12, so its centre is 3.5, the same as the arena's. It starts
  // switched off, and CameraControl::RemoveRooms finds it by the name "0", so the two names must
  // stay equal.
  rooms->SetEnabled(false);
  auto* control = camera->AddComponent<CameraControl>();
  control->proCamera = follow;
  control->rooms = rooms;
  GameObject* spawn = GameObject::Create("enemySpawnPoint", camera->GetTransform());
  // A child of the camera, so it keeps its distance as the camera moves: with the camera at its
  // starting x of -6.5 the point lies at 3.5.
  spawn->GetTransform()->SetLocalPosition({kEnemySpawnLocalX, 0.f, 0.f});
  return {control, spawn->GetTransform()};
}

}  // namespace

// Works in two passes: first it creates the objects, then it links them to each other, since many
// links run both ways and need both ends to exist.
void BuildGamePlay() {
  using engine::Resources;
  CameraParts camera = BuildCamera();

  // Kept in arrays by slot until the registry, which is created last, can take them.
  std::array<engine::Transform*, ObjectGameManager::kSlots> spawnPoints{};
  std::array<engine::Transform*, ObjectGameManager::kSlots> notTargetPoints{};
  // Both points of a slot start at the same place, for slot 1 at (-7.5, -1.4). The layout arrays
  // need an entry for each of the registry's slots.
  for (int slot = 0; slot < ObjectGameManager::kSlots; ++slot) {
    std::string index = std::to_string(slot);
    engine::Vector3 at{kHeroSpawnX[slot], kHeroSpawnY[slot], 0.f};
    GameObject* spawn = GameObject::Create("heroSpawnPoint" + index);
    spawn->GetTransform()->SetPosition(at);
    spawnPoints[static_cast<std::size_t>(slot)] = spawn->GetTransform();
    GameObject* rest = GameObject::Create("heroPointNotTarget" + index);
    rest->GetTransform()->SetPosition(at);
    notTargetPoints[static_cast<std::size_t>(slot)] = rest->GetTransform();
  }

  UIGameManager* hud = BuildHud();

  GameObject::Create("EnemyRecipe")->AddComponent<EnemyRecipe>();

  GameObject* gameObject = GameObject::Create("GameManager");
  auto* game = gameObject->AddComponent<GameManager>();
  // Each of the four mode controllers is switched off as soon as it is added, so that none runs
  // the battle before the registry has chosen one.
  game->SetEnabled(false);
  // Pushed in world order, so world 1 is at index 0 and world 6 at index 5.
  for (int world = 1; world <= kWorlds; ++world) game->mapPrefabs.push_back(Resources::Load(MapPath(world)));
  game->_effBoss = Resources::Load(kEffBoss);

  auto* challenge = GameObject::Create("ChallengeManager")->AddComponent<ChallengeManager>();
  challenge->SetEnabled(false);
  challenge->mapPrefab = Resources::Load(kArenaMap);

  auto* pvp = GameObject::Create("PvPManager")->AddComponent<PvPManager>();
  pvp->SetEnabled(false);
  pvp->mapPrefab = Resources::Load(kPvPMap);

  auto* tutorial = GameObject::Create("TutGameManager")->AddComponent<TutGameManager>();
  tutorial->SetEnabled(false);
  tutorial->mapPrefab = Resources::Load(kTutorialMap);
  tutorial->fallenCatPrefab = Resources::Load(kFallenCat);

  GameObject* registryObject = GameObject::Create("ObjectGameManager");
  // The fields below are filled after AddComponent returns, so code that runs inside that call
  // does not see them yet.
  auto* registry = registryObject->AddComponent<ObjectGameManager>();
  registry->_ObjectGame = registry;
  registry->_Game = game;
  registry->_ChallengeGame = challenge;
  registry->_PvPGame = pvp;
  registry->_TutGame = tutorial;
  registry->_Cam = camera.control;
  // The order matters: index 0 is the plain number, index 1 the one for skills.
  registry->flyHealthEnemy = {Resources::Load(kFlyHealthEnemy), Resources::Load(kFlyHealthEnemySkill)};
  registry->flyHealthHero = Resources::Load(kFlyHealthHero);
  registry->flyHealing = Resources::Load(kFlyHealing);
  registry->stunEffect = Resources::Load(kStunEffect);
  registry->buffDamageEffect = Resources::Load(kBuffDamageEffect);
  registry->buffArmorEffect = Resources::Load(kBuffArmorEffect);
  for (std::size_t slot = 0; slot < spawnPoints.size(); ++slot) {
    registry->heroSpawnPoint[slot] = spawnPoints[slot];
    registry->heroPointNotTarget[slot] = notTargetPoints[slot];
  }
  registry->missPrefab = Resources::Load(kMiss);
  registry->effectHit = Resources::Load(kEffectHit);
  registry->rotateRGBPrefab = Resources::Load(kRotateRGB);
  registry->enemySpawnPoint = camera.enemySpawnPoint;

  // Every mode controller gets the same three links: registry, HUD and camera. A new mode needs
  // them too, besides its own field in the registry.
  game->_ObjectGame = registry;
  game->_UIGame = hud;
  game->_Cam = camera.control;
  challenge->_ObjectGame = registry;
  challenge->_UIGame = hud;
  challenge->_Cam = camera.control;
  pvp->_ObjectGame = registry;
  pvp->_UIGame = hud;
  pvp->_Cam = camera.control;
  tutorial->_ObjectGame = registry;
  tutorial->_UIGame = hud;
  tutorial->_Cam = camera.control;
  hud->_TutGame = tutorial;
  hud->_ObjectGame = registry;
  hud->_Cam = camera.control;
  // Until this is set, CameraControl::SetCameraTarget returns early and the camera follows no
  // hero.
  camera.control->_ObjectGame = registry;
  // Comes last because it works on both the finished HUD and the registry, where it puts the
  // special-skill templates.
  BuildSkillBar(hud, registry);
}

}  // namespace battle_content

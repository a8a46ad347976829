// The hero's set-up before its first frame and its stats.
#include "battle/heroes/HeroControl.h"

#include <string>

#include "battle/BattleHandOver.h"
#include "battle/CameraControl.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/hud/UIGameManager.h"
#include "data/DataManager.h"
#include "data/HeroRecipe.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "online/PanelPvP.h"

namespace {

// Indexed with typeHero1 - 1, so group 2 wears "green".
const char* const kRingSkins[] = {"red", "green", "blue"};  // by the hero's group 1 to 3

// Ids count from 1 and rows from 0: hero 5 is row 4. The result points into the store's own table
// and is null without a store or for an id out of range, so callers test it first.
const Hero_Get* HeroRow(int idHero) {
  const auto& store = DataManager::Instance.Value();
  if (!store || idHero < 1 || idHero > static_cast<int>(store->heroDataGet.lstHeroGet.size())) return nullptr;
  return &store->heroDataGet.lstHeroGet[static_cast<std::size_t>(idHero - 1)];
}

// Both routes take the same level, star and slot. Without a formula object, a missing store or row
// gives five zeros, which leaves the hero with no maximum health.
HeroRecipe::Stats StatsOf(int idHero, const HeroInfo& info) {
  if (const auto& recipe = HeroRecipe::Instance.Value()) {
    return recipe->GetHeroProperty(idHero, info.level, info.star, info.slot);
  }
  // No hub formula object (a battle started without the hub): the same formula on the store's data.
  const auto& store = DataManager::Instance.Value();
  const Hero_Get* row = HeroRow(idHero);
  if (!store || !row) return {};
  return HeroRecipe::Compute(*row, info.level, info.star, info.slot, store->friendZoneSave);
}

// Entry `index` of a HUD bar array, or none.
engine::Ref<engine::Image> Bar(const UIGameManager::ImageRefs& bars, int index) {
  // A slot outside the array gives an empty reference, and the bar updates skip empty references.
  if (index < 0 || index >= static_cast<int>(bars.size())) return nullptr;
  return bars[static_cast<std::size_t>(index)];
}

}  // namespace

// strSkill is not set here because it depends on idHero; Start builds it.
HeroControl::HeroControl()
    : strEventAttack("attack"),
      strStand("hero_daiji"),
      strAttack1("hero_gongji1"),
      strAttack2("hero_gongji2"),
      strMove("hero_paobu"),
      strHurt("hero_shouji"),
      strDie("hero_siwang"),
      strWin("hero_tuichang") {}

// Only stores the context. It must run before Start, which picks the data source by isBoss and
// looks up the slot's rest point and HUD bars by idInList.
void HeroControl::GetObject(ObjectGameManager* objectGame, UIGameManager* uiGame, CameraControl* cam, int idInList_,
                            bool isBoss_) {
  _ObjectGame = objectGame;
  _UIGame = uiGame;
  _Cam = cam;
  idInList = idInList_;
  isBoss = isBoss_;
}

void HeroControl::Awake() {
  // InvokeRepeating in Start finds the searches by these strings, so both places must use the same
  // spelling.
  BindInvoke("UpdateTarget", &HeroControl::UpdateTarget);
  BindInvoke("UpdateTargetPvP", &HeroControl::UpdateTargetPvP);
}

void HeroControl::Start() {
  // Read once, so a tutorial stage that changes during the battle does not alter this hero.
  immortal = BattleHandOver::TutorialStage() < BattleHandOver::kTutorialDone;
  auto* registry = _ObjectGame.Get();
  if (registry && idInList >= 0 && idInList < ObjectGameManager::kSlots) {
    firstTF = registry->heroPointNotTarget[static_cast<std::size_t>(idInList)];
  }
  const Hero_Get* row = HeroRow(idHero);
  if (!row) engine::Log::Error("battle: hero " + std::to_string(idHero) + " is not in the heroes table");
  if (registry && registry->rotateRGBPrefab) {
    engine::GameObject* ring = engine::Instantiate(registry->rotateRGBPrefab, GetTransform());
    if (ring) {
      ring->GetTransform()->SetLocalPosition({0.f, 0.f, 0.f});
      if (auto* skeleton = ring->GetComponent<engine::SkeletonAnimation>()) {
        // The skin is chosen before Initialize builds the skeleton. A group outside 1 to 3 keeps
        // the skin set on the prefab.
        if (row && row->typeHero1 >= 1 && row->typeHero1 <= 3) skeleton->SetInitialSkin(kRingSkins[row->typeHero1 - 1]);
        skeleton->Initialize();
      }
    }
  }
  // Hero 7 gets "hero7_skill_1".
  strSkill = "hero" + std::to_string(idHero) + "_skill_1";
  if (row) typeAttack = row->typeAttack;
  skillHurt = false;
  if (const auto& store = DataManager::Instance.Value()) {
    const auto& skills = store->skillHeroDataGet.lstSkillGet;
    skillHurt = idHero >= 1 && idHero <= static_cast<int>(skills.size()) &&
                skills[static_cast<std::size_t>(idHero - 1)].hurt != 0;
  }
  StartAnim();
  // In PvP only the opposing side loads the competitor's record; the player's own heroes still
  // take the GetData path. The search is scheduled after the stats and reach are filled in, with
  // no initial delay and then once a second.
  if (BattleHandOver::IsPvP() != 0 && isBoss) {
    GetDataPvP();
    InvokeRepeating("UpdateTargetPvP", 0.f, 1.f);
  } else {
    GetData();
    InvokeRepeating("UpdateTarget", 0.f, 1.f);
  }
}

void HeroControl::StartAnim() {
  auto* skeleton = anim.Get();
  // Without a skeleton no listeners are added, so no animation event reaches OnEvent; the rest of
  // the set-up continues.
  if (!skeleton) {
    engine::Log::Error("battle: hero " + std::to_string(idHero) + " has no skeleton; it fights without animations");
    return;
  }
  // Owned by this hero: the listeners go with it. The kind's overrides are reached virtually.
  skeleton->State().AddCompleteListener(this, [this](const engine::TrackEntry& entry) { AnimComplete(entry); });
  skeleton->State().AddEventListener(
      this, [this](const engine::TrackEntry& entry, const engine::AnimationEvent& e) { OnEvent(entry, e); });
}

// Fills the maxima but not healthNow and damageNow. The callers copy those afterwards, which lets
// GetData raise the health first.
void HeroControl::ApplyStats(const HeroRecipe::Stats& stats) {
  maxHealthHero = stats[HeroRecipe::kHealth];
  maxDamgeHero = stats[HeroRecipe::kDamage];
  crit = stats[HeroRecipe::kCrit];
  rage = stats[HeroRecipe::kRage];
  agile = stats[HeroRecipe::kAgile];
}

// Reach and cooldown from the hero row.
void HeroControl::ApplyRow() {
  // The table holds reach in hundredths of a unit: a distanceAttack of 150 becomes 1.5. A hero
  // without a row keeps the header's defaults.
  if (const Hero_Get* row = HeroRow(idHero)) {
    minDistanceAttackX = row->distanceAttack / 100.f;
    minDistanceAttackY = row->distanceFindY / 100.f;
    timeBetweenAttack = row->timeBetweenAttack;
  }
}

void HeroControl::GetData() {
  const auto& store = DataManager::Instance.Value();
  // Stays at its default values when the save has no entry for this id, so the formula still gets
  // valid input.
  HeroInfo info;
  if (store && idHero >= 1 && idHero <= static_cast<int>(store->heroInfoSave.heroInfo.size())) {
    info = store->heroInfoSave.heroInfo[static_cast<std::size_t>(idHero - 1)];
  } else {
    engine::Log::Error("battle: no saved progress for hero " + std::to_string(idHero) + "; it fights at level 1");
  }
  ApplyStats(StatsOf(idHero, info));
  // Has to come before healthNow is copied, or the hero would start with a tenth of its bar. At
  // tutorial stage 0 or 1, 200 health becomes 2000.
  if (BattleHandOver::TutorialStage() < 2) maxHealthHero *= kTutorialHealthFactor;
  healthNow = maxHealthHero;
  damageNow = maxDamgeHero;
  ApplyRow();
  if (auto* hud = _UIGame.Get()) {
    bool pvp = BattleHandOver::IsPvP() != 0;
    healthBarImageUI = Bar(pvp ? hud->playerHealthPvPImage : hud->healthBarHeroImage, idInList);
    rageBarImageUI = Bar(pvp ? hud->playerRageBarImage : hud->rageBarHeroImage, idInList);
  }
}

void HeroControl::GetDataPvP() {
  // BulletControl sends targets tagged "Dog" to EnemyControl and looks for a HeroControl on
  // others, so this tag puts the opponent on the hero path.
  GetGameObject()->SetTag("PvP");
  if (auto* skeleton = anim.Get()) skeleton->SetFlipX(true);
  const auto& store = DataManager::Instance.Value();
  HeroInfo info;
  int index = PanelPvP::countEnemy;
  const std::vector<EnemPvP_Get>* opponents = store ? &store->enemyPvP_Get.listCompetitor : nullptr;
  // The checks run left to right: the list, then the opponent's index, then the hero id against
  // that opponent's own records. Reordering them could index past the end.
  if (opponents && index >= 0 && index < static_cast<int>(opponents->size()) && idHero >= 1 &&
      idHero <= static_cast<int>((*opponents)[static_cast<std::size_t>(index)]._heroInfo.heroInfo.size())) {
    info = (*opponents)[static_cast<std::size_t>(index)]._heroInfo.heroInfo[static_cast<std::size_t>(idHero - 1)];
  } else {
    engine::Log::Error("battle: opponent " + std::to_string(index) + " has no record of hero " +
                       std::to_string(idHero) + "; it fights at level 1");
  }
  // The tutorial health factor is not applied on this side.
  ApplyStats(StatsOf(idHero, info));
  healthNow = maxHealthHero;
  damageNow = maxDamgeHero;
  ApplyRow();
  if (auto* hud = _UIGame.Get()) {
    healthBarImageUI = Bar(hud->enemyHealthPvPImage, idInList);
    rageBarImageUI = Bar(hud->enemyRageBarImage, idInList);
  }
}

// Returns a reference, so the empty case needs a static string that outlives the call.
const std::string& HeroControl::CurrentAnimation() const {
  static const std::string kNone;
  auto* skeleton = anim.Get();
  if (!skeleton) return kNone;
  const engine::TrackEntry* entry = skeleton->State().GetCurrent(0);
  return entry ? entry->AnimationName() : kNone;
}

// Hands out the registry's live list, not a copy, and null when there is no registry.
std::vector<engine::Ref<engine::GameObject>>* HeroControl::FoeList() const {
  auto* registry = _ObjectGame.Get();
  if (!registry) return nullptr;
  return isBoss ? &registry->lstHero : &registry->lstEnemy;
}

// The mirror of FoeList; Leave erases this hero through it, so the change reaches everyone who
// reads the registry.
std::vector<engine::Ref<engine::GameObject>>* HeroControl::OwnList() const {
  auto* registry = _ObjectGame.Get();
  if (!registry) return nullptr;
  return isBoss ? &registry->lstEnemy : &registry->lstHero;
}

// The base's hooks that the kinds override.
void HeroControl::OnEvent(const engine::TrackEntry& /*entry*/, const engine::AnimationEvent& /*e*/) {}
// Only raises the flag; choosing an animation is left to the overriding kind.
void HeroControl::Attack() { isAttack = true; }
void HeroControl::Skill() {}
void HeroControl::SpawnSkill() {}

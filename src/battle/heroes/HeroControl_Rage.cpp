// The hero's rage gauge and its queue of normal-skill casts.
#include <algorithm>
#include <string>

#include "battle/BattleHandOver.h"
#include "battle/heroes/HeroControl.h"
#include "battle/skills/SkillFrameManager.h"
#include "battle/hud/UIGameManager.h"
#include "data/DataManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {

constexpr int kRageBoost = 10;  // special skill 11: every fill gets this much more
constexpr float kRageBarSeconds = 0.3f;
constexpr int kSpecialSkills = 15;

}  // namespace

void HeroControl::AddSkill(int levelSkill, engine::GameObject* skillObject) {
  if (skillObject) {
    std::erase_if(lstSkill,
                  [skillObject](const engine::Ref<engine::GameObject>& entry) { return entry.Get() == skillObject; });
  }
  SetRage(levelSkill);
  lstCountSkill.push_back(levelSkill);
  isSkill = true;
}

void HeroControl::SetRage(int levelSkill) {
  rageNow += levelSkill * rage + (isRage ? kRageBoost : 0);
  if (rageNow >= maxRage) {
    rageNow = 0;  // what lies above the top is lost
    // A tween left running would draw a nearly full bar over the empty gauge.
    if (rageBarTween.IsActive()) rageBarTween.Kill();
    if (auto* bar = rageBarImageUI.Get()) bar->SetFillAmount(0.f);
    SpawnButtonSkill_Lw();
    return;
  }
  if (rageBarTween.IsActive()) rageBarTween.Complete();
  if (auto* bar = rageBarImageUI.Get()) {
    float fill = maxRage > 0 ? static_cast<float>(rageNow) / maxRage : 0.f;
    rageBarTween = engine::Tween::FillAmount(bar, fill, kRageBarSeconds);
  }
}

void HeroControl::SpawnButtonSkill_Lw() {
  if (isBoss) return;  // the opposing side never gets special skills
  const auto& store = DataManager::Instance.Value();
  if (!store || idHero < 1 || idHero > static_cast<int>(store->heroInfoSave.heroInfo.size())) return;
  int id = store->heroInfoSave.heroInfo[static_cast<std::size_t>(idHero - 1)].idSkill_Lw;
  if (id <= 0) return;
  if (id > kSpecialSkills) {
    engine::Log::Error("battle: hero " + std::to_string(idHero) + " carries special skill " + std::to_string(id) +
                       ", which does not exist; no card");
    return;
  }
  auto* hud = _UIGame.Get();
  if (auto* bar = hud ? hud->_SkillFrame.Get() : nullptr) bar->SpawnButtonSkill_Lw(id, GetGameObject());
}

bool HeroControl::AcceptSetSkill() {
  if (lstCountSkill.empty()) {
    isSkill = false;
    return false;
  }
  if (coolDownTimeBetweenAttack > 0.f) {
    coolDownTimeBetweenAttack -= engine::Time::DeltaTime();
    return false;
  }
  if (CurrentAnimation() == strSkill) return false;
  idAttacking = 0;
  isAttack = false;
  levelSkillHero = lstCountSkill.front();
  return true;
}

void HeroControl::EndCast() {
  if (!lstCountSkill.empty()) lstCountSkill.erase(lstCountSkill.begin());
  if (!lstCountSkill.empty()) {
    coolDownTimeBetweenAttack = timeBetweenAttack;
    SetAnim(strStand, true);
    return;
  }
  isAttack = false;
  isSkill = false;
  // Standing again at once: a cast queued in the very next frame finds the skill no longer playing.
  SetAnim(strStand, true);
}

void HeroControl::MakeTextSkill(int typeSkill, const std::string& labelText) {
  if (auto* hud = _UIGame.Get()) hud->MakeLabelSkill(idInList, typeSkill, labelText);
}

/*
 * Deals skill cards into two rows that meet in the middle, merges matching neighbours and closes
 * the gaps. Update counts a timer down and deals a card for a random team slot; each refresh
 * slides the cards to their places and schedules a merge pass. Entry 0 of a row is its innermost
 * card, and a card's index in the row is also its slot. In PvP a second timer makes opponents cast
 * directly, without cards.
 */
#include "battle/skills/SkillFrameManager.h"

#include <string>

#include "battle/BattleHandOver.h"
#include "battle/skills/ButtonSkillControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/modes/ObjectGameManager.h"
#include "battle/modes/TutManager.h"
#include "battle/hud/UIGameManager.h"
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kMergePop = 1.5f;
constexpr int kSlotsOfTeam = 3;

ButtonSkillControl* Card(engine::GameObject* object) {
  return object ? object->GetComponent<ButtonSkillControl>() : nullptr;
}

// Drops entries whose card is gone, so the rows count only live cards.
void Prune(std::vector<engine::Ref<engine::GameObject>>& row) {
  std::erase_if(row, [](const engine::Ref<engine::GameObject>& entry) { return !entry; });
}

}  // namespace

// The name has to match the one RefreshFrame passes to Invoke.
void SkillFrameManager::Awake() { BindInvoke("MergeButton", &SkillFrameManager::MergeButton); }

void SkillFrameManager::Update() {
  if (!isStartSpawnCart) return;
  auto* registry = _ObjectGame.Get();
  if (registry && !registry->isWin && !registry->isLose) CoolDownSkill();
  if (BattleHandOver::IsPvP() == 1) CoolDownSkillPvP();
}

void SkillFrameManager::CoolDownSkill() {
  if (timeCoolDownSpawnSkill > 0.f) {
    // The frame that brings the timer to 0 or below only counts; the card comes on the next call.
    // The timer then restarts even if no card could be dealt.
    timeCoolDownSpawnSkill -= engine::Time::DeltaTime();
    return;
  }
  SpawnButtonSkill(1);
  timeCoolDownSpawnSkill = engine::Random::RangeFloat(kMinDeal, kMaxDeal);
}

void SkillFrameManager::CoolDownSkillPvP() {
  if (timeCoolDownSpawnSkillPvP > 0.f) {
    timeCoolDownSpawnSkillPvP -= engine::Time::DeltaTime();
    return;
  }
  SetSkillHeroPvP();
  timeCoolDownSpawnSkillPvP = engine::Random::RangeFloat(kMinDeal, kMaxDeal);
}

void SkillFrameManager::SpawnFirstSkill() { StartCoroutine(DelayFirstSpawnSkill()); }

engine::Coroutine SkillFrameManager::DelayFirstSpawnSkill() {
  // Only the first card passes 0, which in the first battle ties it to team slot 0. Each card also
  // restarts the regular timer, so normal dealing counts from the last of the four.
  for (int i = 0; i < 4; ++i) {
    SpawnButtonSkill(i);
    timeCoolDownSpawnSkill = engine::Random::RangeFloat(kMinDeal, kMaxDeal);
    co_await engine::WaitForSeconds{kFirstCardsApart};
  }
}

void SkillFrameManager::SpawnButtonSkill(int idTut) {
  const auto& store = DataManager::Instance.Value();
  auto* registry = _ObjectGame.Get();
  if (!store || !registry) return;
  const std::vector<int>& team =
      BattleHandOver::IsPvP() != 0 ? store->heroPvP_Get._pvpData.selected : store->selectedHero.selected;
  int slot = idTut == 0 && BattleHandOver::TutorialStage() == 0 ? 0 : engine::Random::RangeInt(0, kSlotsOfTeam);
  if (slot >= static_cast<int>(team.size())) return;
  int id = team[static_cast<std::size_t>(slot)];
  if (id < 1 || id > DataManager::kHeroes) {
    engine::Log::Error("battle: team slot " + std::to_string(slot + 1) + " holds hero " + std::to_string(id) +
                       "; no skill card");
    return;
  }
  // Stays null when the hero is not on the field; the card is still dealt, and SpawnBtn turns it
  // grey.
  engine::GameObject* heroObject = nullptr;
  for (const auto& entry : registry->lstHero) {
    engine::GameObject* object = entry.Get();
    auto* unit = object ? object->GetComponent<HeroControl>() : nullptr;
    if (unit && unit->idHero == id) {
      heroObject = object;
      break;
    }
  }
  SpawnBtn(id, heroObject);
}

float SkillFrameManager::SlotX(bool left, std::size_t index) const {
  const auto& slots = left ? posLeftFrame : posRightFrame;
  if (index >= slots.size() || !slots[index]) return GetTransform()->Position().x;
  return slots[index]->Position().x;
}

// Deals to the side isLeft names and returns null if that row is full. The sides alternate while
// both have room: after a left turn the next is right unless right holds 5, after a right turn it
// is left while left holds fewer than 4. An ordinary deal into a full row makes no card but still
// picks the next side, so room on the other side is used the next time.
engine::GameObject* SkillFrameManager::Deal(const engine::Template& card, bool ordinary) {
  Prune(lstLeftFrame);
  Prune(lstRightFrame);
  bool left = isLeft;
  auto& row = left ? lstLeftFrame : lstRightFrame;
  std::size_t limit = left ? kLeftSlots : kRightSlots;
  engine::GameObject* made = nullptr;
  if (row.size() < limit && card) {
    engine::Transform* spawn = left ? posLeftSpawn.Get() : posRightSpawn.Get();
    made = engine::Instantiate(card, spawn ? spawn->Position() : GetTransform()->Position());
    if (made) {
      made->GetTransform()->SetParent(GetTransform(), true);
      made->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
      // The size is read before the card joins the row, so it is the card's own index: with 2
      // cards there it slides to slot 2.
      if (auto* control = Card(made)) control->Slide(SlotX(left, row.size()), duration, ordinary);
      row.emplace_back(made);
    }
  }
  // Special cards move the flag only when made.
  if (ordinary || made) isLeft = left ? lstRightFrame.size() > 4 : lstLeftFrame.size() < 4;
  return made;
}

void SkillFrameManager::SpawnBtn(int idSkill, engine::GameObject* _hero) {
  engine::GameObject* made = Deal(btnSkillPrefabs, true);
  auto* control = Card(made);
  if (!control) return;
  control->GetObject1(SkillFrame.Get() ? SkillFrame.Get() : this, idSkill, _hero);
  if (!control->LivingHero()) control->AddGrayColor();
}

void SkillFrameManager::SpawnButtonSkill_Lw(int idSkill, engine::GameObject* _hero) {
  if (idSkill < 0) return;
  engine::GameObject* made = Deal(btnSkill_LwPrefabs, false);
  auto* control = Card(made);
  if (!control) return;
  control->GetObject2(SkillFrame.Get() ? SkillFrame.Get() : this, idSkill, _hero);
  const auto& tutorial = TutManager::Instance.Value();
  // Until the lesson is past step 14, a special card sets it to 14 and moves under the HUD's
  // tutorial parent, while still counting in its row.
  if (BattleHandOver::TutorialStage() == 0 && tutorial && tutorial->countTut <= 14) {
    tutorial->countTut = 14;
    if (auto* hud = _UIGame.Get()) {
      hud->ShowTut();
      if (auto* parent = hud->curParentTut[2].Get()) made->GetTransform()->SetParent(parent, true);
    }
  }
}

// Both cards have to be ordinary, of the same hero, with levels adding up to 3 at most: 1 and 1 or
// 1 and 2 merge, 2 and 2 do not. Level 0 counts as 1.
bool SkillFrameManager::Matches(engine::GameObject* a, engine::GameObject* b) {
  auto* first = Card(a);
  auto* second = Card(b);
  if (!first || !second) return false;
  auto level = [](const ButtonSkillControl* card) { return card->levelSkill > 0 ? card->levelSkill : 1; };
  return first->Index == ButtonSkillControl::kOrdinary && second->Index == ButtonSkillControl::kOrdinary &&
         first->idSkill == second->idSkill && level(first) + level(second) <= ButtonSkillControl::kMaxLevel;
}

// Each merge schedules another pass through RefreshFrame, so chains go on until a pass finds no
// pair.
void SkillFrameManager::MergeButton() {
  MergeMid();
  MergeLeft();
  MergeRight();
}

void SkillFrameManager::MergeMid() {
  Prune(lstLeftFrame);
  Prune(lstRightFrame);
  if (lstLeftFrame.empty() || lstRightFrame.empty()) return;
  engine::GameObject* left = lstLeftFrame[0].Get();
  engine::GameObject* right = lstRightFrame[0].Get();
  // The left card goes into the right one, so the result stays in the right row.
  if (Matches(left, right)) Merge(left, right);
}

void SkillFrameManager::MergeLeft() {
  Prune(lstLeftFrame);
  // Works outward from the middle, merging the outer card into the inner. With four level 1 cards
  // of one hero, i = 0 leaves 2, 1, 1 and i = 1 leaves 2, 2, which merge no further. The size is
  // read anew each round because Merge shortens the row.
  for (std::size_t i = 0; i + 1 < lstLeftFrame.size(); ++i) {
    engine::GameObject* outer = lstLeftFrame[i + 1].Get();
    engine::GameObject* inner = lstLeftFrame[i].Get();
    if (Matches(outer, inner)) Merge(outer, inner);
  }
}

void SkillFrameManager::MergeRight() {
  Prune(lstRightFrame);
  for (std::size_t i = 0; i + 1 < lstRightFrame.size(); ++i) {
    engine::GameObject* outer = lstRightFrame[i + 1].Get();
    engine::GameObject* inner = lstRightFrame[i].Get();
    if (Matches(outer, inner)) Merge(outer, inner);
  }
}

// The first card is used up; the second keeps its place and gains the first one's level. The first
// has to leave its row before the refresh, or the others would not close the gap.
void SkillFrameManager::Merge(engine::GameObject* _btnSkill1, engine::GameObject* _btnSkill2) {
  auto* first = Card(_btnSkill1);
  auto* second = Card(_btnSkill2);
  if (!first || !second) return;
  engine::Transform* kept = _btnSkill2->GetTransform();
  kept->SetLocalScale({kMergePop, kMergePop, 1.f});
  engine::Tween::Scale(kept, engine::Vector3{1.f, 1.f, 1.f}, duration);
  second->SetLevel(first->levelSkill > 0 ? first->levelSkill : 1);
  Remove(_btnSkill1);
  engine::Destroy(_btnSkill1);
  RefreshFrame();
}

void SkillFrameManager::RefreshFrame() {
  Prune(lstRightFrame);
  Prune(lstLeftFrame);
  for (std::size_t i = 0; i < lstRightFrame.size(); ++i) {
    if (auto* card = Card(lstRightFrame[i].Get())) card->Slide(SlotX(false, i), duration, false);
  }
  for (std::size_t i = 0; i < lstLeftFrame.size(); ++i) {
    if (auto* card = Card(lstLeftFrame[i].Get())) card->Slide(SlotX(true, i), duration, false);
  }
  Invoke("MergeButton", duration);
}

// The result says whether the card was still in a row, which is how ButtonClick casts a card only
// once. The return right after erase is needed because the iterator is no longer valid.
bool SkillFrameManager::Remove(engine::GameObject* button) {
  for (auto* row : {&lstRightFrame, &lstLeftFrame}) {
    for (auto it = row->begin(); it != row->end(); ++it) {
      if (it->Get() == button) {
        row->erase(it);
        return true;
      }
    }
  }
  return false;
}

void SkillFrameManager::SetSkillHeroPvP() {
  auto* registry = _ObjectGame.Get();
  if (!registry || registry->lstEnemy.empty()) return;
  std::vector<engine::Ref<engine::GameObject>> opponents = registry->lstEnemy;
  int pick = engine::Random::RangeInt(0, static_cast<int>(opponents.size()));
  engine::GameObject* object = opponents[static_cast<std::size_t>(pick)].Get();
  // Opponents hold no cards, so the skill is cast at level 1 with no button. If the picked object
  // is gone, this turn passes without a cast.
  if (auto* unit = object ? object->GetComponent<HeroControl>() : nullptr) unit->AddSkill(1, nullptr);
}

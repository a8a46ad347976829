// The level list: building it, choosing its level and scrolling to it. The preview and the enemy
// heads: SelectMapManager_Preview.cpp.
#include "hub/SelectMapManager.h"

#include <cmath>
#include <string>

#include "battle/modes/TutManager.h"
#include "data/DataManager.h"
#include "data/StageRewards.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "hub/MapManager.h"
#include "hub/SelectMap.h"

namespace {

TutManager* Tutorial() {
  TutManager* tut = TutManager::Instance.Value().get();
  return tut && !tut->IsDestroyed() ? tut : nullptr;
}

}  // namespace

SelectMapManager::SelectMapManager() {
  for (int level = 1; level <= kLevels; ++level) {
    idFragmentReward[static_cast<std::size_t>(level - 1)] = StageRewards::FirstClearHero(level);
  }
}

void SelectMapManager::Start() {
  TutManager* tut = Tutorial();
  engine::GameObject* ok = buttonOkTut.Get();
  if (!tut || !ok || (tut->TutIndex != 1 && tut->TutIndex != 2)) return;
  tut->AddCanvas(ok);
  tut->CreateArrowTut(ok);
}

bool SelectMapManager::PlayerScrolled() const {
  engine::RectTransform* container = parentSelectMap.Get();
  return container && std::fabs(container->AnchoredPosition().y - scrollMap) >= 0.01f;
}

void SelectMapManager::Update() {
  // The player scrolled the container since ScrollMap last placed it: a running scroll gives way
  // and the property takes the player's position.
  if (!PlayerScrolled()) return;
  scrollTween.Kill();
  scrollMap = parentSelectMap->AnchoredPosition().y;
}

float SelectMapManager::ScrollTarget(int scrollIndex) {
  if (scrollIndex <= 3) return 0.f;
  if (scrollIndex >= 8) return 595.f;
  return 120.f * static_cast<float>(scrollIndex - 3);
}

void SelectMapManager::SetScrollMap(float value) {
  scrollMap = value;
  engine::RectTransform* container = parentSelectMap.Get();
  if (!container) return;
  // The scroll view keeps its own copy of where the container is (within what it may scroll), so
  // that a drag goes on from here instead of jumping back.
  if (engine::ScrollView* view = scrollView.Get()) view->SetScrollOffset({0.f, value});
  container->SetLocalPosition({container->SizeDelta().x, value, 0.f});
}

void SelectMapManager::MarkChosen(SelectMap* button) {
  if (!button) return;
  if (engine::GameObject* mark = button->chooseObject.Get()) mark->SetActive(true);
  engine::GameObject* previous = ButtonSelectingMap.Get();
  if (previous && previous != button->GetGameObject()) {
    if (auto* old = previous->GetComponent<SelectMap>()) {
      if (engine::GameObject* mark = old->chooseObject.Get()) mark->SetActive(false);
    }
  }
  ButtonSelectingMap = button->GetGameObject();
}

void SelectMapManager::Choose(SelectMap* button, int levelNow) {
  MarkChosen(button);
  MapManager::LevelNow = levelNow;
  ShowReward(button->levelMap);
  ShowHeadBoss(button->levelMap);
}

void SelectMapManager::SpawnButtonSelectMap() {
  MapManager* map = MapManager::Instance.Value().get();
  if (!map) {
    engine::Log::Debug("hub: the level list has no world map to read its map from; nothing is built");
    return;
  }
  const int S = map->StageNow;
  const int M = map->MaxLevel;
  if (S < 1 || S > MapManager::kMaps) {
    engine::Log::Debug("hub: the level list of map " + std::to_string(S) + " is none of 1 to 6; nothing is built");
    return;
  }
  scrollTween.Kill();
  SetScrollMap(kScrollStart);

  engine::RectTransform* container = parentSelectMap.Get();
  lstButtonSelectMap.clear();
  if (container) {
    for (engine::Transform* child : container->Children()) lstButtonSelectMap.emplace_back(child->GetGameObject());
  }
  for (const auto& old : lstButtonSelectMap) {
    // Out of the layout at once; gone at the end of the frame.
    if (engine::GameObject* o = old.Get()) {
      o->SetActive(false);
      engine::Destroy(o);
    }
  }
  lstButtonSelectMap.clear();
  ButtonSelectingMap = nullptr;

  DataManager* store = DataManager::Instance.Value().get();
  const std::vector<Stage_Get>* levels = store ? &store->stageDataGet.lstStageGet : nullptr;
  const int first = kLevelsPerMap * (S - 1) + 1;
  const int last = kLevelsPerMap * S;
  const int next = nextLevel;
  const int nextMap = nextStage;
  // nextStage names the map shown when nextLevel was set; a next level lying on this map counts
  // as this map too, so a replay of a map's last level leads on to the next map's first.
  const bool nextHere = nextMap == S || (next != 0 && next >= first && next <= last);

  int scrollIndex = 0;
  SelectMap* chosen = nullptr;
  SelectMap* tenth = nullptr;
  SelectMap* newest = nullptr;
  for (int k = 1; k <= kLevelsPerMap; ++k) {
    engine::GameObject* object = btnSelectMapPrefabs ? engine::Instantiate(btnSelectMapPrefabs, container) : nullptr;
    auto* button = object ? object->GetComponent<SelectMap>() : nullptr;
    if (!button) {
      engine::Log::Error("hub: the level button template builds no level button; the list stops at " +
                         std::to_string(k - 1));
      break;
    }
    object->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
    const int L = first + k - 1;
    object->SetName("ButtonLevel_" + std::to_string(L));
    const auto row = static_cast<std::size_t>(L - 1);
    const int fish = levels && row < levels->size() ? (*levels)[row].fishs : 0;
    button->GetObject(this, S, k, L, fish);
    if (k == kLevelsPerMap) tenth = button;
    if (L == M) newest = button;

    if (L == M && (next == 0 || !nextHere || next == M)) {
      Choose(button, M);
      chosen = button;
      scrollIndex = k - 1;
      continue;
    }
    if (L < M && ((next != 0 && nextHere) || nextMap == -1)) {
      if (next != 0 && L == next) {
        Choose(button, next);
        chosen = button;
        scrollIndex = k - 1;
        isNext = true;
      } else if (k == kLevelsPerMap && !isNext) {
        Choose(button, S * kLevelsPerMap);
        chosen = button;
        scrollIndex = kLevelsPerMap - 1;
      }
    }
  }
  // A list with an open level always chooses one: a fully cleared map its tenth level, otherwise
  // its newest (a next level that is not open yet, after a lost battle left through the hero button).
  if (!chosen && tenth && M > last) {
    Choose(tenth, last);
    scrollIndex = kLevelsPerMap - 1;
  } else if (!chosen && newest) {
    Choose(newest, M);
    scrollIndex = newest->levelShow - 1;
  }
  if (container) {
    if (auto* layout = container->GetGameObject()->GetComponent<engine::LayoutGroup>()) layout->Arrange();
  }

  engine::Ref<SelectMapManager> self(this);
  scrollTween = engine::Tween::ToFloat(
      this, [self] { return self ? self->ScrollMap() : 0.f; },
      [self](float v) {
        // Tweens step before Update: a drag since the last step must not be overwritten first.
        SelectMapManager* list = self.Get();
        if (list && !list->PlayerScrolled()) list->SetScrollMap(v);
      },
      ScrollTarget(scrollIndex), engine::TweenDef{.duration = kScrollSeconds});
}

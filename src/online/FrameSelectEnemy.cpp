/*
 * Shows one possible opponent and starts the battle against them. GetObject binds the lobby, the
 * shared list and the index before ShowUI draws from them. On a tap the same index goes into
 * PanelPvP::countEnemy, which tells the lobby which row was chosen.
 */
#include "online/FrameSelectEnemy.h"

#include <string>
#include <utility>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/PanelPvP.h"
#include "online/PanelSyncData.h"

void FrameSelectEnemy::GetObject(PanelPvP* panel, std::shared_ptr<const Competitor_Get> list, int index) {
  _PanelPvP = panel;
  enemyPvP_Get = std::move(list);
  count = index;
  if (engine::GameObject* button = buttonStart.Get()) button->SetName("ButtonStart_" + std::to_string(index));
  ShowUI();
}

void FrameSelectEnemy::ShowUI() {
  // With 3 opponents the indexes 0 to 2 are drawn; any other leaves the row's contents as they
  // were.
  if (!enemyPvP_Get || count < 0 || count >= static_cast<int>(enemyPvP_Get->listCompetitor.size())) return;
  const EnemPvP_Get& entry = enemyPvP_Get->listCompetitor[static_cast<std::size_t>(count)];
  if (engine::Image* avatar = avatarImage.Get()) {
    avatar->SetSprite(PanelPvP::AvatarOf(entry._heroInfo.idAvatar));
    avatar->SetNativeSize();
  }
  // The name comes from another player: shown as it is, never as markup, and cut short.
  if (engine::Text* name = nameUserText.Get()) name->SetText(PanelPvP::Highlighted(PanelSyncData::ShownName(entry.userName)));
  if (engine::Text* rank = rankText.Get()) {
    rank->SetText(engine::Localization::Get(PanelPvP::kRankKey) + PanelPvP::Highlighted(std::to_string(entry.rank)));
  }
  if (engine::Text* power = powerText.Get()) {
    const int value = PanelPvP::TeamPower(entry._pvpData.selected, entry._heroInfo, entry._heroInfo);
    power->SetText(engine::Localization::Get(PanelPvP::kPowerKey) + PanelPvP::Highlighted(std::to_string(value)));
  }
}

void FrameSelectEnemy::ButtonStart() {
  PanelPvP* lobby = _PanelPvP.Get();
  if (!lobby) return;
  // This comes before countEnemy is written: the field is static and shared by the rows, so a
  // second tap could otherwise change the opponent of a battle already being started.
  if (lobby->FightInFlight()) {
    engine::Log::Debug("online: a PvP battle is already being started; the tap is ignored");
    return;
  }
  // ButtonStart takes no argument, so the choice has to be stored before the call.
  PanelPvP::countEnemy = count;
  lobby->ButtonStart();
}

#pragma once
// The accounts' screen templates: the sign-in panel "Bot/PanelLogin" and the comparison panel
// "Bot/PanelSyncData", with the avatar pictures' sizes, and the PvP lobby. RegisterHub calls RegisterTemplates;
// registering again changes nothing.

namespace engine {
class GameObject;
}

namespace online_content {

inline constexpr int kPanelSorting = 45;  // above the hub's top bar, below the loading overlay

void RegisterTemplates();
// The PvP lobby "Bot/PvP/PanelPvP" (PvPTemplates.cpp); RegisterTemplates calls it.
void RegisterPvPTemplates();
// The ranking and the battle history with their rows (RankingTemplates.cpp), the rank reward and
// the ticket shop (PvPShopTemplates.cpp); RegisterTemplates calls them.
void RegisterRankingTemplates();
void RegisterPvPShopTemplates();

// Raises a popup opened from one of these panels (the reward popup draws below them otherwise)
// just above them; nothing for nullptr.
void ShowOverPanels(engine::GameObject* popup);

}  // namespace online_content

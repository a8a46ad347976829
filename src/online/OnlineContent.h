#pragma once
// The accounts' screen templates: the sign-in panel "Bot/PanelLogin" and the comparison panel
// "Bot/PanelSyncData", with the avatar pictures' sizes, and the PvP lobby. RegisterHub calls RegisterTemplates;
// registering again changes nothing.

namespace online_content {

inline constexpr int kPanelSorting = 45;  // above the hub's top bar, below the loading overlay

void RegisterTemplates();
// The PvP lobby "Bot/PvP/PanelPvP" (PvPTemplates.cpp); RegisterTemplates calls it.
void RegisterPvPTemplates();

}  // namespace online_content

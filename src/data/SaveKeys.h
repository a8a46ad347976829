#pragma once
// The settings-store keys of the player's saved state. Integer keys read 0 and text keys the empty
// text when absent. The cloud copy of the accounts subsystem reads and writes the same keys, so
// the spelling is a format shared with the copies already stored on the game server.
#include <string_view>

namespace SaveKeys {

// Integers.
inline constexpr std::string_view kGold = "Gold";
inline constexpr std::string_view kDiamond = "Diamond";
inline constexpr std::string_view kEnergy = "Energy";  // shown against 100
inline constexpr std::string_view kTicket = "Ticket";  // PvP tickets
inline constexpr std::string_view kLevelGamePlay = "LevelGamePlay";  // highest open level, 1 to 61; below 1 counts as 1
inline constexpr std::string_view kNextLevel = "NextLevel";  // after a battle: 1 map, 2 hero screen, 0 nothing
inline constexpr std::string_view kTut = "Tut";              // tutorial stage 0 to 4
inline constexpr std::string_view kFirstResetMission = "FirstResetMission";  // 1 once a first new day was seen

// Texts. The two stamps hold the decimal text of a 64-bit date stamp (DateTime::ToBinary).
inline constexpr std::string_view kNextDay = "NextDay";
inline constexpr std::string_view kTimeEnergy = "TimeEnergy";
inline constexpr std::string_view kUserName = "UserName";  // PvP display name, not the sign-in "userName"

// JSON records.
inline constexpr std::string_view kHeroInfo = "HeroInfo";
inline constexpr std::string_view kSelectedHero = "Selected_Hero";
inline constexpr std::string_view kItemBags = "ItemBags";
inline constexpr std::string_view kItemCookies = "ItemCookies";
inline constexpr std::string_view kKitchen = "Kitchen";
inline constexpr std::string_view kSignReward = "SignReward";
inline constexpr std::string_view kChallenge = "Challenge";
inline constexpr std::string_view kMission = "Mission";
inline constexpr std::string_view kUnlockPackage = "UnlockPackage";
inline constexpr std::string_view kFragmentRewardGamePlay = "FragmentRewardGamePlay";
inline constexpr std::string_view kFriendZone = "FriendZone";
inline constexpr std::string_view kShopPvP = "Shop_PvP";

// Keys of the services, not of the store: the rating flag (App) and the sign-in (accounts).
inline constexpr std::string_view kRateUs = "RateUs";        // 1 once the player has rated
inline constexpr std::string_view kTypeLogin = "typeLogin";  // 0 never signed in, 1 social login, 2 games service
inline constexpr std::string_view kUserID = "userID";
inline constexpr std::string_view kSignInUserName = "userName";  // the sign-in name, not the PvP "UserName"

}  // namespace SaveKeys

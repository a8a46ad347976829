#pragma once
// The cloud bundle: the player's whole saved progress as the game server keeps it, one field per
// settings key, in the bundle's key order. The records are nested JSON objects, not JSON text. Two
// members are named for their bundle keys, not their settings keys ("Selected_Hero", "Shop_PvP"),
// so their types are spelled with :: to keep the member names free.
#include <cstdint>

#include "data/Challenge_Save.h"
#include "data/FragmentRewardGamePlay_Save.h"
#include "data/FriendZone_Save.h"
#include "data/HeroInfo_Save.h"
#include "data/ItemBags_Save.h"
#include "data/ItemCookies_Save.h"
#include "data/Kitchen_Save.h"
#include "data/Mission_Save.h"
#include "data/SelectedHero.h"
#include "data/ShopRewardPvP.h"
#include "data/SignReward_Save.h"
#include "data/UnlockPackage_Save.h"
#include "engine/json/JsonFields.h"

struct StandardData {
  int Ticket = 0;
  int Energy = 0;
  int Gold = 0;
  int Diamond = 0;
  int LevelGamePlay = 0;
  int NextLevel = 0;
  int Tut = 0;
  HeroInfo_Save HeroInfo;
  ::SelectedHero SelectedHero;
  ItemBags_Save ItemBags;
  ItemCookies_Save ItemCookies;
  Kitchen_Save Kitchen;
  SignReward_Save SignReward;
  Challenge_Save Challenge;
  Mission_Save Mission;
  UnlockPackage_Save UnlockPackage;
  FragmentRewardGamePlay_Save FragmentRewardGamePlay;
  FriendZone_Save FriendZone;
  ::ShopRewardPvP ShopRewardPvP;
};
CATS_JSON_FIELDS(StandardData, Ticket, Energy, Gold, Diamond, LevelGamePlay, NextLevel, Tut, HeroInfo, SelectedHero,
                 ItemBags, ItemCookies, Kitchen, SignReward, Challenge, Mission, UnlockPackage,
                 FragmentRewardGamePlay, FriendZone, ShopRewardPvP)

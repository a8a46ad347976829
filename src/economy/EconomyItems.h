#pragma once
// What the economy's screens read of an item id (2 gold, 3 diamonds, 5 to 7 cookies, 8 to 16
// gems): its icon, and whether a gem of it still fits in the bag.
#include <string>

namespace economy_items {

// The icon's resource path from the items table (row id - 1); empty, with one log line, for an id
// the table does not have.
std::string IconPath(int idItem);
// False when `idItem` is a gem whose kind list in the saved bag is full; true for any other item.
// A reward holding such a gem is refused whole, so that nothing is paid for a gem never given.
bool BagHasRoomFor(int idItem);

}  // namespace economy_items

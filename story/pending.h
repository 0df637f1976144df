// Routines of the story subsystem that later work fills in; until then they
// do nothing.
#pragma once

#include <cstdint>

#include "world/character.h"

namespace npc {
// Counts an item pickup for the requirement trackers (the quest trackers fill this in).
void RecordPickup(int16_t itemId);
// Moves the character to a location by a map change (the entry outcomes fill this in).
void WarpToLocation(const Location& location);
}  // namespace npc

namespace bookManager {
// Opens a book for the book reader (the book reader fills this in).
void OpenBook(int32_t book);
}  // namespace bookManager

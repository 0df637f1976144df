// Module login, the save file: the six character slots, the shared record of
// stash and settings, and the routines that read and write "ui\ui_char.dat".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/character.h"

namespace login {

// Element 0 is the blank record that resets a slot, 1..6 the saved slots,
// 7 the scratch copy of the title screen's clone button.
extern std::array<Character, 8> characters;
// The index of the character in play.
extern int32_t currentCharacter;
extern SharedSave sharedSave;

// The character in play (element 0 when the index is outside 0..7).
Character& Current();
// True when the character in play has less money than the price (the look
// of the coin beside a price that cannot be paid).
bool CannotPay(int64_t price);

// Reads the save file; a missing file gives the defaults, a damaged one is
// moved aside whole and the defaults are used.
void LoadCharacters();
// Writes slots 1..6 and the shared record; false when the write failed.
bool SaveCharacters();

// The save file's bytes for the records in memory, and the decoding of such
// bytes (false, with the reason and offset, when they are short or damaged).
std::vector<uint8_t> EncodeSave(const std::array<Character, 8>& slots, const SharedSave& shared);
bool DecodeSave(const std::vector<uint8_t>& bytes, std::array<Character, 8>& slots, SharedSave& shared,
                std::string* error);
// The path of the save file in the data folder.
std::string SavePath();

}  // namespace login

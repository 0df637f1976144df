// The records the item-source panel fills and the information panels draw:
// an NPC's or gachapon machine's card, and the one-line row of an NPC that
// has no sprite.
#pragma once

#include <cstdint>
#include <string>

#include "base/byte_text.h"

// What the NPC information panel shows: title, picture and place, with the
// layout numbers worked out when the card is filled.
struct NpcInfoCard {
  std::string title;    // the display name in proper case, or "Gachapon"
  std::string picture;  // the sprite name; a gachapon's location name in proper case
  int16_t titleFont = 14;
  int16_t npc = 0;
  int16_t pictureWidth = 0, pictureHeight = 0;
  ByteText place;  // the name of the NPC's location
  int16_t outerWidth = 0;
  int16_t panelWidth = 0;
  int16_t textTop = 0;
  int16_t pictureX = 13;
  int16_t textHeight = 0;
  int16_t sheetX = 0, sheetY = 0;  // a machine picture in atlas 7; sheetX 0: the sprite file
  int16_t keepRow = -1;            // the Keep frame row drawn under frame (0, 0); -1 none
};

// A source NPC without a sprite: its name, where it stands, and the width of
// the place text in font 6 plus 11.
struct QuestSourceRow {
  std::string name;
  std::string place;
  int16_t width = 0;
};

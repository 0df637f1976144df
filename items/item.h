// The item record of every equipment, inventory, stash, trade and held slot,
// and the item template of the item database.
#pragma once

#include <array>
#include <cstdint>

#include "base/byte_text.h"

struct Item {
  ByteText name;
  ByteText description;
  std::array<int16_t, 6> jobFlags{};  // element j: job j may wear or learn it
  int16_t reqLevel = 0;               // monster card: the mob template id
  int16_t reqStr = 0;
  int16_t reqDex = 0;
  int16_t reqInt = 0;
  int16_t reqLuk = 0;
  float quality = 0;
  int32_t buyPrice = 0;
  int32_t count = 0;  // stack size, serial number (tab 0) or trade quantity
  int32_t sellPrice = 0;
  int16_t id = 0;  // 0 marks an empty slot
  int16_t icon = 0;
  std::array<int16_t, 16> stats{};
  uint8_t type = 0;
  uint8_t family = 0;
  uint8_t kind = 0;
  uint8_t tab = 0;
  uint8_t tier = 0;
  uint8_t target = 0;
  uint8_t param = 0;
  uint8_t upgradeSlots = 0;
  uint8_t nameColour = 0;
  uint8_t tradeState = 0;
  uint8_t reserved = 0;

  template <class IO>
  void Io(IO& io) {
    io(name, description, jobFlags, reqLevel, reqStr, reqDex, reqInt, reqLuk, quality, buyPrice, count,
       sellPrice, id, icon, stats, type, family, kind, tab, tier, target, param, upgradeSlots, nameColour,
       tradeState, reserved);
  }
};

// An Item followed by the random range of each of its 16 statistics; the
// Item part is what item creation copies into a new instance.
struct ItemTemplate : Item {
  std::array<uint8_t, 16> variance{};  // random range of stats 0..15

  template <class IO>
  void Io(IO& io) {
    Item::Io(io);
    io(variance);
  }
};

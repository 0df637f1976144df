// The item record of every equipment, inventory, stash, trade and held slot,
// and the item template of the item database.
#pragma once

#include <array>
#include <cstdint>

#include "base/byte_text.h"

// The values of Item::type. Types 3, 4 and 8..16 are the other wearables, one
// per equipment slot type.
namespace ItemType {
enum : uint8_t {
  Weapon = 1,
  Shield = 2,
  Top = 5,
  Bottom = 6,
  Overall = 7,
  LastSlotted = 17,  // wearable without upgrade slots; the last wearable type
  Rest = 18,         // a seat, worn in equipment slot 26
  Ammunition = 19,
  Consumable = 20,
  BookOrArtifact = 21,
  SkillBook = 22,
  UpgradeScroll = 23,
  TeleportScroll = 24,
};
}

// The values of Item::kind that rules test by name.
namespace ItemKind {
enum : uint8_t {
  Dagger = 10,      // of a weapon
  Katara = 17,      // of a weapon: worn in the shield slot
  MonsterCard = 4,  // of a consumable
};
}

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

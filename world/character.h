// The saved character record, the shared record after the six characters
// (stash and settings), and their sub-records, in file order.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/byte_text.h"
#include "base/codec.h"
#include "base/decimal.h"
#include "engine/resolution.h"
#include "items/item.h"

using codec::Decimal;
using codec::GrowArray;

// The bounds the save file allows each growable array of a character: worlds,
// areas and name lengths are bytes; quest ids, trackers and mob ids 16-bit.
inline constexpr codec::ArrayBounds kNameGlyphBounds{"NameGlyphs.glyphs", 1, 1, 255};
inline constexpr codec::ArrayBounds kUpperGlyphBounds{"NameGlyphs.upperGlyphs", 1, 1, 255};
inline constexpr codec::ArrayBounds kVisitedAreaBounds{"VisitedFlags.areas", 1, 1, 255};
inline constexpr codec::ArrayBounds kVisitedBounds{"Character.visited", 1, 1, 255};
inline constexpr codec::ArrayBounds kQuestStateBounds{"Character.questStates", 0, 0, 32767};
inline constexpr codec::ArrayBounds kTrackerBounds{"Character.trackers", 1, 1, 32767};
inline constexpr codec::ArrayBounds kKillCountBounds{"Character.killCounts", 0, 0, 32767};

struct NameGlyphs {
  GrowArray<uint8_t> glyphs;       // 1..length: character code - 32
  GrowArray<uint8_t> upperGlyphs;  // the same for the upper-case name
  uint8_t length = 0;
  template <class IO>
  void Io(IO& io) {
    io(codec::Bounded(glyphs, kNameGlyphBounds), codec::Bounded(upperGlyphs, kUpperGlyphBounds), length);
  }
};

struct SkillSlot {
  uint8_t skillId = 0;
  uint8_t tier = 0;
  uint8_t maxLevel = 0;
  ByteText name;  // a slot is free while its name is empty
  ByteText description;
  uint8_t level = 0;       // 0 = learned without points
  uint8_t buttonMode = 0;  // 0 none, 1 left, 2 right, 3 toggled on
  uint8_t usageKind = 0;   // 1 toggle or buff, 2 attack
  uint8_t lineHeight = 0;  // description line height
  template <class IO>
  void Io(IO& io) {
    io(skillId, tier, maxLevel, name, description, level, buttonMode, usageKind, lineHeight);
  }
};

struct Appearance {
  uint8_t gender = 0;  // 1 or 2
  uint8_t body = 0;
  uint8_t face = 0;
  uint8_t hair = 0;  // 128 and above: second half of the hair sheet
  uint8_t hairColour = 0;
  uint8_t faceVariant = 0;
  template <class IO>
  void Io(IO& io) {
    io(gender, body, face, hair, hairColour, faceVariant);
  }
};

// One per world: one 16-bit word per area (1-based); bit 0 the area is known,
// bit s its sub-map s was visited.
struct VisitedFlags {
  GrowArray<int16_t> areas;
  template <class IO>
  void Io(IO& io) {
    io(codec::Bounded(areas, kVisitedAreaBounds));
  }
};

struct Location {
  uint8_t world = 0;
  uint8_t area = 0;
  uint8_t sub = 0;  // 0 is the area itself
  template <class IO>
  void Io(IO& io) {
    io(world, area, sub);
  }
  friend bool operator==(const Location&, const Location&) = default;
};

struct QuestState {
  uint8_t progress = 0;
  uint8_t savedProgress = 0;
  uint8_t visibility = 0;
  uint8_t logMark = 0;
  int16_t tracker = 0;
  template <class IO>
  void Io(IO& io) {
    io(progress, savedProgress, visibility, logMark, tracker);
  }
};

struct TrackerGoal {
  uint8_t kind = 0;
  int32_t value = 0;  // id or amount
  int16_t needed = 0;
  int16_t count = 0;
  template <class IO>
  void Io(IO& io) {
    io(kind, value, needed, count);
  }
};

struct Tracker {
  std::array<TrackerGoal, 3> goals{};
  template <class IO>
  void Io(IO& io) {
    io(goals);
  }
};

struct KillCount {
  int16_t defeatedBy = 0;
  int32_t kills = 0;
  template <class IO>
  void Io(IO& io) {
    io(defeatedBy, kills);
  }
};

// Element 0: the bonus value earned; 1..11: the member-card flags.
struct CollectionProgress {
  std::array<uint8_t, 12> values{};
  template <class IO>
  void Io(IO& io) {
    io(values);
  }
};

// Byte k: the virtual-key code bound to action k (0 = unbound).
struct KeyMap {
  std::array<uint8_t, 49> keys{};
  template <class IO>
  void Io(IO& io) {
    io(keys);
  }
};

struct Character {
  std::string name;
  std::string upperName;
  NameGlyphs nameGlyphs;
  uint8_t level = 0;  // 0 marks an empty slot
  uint8_t job = 0;
  uint8_t classIndex = 0;
  int16_t abilityPoints = 0;
  std::array<int16_t, 4> skillPoints{};  // tiers 1..4 at 0..3
  std::array<SkillSlot, 20> skills{};    // slots 1..20 at 0..19
  Decimal exp;
  int16_t strength = 0;
  int16_t dexterity = 0;
  int16_t intelligence = 0;
  int16_t luck = 0;
  int32_t baseMaxHp = 0;
  int32_t baseMaxMp = 0;
  Decimal money;
  Appearance look;
  GrowArray<VisitedFlags> visited;  // one per world, 1-based
  Location reviveLocation;
  Location location;
  std::array<Item, 26> equipment{};                 // slots 1..26 at 0..25
  std::array<std::array<Item, 75>, 3> inventory{};  // tab t slot s at [t][s - 1]
  std::array<uint8_t, 1000> switches{};
  GrowArray<QuestState> questStates;
  GrowArray<Tracker> trackers;
  int16_t trackerCount = 0;
  KeyMap keyMap;
  GrowArray<KillCount> killCounts;
  std::array<CollectionProgress, 121> collection{};

  // Slot-number accessors (1-based as the game counts them).
  Item& Equip(int slot) { return equipment.at(static_cast<size_t>(slot - 1)); }
  Item& Inv(int tab, int slot) {
    return inventory.at(static_cast<size_t>(tab)).at(static_cast<size_t>(slot - 1));
  }

  template <class IO>
  void Io(IO& io) {
    io(name, upperName, nameGlyphs, level, job, classIndex, abilityPoints, skillPoints, skills, exp, strength,
       dexterity, intelligence, luck, baseMaxHp, baseMaxMp, money, look,
       codec::Bounded(visited, kVisitedBounds), reviveLocation, location, equipment, inventory, switches,
       codec::Bounded(questStates, kQuestStateBounds), codec::Bounded(trackers, kTrackerBounds), trackerCount,
       keyMap, codec::Bounded(killCounts, kKillCountBounds), collection);
  }
};

struct SharedSave {
  std::array<std::array<Item, 75>, 3> stash{};  // tab t slot s at [t][s - 1]
  Decimal stashMoney;
  int16_t textSpeed = 999;
  uint8_t expRate = 1;
  uint8_t upgradeSlotRule = 0;
  uint8_t menuBarOff = 0;
  uint8_t soundLevel = 10;
  uint8_t musicLevel = 10;
  uint8_t renderType = 0;
  uint8_t quality = 1;
  uint8_t windowMode = 0;
  Resolution fullscreenResolution;

  Item& Stash(int tab, int slot) {
    return stash.at(static_cast<size_t>(tab)).at(static_cast<size_t>(slot - 1));
  }

  template <class IO>
  void Io(IO& io) {
    io(stash, stashMoney, textSpeed, expRate, upgradeSlotRule, menuBarOff, soundLevel, musicLevel, renderType,
       quality, windowMode, fullscreenResolution);
  }
};

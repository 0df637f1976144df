// The records of the table file "ui\ui_editor.dat": every label list and
// layout table of the game, the bitmap-font metrics and the editors' lists.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/byte_text.h"
#include "base/codec.h"

using codec::GrowArray;

struct MoneyButton {
  std::string label;
  float amount = 0;
  int16_t x = 0, y = 0, width = 0;
  template <class IO>
  void Io(IO& io) {
    io(label, amount, x, y, width);
  }
};

struct IconPosition {
  int16_t x = 0, y = 0;
  template <class IO>
  void Io(IO& io) {
    io(x, y);
  }
};

struct KeyCap {
  int16_t x = 0, y = 0, width = 0, action = 0, iconX = 0, skillId = 0;
  template <class IO>
  void Io(IO& io) {
    io(x, y, width, action, iconX, skillId);
  }
};

struct SlotLayout {
  int16_t x = 0, y = 0, frameX = 0;
  std::string hint;
  uint8_t acceptedType = 0;
  int16_t highlight = 0;
  template <class IO>
  void Io(IO& io) {
    io(x, y, frameX, hint, acceptedType, highlight);
  }
};

struct HelpEntry {
  std::string title;
  std::string body;
  int16_t height = 0;
  template <class IO>
  void Io(IO& io) {
    io(title, body, height);
  }
};

struct FilterButton {
  std::string label;
  uint8_t x = 0;
  int16_t y = 0;
  uint8_t width = 0;
  uint8_t style = 0;
  template <class IO>
  void Io(IO& io) {
    io(label, x, y, width, style);
  }
};

struct UiTables {
  GrowArray<ByteText> kindNames;
  GrowArray<ByteText> speedNames;
  GrowArray<ByteText> skillBookLabels;
  GrowArray<ByteText> skillBookLabels2;
  GrowArray<ByteText> categoryNames;
  GrowArray<ByteText> requirementLabels;
  GrowArray<ByteText> statLabels;
  GrowArray<ByteText> itemLabels;
  GrowArray<ByteText> characterLabels;
  GrowArray<ByteText> deathMessages;
  GrowArray<ByteText> genderNames;
  GrowArray<ByteText> hairColourNames;
  GrowArray<ByteText> faceVariantNames;
  GrowArray<ByteText> bodyNames1;
  GrowArray<ByteText> bodyNames2;
  GrowArray<ByteText> jobNames;
  GrowArray<int32_t> expTable;
  GrowArray<std::string> worldNames;
  GrowArray<std::string> regionNames;
  GrowArray<std::string> collectionStatNames;
  GrowArray<std::string> miscLabels;
  GrowArray<std::string> captionLabels;
  GrowArray<MoneyButton> moneyButtons;
  GrowArray<uint8_t> imageHeader;
  GrowArray<IconPosition> iconPositions;
  GrowArray<int16_t> shakeOffsets;
  GrowArray<KeyCap> keyCaps;
  GrowArray<SlotLayout> slotLayout;
  GrowArray<std::string> atlasNames;
  GrowArray<std::string> browserTabLabels;
  GrowArray<HelpEntry> helpEntries;
  GrowArray<std::string> soundNames;
  GrowArray<std::string> musicNames;
  GrowArray<FilterButton> filterButtons;

  template <class IO>
  void Io(IO& io) {
    io(kindNames, speedNames, skillBookLabels, skillBookLabels2, categoryNames, requirementLabels, statLabels,
       itemLabels, characterLabels, deathMessages, genderNames, hairColourNames, faceVariantNames, bodyNames1,
       bodyNames2, jobNames, expTable, worldNames, regionNames, collectionStatNames, miscLabels,
       captionLabels, moneyButtons, imageHeader, iconPositions, shakeOffsets, keyCaps, slotLayout, atlasNames,
       browserTabLabels, helpEntries, soundNames, musicNames, filterButtons);
  }
};

// Metrics of one bitmap font: cell size, the y of its row in the font atlas
// (image 5) and the pen advance of each character 32..126.
struct BitmapFont {
  int16_t cellWidth = 0;
  int16_t cellHeight = 0;
  int16_t row = 0;
  std::array<uint8_t, 95> advances{};
  template <class IO>
  void Io(IO& io) {
    io(cellWidth, cellHeight, row, advances);
  }
};

// The value names of the NPC editor, in file order.
struct EditorUiTables {
  GrowArray<std::string> jobs;
  GrowArray<std::string> jobsToSet;
  GrowArray<std::string> genders;
  GrowArray<std::string> giveKinds;
  GrowArray<std::string> colours;
  GrowArray<std::string> secondColours;
  GrowArray<std::string> visibility;
  GrowArray<std::string> rewardDisplay;
  GrowArray<std::string> repeat;
  GrowArray<std::string> fade;
  GrowArray<std::string> generalLabels;
  GrowArray<std::string> missionKinds;
  GrowArray<std::string> spawn;
  GrowArray<std::string> alignment;
  GrowArray<std::string> giveHp;
  GrowArray<std::string> giveMp;
  GrowArray<std::string> gachaponAddModes;
  GrowArray<std::string> gachaponModes;

  template <class IO>
  void Io(IO& io) {
    io(jobs, jobsToSet, genders, giveKinds, colours, secondColours, visibility, rewardDisplay, repeat, fade,
       generalLabels, missionKinds, spawn, alignment, giveHp, giveMp, gachaponAddModes, gachaponModes);
  }
};

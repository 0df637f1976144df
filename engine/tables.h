// The records of the table file "ui\ui_editor.dat": every label list and
// layout table of the game, the bitmap-font metrics and the editors' lists.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/byte_text.h"
#include "base/codec.h"

using codec::GrowArray;

// The bounds of a list of the table file: a lower bound of 0 or 1 and 16-bit
// indices; lists indexed by a byte (virtual-key codes, levels) stop at 255.
constexpr codec::ArrayBounds TableList(const char* name, int32_t maxUpper = 32767) {
  // For example, TableList("UiTables.keyCaps", 255) gives {"UiTables.keyCaps", 0, 1, 255}.
  return {name, 0, 1, maxUpper};
}

struct MoneyButton {
  std::string label;
  float amount = 0;
  int16_t x = 0, y = 0, width = 0;
  // Io is the record's layout in the file: the order and the types of the arguments decide how the
  // bytes are read. Moving, adding or retyping a field here shifts whatever is read after it. The
  // same holds for the Io of the other records.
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

// The keyCaps list stops at index 255, because it is indexed by a one-byte key code.
struct KeyCap {
  int16_t x = 0, y = 0, width = 0, action = 0, iconX = 0, skillId = 0;
  template <class IO>
  void Io(IO& io) {
    io(x, y, width, action, iconX, skillId);
  }
};

// One item slot on screen. x and y are the top left corner of its 40-pixel cell, and frameX is the
// source x of the cell's picture in the interface atlas. The hint is the text written into an
// empty equipment slot, and acceptedType is what CanWear is asked about when an item is dragged
// over it.
struct SlotLayout {
  int16_t x = 0, y = 0, frameX = 0;
  std::string hint;
  uint8_t acceptedType = 0;
  // Read from the file, but rewritten by the character window in each frame that draws the slots:
  // -1 when nothing is dragged, 1 when the slot may take the dragged item, and 0 when the slot is
  // neither drawn nor hit.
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
  // One byte, unlike y, so a button cannot be placed further right than 255.
  uint8_t x = 0;
  int16_t y = 0;
  uint8_t width = 0;
  uint8_t style = 0;
  template <class IO>
  void Io(IO& io) {
    io(label, x, y, width, style);
  }
};

// Users look entries up with Get and test the result for null, because a list may be shorter than
// the index, or empty when the table file was not loaded.
struct UiTables {
  GrowArray<ByteText> kindNames;
  GrowArray<ByteText> speedNames;
  GrowArray<ByteText> skillBookLabels;
  GrowArray<ByteText> skillBookLabels2;
  GrowArray<ByteText> categoryNames;
  GrowArray<ByteText> requirementLabels;
  GrowArray<ByteText> statLabels;
  GrowArray<ByteText> itemLabels;
  // The captions of the character window, addressed by fixed numbers in its code, so entries must
  // keep their positions.
  GrowArray<ByteText> characterLabels;
  GrowArray<ByteText> deathMessages;
  GrowArray<ByteText> genderNames;
  GrowArray<ByteText> hairColourNames;
  GrowArray<ByteText> faceVariantNames;
  GrowArray<ByteText> bodyNames1;
  GrowArray<ByteText> bodyNames2;
  // Indexed by the character's job number.
  GrowArray<ByteText> jobNames;
  // The EXP a level needs, indexed by that level, which is why the list stops at 255. The
  // character window divides by the entry and treats a missing or zero one as 0 %.
  GrowArray<int32_t> expTable;
  GrowArray<std::string> worldNames;
  GrowArray<std::string> regionNames;
  GrowArray<std::string> collectionStatNames;
  // Also addressed by fixed numbers: the character window takes entries 4 to 6 as rate captions
  // and entry 10 as the prefix of the rate values.
  GrowArray<std::string> miscLabels;
  GrowArray<std::string> captionLabels;
  GrowArray<MoneyButton> moneyButtons;
  GrowArray<uint8_t> imageHeader;
  GrowArray<IconPosition> iconPositions;
  GrowArray<int16_t> shakeOffsets;
  GrowArray<KeyCap> keyCaps;
  // Indexed by slot number. This list is not constant after loading, since the window code writes
  // the highlight of its entries.
  GrowArray<SlotLayout> slotLayout;
  GrowArray<std::string> atlasNames;
  GrowArray<std::string> browserTabLabels;
  GrowArray<HelpEntry> helpEntries;
  GrowArray<std::string> soundNames;
  GrowArray<std::string> musicNames;
  GrowArray<FilterButton> filterButtons;

  template <class IO>
  void Io(IO& io) {
    // The lists lie in the file in exactly this order, so a new list cannot be inserted here
    // without changing the file too. Each string repeats its member's name by hand and nothing
    // ties the two together, so renaming a member means changing its string as well.
    io(codec::Bounded(kindNames, TableList("UiTables.kindNames")),
       codec::Bounded(speedNames, TableList("UiTables.speedNames")),
       codec::Bounded(skillBookLabels, TableList("UiTables.skillBookLabels")),
       codec::Bounded(skillBookLabels2, TableList("UiTables.skillBookLabels2")),
       codec::Bounded(categoryNames, TableList("UiTables.categoryNames")),
       codec::Bounded(requirementLabels, TableList("UiTables.requirementLabels")),
       codec::Bounded(statLabels, TableList("UiTables.statLabels")),
       codec::Bounded(itemLabels, TableList("UiTables.itemLabels")),
       codec::Bounded(characterLabels, TableList("UiTables.characterLabels")),
       codec::Bounded(deathMessages, TableList("UiTables.deathMessages")),
       codec::Bounded(genderNames, TableList("UiTables.genderNames")),
       codec::Bounded(hairColourNames, TableList("UiTables.hairColourNames")),
       codec::Bounded(faceVariantNames, TableList("UiTables.faceVariantNames")),
       codec::Bounded(bodyNames1, TableList("UiTables.bodyNames1")),
       codec::Bounded(bodyNames2, TableList("UiTables.bodyNames2")),
       codec::Bounded(jobNames, TableList("UiTables.jobNames")),
       codec::Bounded(expTable, TableList("UiTables.expTable", 255)),
       codec::Bounded(worldNames, TableList("UiTables.worldNames")),
       codec::Bounded(regionNames, TableList("UiTables.regionNames")),
       codec::Bounded(collectionStatNames, TableList("UiTables.collectionStatNames")),
       codec::Bounded(miscLabels, TableList("UiTables.miscLabels")),
       codec::Bounded(captionLabels, TableList("UiTables.captionLabels")),
       codec::Bounded(moneyButtons, TableList("UiTables.moneyButtons")),
       codec::Bounded(imageHeader, TableList("UiTables.imageHeader")),
       codec::Bounded(iconPositions, TableList("UiTables.iconPositions")),
       codec::Bounded(shakeOffsets, TableList("UiTables.shakeOffsets")),
       codec::Bounded(keyCaps, TableList("UiTables.keyCaps", 255)),
       codec::Bounded(slotLayout, TableList("UiTables.slotLayout")),
       codec::Bounded(atlasNames, TableList("UiTables.atlasNames")),
       codec::Bounded(browserTabLabels, TableList("UiTables.browserTabLabels")),
       codec::Bounded(helpEntries, TableList("UiTables.helpEntries")),
       codec::Bounded(soundNames, TableList("UiTables.soundNames")),
       codec::Bounded(musicNames, TableList("UiTables.musicNames")),
       codec::Bounded(filterButtons, TableList("UiTables.filterButtons")));
  }
};

// Metrics of one bitmap font: cell size, the y of its row in the font atlas
// (image 5) and the pen advance of each character 32..126.
struct BitmapFont {
  int16_t cellWidth = 0;
  int16_t cellHeight = 0;
  int16_t row = 0;
  // The index is the character code minus 32: "A" (65) is entry 33, and the last character, 126,
  // is entry 94. Codes outside 32 to 126 have no entry and must not be used as an index.
  std::array<uint8_t, 95> advances{};
  template <class IO>
  void Io(IO& io) {
    io(cellWidth, cellHeight, row, advances);
  }
};

// The value names of the NPC editor, in file order.
struct EditorUiTables {
  // These lists come after the fonts in the file and are decoded only in developer mode; otherwise
  // the caller's lists are left unchanged. Being last, they can be left unread without disturbing
  // the UI tables or the fonts.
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
    // As in UiTables, the order of the arguments is the file's order, and each list is read with
    // its own bounds.
    io(codec::Bounded(jobs, TableList("EditorUiTables.jobs")),
       codec::Bounded(jobsToSet, TableList("EditorUiTables.jobsToSet")),
       codec::Bounded(genders, TableList("EditorUiTables.genders")),
       codec::Bounded(giveKinds, TableList("EditorUiTables.giveKinds")),
       codec::Bounded(colours, TableList("EditorUiTables.colours")),
       codec::Bounded(secondColours, TableList("EditorUiTables.secondColours")),
       codec::Bounded(visibility, TableList("EditorUiTables.visibility")),
       codec::Bounded(rewardDisplay, TableList("EditorUiTables.rewardDisplay")),
       codec::Bounded(repeat, TableList("EditorUiTables.repeat")),
       codec::Bounded(fade, TableList("EditorUiTables.fade")),
       codec::Bounded(generalLabels, TableList("EditorUiTables.generalLabels")),
       codec::Bounded(missionKinds, TableList("EditorUiTables.missionKinds")),
       codec::Bounded(spawn, TableList("EditorUiTables.spawn")),
       codec::Bounded(alignment, TableList("EditorUiTables.alignment")),
       codec::Bounded(giveHp, TableList("EditorUiTables.giveHp")),
       codec::Bounded(giveMp, TableList("EditorUiTables.giveMp")),
       codec::Bounded(gachaponAddModes, TableList("EditorUiTables.gachaponAddModes")),
       codec::Bounded(gachaponModes, TableList("EditorUiTables.gachaponModes")));
  }
};

// The built table file: each list in its place with the values of its
// source, long enough for every index the game reads, and the fonts taken
// from the art tool's metrics.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/content/built_content.h"

using content_test::BuiltTables;
using content_test::LoadBuiltTables;
using content_test::SourceValue;

namespace {

// Writes a record the way a source line does, with its fields parted by " | ". The separator goes
// in only once the string holds text.
template <class T>
std::string Join(std::initializer_list<T> parts) {
  std::string s;
  for (const auto& p : parts) s += (s.empty() ? "" : " | ") + std::string(p);
  return s;
}
std::string N(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

// An element of a list in the form the sources write it.
using Element = std::function<std::string(const UiTables&, int)>;
// Turns a pointer to a list in UiTables into a function that reads one element of it, so a table
// row can name its list without code of its own. This one is for elements that have a ToString().
template <class T>
Element Bytes(GrowArray<T> UiTables::*m) {
  return [m](const UiTables& u, int i) { return (u.*m)[i].ToString(); };
}
// The same for lists of strings or numbers. The branch is chosen at compile time because N()
// cannot take a string, so that call must not be compiled for string lists.
template <class T>
Element Plain(GrowArray<T> UiTables::*m) {
  return [m](const UiTables& u, int i) {
    if constexpr (std::is_same_v<T, std::string>)
      return (u.*m)[i];
    else
      return N((u.*m)[i]);
  };
}

}  // namespace

TEST(TableFile, EveryListHoldsItsSourceValues) {
  BuiltTables t = LoadBuiltTables();
  struct Case {
    const char* file;
    const char* list;
    int index;
    // Reads the element from the built tables and writes it as source text, so that both sides are
    // compared as strings.
    Element element;
  };
  // Most rows take an index at or near the end of a list, where an entry dropped or added earlier
  // in the list shows up as a shifted value.
  const Case cases[] = {
      {"tables/item_labels.txt", "kindNames", 17, Bytes(&UiTables::kindNames)},
      {"tables/item_labels.txt", "kindNames", 52, Bytes(&UiTables::kindNames)},
      {"tables/item_labels.txt", "speedNames", 6, Bytes(&UiTables::speedNames)},
      {"tables/item_labels.txt", "skillBookLabels", 2, Bytes(&UiTables::skillBookLabels)},
      {"tables/item_labels.txt", "skillBookLabels2", 4, Bytes(&UiTables::skillBookLabels2)},
      {"tables/item_labels.txt", "categoryNames", 2, Bytes(&UiTables::categoryNames)},
      {"tables/item_labels.txt", "requirementLabels", 4, Bytes(&UiTables::requirementLabels)},
      {"tables/item_labels.txt", "statLabels", 25, Bytes(&UiTables::statLabels)},
      {"tables/item_labels.txt", "itemLabels", 3, Bytes(&UiTables::itemLabels)},
      {"tables/item_labels.txt", "itemLabels", 9, Bytes(&UiTables::itemLabels)},
      {"tables/character.txt", "characterLabels", 27, Bytes(&UiTables::characterLabels)},
      {"tables/character.txt", "deathMessages", 12, Bytes(&UiTables::deathMessages)},
      {"tables/character.txt", "genderNames", 2, Bytes(&UiTables::genderNames)},
      {"tables/character.txt", "hairColourNames", 7, Bytes(&UiTables::hairColourNames)},
      {"tables/character.txt", "faceVariantNames", 8, Bytes(&UiTables::faceVariantNames)},
      {"tables/character.txt", "bodyNames1", 11, Bytes(&UiTables::bodyNames1)},
      {"tables/character.txt", "bodyNames2", 0, Bytes(&UiTables::bodyNames2)},
      {"tables/character.txt", "jobNames", 5, Bytes(&UiTables::jobNames)},
      {"tables/experience.txt", "expTable", 1, Plain(&UiTables::expTable)},
      {"tables/experience.txt", "expTable", 200, Plain(&UiTables::expTable)},
      {"tables/world.txt", "worldNames", 3, Plain(&UiTables::worldNames)},
      {"tables/world.txt", "regionNames", 5, Plain(&UiTables::regionNames)},
      {"tables/world.txt", "collectionStatNames", 9, Plain(&UiTables::collectionStatNames)},
      {"tables/interface.txt", "miscLabels", 0, Plain(&UiTables::miscLabels)},
      {"tables/interface.txt", "miscLabels", 14, Plain(&UiTables::miscLabels)},
      {"tables/interface.txt", "miscLabels", 38, Plain(&UiTables::miscLabels)},
      {"tables/interface.txt", "captionLabels", 4, Plain(&UiTables::captionLabels)},
      {"tables/interface.txt", "moneyButtons", 16,
       [](const UiTables& u, int i) {
         // The order of the fields must be that of the source line; a swapped pair fails even when
         // each value was read correctly.
         const MoneyButton& b = u.moneyButtons[i];
         return Join({b.label, N(b.amount), N(b.x), N(b.y), N(b.width)});
       }},
      {"tables/interface.txt", "imageHeader", 8, Plain(&UiTables::imageHeader)},
      {"tables/interface.txt", "shakeOffsets", 31, Plain(&UiTables::shakeOffsets)},
      {"tables/interface.txt", "atlasNames", 8, Plain(&UiTables::atlasNames)},
      {"tables/interface.txt", "browserTabLabels", 5, Plain(&UiTables::browserTabLabels)},
      {"tables/interface.txt", "helpEntries", 41,
       [](const UiTables& u, int i) {
         // The source line has a third field that is not compared with the record, so the fixed
         // word "auto" stands in its place.
         return Join({u.helpEntries[i].title, u.helpEntries[i].body, std::string("auto")});
       }},
      {"tables/interface.txt", "filterButtons", 61,
       [](const UiTables& u, int i) {
         const FilterButton& b = u.filterButtons[i];
         return Join({b.label, N(b.x), N(b.y), N(b.width), N(b.style)});
       }},
      {"tables/keyboard.txt", "keyCaps", 90,
       [](const UiTables& u, int i) {
         const KeyCap& k = u.keyCaps[i];
         return Join({N(k.x), N(k.y), N(k.width), N(k.action), N(k.iconX), N(k.skillId)});
       }},
      {"tables/slots.txt", "slotLayout", 21,
       [](const UiTables& u, int i) {
         const SlotLayout& s = u.slotLayout[i];
         // The hint is text and goes in as it is, between numbers that pass through N().
         return Join({N(s.x), N(s.y), N(s.frameX), s.hint, N(s.acceptedType), N(s.highlight)});
       }},
      {"tables/audio.txt", "soundNames", 16, Plain(&UiTables::soundNames)},
      {"tables/audio.txt", "musicNames", 5, Plain(&UiTables::musicNames)},
  };
  for (const Case& c : cases) {
    // The source value is found by section and key: for the first row, key 17 of section "ui
    // kindNames" in tables/item_labels.txt.
    EXPECT_EQ(c.element(t.ui, c.index),
              SourceValue(c.file, std::string("ui ") + c.list, std::to_string(c.index)))
        << c.list << " " << c.index;
  }
}

TEST(TableFile, ListsReachEveryIndexTheGameReads) {
  BuiltTables t = LoadBuiltTables();
  const UiTables& u = t.ui;
  // The highest index each list must hold, by what reads it.
  struct Case {
    const char* list;
    int32_t lower, upper, needed;
  };
  // Bounds are inclusive, so a list with needed 31 must have an upper of at least 31, which makes
  // 32 elements from 0. Longer lists pass. Each row repeats its list name by hand, and the name is
  // only used in the failure message.
  const Case cases[] = {
      {"kindNames", u.kindNames.lower(), u.kindNames.upper(), 31},
      {"speedNames", u.speedNames.lower(), u.speedNames.upper(), 11},
      {"skillBookLabels", u.skillBookLabels.lower(), u.skillBookLabels.upper(), 2},
      {"skillBookLabels2", u.skillBookLabels2.lower(), u.skillBookLabels2.upper(), 4},
      {"categoryNames", u.categoryNames.lower(), u.categoryNames.upper(), 2},
      {"requirementLabels", u.requirementLabels.lower(), u.requirementLabels.upper(), 4},
      {"statLabels", u.statLabels.lower(), u.statLabels.upper(), 25},
      {"itemLabels", u.itemLabels.lower(), u.itemLabels.upper(), 9},
      {"characterLabels", u.characterLabels.lower(), u.characterLabels.upper(), 27},
      {"deathMessages", u.deathMessages.lower(), u.deathMessages.upper(), 12},
      {"genderNames", u.genderNames.lower(), u.genderNames.upper(), 2},
      {"hairColourNames", u.hairColourNames.lower(), u.hairColourNames.upper(), 7},
      {"faceVariantNames", u.faceVariantNames.lower(), u.faceVariantNames.upper(), 8},
      {"bodyNames1", u.bodyNames1.lower(), u.bodyNames1.upper(), 11},
      {"bodyNames2", u.bodyNames2.lower(), u.bodyNames2.upper(), 11},
      {"jobNames", u.jobNames.lower(), u.jobNames.upper(), 5},
      {"expTable", u.expTable.lower(), u.expTable.upper(), 200},
      {"worldNames", u.worldNames.lower(), u.worldNames.upper(), 1},
      {"regionNames", u.regionNames.lower(), u.regionNames.upper(), 2},
      {"collectionStatNames", u.collectionStatNames.lower(), u.collectionStatNames.upper(), 9},
      {"miscLabels", u.miscLabels.lower(), u.miscLabels.upper(), 38},
      {"captionLabels", u.captionLabels.lower(), u.captionLabels.upper(), 4},
      {"moneyButtons", u.moneyButtons.lower(), u.moneyButtons.upper(), 16},
      {"imageHeader", u.imageHeader.lower(), u.imageHeader.upper(), 8},
      {"iconPositions", u.iconPositions.lower(), u.iconPositions.upper(), 8815},
      {"shakeOffsets", u.shakeOffsets.lower(), u.shakeOffsets.upper(), 31},
      {"keyCaps", u.keyCaps.lower(), u.keyCaps.upper(), 222},
      {"slotLayout", u.slotLayout.lower(), u.slotLayout.upper(), 255},
      {"atlasNames", u.atlasNames.lower(), u.atlasNames.upper(), 8},
      {"browserTabLabels", u.browserTabLabels.lower(), u.browserTabLabels.upper(), 5},
      {"helpEntries", u.helpEntries.lower(), u.helpEntries.upper(), 41},
      {"filterButtons", u.filterButtons.lower(), u.filterButtons.upper(), 61},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.lower, 0) << c.list;
    EXPECT_GE(c.upper, c.needed) << c.list;
  }
  // Exactly the seventeen fixed sounds; music numbers 0 and 1 are commands.
  EXPECT_EQ(u.soundNames.count(), 17);
  EXPECT_GE(u.musicNames.upper(), 2);
  // The atlas names carry their own number: index 1 is ui\atlas1 and index 8 is ui\atlas8. Index 0
  // is not checked.
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(u.atlasNames[i], "ui\\atlas" + std::to_string(i));
  for (int i : {13, 14}) EXPECT_EQ(u.miscLabels[i].rfind("https://", 0), 0u) << "link target " << i;
  // Each level needs more experience than the one before. The loop ends at 199 because it also
  // reads the next level, and 200 is the highest index required above.
  for (int level = 1; level < 200; ++level) EXPECT_LT(u.expTable[level], u.expTable[level + 1]) << level;
  // The editor's list buttons wrap at these limits.
  const int editorLimits[18] = {13, 7, 3, 3, 9, 12, 13, 2, 8, 4, 21, 4, 4, 3, 4, 4, 9, 3};
  // Runs in step with editorLimits: jobs goes with 13, jobsToSet with 7, and so on to
  // gachaponModes with 3. A list put in or taken out must change both arrays at the same place.
  const GrowArray<std::string>* editorLists[18] = {
      &t.editor.jobs,       &t.editor.jobsToSet,        &t.editor.genders,
      &t.editor.giveKinds,  &t.editor.colours,          &t.editor.secondColours,
      &t.editor.visibility, &t.editor.rewardDisplay,    &t.editor.repeat,
      &t.editor.fade,       &t.editor.generalLabels,    &t.editor.missionKinds,
      &t.editor.spawn,      &t.editor.alignment,        &t.editor.giveHp,
      &t.editor.giveMp,     &t.editor.gachaponAddModes, &t.editor.gachaponModes};
  for (int i = 0; i < 18; ++i) {
    EXPECT_EQ(editorLists[i]->lower(), 0) << "editor list " << i;
    // Here the limit is a number of elements, not a highest index: with a lower bound of 0, a
    // limit of 13 needs indices 0 to 12.
    EXPECT_GE(editorLists[i]->count(), editorLimits[i]) << "editor list " << i;
  }
}

TEST(TableFile, KeyCapsForEveryDefaultKey) {
  BuiltTables t = LoadBuiltTables();
  // The keys that character creation binds by default, and the right-hand
  // modifier codes the key map can also hold.
  const int keys[] = {90, 88, 67, 73, 77, 75, 49, 50, 51, 52, 53, 37, 39, 38, 40, 72,
                      81, 27, 16, 66, 17, 86, 84, 87, 83, 65, 68, 76, 15, 14, 11};
  // The keys index keyCaps directly, so each code must be within the bounds that
  // ListsReachEveryIndexTheGameReads demands; the largest here is 90.
  for (int k : keys) {
    const KeyCap& c = t.ui.keyCaps[k];
    EXPECT_GE(c.width, 32) << "key " << k;
    // The cap must lie wholly inside an area of 800 by 600. Its height is taken as 32, and an edge
    // that touches the border is still inside: x 768 with width 32 ends at exactly 800.
    EXPECT_TRUE(c.x >= 0 && c.x + c.width <= 800 && c.y >= 0 && c.y + 32 <= 600) << "key " << k;
  }
}

TEST(TableFile, EquipmentSlotsAcceptTheTypesTheRulesName) {
  BuiltTables t = LoadBuiltTables();
  struct Case {
    int slot;
    uint8_t type;
  };
  // Pairs of slot and accepted type. Slots 1, 5, 25 and 26 lie outside the worn range checked
  // below and have types above 17, so they can only be tested here.
  const Case cases[] = {{1, 20}, {5, 20}, {11, 5}, {13, 1}, {14, 2}, {16, 6}, {21, 8}, {25, 19}, {26, 18}};
  for (const Case& c : cases) EXPECT_EQ(t.ui.slotLayout[c.slot].acceptedType, c.type) << "slot " << c.slot;
  // Every worn slot accepts a wearable type and has a hint to show when empty.
  for (int s = 6; s <= 24; ++s) {
    const SlotLayout& l = t.ui.slotLayout[s];
    EXPECT_TRUE(l.acceptedType >= 1 && l.acceptedType <= 17) << s;
    EXPECT_FALSE(l.hint.empty()) << s;
  }
}

TEST(TableFile, FontsAreTheArtToolsMetrics) {
  BuiltTables t = LoadBuiltTables();
  // Stops the test when fonts are missing, since the loop below indexes the vector directly.
  ASSERT_GE(t.fonts.size(), 27u);
  std::ifstream in(VORLA_FONT_METRICS_PATH);
  std::string line;
  // Counts the fonts that were really compared. If the metrics file cannot be opened the loop does
  // not run at all, and only this count makes the test fail.
  int checked = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string tag;
    int n = 0;
    // Skips lines that do not start with a tag and a number, and all fonts but 13 and 14. What
    // remains on an accepted line is the cell size, the row and then the advances.
    if (!(words >> tag >> n) || tag != "font" || (n != 13 && n != 14)) continue;
    // Fonts are numbered from 1 but stored from 0, so font 13 is element 12.
    const BitmapFont& f = t.fonts[static_cast<size_t>(n - 1)];
    int w, h, row;
    words >> w >> h >> row;
    EXPECT_EQ(f.cellWidth, w) << "font " << n;
    EXPECT_EQ(f.cellHeight, h) << "font " << n;
    EXPECT_EQ(f.row, row) << "font " << n;
    // The 95 advances belong to characters 32 to 126, the printable ASCII range, which is why the
    // message adds 32 to the index.
    for (int i = 0; i < 95; ++i) {
      // Starts at 0 for each character, so a line that ends early is compared as 0 and does not
      // repeat the previous advance.
      int a = 0;
      words >> a;
      EXPECT_EQ(f.advances[i], a) << "font " << n << " character " << i + 32;
    }
    ++checked;
  }
  // Both fonts must have been found, each exactly once.
  EXPECT_EQ(checked, 2);
}

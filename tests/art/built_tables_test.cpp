// What the art build hands to the table file: the bitmap-font records and
// the item-icon cells of "ui\ui_editor.dat", read back with the game's own
// loader and compared with the faces and the pictures themselves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "base/codec.h"
#include "items/item_manager.h"
#include "tools/art/generate.h"
#include "tools/art/glyphs.h"
#include "tools/art/keyboard.h"
#include "tools/art/png_io.h"

namespace {

std::string Dir(const char* variable) {
  const char* dir = std::getenv(variable);
  return dir ? dir : ".";
}

struct Built {
  UiTables ui;
  codec::GrowArray<BitmapFont> fonts;
  codec::GrowArray<ItemTemplate> items;
};

Built LoadBuilt() {
  Built b;
  std::vector<uint8_t> bytes;
  std::string error;
  EditorUiTables editor;
  EXPECT_TRUE(codec::ReadFile(Dir("VORLA_BUILD_DIR") + "/data/ui/ui_editor.dat", bytes));
  EXPECT_TRUE(itemManager::DecodeTableFile(bytes, true, b.ui, b.fonts, editor, error)) << error;
  EXPECT_TRUE(codec::ReadFile(Dir("VORLA_BUILD_DIR") + "/data/ui/ui_items.dat", bytes));
  EXPECT_TRUE(itemManager::DecodeItemFile(bytes, b.items, error)) << error;
  return b;
}

// Fonts 13 and 14 (the button font and the outlined font) as the game reads
// them: the cells the drawing code cuts, and every pen advance measured
// again from the DejaVu face.
TEST(BuiltTables, FontRecordsHoldTheAdvancesOfTheFaces) {
  Built b = LoadBuilt();
  art::ArtSources sources = art::LoadArtSources(Dir("VORLA_SOURCE_DIR") + "/content");
  art::Faces faces(VORLA_DEJAVU_DIR);
  struct Expected {
    int font, cellW, cellH, row;
  };
  for (const Expected& x : {Expected{13, 9, 11, 155}, Expected{14, 10, 15, 275}}) {
    const BitmapFont* record = b.fonts.Get(x.font);
    ASSERT_NE(record, nullptr) << "font " << x.font;
    EXPECT_EQ(record->cellWidth, x.cellW) << "font " << x.font;
    EXPECT_EQ(record->cellHeight, x.cellH) << "font " << x.font;
    EXPECT_EQ(record->row, x.row) << "font " << x.font;
    const art::FontSpec* font = art::FindFont(sources.fonts, x.font);
    ASSERT_NE(font, nullptr);
    std::array<int, 95> measured = art::FontAdvances(faces, *font);
    for (int g = 0; g < 95; ++g)
      EXPECT_EQ(record->advances[size_t(g)], measured[size_t(g)]) << "font " << x.font << " code " << g + 32;
    // A wide letter takes more room than a narrow one.
    EXPECT_GT(record->advances['W' - 32], record->advances['i' - 32]) << "font " << x.font;
  }
}

// Every icon number an item of the item file names has its own drawn cell
// in atlas 4, not the cell of an unknown icon.
TEST(BuiltTables, EveryItemIconHasItsOwnCell) {
  Built b = LoadBuilt();
  art::Canvas atlas;
  ASSERT_TRUE(art::LoadPng(Dir("VORLA_BUILD_DIR") + "/data/ui/atlas4.png", atlas));
  ASSERT_GT(b.items.count(), 0);
  std::set<int> icons;
  for (int32_t i = 0; i < b.items.count(); ++i) icons.insert(b.items.Get(b.items.lower() + i)->icon);
  for (int icon : icons) {
    const IconPosition* cell = b.ui.iconPositions.Get(icon);
    ASSERT_NE(cell, nullptr) << "icon " << icon;
    EXPECT_FALSE(cell->x == 0 && cell->y == 0) << "icon " << icon << " has no cell of its own";
    ASSERT_LE(cell->x + 46, atlas.width()) << "icon " << icon;
    ASSERT_LE(cell->y + 46, atlas.height()) << "icon " << icon;
    int opaque = 0;
    for (int y = 0; y < 46; ++y)
      for (int x = 0; x < 46; ++x) opaque += atlas.Get(cell->x + x, cell->y + y).a != 0;
    EXPECT_GT(opaque, 100) << "icon " << icon;
  }
}

// The keyboard picture is drawn from the key-cap table the game hit-tests:
// each cap's corner in the picture is opaque.
TEST(BuiltTables, KeyboardPictureShowsTheCapsOfTheTable) {
  Built b = LoadBuilt();
  art::Canvas atlas;
  ASSERT_TRUE(art::LoadPng(Dir("VORLA_BUILD_DIR") + "/data/ui/atlas7.png", atlas));
  art::ArtSources sources = art::LoadArtSources(Dir("VORLA_SOURCE_DIR") + "/content");
  const art::Element* keyboard = sources.map.Find("options.keyboard");
  ASSERT_NE(keyboard, nullptr);
  int caps = 0;
  for (int vk = b.ui.keyCaps.lower(); vk < b.ui.keyCaps.lower() + b.ui.keyCaps.count(); ++vk) {
    const KeyCap* k = b.ui.keyCaps.Get(vk);
    if (!k || k->width == 0) continue;
    ++caps;
    int x = keyboard->x + k->x - art::kKeyboardScreenX, y = keyboard->y + k->y - art::kKeyboardScreenY;
    // The cap's outline and its face a little inside it differ.
    EXPECT_NE(atlas.Get(x, y + 10), atlas.Get(x + 6, y + 10)) << "key " << vk;
  }
  EXPECT_GT(caps, 60);
}

}  // namespace

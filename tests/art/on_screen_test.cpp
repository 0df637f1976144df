// The generated art through the game's own renderer: the built tables and
// atlases loaded the way start-up loads them, a window, a button, item icons,
// a line of font 14 and the cursor drawn on SDL's software device, read back
// and compared with the atlas pixels. The frame is saved as
// shots/art/on_screen.png in the build folder for a look by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "engine/table_files.h"
#include "items/item_manager.h"
#include "platform/sdl_tools.h"
#include "platform/test_window.h"
#include "tools/art/png_io.h"

namespace {

std::string BuildDir() {
  const char* dir = std::getenv("VORLA_BUILD_DIR");
  return dir ? dir : ".";
}

// The fixture owns the engine, while core::engine and gfx are plain pointers to objects that
// others own. The window pixels stay empty until a test reads them back, and At and
// ExpectDrawnFrom work only after that.
struct OnScreen : ::testing::Test {
  std::unique_ptr<EngineD2D> engine;
  platform::Graphics* gfx = nullptr;
  std::vector<uint32_t> window;
  int32_t windowW = 0, windowH = 0;

  void SetUp() override {
    platform::Services s = platform::SdlServices();
    // The 800 x 600 game area set below starts at (2, 13), so this size leaves 2 pixels free on
    // the right and at the bottom: 2 + 800 + 2 = 804 and 13 + 600 + 2 = 615.
    s.window = platform::OpenTestWindow(804, 615);
    ASSERT_NE(s.window, nullptr);
    ASSERT_NE(s.graphics, nullptr);
    gfx = s.graphics;
    platform::Install(s);
    // The folders are set before the tables and assets are loaded.
    core::dataFolder = BuildDir() + "/data/";
    core::devFolder = BuildDir() + "/dev/";
    core::areaX = 2;
    core::areaY = 13;
    core::areaWidth = 800;
    core::areaHeight = 600;
    itemManager::LoadTables();
    engine = std::make_unique<EngineD2D>();
    core::engine = engine.get();
    uint8_t type = 1;
    engine->Init(type);
    engine->Resize();
    engine->LoadAssets();
    engine->Cls();
  }
  void TearDown() override {
    // The global pointer is cleared first so that it never refers to a destroyed engine.
    core::engine = nullptr;
    engine.reset();
  }
  // Turns game coordinates into a window index: (100, 90) is column 102 of row 103. Nothing is
  // checked against the window's size.
  uint32_t At(int32_t x, int32_t y) const {
    return window[static_cast<size_t>((y + core::areaY) * windowW + x + core::areaX)];
  }
  // The alpha is forced to 255, so {0x12, 0x34, 0x56} becomes 0xFF123456 whatever its own alpha
  // was.
  static uint32_t Argb(art::Rgba c) { return 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }
  // Every opaque pixel of the atlas rectangle shows at (x, y) on the screen.
  void ExpectDrawnFrom(const art::Canvas& atlas, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t x,
                       int32_t y, const char* what) {
    int opaque = 0, wrong = 0;
    for (int32_t j = 0; j < h; ++j)
      for (int32_t i = 0; i < w; ++i) {
        art::Rgba c = atlas.Get(sx + i, sy + j);
        // The background shows through transparent pixels, so they have nothing to compare.
        if (c.a == 0) continue;
        ++opaque;
        if (At(x + i, y + j) != Argb(c)) ++wrong;
      }
    // Without this count a blank atlas rectangle would pass, as it has no pixel that could be
    // wrong.
    EXPECT_GT(opaque, 10) << what;
    EXPECT_EQ(wrong, 0) << what;
  }
};

TEST_F(OnScreen, CursorTextAndIconsComeFromTheGeneratedAtlases) {
  ASSERT_NE(itemManager::fonts.Get(14), nullptr);
  const BitmapFont& font14 = *itemManager::fonts.Get(14);
  engine->Render(7, 70, 47, 0, 0, 660, 505, 1);  // the window frame
  d2d::DrawText(14, "Vorla: the quick brown fox jumps over the lazy dog.", 100, 90);
  d2d::DrawText(4, "Font 4: status labels and prices 0123456789", 100, 120);
  d2d::DrawText(19, "Font 19 for dialogue pages", 100, 140);
  d2d::DrawButton("OK", 100, 180, 80, 0, 0, false);
  d2d::DrawButton("CANCEL", 200, 180, 80, 0, 1, false);
  const int32_t items[] = {1, 201, 401, 3201, 3204, 3205, 3206, 3003, 3004, 3018, 3007, 3008, 3010};
  // Icons of 46 pixels at steps of 48 leave gaps of 2; the thirteenth starts at x = 676 and ends
  // inside the 800 wide area.
  for (size_t k = 0; k < std::size(items); ++k)
    engine->RenderItem(items[k], 100 + 48 * int32_t(k), 230, 1, 46);
  // This spot is clear of the text and icons, whose row ends at y = 276, so the cursor covers
  // nothing compared below.
  core::mouseX = 400;
  core::mouseY = 400;
  core::cursorState = 0;
  engine->mouse(false);
  engine->Rendering();
  // The read comes after Rendering, once the whole frame has been drawn.
  ASSERT_TRUE(gfx->ReadWindowPixels(window, windowW, windowH));
  std::filesystem::create_directories(BuildDir() + "/shots/art");
  platform::SavePng(BuildDir() + "/shots/art/on_screen.png", window, windowW, windowH);

  art::Canvas atlas2, atlas4, atlas5;
  ASSERT_TRUE(art::LoadPng(BuildDir() + "/data/ui/atlas2.png", atlas2));
  ASSERT_TRUE(art::LoadPng(BuildDir() + "/data/ui/atlas4.png", atlas4));
  ASSERT_TRUE(art::LoadPng(BuildDir() + "/data/ui/atlas5.png", atlas5));
  ExpectDrawnFrom(atlas2, 350, 103, 24, 28, 400, 400, "the pointer cursor");
  ExpectDrawnFrom(atlas5, ('V' - 32) * font14.cellWidth, font14.row, font14.cellWidth, font14.cellHeight, 100,
                  90, "font 14's V");
  // The second letter starts at the first one's advance, not at its cell width, so this checks the
  // pen movement too.
  int32_t o = 100 + font14.advances['V' - 32];
  ExpectDrawnFrom(atlas5, ('o' - 32) * font14.cellWidth, font14.row, font14.cellWidth, font14.cellHeight, o,
                  90, "font 14's o after the V's advance");
  // Item 1 is the first in the list, so its icon is at x = 100; the check relies on that item
  // using icon number 1.
  const IconPosition* sword = itemManager::uiTables.iconPositions.Get(1);
  ASSERT_NE(sword, nullptr);
  ExpectDrawnFrom(atlas4, sword->x, sword->y, 46, 46, 100, 230, "the icon of item 1");
}

}  // namespace

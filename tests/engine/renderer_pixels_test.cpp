// The renderer on SDL's software device under the dummy video driver, read
// back pixel by pixel: flipping, the cursor, shake, the text layer,
// opacity, shapes and restarts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "platform/test_window.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF,
                   kBlack = 0xFF000000;

// A column- and row-coded colour, so any pixel tells where it came from.
uint32_t Coded(int32_t x, int32_t y) {
  return 0xFF000000u | (uint32_t(x & 0xFF) << 16) | (uint32_t((x >> 8) | ((y >> 8) << 4)) << 8) |
         uint32_t(y & 0xFF);
}

struct Pixels : ::testing::Test {
  testing_support::TempDir dir;
  std::unique_ptr<EngineD2D> engine;
  platform::Graphics* gfx = nullptr;
  std::vector<uint32_t> window;
  int32_t windowW = 0, windowH = 0;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    platform::Services s = platform::SdlServices();
    s.window = platform::OpenTestWindow(804, 615);
    ASSERT_NE(s.window, nullptr);
    ASSERT_NE(s.graphics, nullptr);
    gfx = s.graphics;
    platform::Install(s);
    core::dataFolder = dir.path() + "data/";
    core::devFolder = dir.path() + "dev/";
    core::areaX = 2;
    core::areaY = 13;
    core::areaWidth = 800;
    core::areaHeight = 600;
    engine = std::make_unique<EngineD2D>();
    core::engine = engine.get();
    uint8_t type = 1;
    engine->Init(type);
    engine->Resize();
    engine->Cls();
  }
  void TearDown() override {
    core::engine = nullptr;
    engine.reset();
  }

  void Picture(const std::string& name, int32_t w, int32_t h, const std::vector<uint32_t>& px) {
    dir.Write("data/" + name + ".png", platform::EncodePng(w, h, px));
  }
  int32_t Load(const std::string& name, int16_t flip, int32_t slot) {
    int32_t w = 0, h = 0;
    return engine->LoadImage(name, flip, slot, w, h);
  }
  // Presents and reads the window back.
  void Present() {
    engine->Rendering();
    ASSERT_TRUE(gfx->ReadWindowPixels(window, windowW, windowH));
    ASSERT_EQ(windowW, 804);
  }
  // The presented pixel at game coordinates (x, y) of an unscaled area.
  uint32_t At(int32_t x, int32_t y) const {
    return window[static_cast<size_t>((y + core::areaY) * windowW + x + core::areaX)];
  }
};

}  // namespace

TEST_F(Pixels, FlippedPicturesAreCutFromTheFlippedImage) {
  Picture("strip", 4, 1, {kRed, kGreen, kBlue, kWhite});
  Load("strip", 0, 9);
  Load("strip", 1, 10);
  engine->Render(9, 10, 10, 0, 0, 4, 1, 1);
  engine->Render(10, 10, 11, 0, 0, 4, 1, 1);
  engine->Render(10, 20, 20, 1, 0, 1, 1, 1);  // source column 1 of the flipped picture
  Present();
  const uint32_t plain[4] = {kRed, kGreen, kBlue, kWhite};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(At(10 + i, 10), plain[i]) << i;
    EXPECT_EQ(At(10 + i, 11), plain[3 - i]) << i;
  }
  EXPECT_EQ(At(20, 20), kBlue);
}

TEST_F(Pixels, CursorShapeZeroSitsAtTheMouse) {
  // Atlas 2 with the shape-0 cell (350, 103, 24 x 28) green and its top-left
  // pixel red; everything else white.
  std::vector<uint32_t> px(400 * 200, kWhite);
  for (int32_t y = 103; y < 131; ++y) {
    for (int32_t x = 350; x < 374; ++x) px[static_cast<size_t>(y * 400 + x)] = kGreen;
  }
  px[103 * 400 + 350] = kRed;
  Picture("cursors", 400, 200, px);
  Load("cursors", 0, 2);
  core::mouseX = 300;
  core::mouseY = 200;
  core::cursorState = 0;
  engine->mouse(false);
  Present();
  EXPECT_EQ(At(300, 200), kRed);
  EXPECT_EQ(At(323, 227), kGreen);
  EXPECT_EQ(At(324, 200), kBlack);  // the clear colour of a fresh renderer is transparent black
  EXPECT_EQ(At(299, 200), kBlack);
  EXPECT_EQ(At(300, 228), kBlack);
}

TEST_F(Pixels, ShakeShowsTheBackBufferFromTheOffset) {
  std::vector<uint32_t> px(800 * 600);
  for (int32_t y = 0; y < 600; ++y) {
    for (int32_t x = 0; x < 800; ++x) px[static_cast<size_t>(y * 800 + x)] = Coded(x, y);
  }
  Picture("coded", 800, 600, px);
  Load("coded", 0, 9);
  engine->Render(9, 0, 0, 0, 0, 800, 600, 1);
  engine->Shake(4);
  Present();
  // Columns 4..799 fill the area from its left edge; the four columns the
  // back buffer does not have stay black.
  for (int32_t x : {0, 1, 400, 795}) EXPECT_EQ(At(x, 0), Coded(x + 4, 4)) << x;
  for (int32_t y : {0, 300, 595}) EXPECT_EQ(At(0, y), Coded(4, y + 4)) << y;
  for (int32_t x : {796, 799}) EXPECT_EQ(At(x, 10), kBlack) << x;
  EXPECT_EQ(At(10, 599), kBlack);
}

TEST_F(Pixels, TextLayerStaysRegisteredUnderShake) {
  Picture("dot", 1, 1, {kRed});
  Picture("font", 2, 1, {kGreen, kBlue});
  Load("dot", 0, 9);
  Load("font", 0, 5);
  engine->Shake(4);
  engine->Render(9, 200, 200, 0, 0, 1, 1, 1);
  engine->TextStart();
  engine->TextRender(210, 200, 0, 0, 1, 1);
  engine->TextRender(211, 200, 1, 0, 1, 1);
  engine->TextEnd();
  engine->TextShow();
  Present();
  EXPECT_EQ(At(196, 196), kRed);
  EXPECT_EQ(At(206, 196), kGreen);
  EXPECT_EQ(At(207, 196), kBlue);
  EXPECT_EQ(At(205, 196), kBlack);  // the rest of the text layer is transparent
}

TEST_F(Pixels, HalfOpacityBlendsOverTheBackground) {
  Picture("white", 8, 8, std::vector<uint32_t>(64, kWhite));
  Load("white", 0, 9);
  engine->RGB(0, 0, 255);
  engine->Cls();
  engine->Render(9, 50, 50, 0, 0, 8, 8, 0.5f);
  Present();
  uint32_t p = At(53, 53);
  EXPECT_NEAR(int((p >> 16) & 0xFF), 128, 2);
  EXPECT_NEAR(int((p >> 8) & 0xFF), 128, 2);
  EXPECT_EQ(p & 0xFF, 255u);
  EXPECT_EQ(At(60, 60), kBlue);
}

TEST_F(Pixels, ShapesCoverTheirPixels) {
  engine->RGB(0, 0, 0);
  engine->Cls();
  engine->Brush(0, 1, 0, 0, 1);
  engine->FillRectangle(10, 10, 20, 15, 0, 0);  // columns 10..19, rows 10..14
  engine->Rectangle(100, 100, 20, 20, 10, 1);   // a one-pixel outline along x 100 and 120
  engine->Stripe(200, 50, 260, 50, 9, 3);       // rows 49..51
  engine->RoundedRectangle(300, 300, 40, 40, 10, 6);
  Present();
  struct Case {
    int32_t x, y;
    uint32_t colour;
  };
  const uint32_t grey = 0xFFE6E6E6;
  const Case cases[] = {{10, 10, kRed},     {19, 14, kRed},        {20, 14, kBlack},      {19, 15, kBlack},
                        {100, 110, kWhite}, {120, 110, kWhite},    {110, 100, kWhite},    {110, 110, kBlack},
                        {101, 110, kBlack}, {230, 49, 0xFFFFFF00}, {230, 51, 0xFFFFFF00}, {230, 52, kBlack},
                        {230, 48, kBlack},  {320, 320, grey},      {300, 320, grey},      {300, 300, kBlack}};
  for (const Case& c : cases) EXPECT_EQ(At(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(Pixels, RestartDrawsTheSamePictures) {
  Picture("strip", 4, 1, {kRed, kGreen, kBlue, kWhite});
  Picture("layer", 2, 1, {kBlue, kRed});
  Load("strip", 1, 9);
  engine->LoadLayer(4, "layer");
  auto draw = [&] {
    engine->Render(9, 0, 0, 0, 0, 4, 1, 1);
    engine->RenderLayer(4, 0, 1, 0, 0, 2, 1, 1);
  };
  draw();
  Present();
  std::vector<uint32_t> before = window;
  uint8_t type = 1;
  engine->Restart(type);
  engine->Cls();
  draw();
  Present();
  EXPECT_EQ(At(0, 0), kWhite);
  EXPECT_EQ(At(0, 1), kBlue);
  EXPECT_EQ(window, before);
}

TEST_F(Pixels, ALostDeviceAsksForARestart) {
  Picture("dot", 1, 1, {kRed});
  Load("dot", 0, 9);
  core::loopCode = 0;
  engine->Rendering();
  EXPECT_EQ(core::loopCode, 0);
  platform::PostDeviceReset();
  engine->Rendering();
  EXPECT_EQ(core::loopCode, 99);
  // The main loop's restart rebuilds the device and the pictures.
  core::loopCode = 0;
  uint8_t type = 2;
  engine->Restart(type);
  engine->Cls();
  engine->Render(9, 5, 5, 0, 0, 1, 1, 1);
  Present();
  EXPECT_EQ(core::loopCode, 0);
  EXPECT_EQ(At(5, 5), kRed);
}

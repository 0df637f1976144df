// The renderer on the recording device: clipping, scaling, icons, dimming,
// image slots, restarts and the device fallbacks.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/d2d.h"
#include "items/item_manager.h"
#include "tests/engine/render_rig.h"
#include "world/skills.h"

using platform::DrawRecord;
using rig::Box;

namespace {

// A 1000 x 1000 picture in slot 9.
struct Slots : ::testing::Test {
  // Each test gets its own rig, built before SetUp runs, so the device log, slots and data folder
  // start fresh. Values in core, d2d, skills and itemManager are global and outlive it.
  rig::Recording r;
  platform::TextureId picture = 0;
  void SetUp() override {
    // The file has to exist before LoadImage, which finds it by name under the data folder.
    r.Picture("pic", 1000, 1000);
    int32_t w = 0, h = 0;
    EXPECT_EQ(r.engine->LoadImage("pic", 0, 9, w, h), 9);
    EXPECT_EQ(w, 1000);
    picture = r.Last();
    // Layer 1 holds the same picture as slot 9, so one case can go through Render and RenderLayer
    // and expect the same box.
    r.engine->LoadLayer(1, "pic");
    r.ClearLog();
  }
};

}  // namespace

// The frame is 800 x 600. A negative position moves the source start and shrinks the size by the
// same amount: x -10 with sx 100 and sw 50 gives source 110, width 40, destination 0. On the far
// side only the size shrinks: at x 790, 800 - 790 leaves 10 columns.
TEST_F(Slots, ClipsOneToOneDrawsToTheFrame) {
  struct Case {
    int32_t x, y, sx, sy, sw, sh;
    bool drawn;
    Box box;
  };
  const Case cases[] = {
      {100, 50, 10, 20, 30, 40, true, {10, 20, 30, 40, 100, 50, 30, 40}},
      {-10, 0, 100, 0, 50, 20, true, {110, 0, 40, 20, 0, 0, 40, 20}},  // columns sx+10..sx+50 at 0..40
      {-10, 0, 100, 0, 10, 20, false, {}},                             // nothing left
      {790, 0, 0, 0, 50, 20, true, {0, 0, 10, 20, 790, 0, 10, 20}},    // the first 10 columns
      {0, -5, 0, 30, 20, 50, true, {0, 35, 20, 45, 0, 0, 20, 45}},
      {0, 590, 0, 0, 20, 50, true, {0, 0, 20, 10, 0, 590, 20, 10}},
      {-20, -20, 0, 0, 40, 40, true, {20, 20, 20, 20, 0, 0, 20, 20}},
      {801, 0, 0, 0, 10, 10, false, {}},
      {0, 601, 0, 0, 10, 10, false, {}},
      {800, 0, 0, 0, 10, 10, false, {}},  // no column left inside
      {0, 0, 0, 0, 800, 600, true, {0, 0, 800, 600, 0, 0, 800, 600}},
  };
  for (const Case& c : cases) {
    // Slots and layers must clip alike, so each case runs once through either call.
    for (bool layer : {false, true}) {
      r.ClearLog();
      if (layer) {
        r.engine->RenderLayer(1, c.x, c.y, c.sx, c.sy, c.sw, c.sh, 1);
      } else {
        r.engine->Render(9, c.x, c.y, c.sx, c.sy, c.sw, c.sh, 1);
      }
      auto draws = r.Draws();
      SCOPED_TRACE(::testing::Message() << (layer ? "layer" : "slot") << " at " << c.x << "," << c.y);
      // A count mismatch has to leave the test here, because draws[0] below would not exist.
      ASSERT_EQ(draws.size(), c.drawn ? 1u : 0u);
      if (c.drawn) {
        EXPECT_EQ(rig::BoxOf(draws[0]), c.box);
      }
    }
  }
}

// At size 1 the draw is cut to the frame as Render does. At other sizes it is drawn whole or
// skipped by its position alone: with sw 70 and size 2 the limit on the left is x = -140, and at
// 790 the 140 wide picture simply runs past the right edge.
TEST_F(Slots, RenderSizeClipsOnlyAtSizeOne) {
  struct Case {
    int32_t x;
    float size;
    bool drawn;
    Box box;
  };
  const Case cases[] = {
      {-130, 2, true, {0, 0, 70, 30, -130, 10, 140, 60}},  // partly off screen, unclipped
      {-140, 2, true, {0, 0, 70, 30, -140, 10, 140, 60}},  // exactly -2 sw still draws
      {-150, 2, false, {}},                                // below -140
      {-130, 1, false, {}},                                // clipped width below 1
      {-30, 1, true, {30, 0, 40, 30, 0, 10, 40, 30}},
      {790, 2, true, {0, 0, 70, 30, 790, 10, 140, 60}},
      {801, 2, false, {}},
  };
  for (const Case& c : cases) {
    r.ClearLog();
    r.engine->RenderSize(9, c.x, 10, 0, 0, 70, 30, 1, c.size, 1);
    auto draws = r.Draws();
    SCOPED_TRACE(::testing::Message() << "x " << c.x << " size " << c.size);
    ASSERT_EQ(draws.size(), c.drawn ? 1u : 0u);
    if (!c.drawn) continue;
    EXPECT_EQ(rig::BoxOf(draws[0]), c.box);
    EXPECT_EQ(draws[0].mode, platform::ScaleMode::Linear);
  }
}

TEST_F(Slots, DimmingReplacesTheOpacityOfMapPictures) {
  r.Picture("atlas", 64, 64);
  int32_t w = 0, h = 0;
  // Slot 5 lies in the atlas range 1 to 8, which Render leaves undimmed while slot 9 above it is
  // dimmed.
  r.engine->LoadImage("atlas", 0, 5, w, h);
  // 0.7 differs from the 0.25 and 1 passed to the calls, so a dimmed draw shows that the fade
  // alpha replaced the given opacity and was not multiplied with it, which would give 0.175.
  d2d::fadeAlpha = 0.7f;
  d2d::fadeActive = true;
  r.engine->Render(9, 0, 0, 0, 0, 10, 10, 0.25f);        // above 7: dimmed
  r.engine->Render(5, 0, 0, 0, 0, 10, 10, 0.25f);        // an atlas: as given
  r.engine->RenderSize(5, 0, 0, 0, 0, 10, 10, 1, 2, 0);  // every slot: dimmed
  r.engine->RenderLayer(1, 0, 0, 0, 0, 10, 10, 0.25f);   // never dimmed
  auto draws = r.Draws();
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_FLOAT_EQ(draws[0].opacity, 0.7f);
  EXPECT_FLOAT_EQ(draws[1].opacity, 0.25f);
  EXPECT_FLOAT_EQ(draws[2].opacity, 0.7f);
  EXPECT_FLOAT_EQ(draws[3].opacity, 0.25f);
  // Each cleared frame raises the alpha and clears the flag.
  r.engine->Cls();
  // The step is core::step0_001, set to 0.001 by the rig: 0.7 + 0.001. As Cls also drops the flag,
  // it has to be set again for the next frame to be dimmed.
  EXPECT_FLOAT_EQ(d2d::fadeAlpha, 0.701f);
  EXPECT_FALSE(d2d::fadeActive);
}

TEST(Renderer, ItemIcons) {
  rig::Recording r;
  r.LoadAtlases();
  itemManager::uiTables.iconPositions.Allocate(0, 1);
  // The entry is the top left corner of the icon in atlas 4. The 46 x 46 source cell is fixed by
  // RenderItem, and the size argument scales only the destination, here to 32 x 32.
  itemManager::uiTables.iconPositions[1] = {92, 46};
  r.engine->RenderItem(0, 10, 20, 1, 46);  // icon 0: nothing
  r.engine->RenderItem(2, 10, 20, 1, 46);  // past the table: nothing
  r.engine->RenderItem(1, 10, 20, 0.5f, 32);
  auto draws = r.Draws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].texture, r.Atlas(4));
  EXPECT_EQ(rig::BoxOf(draws[0]), (Box{92, 46, 46, 46, 10, 20, 32, 32}));
  EXPECT_FLOAT_EQ(draws[0].opacity, 0.5f);
}

// The icon number picks the column, 259 mod 256 = 3 and 3 * 32 = 96, while hovering or size 64
// picks the second row at y 32. With the icon at x 10 the hover test holds for 11 to 41, so both
// 10 and 42 are outside.
TEST(Renderer, SkillIconsHoverInA32PixelSquare) {
  rig::Recording r;
  r.LoadAtlases();
  struct Case {
    int32_t mouseX, mouseY, size;
    bool hovered;
    float row;
  };
  const Case cases[] = {
      {5, 5, 32, false, 0},    {20, 20, 32, true, 32}, {10, 20, 32, false, 0},  // left edge is outside
      {42, 20, 32, false, 0},  {41, 41, 32, true, 32}, {20, 20, 64, true, 32},
      {60, 60, 64, false, 32},  // size 64: second row, hover still 32 px
      {20, 20, 24, true, 32},
  };
  for (const Case& c : cases) {
    r.ClearLog();
    core::mouseX = c.mouseX;
    core::mouseY = c.mouseY;
    // RenderSkill reads the mouse from core, so the position must be set before the call; the
    // return value reports hovering independently of the row drawn.
    bool hovered = r.engine->RenderSkill(259, 10, 10, c.size);
    auto draws = r.Draws();
    SCOPED_TRACE(::testing::Message() << "mouse " << c.mouseX << "," << c.mouseY << " size " << c.size);
    EXPECT_EQ(hovered, c.hovered);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].texture, r.Atlas(6));
    float size = static_cast<float>(c.size);
    EXPECT_EQ(rig::BoxOf(draws[0]), (Box{96, c.row, 32, 32, 10, 10, size, size}));  // 259 mod 256 = 3
  }
}

// Shapes are drawn unscaled at an offset of their own from the mouse. State 2, for example, sits 8
// pixels up and left: 100 - 8 = 92 and 200 - 8 = 192.
TEST(Renderer, CursorShapesAndTheRestDecoration) {
  rig::Recording r;
  r.LoadAtlases();
  core::mouseX = 100;
  core::mouseY = 200;
  const Box shapes[5] = {{350, 103, 24, 28, 100, 200, 24, 28},
                         {374, 105, 25, 26, 99, 202, 25, 26},
                         {350, 131, 26, 26, 92, 192, 26, 26},
                         {376, 131, 22, 21, 100, 200, 22, 21},
                         {350, 157, 27, 29, 95, 192, 27, 29}};
  for (int32_t state = 0; state < 5; ++state) {
    r.ClearLog();
    core::cursorState = state;
    r.engine->mouse(skills::effectValues[8] == 1);
    // Only draws from atlas 2 are counted, which keeps the stun stars of atlas 1 out of the
    // comparison.
    auto draws = r.Draws(r.Atlas(2));
    ASSERT_EQ(draws.size(), 1u) << state;
    EXPECT_EQ(rig::BoxOf(draws[0]), shapes[state]) << state;
  }
  // Resting: the pipe and three bubbles that start rising by a random step.
  core::cursorState = 0;
  core::screen = Screen::Rest;
  // Four different steps make the choice visible: the scripted numbers 0, 1 and 2 must lead to
  // 0.5, 1 and 1.5. Had the 0.75 step been taken for the first bubble, 178.75 would round to 179
  // instead of 178.
  core::step0_01 = 0.5f;
  core::step0_02 = 1;
  core::step0_03 = 1.5f;
  core::step0_015 = 0.75f;
  core::ScriptedRandom random{{4, 0}, {4, 1}, {4, 2}};
  core::SetRandomSource(&random);
  r.ClearLog();
  r.engine->mouse(skills::effectValues[8] == 1);
  // The scripted source is a local object, so it is taken out before the ASSERT below can leave
  // the test with core still pointing at it.
  core::SetRandomSource(nullptr);
  EXPECT_TRUE(random.failures.empty()) << random.failures;
  auto draws = rig::Boxes(r.Draws(r.Atlas(2)));
  // The cursor itself comes first, then the pipe at index 1 and the bubbles at 2 to 4, placed 7
  // pixels apart.
  ASSERT_EQ(draws.size(), 5u);
  EXPECT_EQ(draws[1], (Box{377, 152, 30, 33, 114, 174, 30, 33}));
  EXPECT_EQ(draws[2], (Box{366, 53, 8, 7, 118, 178, 8, 7}));  // offset 0.5 + 178 rounds to even 178
  EXPECT_EQ(draws[3], (Box{366, 53, 8, 7, 125, 179, 8, 7}));
  EXPECT_EQ(draws[4], (Box{366, 53, 8, 7, 132, 180, 8, 7}));  // 1.5 + 178 = 179.5 rounds to 180
}

TEST(Renderer, StunStarsCycleThreeFrames) {
  rig::Recording r;
  r.LoadAtlases();
  core::mouseX = 100;
  core::mouseY = 100;
  // This is how far the phase moves per call. The phase is kept between calls, so the frames must
  // be drawn in sequence; 0.75 and its sums are exact in binary, which keeps the wrap predictable.
  core::step0_05 = 0.75f;
  skills::effectValues[8] = 1;
  std::vector<float> rows;
  for (int frame = 0; frame < 4; ++frame) {
    r.ClearLog();
    r.engine->mouse(skills::effectValues[8] == 1);
    auto draws = r.Draws(r.Atlas(1));
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].dst.x, 80);
    EXPECT_EQ(draws[0].dst.y, 82);
    // The stars hang 20 pixels left of and 18 above the mouse. Their source row follows the whole
    // part of the phase, 18 rows a step: 0.75 gives 854 and 1.5 gives 854 + 18 = 872.
    rows.push_back(draws[0].src.y);
  }
  // Phases 0.75, 1.5, 2.25 -> 0, 0.75.
  EXPECT_EQ(rows, (std::vector<float>{854, 872, 854, 854}));
}

TEST(Renderer, TextLayerIsShownThroughTheShakeRectangle) {
  rig::Recording r;
  r.LoadAtlases();
  r.engine->Shake(4);
  r.engine->TextStart();
  r.engine->TextRender(10, 20, 30, 40, 9, 11);
  // The second glyph widens the text bounds: columns 10..19 and 0..9 join to 0..19, rows 20..31
  // and 30..41 to 20..41. The shake cuts x from 0 to 4, leaving 19 - 4 = 15 columns, but not y,
  // since 20 is already past 4.
  r.engine->TextRender(0, 30, 30, 40, 9, 11);
  r.engine->TextEnd();
  r.engine->TextShow();
  auto draws = r.Draws();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].texture, r.Atlas(5));
  EXPECT_EQ(rig::BoxOf(draws[0]), (Box{30, 40, 9, 11, 10, 20, 9, 11}));
  EXPECT_NE(draws[0].target, draws[2].target);   // glyphs go to the text layer
  EXPECT_EQ(draws[2].texture, draws[0].target);  // which is drawn onto the back buffer
  // Only the part of the shake rectangle that holds text: (0..19, 20..41) cut at 4.
  EXPECT_EQ(rig::BoxOf(draws[2]), (Box{4, 20, 15, 21, 4, 20, 15, 21}));

  // The next frame clears the text away; a frame without text then neither
  // clears the layer again nor shows it.
  auto clearsOf = [&](platform::TextureId target) {
    // Clears are counted from the raw log and by target, because the back buffer's clears are
    // recorded there as well.
    int n = 0;
    for (const auto& d : r.gfx.log) n += d.kind == platform::DrawRecord::Kind::Clear && d.target == target;
    return n;
  };
  // The layer's texture id is known to the test only as the target the glyphs were drawn to.
  const platform::TextureId layer = draws[0].target;
  for (int frame = 0; frame < 2; ++frame) {
    r.ClearLog();
    r.engine->TextStart();
    r.engine->TextEnd();
    r.engine->TextShow();
    EXPECT_TRUE(r.Draws().empty()) << frame;
    // Frame 0 still has the earlier glyphs to wipe, hence one clear; by frame 1 the layer is
    // already empty.
    EXPECT_EQ(clearsOf(layer), frame == 0 ? 1 : 0) << frame;
  }
}

// The presented source is always 800 x 600 and starts at the shake offset; the area decides the
// destination, here twice as large in both directions.
TEST(Renderer, PresentsTheShakeRectangleIntoTheArea) {
  rig::Recording r;
  core::areaX = 2;
  core::areaY = 13;
  core::areaWidth = 1600;
  core::areaHeight = 1200;
  r.engine->Quality(1);
  r.engine->Shake(4);
  r.engine->Rendering();
  // This points into the log, which the next Rendering call appends to and may reallocate, so
  // everything about it is checked before that call.
  const DrawRecord* present = nullptr;
  for (const auto& d : r.gfx.log) {
    if (d.kind == DrawRecord::Kind::Present) present = &d;
  }
  ASSERT_NE(present, nullptr);
  EXPECT_EQ(rig::BoxOf(*present), (Box{4, 4, 800, 600, 2, 13, 1600, 1200}));
  EXPECT_EQ(present->mode, platform::ScaleMode::Linear);
  // Presenting clears the next frame's back buffer.
  EXPECT_EQ(r.gfx.log.back().kind, DrawRecord::Kind::Clear);
  EXPECT_EQ(core::loopCode, 0);
  // A refused present is not an error to the caller: Rendering sets core::loopCode to 99, which
  // asks the main loop for a restart.
  r.gfx.failPresent = true;
  r.engine->Rendering();
  EXPECT_EQ(core::loopCode, 99);
}

// Restart takes the type by reference and writes back what it settled on. A limit of 8192 is still
// enough for hardware; with 4096 the hardware device is created first, found too small and
// replaced by a software one, so type 0 comes back as 1.
TEST(Renderer, HardwareWithSmallTexturesFallsBackToSoftware) {
  struct Case {
    int32_t maxTexture;
    bool failHardware;
    uint8_t typeAfter;
    bool unsupported;
    std::vector<bool> asked;  // software flag of each device created
  };
  const Case cases[] = {
      {16384, false, 0, false, {false}},
      {8192, false, 0, false, {false}},
      {4096, false, 1, true, {false, true}},
  };
  for (const Case& c : cases) {
    // The flag is global and would otherwise carry over from the case before.
    core::hardwareUnsupported = false;
    rig::Recording r;  // made on the software device
    // The limit is set after the rig has built its first device, so only the Restart below meets
    // it; clearing the list likewise drops that first device from the comparison.
    r.gfx.maxTextureSize = c.maxTexture;
    r.gfx.createdSoftware.clear();
    uint8_t type = 0;
    r.engine->Restart(type);
    SCOPED_TRACE(c.maxTexture);
    EXPECT_EQ(type, c.typeAfter);
    EXPECT_EQ(core::hardwareUnsupported, c.unsupported);
    EXPECT_EQ(r.gfx.createdSoftware, c.asked);
    EXPECT_TRUE(r.gfx.deviceOpen);
  }
}

TEST(Renderer, RenderTypeTwoKeepsTheKind) {
  rig::Recording r;  // software
  uint8_t type = 2;
  r.gfx.createdSoftware.clear();
  r.engine->Restart(type);
  EXPECT_EQ(r.gfx.createdSoftware, (std::vector<bool>{true}));
  // The type is assigned before each call because Restart may change it. Type 0 switches to
  // hardware, so the following type 2 must keep hardware, where the first one kept software.
  type = 0;
  r.engine->Restart(type);
  type = 2;
  r.engine->Restart(type);
  EXPECT_EQ(r.gfx.createdSoftware, (std::vector<bool>{true, false, false}));
}

TEST(Renderer, LoadImageHandsOutFreeSlotsAndGrowsTheTable) {
  rig::Recording r;
  r.LoadAtlases();
  r.Picture("a", 10, 10);
  int32_t w = 0, h = 0;
  // 7 and 8 hold atlases, so the first run-time slot is 9, then 10, 11.
  EXPECT_EQ(r.engine->LoadImage("a", 0, 0, w, h), 9);
  // Index 0 asks for a free slot. The same name gets a new slot each time, even though the slots
  // share one texture.
  EXPECT_EQ(r.engine->LoadImage("a", 0, 0, w, h), 10);
  EXPECT_EQ(r.engine->LoadImage("a", 0, 0, w, h), 11);
  // A freed slot is handed out again before the table grows.
  r.engine->Remove(10);
  EXPECT_EQ(r.engine->LoadImage("a", 0, 0, w, h), 10);
  EXPECT_EQ(r.engine->LoadImage("a", 0, 0, w, h), 12);
  // An explicit index past the end grows the table to it.
  EXPECT_EQ(r.engine->LoadImage("a", 0, 20, w, h), 20);
  // Growing to 20 left 13 to 19 empty, and the lowest free slot is taken, not the one after the
  // last.
  EXPECT_EQ(r.engine->LoadImage("a", 0, 0, w, h), 13);
}

TEST(Renderer, EmptyAtlasNamesLeaveSlotsSevenAndEightFree) {
  rig::Recording r;
  r.LoadAtlases(6);
  r.Picture("a", 10, 10);
  int32_t w = 0, h = 0;
  EXPECT_EQ(r.engine->LoadImage("a", 0, 0, w, h), 7);
  EXPECT_EQ(r.engine->LoadImage("a", 0, 0, w, h), 8);
  EXPECT_EQ(r.engine->LoadImage("a", 0, 0, w, h), 9);
}

TEST(Renderer, SameNameIntoSlotZeroOrALayerLoadsNothing) {
  rig::Recording r;
  r.Picture("scene", 300, 200);
  r.Picture("other", 30, 20);
  // The renderer may hold textures of its own, so the test compares with this count and not with
  // absolute numbers.
  size_t before = r.gfx.textures.size();
  r.engine->LoadAndPause("scene");
  r.engine->LoadAndPause("scene");
  r.engine->LoadLayer(3, "scene");
  r.engine->LoadLayer(3, "scene");
  EXPECT_EQ(r.gfx.textures.size(), before + 1);  // slot 0 and the layer share it
  // A new name lets go of the old picture.
  r.engine->LoadLayer(3, "other");
  // Slot 0 still holds "scene", so only the layer's share of it ends; with "other" that makes two
  // pictures.
  EXPECT_EQ(r.gfx.textures.size(), before + 2);
  // LoadAndRender draws only once slot 0 holds the name; the first call loads.
  r.ClearLog();
  r.engine->LoadAndRender("other", 5, 6, 1, 2, 10, 10, 2);
  EXPECT_TRUE(r.Draws().empty());
  // Size 2 doubles the 10 x 10 source to 20 x 20 at the destination, with nearest scaling.
  r.engine->LoadAndRender("other", 5, 6, 1, 2, 10, 10, 2);
  ASSERT_EQ(r.Draws().size(), 1u);
  EXPECT_EQ(rig::BoxOf(r.Draws()[0]), (Box{1, 2, 10, 10, 5, 6, 20, 20}));
  EXPECT_EQ(r.Draws()[0].mode, platform::ScaleMode::Nearest);
}

// Textures are shared by name and flip and live as long as one slot or layer holds them. Slots 9
// and 10 and layer 4 hold the plain tree, slot 11 the mirrored one, hence two textures for four
// loads.
TEST(Renderer, SlotsOfOnePictureShareOneTextureUntilTheLastLetsGo) {
  rig::Recording r;
  r.Picture("tree", 40, 30);
  r.Picture("rock", 20, 10);
  size_t before = r.gfx.textures.size();
  int32_t w = 0, h = 0;
  r.engine->LoadImage("tree", 0, 9, w, h);
  r.engine->LoadImage("Tree", 0, 10, w, h);  // names match without regard to case
  EXPECT_EQ(w, 40);
  r.engine->LoadImage("tree", 1, 11, w, h);  // the mirrored picture is one of its own
  r.engine->LoadLayer(4, "tree");
  EXPECT_EQ(r.gfx.textures.size(), before + 2);
  // Tells which texture a slot really draws, or 0 for none. It clears the log on each call.
  auto drawn = [&](int32_t slot) {
    r.ClearLog();
    r.engine->Render(slot, 0, 0, 0, 0, 5, 5, 1);
    auto draws = r.Draws();
    return draws.empty() ? 0 : draws[0].texture;
  };
  platform::TextureId shared = drawn(9);
  ASSERT_NE(shared, 0);
  EXPECT_EQ(drawn(10), shared);
  EXPECT_NE(drawn(11), shared);
  EXPECT_TRUE(r.gfx.textures.at(drawn(11)).flipped);

  // Removing one holder keeps the others drawn; a slot loaded anew lets go too.
  r.engine->Remove(9);
  EXPECT_EQ(drawn(9), 0);
  EXPECT_EQ(drawn(10), shared);
  // After this load slot 10 is the only holder of the plain tree left, and the texture must
  // survive on that alone.
  r.engine->LoadLayer(4, "rock");
  EXPECT_EQ(drawn(10), shared);
  EXPECT_EQ(r.gfx.textures.count(shared), 1u);

  // A restart reloads every holder.
  uint8_t type = 2;
  r.engine->Restart(type);
  // Plain tree, mirrored tree and rock make three. The old id in shared means nothing after a
  // restart, so the pictures are recognised by size and flip below.
  EXPECT_EQ(r.gfx.textures.size(), before + 3);
  ASSERT_NE(drawn(10), 0);
  EXPECT_EQ(r.gfx.textures.at(drawn(10)).w, 40);
  EXPECT_FALSE(r.gfx.textures.at(drawn(10)).flipped);
  EXPECT_TRUE(r.gfx.textures.at(drawn(11)).flipped);

  // The last holder takes the texture with it.
  r.engine->Remove(10);
  r.engine->Remove(11);
  EXPECT_EQ(r.gfx.textures.size(), before + 1);  // the layer's rock
}

TEST(Renderer, RestartReloadsEverySlotAndLayerByName) {
  rig::Recording r;
  r.LoadAtlases();
  r.Picture("flipped", 40, 30);
  r.Picture("layer", 50, 60);
  int32_t w = 0, h = 0;
  r.engine->LoadImage("flipped", 1, 9, w, h);
  r.engine->LoadLayer(9, "layer");
  r.engine->LoadAndPause("layer");
  auto inventory = [&] {
    // Texture ids may change with the device, so the comparison uses size and flip; a multiset
    // also notices a picture loaded twice or left out.
    std::multiset<std::tuple<int32_t, int32_t, bool>> out;
    for (const auto& [id, t] : r.gfx.textures) out.insert({t.w, t.h, t.flipped});
    return out;
  };
  auto before = inventory();
  uint8_t type = 2;
  r.engine->Restart(type);
  // One device came from the rig's Init and one from this Restart.
  EXPECT_EQ(r.gfx.devicesCreated, 2);
  EXPECT_EQ(inventory(), before);
  // And each slot draws its own picture again.
  r.ClearLog();
  r.engine->Render(9, 0, 0, 0, 0, 5, 5, 1);
  r.engine->RenderLayer(9, 0, 0, 0, 0, 5, 5, 1);
  auto draws = r.Draws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(r.gfx.textures[draws[0].texture].w, 40);
  EXPECT_TRUE(r.gfx.textures[draws[0].texture].flipped);
  EXPECT_EQ(r.gfx.textures[draws[1].texture].w, 50);
}

TEST(Renderer, MissingOrUndecodablePicturesLeaveHarmlessSlots) {
  rig::Recording r;
  r.dir.Write("data/broken.png", std::string("not a picture"));
  // Starting from 7 shows that a failed load writes the size as 0 and does not leave it untouched.
  int32_t w = 7, h = 7;
  EXPECT_EQ(r.engine->LoadImage("missing", 0, 9, w, h), 9);
  EXPECT_EQ(w, 0);
  // The failed picture still takes a slot. Slots 1 to 6 are passed over although no atlas was
  // loaded into them.
  EXPECT_EQ(r.engine->LoadImage("broken", 0, 0, w, h), 7);  // no atlases: 7 is free
  r.engine->LoadLayer(2, "missing");
  r.ClearLog();
  r.engine->Render(9, 0, 0, 0, 0, 10, 10, 1);
  r.engine->Render(7, 0, 0, 0, 0, 10, 10, 1);
  r.engine->Render(55, 0, 0, 0, 0, 10, 10, 1);  // never loaded
  r.engine->RenderLayer(2, 0, 0, 0, 0, 10, 10, 1);
  r.engine->RenderSize(9, 0, 0, 0, 0, 10, 10, 1, 3, 0);
  EXPECT_TRUE(r.Draws().empty());
  uint8_t type = 2;
  r.engine->Restart(type);  // retries by name, still harmless
  r.engine->Render(9, 0, 0, 0, 0, 10, 10, 1);
  EXPECT_TRUE(r.Draws().empty());
}

TEST(Renderer, ShapesUseTheirBrushes) {
  rig::Recording r;
  r.engine->Brush(0, 0.1f, 0.2f, 0.3f, 0.4f);
  r.engine->brushalpha(5, 0.5f);
  r.ClearLog();
  // The third and fourth arguments are the right and bottom edges, so the width is 110 - 10 = 100.
  // With a border brush given, the call records two shapes, the fill and then the outline.
  r.engine->FillRectangle(10, 20, 110, 70, 0, 1);
  r.engine->RoundedRectangle(1, 2, 30, 40, 5, 9);
  r.engine->Rectangle(1, 2, 30, 40, 5, 3);
  r.engine->Stripe(0, 0, 100, 50, 10, 2);
  r.engine->FillRectangle(0, 0, 1, 1, 12, 0);  // no such brush
  using K = DrawRecord::Kind;
  const std::vector<K> kinds = {K::FillRect, K::StrokeRect, K::FillRoundedRect, K::StrokeRect, K::Line};
  // Five entries for five calls: the bordered fill counts twice, and the call with the unknown
  // brush 12 adds nothing.
  ASSERT_EQ(r.gfx.log.size(), kinds.size());
  for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(r.gfx.log[i].kind, kinds[i]) << i;
  EXPECT_FLOAT_EQ(r.gfx.log[0].color.b, 0.3f);
  EXPECT_FLOAT_EQ(r.gfx.log[0].dst.w, 100);
  EXPECT_FLOAT_EQ(r.gfx.log[1].width, 1);  // the border, in brush 1 (transparent black at start)
  EXPECT_FLOAT_EQ(r.gfx.log[1].color.a, 0);
  EXPECT_FLOAT_EQ(r.gfx.log[2].color.g, 1);  // brush 9 yellow
  EXPECT_FLOAT_EQ(r.gfx.log[2].radius, 5);
  EXPECT_FLOAT_EQ(r.gfx.log[3].color.a, 0.5f);
  EXPECT_FLOAT_EQ(r.gfx.log[3].width, 3);
  EXPECT_EQ(rig::BoxOf(r.gfx.log[4]), (Box{0, 0, 0, 0, 0, 0, 100, 50}));
}

// Layer objects: the rectangles every kind draws, frame by frame, at k = 1
// under a scripted random source, on the recording graphics device.
#include <optional>

#include "tests/support/png_file.h"
#include "tests/world/world_fixture.h"

namespace {

// One draw as the recording device logs it (after the renderer's clipping).
struct Draw {
  // The source rectangle is kept after clipping, so a picture cut by the screen's edge shows a
  // smaller sw or sh and, at the left or top, a larger sx or sy. The drawn size is not stored, so
  // comparisons cover the source rectangle and the top-left corner of the target.
  float sx, sy, sw, sh, dx, dy;
  // The default lets table rows for fully opaque draws leave the value out.
  float opacity = 1;
};

// Positions and sizes must match exactly, while the opacity gets a tolerance because it may come
// from a division: a map value of 51 is expected as 0.2 (51 / 255) and 102 as 0.4.
bool operator==(const Draw& a, const Draw& b) {
  return a.sx == b.sx && a.sy == b.sy && a.sw == b.sw && a.sh == b.sh && a.dx == b.dx && a.dy == b.dy &&
         std::abs(a.opacity - b.opacity) < 1e-4f;
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Draw. A failed comparison then prints readable rectangles instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Draw& d) {
  return o << "src(" << d.sx << "," << d.sy << " " << d.sw << "x" << d.sh << ") at (" << d.dx << "," << d.dy
           << ") opacity " << d.opacity;
}

// The exact list of draws expected in one frame; an empty list means that the object must not be
// visible then.
struct Checkpoint {
  // Frame numbers within a case must rise strictly. The test waits for one checkpoint at a time,
  // so a number that has already gone by would never match and the loop would not end.
  int frame;  // 1-based
  std::vector<Draw> draws;
};

// One row of the table. It is filled by position, so the members' order matters; the mouse
// position comes last because few rows need it.
struct LayerCase {
  const char* name;
  // The field after the picture's name is the object's kind, which each case name repeats at its
  // start. The last two fields are a switch and its value, 0,0 in all rows of the table.
  std::string line;  // one map line naming the picture "pic"
  // The size decides how much is left after clipping to the 800 x 600 screen: in the row of kind 7
  // the last copy of a 100 px wide picture starts at x 760, so only 40 px of it are expected.
  int32_t w, h;      // the picture's size
  // Applied after loading. For kind -3 with divisors 2 and 4, a camera at 40, 80 moves the object
  // from 100, 100 to 100 - 40 / 2 = 80 and 100 - 80 / 4 = 80.
  int32_t cameraX = 0, cameraY = 0;
  // Each step holds a range and the value to return for it, in the order in which the object asks.
  // The whole script must be used up by the case's last checkpoint.
  std::vector<core::ScriptedRandom::Step> random;
  // Usually placed around a change. Kind 2 with a rate of 2 and 20 px cells shows cell 0 in frames
  // 1 and 2 and the cell at y 20 in frame 3; the four cells of an 80 px picture are through after
  // 8 frames, so frame 9 shows cell 0 again.
  std::vector<Checkpoint> checkpoints;
  // The two rows of kind 18 probe the edge of the hover rectangle, which starts at 100, 50 and
  // measures 40 x 30: the point 140, 80 still counts as inside, 141, 80 does not.
  int32_t mouseX = 0, mouseY = 0;
};

class LayerObjectsTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The map's objects live in globals of the map namespace, so each test starts by emptying
    // them.
    map::UnloadMap();
  }
  void TearDown() override {
    // The scripted sources are locals of the test bodies and are gone by now. Dropping the pointer
    // before the base class tears down also covers a test that was left early.
    core::SetRandomSource(nullptr);
    WorldTest::TearDown();
  }

  // Loads the lines and returns the texture of the last picture loaded.
  platform::TextureId Load(const std::string& lines, int32_t w, int32_t h) {
    // The picture has to be on disk before the lines are processed, because processing them loads
    // it.
    dir.Write("pic.png", testing_support::PngHeader(w, h));
    // Without this the objects of an earlier Load would stay and be drawn along with the new ones;
    // several tests call Load more than once.
    map::UnloadMap();
    map::ProcessMapFile(testing_support::Bytes(lines));
    // If the lines load no picture, this is still the texture created before them, so the result
    // is of use only when a line names "pic".
    return gfx.lastCreated;
  }
  // Draws one whole frame and returns what it drew with texture t, in drawing order. Each call
  // also moves the animations on by one step, so the number of calls since Load is the frame
  // number.
  std::vector<Draw> Frame(platform::TextureId t) {
    gfx.log.clear();
    // Both passes are needed, because the table has Back and Middle lines as well as Front lines.
    map::DrawBackMiddleLayers();
    map::DrawFrontLayer();
    std::vector<Draw> out;
    for (const auto& r : gfx.Draws(t))
      out.push_back({r.src.x, r.src.y, r.src.w, r.src.h, r.dst.x, r.dst.y, r.opacity});
    return out;
  }
};

// Every row is loaded alone and drawn frame by frame up to its last checkpoint. Kind 6, for
// example, starts at x 790 and moves 1 px a frame: frame 1 shows 9 px at x 791, frame 10 reaches
// 800 and shows nothing, and after the wrap to -100 in frame 11, frame 12 is at -99 and shows the
// picture's last column at x 0.
TEST_F(LayerObjectsTest, EveryKindDrawsItsRectangles) {
  // clang-format off
  const std::vector<LayerCase> cases = {
      {"0: the main picture's window at the camera", "Map=pic\n", 1000, 700, 100, 50, {},
       {{1, {{100, 50, 800, 600, 0, 0}}}}},
      {"4: static on the map", "Back=pic,4,0,0,10,20,0,0,0,0\n", 100, 80, 5, 5, {}, {{1, {{0, 0, 100, 80, 5, 15}}}}},
      {"3: static on the screen", "Back=pic,3,0,0,10,20,0,0,0,0\n", 100, 80, 5, 5, {},
       {{1, {{0, 0, 100, 80, 10, 20}}}}},
      {"-3: parallax", "Back=pic,-3,2,4,100,100,0,0,0,0\n", 100, 80, 40, 80, {}, {{1, {{0, 0, 100, 80, 80, 80}}}}},
      {"15: mirrored parallax", "Back=pic,15,2,4,100,100,0,0,0,0\n", 100, 80, 40, 80, {},
       {{1, {{0, 0, 100, 80, 80, 80}}}}},
      {"-3 with a zero divisor draws nothing", "Back=pic,-3,0,4,100,100,0,0,0,0\n", 100, 80, 40, 80, {},
       {{1, {}}}},
      {"2: frames at parallax", "Middle=pic,2,1,1,10,10,2,20,0,0\n", 100, 80, 0, 0, {},
       {{1, {{0, 0, 100, 20, 10, 10}}},
        {2, {{0, 0, 100, 20, 10, 10}}},
        {3, {{0, 20, 100, 20, 10, 10}}},
        {7, {{0, 60, 100, 20, 10, 10}}},
        {9, {{0, 0, 100, 20, 10, 10}}}}},
      {"16: mirrored frames", "Middle=pic,16,1,1,10,10,2,20,0,0\n", 100, 80, 0, 0, {},
       {{3, {{0, 20, 100, 20, 10, 10}}}}},
      {"5: frames from a start frame with an opacity", "Middle=pic,5,1,20,10,10,1,0.5,0,0\n", 100, 80, 0, 0, {},
       {{1, {{0, 20, 100, 20, 10, 10, 0.5f}}}, {3, {{0, 60, 100, 20, 10, 10, 0.5f}}}, {4, {{0, 0, 100, 20, 10, 10, 0.5f}}}}},
      {"17: mirrored frames on the map", "Middle=pic,17,1,20,10,10,1,0.5,0,0\n", 100, 80, 0, 0, {},
       {{1, {{0, 20, 100, 20, 10, 10, 0.5f}}}}},
      {"1: band drifting left, truncated", "Back=pic,1,0,1,0,30,2,0,0,0\n", 300, 80, 0, 0, {},
       {{1, {{0, 0, 300, 80, 0, 30}, {0, 0, 300, 80, 300, 30}, {0, 0, 200, 80, 600, 30}}},
        {2, {{1, 0, 299, 80, 0, 30}, {0, 0, 300, 80, 299, 30}, {0, 0, 201, 80, 599, 30}}}}},
      {"-1: band drifting right", "Back=pic,-1,0,2,0,30,0,0,0,0\n", 300, 80, 0, 20, {},
       {{1, {{299, 0, 1, 80, 0, 20}, {0, 0, 300, 80, 1, 20}, {0, 0, 300, 80, 301, 20}, {0, 0, 199, 80, 601, 20}}}}},
      {"-12: band drifting right with parallax", "Back=pic,-12,2,1,0,30,0,0,0,0\n", 300, 80, 100, 0, {},
       {{1, {{49, 0, 251, 80, 0, 30}, {0, 0, 300, 80, 251, 30}, {0, 0, 249, 80, 551, 30}}}}},
      {"6: drifts right and wraps at 800", "Back=pic,6,0,1,790,10,0,0,0,0\n", 100, 80, 0, 0, {},
       {{1, {{0, 0, 9, 80, 791, 10}}}, {10, {}}, {11, {}}, {12, {{99, 0, 1, 80, 0, 10}}}}},
      {"-6: drifts left and restarts at 800", "Back=pic,-6,0,1,200,10,0,0,0,0\n", 100, 80, 0, 0, {},
       {{1, {{0, 0, 100, 80, 199, 10}}}, {301, {}}, {302, {{0, 0, 1, 80, 799, 10}}}}},
      {"-6 from x 1000 restarts at 1000", "Back=pic,-6,0,1,1000,10,0,0,0,0\n", 100, 80, 0, 0, {},
       {{1101, {}}, {1302, {{0, 0, 1, 80, 799, 10}}}}},
      {"-20: as -6 with an opacity", "Back=pic,-20,0,1,200,10,0,51,0,0\n", 100, 80, 0, 0, {},
       {{1, {{0, 0, 100, 80, 199, 10, 0.2f}}}}},
      {"7: a row every rate pixels", "Back=pic,7,1,1,10,10,150,0,0,0\n", 100, 80, 0, 0, {},
       {{1,
         {{0, 0, 100, 80, 10, 10},
          {0, 0, 100, 80, 160, 10},
          {0, 0, 100, 80, 310, 10},
          {0, 0, 100, 80, 460, 10},
          {0, 0, 100, 80, 610, 10},
          {0, 0, 40, 80, 760, 10}}}}},
      {"-7: a column every h pixels", "Back=pic,-7,1,1,10,290,0,0,0,0\n", 100, 80, 0, 0, {},
       {{1, {{0, 0, 100, 80, 10, 290}, {0, 0, 100, 80, 10, 370}, {0, 0, 100, 80, 10, 450}, {0, 0, 100, 70, 10, 530}}}}},
      {"-5: wallpaper", "Back=pic,-5,1,1,0,0,0,0,0,0\n", 300, 250, 50, 0, {},
       {{1,
         {{50, 0, 250, 250, 0, 0},
          {0, 0, 300, 250, 250, 0},
          {0, 0, 250, 250, 550, 0},
          {50, 0, 250, 250, 0, 250},
          {0, 0, 300, 250, 250, 250},
          {0, 0, 250, 250, 550, 250},
          {50, 0, 250, 100, 0, 500},
          {0, 0, 300, 100, 250, 500},
          {0, 0, 250, 100, 550, 500}}}}},
      {"-14: a row up to the map's right edge", "Back=pic,-14,1,1,10,10,250,0,0,0\n", 100, 80, 0, 0, {},
       {{1, {{0, 0, 100, 80, 10, 10}, {0, 0, 100, 80, 260, 10}, {0, 0, 100, 80, 510, 10}, {0, 0, 40, 80, 760, 10}}}}},
      {"8: two-frame idle", "Middle=pic,8,0,40,10,10,0,0,0,0\n", 100, 80, 0, 0, {{120, 5}, {800, 0}},
       {{1, {{0, 0, 100, 40, 10, 10}}},
        {2, {{0, 40, 100, 40, 10, 10}}},
        {127, {{0, 40, 100, 40, 10, 10}}},
        {128, {{0, 0, 100, 40, 10, 10}}}}},
      {"9: four-frame swing, down and up", "Middle=pic,9,0,20,10,10,0,0,0,0\n", 100, 80, 0, 0, {{400, 0}, {800, 0}},
       {{1, {{0, 0, 100, 20, 10, 10}}},
        {2, {{0, 20, 100, 20, 10, 10}}},
        {22, {{0, 20, 100, 20, 10, 10}}},
        {23, {{0, 40, 100, 20, 10, 10}}},
        {35, {{0, 40, 100, 20, 10, 10}}},
        {36, {{0, 60, 100, 20, 10, 10}}},
        {236, {{0, 60, 100, 20, 10, 10}}},
        {237, {{0, 40, 100, 20, 10, 10}}},
        {250, {{0, 20, 100, 20, 10, 10}}},
        {271, {{0, 0, 100, 20, 10, 10}}}}},
      {"-9: jiggle", "Middle=pic,-9,1,1,10,10,1,0,0,0\n", 100, 80, 0, 0, {},
       {{1, {{0, 0, 100, 80, 12, 12}}},
        {2, {{0, 0, 100, 80, 13, 11}}},
        {4, {{0, 0, 100, 80, 13, 11}}},
        {7, {{0, 0, 100, 80, 10, 10}}},
        {10, {{0, 0, 100, 80, 10, 10}}},
        {11, {{0, 0, 100, 80, 12, 12}}}}},
      {"-10: frames with pauses counted by step", "Middle=pic,-10,10,40,10,10,1,5,0,0\n", 100, 80, 0, 0, {{10, 3}, {10, 0}},
       {{1, {{0, 0, 100, 40, 10, 10}}},
        {2, {{0, 40, 100, 40, 10, 10}}},
        {3, {{0, 0, 100, 40, 10, 10}}},
        {11, {{0, 0, 100, 40, 10, 10}}},
        {12, {{0, 40, 100, 40, 10, 10}}}}},
      {"-11: a first pause of a, then a + random(a)", "Middle=pic,-11,3,40,10,10,1,0,0,0\n", 100, 80, 0, 0, {{3, 1}, {3, 0}},
       {{3, {{0, 0, 100, 40, 10, 10}}}, {5, {{0, 40, 100, 40, 10, 10}}}, {9, {{0, 0, 100, 40, 10, 10}}},
        {10, {{0, 0, 100, 40, 10, 10}}}, {11, {{0, 40, 100, 40, 10, 10}}}}},
      {"-13: every pause a", "Middle=pic,-13,2,40,10,10,1,0,0,0\n", 100, 80, 0, 0, {},
       {{4, {{0, 40, 100, 40, 10, 10}}}, {6, {{0, 0, 100, 40, 10, 10}}}, {7, {{0, 0, 100, 40, 10, 10}}},
        {8, {{0, 40, 100, 40, 10, 10}}}}},
      {"11: falling particle", "Front=pic,11,0,20,300,100,0,0,0,0\n", 100, 80, 0, 0, {{5, 0}, {360, 0}, {4, 1}, {3, 0}},
       {{1, {{0, 20, 100, 20, 300, 100}}}, {2, {{0, 20, 100, 20, 300, 100}}}}},
      {"12: the whole screen", "Front=pic,12,0,0,50,50,0,0,0,0\n", 800, 600, 30, 30, {}, {{1, {{0, 0, 800, 600, 0, 0}}}}},
      {"13: drifts right across the map and wraps at 800", "Middle=pic,13,51,0,795,10,0,0,0,0\n", 100, 80, 0, 0, {},
       {{1, {{0, 0, 4, 80, 796, 10, 0.2f}}}, {5, {}}, {6, {}}, {7, {{99, 0, 1, 80, 0, 10, 0.2f}}}}},
      {"14: parallax with an opacity", "Middle=pic,14,1,1,10,10,102,0,0,0\n", 100, 80, 0, 0, {},
       {{1, {{0, 0, 100, 80, 10, 10, 0.4f}}}}},
      {"-15: a loop that repeats, then vanishes", "Middle=pic,-15,10,40,10,10,1,1,0,0\n", 100, 80, 0, 0,
       {{10, 0}, {5, 0}, {10, 0}, {5, 0}},
       {{1, {}},
        {301, {}},
        {302, {{0, 0, 100, 40, 10, 10}}},
        {303, {{0, 0, 100, 40, 10, 10}}},
        {304, {{0, 0, 100, 40, 10, 10}}},
        {305, {{0, 40, 100, 40, 10, 10}}},
        {306, {}}}},
      {"-17: frames with invisible pauses", "Middle=pic,-17,5,40,10,10,1,2,0,0\n", 100, 80, 0, 0, {{5, 1}, {5, 0}},
       {{1, {}}, {3, {}}, {4, {{0, 0, 100, 40, 10, 10}}}, {5, {{0, 40, 100, 40, 10, 10}}}, {6, {}}, {8, {}},
        {9, {{0, 0, 100, 40, 10, 10}}}}},
      {"18: shown while the mouse is over its rectangle", "Middle=pic,18,100,50,40,30,300,200,0,0\n", 100, 80, 0, 0,
       {}, {{1, {{0, 0, 100, 80, 300, 200}}}}, 140, 80},
      {"18: hidden with the mouse outside", "Middle=pic,18,100,50,40,30,300,200,0,0\n", 100, 80, 0, 0, {},
       {{1, {}}}, 141, 80},
      {"-18: random frames", "Middle=pic,-18,2,20,10,10,0,3,0,0\n", 100, 80, 0, 0, {{4, 2}, {3, 0}, {3, 1}, {4, 3}},
       {{1, {{0, 40, 100, 20, 10, 10}}}, {3, {{0, 40, 100, 20, 10, 10}}}, {4, {{0, 60, 100, 20, 10, 10}}}}},
      {"19: screen x, parallax y", "Middle=pic,19,0,2,10,60,0,0,0,0\n", 100, 80, 30, 40, {},
       {{1, {{0, 0, 100, 80, 10, 40}}}}},
      {"-19: a flash when the count runs out", "Back=pic,-19,2,3,10,10,0.25,1,0,0\n", 100, 80, 0, 0, {{3, 0}, {3, 1}},
       {{1, {{0, 0, 100, 80, 10, 10, 0.25f}}},
        {2, {{0, 0, 100, 80, 10, 10, 0.25f}}},
        {3, {{0, 0, 100, 80, 10, 10, 1}}},
        {4, {{0, 0, 100, 80, 10, 10, 0.25f}}}}},
      {"-16: pulsing, screen x", "Middle=pic,-16,1,0,10,60,0,0,0,0\n", 100, 80, 50, 30, {{360, 180}},
       {{1, {{0, 0, 100, 80, 10, 30, 0.99996f}}}}},
      {"20: the set piece's states", "Back=pic,20,1,1,0,0,0,0,0,0\n", 6384, 1054, 0, 0, {{1000, 0}, {2, 1}, {2, 1}},
       {{1, {{0, 0, 798, 527, 0, 0}}},
        {101, {{0, 0, 798, 527, 0, 0}}},
        {102, {{798, 0, 798, 527, 0, 0}}},
        {118, {{1596, 0, 798, 527, 0, 0}}},
        {134, {{0, 527, 798, 527, 0, 0}}}}},
      {"21: the five-part figure", "Middle=pic,21,0,0,0,-300,0,0,0,0\n", 1500, 1614, 0, 0, {},
       {{1,
         {{0, 300, 125, 507, 0, 0},
          {750, 300, 200, 507, 125, 0},
          {0, 1107, 250, 375, 325, 0},
          {0, 1482, 250, 132, 325, 375},
          {950, 300, 225, 507, 575, 0}}}}},
      {"10: the crossing piece", "Back=pic,10,0,1,3,10,0,0,0,0\n", 1250, 767, 0, 0, {{40000, 0}},
       {{1, {}}, {9201, {}}, {9202, {{0, 509, 1, 182, 799, 155}, {0, 691, 1, 76, 799, 337}}}}},
      {"-2: walks left on the screen", "Middle=pic,-2,20,1,10,30,2,4,0,0\n", 100, 80, 100, 0, {},
       {{1, {{0, 0, 100, 20, 10, 30}}}, {3, {{0, 20, 100, 20, 10, 30}}}, {5, {{0, 40, 100, 20, 9, 30}}}}},
      {"-4: leans toward the mouse", "Middle=pic,-4,0,0,100,100,0,0,0,0\n", 100, 80, 0, 0, {},
       {{1, {{0, 0, 100, 80, 103, 97}}}}, 300, 50},
      {"-8 mode 0: bobbing", "Middle=pic,-8,0,0,10,10,0,0,0,0\n", 100, 80, 0, 0, {{360, 90}},
       {{1, {{0, 0, 100, 80, 10, 11}}}}},
      {"-8 mode 2: hopping", "Middle=pic,-8,2,20,10,10,0,0,0,0\n", 100, 80, 0, 0, {{360, 0}},
       {{1, {{0, 0, 100, 20, 10, 10}}}, {62, {{0, 20, 100, 20, 10, 14}}}}},
      {"-8 mode 7: whole picture", "Middle=pic,-8,7,2,100,100,4,2,0,0\n", 100, 80, 40, 20, {{360, 0}},
       {{1, {{0, 0, 100, 80, 90, 90}}}}},
      {"-8 mode 9: at the top-left corner", "Middle=pic,-8,9,0,100,100,0,0,0,0\n", 100, 80, 40, 20, {{360, 0}},
       {{1, {{0, 0, 100, 80, 0, 0}}}}},
  };
  // clang-format on
  for (const LayerCase& c : cases) {
    // Names the row in each failure message, since all rows share the same checks.
    SCOPED_TRACE(c.name);
    core::ScriptedRandom random(std::initializer_list<core::ScriptedRandom::Step>{});
    for (const auto& s : c.random) random.Push(s.n, s.value);
    // Installed before Load, so that numbers asked for while the line is processed come from the
    // script too.
    core::SetRandomSource(&random);
    // The camera is global and still holds the previous row's position. Loading happens at 0, 0,
    // and the row's own camera is set only afterwards, before the first frame.
    core::cameraX = core::cameraY = 0;
    core::mouseX = c.mouseX;
    core::mouseY = c.mouseY;
    platform::TextureId t = Load(c.line, c.w, c.h);
    core::cameraX = c.cameraX;
    core::cameraY = c.cameraY;
    // The commas on both sides keep the negative kinds -15, -16 and -17 from matching. The search
    // covers the whole line, so a row of another kind must not use 15, 16 or 17 as the value of a
    // middle field.
    const bool mirrored = c.line.find(",15,") != std::string::npos ||
                          c.line.find(",16,") != std::string::npos ||
                          c.line.find(",17,") != std::string::npos;
    // Mirroring shows only in the texture's flag: the rectangles of kinds 15 and 16 are the same
    // as those of kinds -3 and 2.
    EXPECT_EQ(gfx.textures[t].flipped, mirrored);
    size_t next = 0;
    // Frames without a checkpoint are drawn too, since an object moves on only by being drawn. The
    // crossing piece of kind 10 thus needs 9202 calls before its first column appears.
    for (int frame = 1; next < c.checkpoints.size(); ++frame) {
      std::vector<Draw> draws = Frame(t);
      if (c.checkpoints[next].frame == frame) {
        // The lists are compared in order, so copies of a band or wallpaper must also be drawn in
        // the listed sequence. A mismatch does not stop the row; the later checkpoints are still
        // tried.
        EXPECT_EQ(draws, c.checkpoints[next].draws) << "frame " << frame;
        ++next;
      }
    }
    // Together with Done() this ties the object to its script: a change in which random numbers it
    // asks for, or how many, fails the row even if the rectangles still match.
    EXPECT_EQ(random.failures, "");
    EXPECT_TRUE(random.Done());
    // The source dies at the end of this iteration, so the global pointer must not outlive it.
    core::SetRandomSource(nullptr);
  }
}

TEST_F(LayerObjectsTest, SwitchesShowAndHideObjects) {
  // A line with switch 3 and value 0 hides its object until switch 3 is set;
  // a later line with switch 3 and value 1 shows both.
  platform::TextureId t = Load("Back=pic,4,0,0,10,10,0,0,3,0\n", 100, 80);
  EXPECT_TRUE(Frame(t).empty());
  // Unlike the gates, layer objects need no refresh call: the next drawn frame already follows the
  // switch.
  map::MapEvent.switches[3] = 1;
  EXPECT_EQ(Frame(t).size(), 1u);

  Load("Back=pic,4,0,0,10,10,0,0,3,0\nBack=pic,4,0,0,200,10,0,0,3,1\n", 100, 80);
  gfx.log.clear();
  map::DrawBackMiddleLayers();
  // Counts the draws of all textures, because Load returns only the last one created and the two
  // lines may not share it.
  EXPECT_EQ(gfx.Draws().size(), 2u);

  // Switches exist 0..6 only: a line naming another sets nothing and is
  // never shown.
  t = Load("Back=pic,4,0,0,10,10,0,0,9,1\n", 100, 80);
  EXPECT_TRUE(Frame(t).empty());

  // A hidden object does not move: it resumes where it stopped.
  t = Load("Back=pic,6,0,1,100,10,0,0,2,1\n", 100, 80);
  // Moves the object from x 100 to 101. It is visible at once because its own line sets switch 2
  // to 1.
  Frame(t);
  map::MapEvent.switches[2] = 0;
  for (int i = 0; i < 50; ++i) Frame(t);
  map::MapEvent.switches[2] = 1;
  std::vector<Draw> d = Frame(t);
  ASSERT_EQ(d.size(), 1u);
  // 101 from the first frame plus one step. Had it gone on moving during the 50 hidden frames, it
  // would be at 152.
  EXPECT_EQ(d[0].dx, 102);
}

// A row or band is filled by stepping until the screen's edge, so a step of 0 would never get
// there, nor would the -3 given to kind 7. Endless drawing would show here as a test that does not
// finish.
TEST_F(LayerObjectsTest, ZeroSizesAndDivisorsDrawNothingAndNeverHang) {
  // Bands and rows of a picture that failed to load (size 0), or with a
  // spacing of 0, and frame strips with a frame height of 0.
  const char* lines[] = {
      "Back=missing,1,0,1,0,0,0,0,0,0\n",   "Back=missing,-1,0,1,0,0,0,0,0,0\n",
      "Back=missing,-5,1,1,0,0,0,0,0,0\n",  "Back=missing,7,1,1,0,0,0,0,0,0\n",
      "Back=missing,-7,1,1,0,0,0,0,0,0\n",  "Back=missing,-12,1,1,0,0,0,0,0,0\n",
      "Back=missing,-14,1,1,0,0,0,0,0,0\n", "Back=pic,-14,1,1,0,0,0,0,0,0\n",
      "Back=pic,7,1,1,0,0,-3,0,0,0\n",      "Back=pic,2,1,1,0,0,0,0,0,0\n",
      "Back=pic,5,0,0,0,0,0,1,0,0\n",       "Back=pic,-10,0,0,0,0,0,0,0,0\n",
      "Back=pic,1,0,0,0,0,0,0,0,0\n",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    core::ScriptedRandom random;
    // These lines are not about timing, so no numbers are scripted; the fallback answers for kinds
    // that ask for random pauses, such as -10.
    random.SetFallback(0);
    core::SetRandomSource(&random);
    // The result is ignored: "missing" has no picture file, so the last created texture would not
    // belong to that line.
    Load(line, 100, 80);
    // More than one frame, so that the stepping of the animation after the first draw meets the
    // zero sizes as well.
    for (int i = 0; i < 3; ++i) {
      gfx.log.clear();
      // All lines of the list are Back lines, so the front pass is not needed.
      map::DrawBackMiddleLayers();
      EXPECT_TRUE(gfx.Draws().empty());
    }
    core::SetRandomSource(nullptr);
  }
}

}  // namespace

// The chibi figures: the pieces cut from the three sheets, the animation and
// the hair tables file.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/random.h"
#include "engine/core.h"
#include "tests/support/temp_dir.h"
#include "tests/world/title_rig.h"
#include "world/chibi_manager.h"

namespace {

const std::string kHair = "map/login/ui_hair", kBody = "map/login/ui_body", kFace = "map/login/ui_face";
using Names = std::vector<std::string>;

class Chibi : public ::testing::Test {
 protected:
  void SetUp() override {
    core::stepBase = 1;
    core::SetRandomSource(&random);
    random.SetFallback(0);
    chibiManager::LoadChibiSheets();
    // Style 40 of each gender: 40 x 30 cells at row 120, both layers.
    HairPart style{120, 40, 30, 35, 40, 33, 39};
    for (auto* t : {&chibiManager::hairTables.maleHair, &chibiManager::hairTables.femaleHair}) {
      t->Allocate(0, 255);
      for (auto& h : t->items()) h = style;
    }
    FacePart face{64, 30, 20, {4, 5, 6}, {20, 21, 22}};
    for (auto* t : {&chibiManager::hairTables.maleFaces, &chibiManager::hairTables.femaleFaces}) {
      t->Allocate(1, 153);
      for (auto& f : t->items()) f = face;
    }
    title.Clear();
  }
  void TearDown() override { core::SetRandomSource(nullptr); }

  // Sets the figure so that its next animation step leaves the given frames.
  void PoseFigure(int32_t figure, int32_t eyeFrame, float breathTime) {
    const float blink[] = {5, 13, 21};  // inside the bands of frames 0, 1, 2 after one step of 1
    auto& s = chibiManager::figureStates[static_cast<size_t>(figure)];
    s.blinkTimer = blink[eyeFrame] + 1;
    s.breathTime = breathTime - 1;
  }

  std::vector<rig::Draw> Pieces() const { return title.Draws(); }
  Names Slots() const { return title.Pictures(); }

  rig::Title title;
  core::ScriptedRandom random;
};

Appearance Look(uint8_t gender, uint8_t hair, uint8_t colour, uint8_t face = 1, uint8_t variant = 0,
                uint8_t body = 0) {
  Appearance a;
  a.gender = gender;
  a.hair = hair;
  a.hairColour = colour;
  a.face = face;
  a.faceVariant = variant;
  a.body = body;
  return a;
}

}  // namespace

TEST_F(Chibi, HairBlocksAndColourCells) {
  struct Case {
    uint8_t gender, hair, colour;
    int32_t frontX, backX;
  };
  const Case cases[] = {
      {2, 127, 0, 1920, 1920 + 8 * 40},  // the second gender's first block
      {2, 128, 0, 3220, 3220 + 8 * 40},  // and its second
      {1, 200, 0, 960, 960 + 8 * 40},    // the first gender's second block
      {1, 5, 3, 120, 440},               // colour 3 of a 40-pixel style
      {2, 5, 7, 1920 + 280, 1920 + 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gender " << int(c.gender) << " hair " << int(c.hair));
    title.Clear();
    PoseFigure(1, 0, 10);
    chibiManager::DrawChibi(1, 100, 200, Look(c.gender, c.hair, c.colour));
    auto p = Pieces();
    ASSERT_EQ(Slots(), (Names{kHair, kBody, kFace, kHair}));
    // Back layer at (x + backX - 31, y + backY - 37), front at the front offsets.
    EXPECT_EQ(p[0].sx, c.backX);
    EXPECT_EQ(p[0].x, 100 + 35 - 31);
    EXPECT_EQ(p[0].y, 200 + 40 - 37);
    EXPECT_EQ(p[3].sx, c.frontX);
    EXPECT_EQ(p[3].x, 100 + 33 - 31);
    EXPECT_EQ(p[3].y, 200 + 39 - 37);
    for (int i : {0, 3}) {
      EXPECT_EQ(p[static_cast<size_t>(i)].sy, 120);
      EXPECT_EQ(p[static_cast<size_t>(i)].sw, 40);
      EXPECT_EQ(p[static_cast<size_t>(i)].sh, 30);
    }
  }
}

TEST_F(Chibi, BodyAndFaceCells) {
  struct Case {
    uint8_t gender, variant, body;
    int32_t eyeFrame;
    float breathTime;
    int32_t bodyX, bodyY, faceX;
  };
  const Case cases[] = {
      {2, 2, 0, 1, 10, 117, 0, 1053 + 180 + 30},
      {1, 0, 3, 0, 60, 39, 192, 0},
      {1, 8, 11, 2, 120, 78, 704, 8 * 90 + 60},
      {2, 0, 5, 2, 160, 117 + 39, 320, 1053 + 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gender " << int(c.gender) << " variant " << int(c.variant));
    title.Clear();
    PoseFigure(2, c.eyeFrame, c.breathTime);
    chibiManager::DrawChibi(2, 50, 60, Look(c.gender, 0, 0, 7, c.variant, c.body));
    auto p = Pieces();
    ASSERT_EQ(Slots(), (Names{kBody, kFace}));
    EXPECT_EQ(p[0].sx, c.bodyX);
    EXPECT_EQ(p[0].sy, c.bodyY);
    EXPECT_EQ(p[0].sw, 39);
    EXPECT_EQ(p[0].sh, 64);
    EXPECT_EQ(p[0].x, 50);
    EXPECT_EQ(p[1].sx, c.faceX);
    EXPECT_EQ(p[1].sy, 64);
    EXPECT_EQ(p[1].x, 50 + 4 + c.eyeFrame);
    EXPECT_EQ(p[1].y, 60 + 20 + c.eyeFrame);
  }
}

TEST_F(Chibi, MissingPiecesDrawNothing) {
  chibiManager::hairTables.femaleHair[9].backX = 255;
  chibiManager::hairTables.maleHair.Resize(100);
  struct Case {
    Appearance look;
    Names slots;
  };
  const Case cases[] = {
      {Look(1, 0, 0), {kBody, kFace}},              // hair 0: no hair at all
      {Look(2, 9, 0), {kBody, kFace, kHair}},       // no back layer: front only
      {Look(1, 150, 0), {kBody, kFace}},            // hair id beyond the table
      {Look(1, 5, 0, 0), {kHair, kBody, kHair}},    // face id 0 is not in the table
      {Look(2, 5, 0, 200), {kHair, kBody, kHair}},  // nor face 200
  };
  for (const Case& c : cases) {
    title.Clear();
    chibiManager::DrawChibi(3, 0, 0, c.look);
    EXPECT_EQ(Slots(), c.slots) << "hair " << int(c.look.hair) << " face " << int(c.look.face);
  }
  // With no tables at all only the body is drawn.
  chibiManager::hairTables = HairTables{};
  title.Clear();
  chibiManager::DrawChibi(3, 0, 0, Look(1, 5, 0, 5));
  EXPECT_EQ(Slots(), Names{kBody});
}

TEST_F(Chibi, ManagerPreviewChoosesLayersByOpacity) {
  struct Case {
    float opacity;
    Names slots;
  };
  const Case cases[] = {
      {0.3f, {kHair, kBody, kFace}},         // back layer alone through a faint body
      {0.99f, {kBody, kFace, kHair}},        // front layer alone
      {1.0f, {kHair, kBody, kFace, kHair}},  // both
  };
  for (const Case& c : cases) {
    title.Clear();
    chibiManager::DrawChibiParts(7, 41, 58, 1, 0, 1, 12, 2, c.opacity);
    EXPECT_EQ(Slots(), c.slots) << c.opacity;
    for (const auto& d : title.Draws()) EXPECT_EQ(d.opacity, d.picture == kBody ? c.opacity : 1.0f);
  }
  // Face frames follow the manager's layer choice; variant 0 always.
  const int32_t frames[] = {-1, 0, 1, 2};
  for (uint8_t layer = 1; layer <= 3; ++layer) {
    chibiManager::editFaceLayer = layer;
    title.Clear();
    chibiManager::DrawChibiParts(8, 0, 0, 0, 0, 1, 0, 0, 1.0f);
    ASSERT_EQ(Slots(), (Names{kBody, kFace}));
    EXPECT_EQ(title.Draws()[1].sx, 30 * frames[layer]);
  }
}

TEST_F(Chibi, BreathingAndBlinking) {
  auto& s = chibiManager::figureStates[4];
  s.blinkTimer = 1000;
  s.breathTime = 0;
  std::vector<int> frames;
  for (int i = 0; i < 210; ++i) {
    chibiManager::AnimateFigure(4);
    if (frames.empty() || frames.back() != s.breathFrame) frames.push_back(s.breathFrame);
  }
  // 0..49, 50..99, 100..149, 150..199, then 0 again.
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 1, 0}));

  // The timer runs out through frames 2, 1, 0, then a new wait is drawn.
  s.blinkTimer = 30;
  s.eyeFrame = 0;
  frames.clear();
  random.Push(800, 99);
  for (int i = 0; i < 30; ++i) {
    chibiManager::AnimateFigure(4);
    if (frames.empty() || frames.back() != s.eyeFrame) frames.push_back(s.eyeFrame);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 2, 1, 0}));
  chibiManager::AnimateFigure(4);
  EXPECT_FLOAT_EQ(s.blinkTimer, 499);
  EXPECT_EQ(s.eyeFrame, 0);
}

TEST_F(Chibi, HairFileIsReadAndWrittenBackOnlyWhenChanged) {
  testing_support::TempDir& dir = title.dir;
  const platform::TextureId loadedBefore = title.gfx.lastCreated;
  HairTables original;
  original.maleHair.Allocate(0, 1);
  original.maleHair[1] = HairPart{48, 40, 30, 255, 0, 33, 39};
  original.femaleFaces.Allocate(1, 1);
  original.femaleFaces[1] = FacePart{0, 39, 24, {0, 0, 0}, {18, 18, 19}};
  const std::vector<uint8_t> bytes = codec::Encode(original);
  dir.Write("data/ui/ui_hair.dat", bytes);

  chibiManager::LoadChibiData();
  ASSERT_TRUE(chibiManager::hairTables.maleHair.Has(1));
  EXPECT_EQ(chibiManager::hairTables.maleHair[1].backX, 255);
  EXPECT_FALSE(chibiManager::hairTables.femaleHair.allocated());
  EXPECT_EQ(chibiManager::editHairId, 1);
  EXPECT_EQ(chibiManager::editFaceId, 1);
  // The three sheets are held in slots of their own, sharing the textures
  // the title screen already shows: nothing is decoded again.
  const std::set<int32_t> sheets{chibiManager::hairSheet, chibiManager::bodySheet, chibiManager::faceSheet};
  EXPECT_EQ(sheets.size(), 3u);
  EXPECT_EQ(sheets.count(0), 0u);
  EXPECT_EQ(title.gfx.lastCreated, loadedBefore);

  // Leaving without a change writes nothing and empties the tables.
  dir.Write("data/ui/ui_hair.dat", std::string("unchanged"));
  chibiManager::ReleaseChibiData();
  EXPECT_EQ(dir.Read("data/ui/ui_hair.dat"), "unchanged");
  EXPECT_FALSE(chibiManager::hairTables.maleHair.allocated());

  // A change is written back whole, replacing a longer file.
  chibiManager::hairTables = original;
  chibiManager::hairTables.maleHair[1].frontX = 40;
  chibiManager::hairTablesDirty = true;
  dir.Write("data/ui/ui_hair.dat", std::string(bytes.size() + 50, 'x'));
  chibiManager::ReleaseChibiData();
  EXPECT_FALSE(chibiManager::hairTablesDirty);
  HairTables back;
  std::string text = dir.Read("data/ui/ui_hair.dat");
  ASSERT_TRUE(codec::Decode(std::vector<uint8_t>(text.begin(), text.end()), back));
  EXPECT_EQ(back.maleHair[1].frontX, 40);
  EXPECT_EQ(codec::Encode(back).size(), text.size());
}

TEST_F(Chibi, BadOrMissingHairFileKeepsDrawingSafe) {
  testing_support::TempDir& dir = title.dir;
  // Missing: the tables keep what they hold.
  chibiManager::LoadChibiData();
  EXPECT_TRUE(chibiManager::hairTables.maleHair.Has(40));
  // Damaged (a count larger than the file): empty tables, the figure draws its body only.
  dir.Write("data/ui/ui_hair.dat", std::vector<uint8_t>{1, 0, 0xff, 0xff, 0, 0, 0, 0, 0, 0});
  chibiManager::LoadChibiData();
  EXPECT_FALSE(chibiManager::hairTables.maleHair.allocated());
  title.Clear();
  chibiManager::DrawChibi(0, 0, 0, Look(1, 40, 1, 3));
  EXPECT_EQ(Slots(), Names{kBody});
}

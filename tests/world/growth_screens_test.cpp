// The death screen and the status bar as the draws they record.
#include <array>

#include "items/inventory.h"
#include "tests/support/png_file.h"
#include "tests/world/world_fixture.h"
#include "world/mob.h"
#include "world/skills.h"

namespace {

using Rects = std::vector<std::array<float, 6>>;  // source x, y, w, then x, y of the draw, and its width

class GrowthScreens : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    for (int32_t slot : {2, 5, 6}) {
      dir.Write("atlas" + std::to_string(slot) + ".png", testing_support::PngHeader(2048, 2048));
      int32_t w = 0, h = 0;
      engine->LoadImage("atlas" + std::to_string(slot), 0, slot, w, h);
      atlas[static_cast<size_t>(slot)] = gfx.lastCreated;
    }
    skills::Reset();
  }
  Rects Drawn(int32_t slot) {
    Rects got;
    for (const auto& d : gfx.Draws(atlas[static_cast<size_t>(slot)])) {
      got.push_back({d.src.x, d.src.y, d.src.w, d.dst.x, d.dst.y, d.dst.w});
    }
    return got;
  }
  std::array<platform::TextureId, 8> atlas{};
};

TEST_F(GrowthScreens, DeathScreenPanelFigureAndRevive) {
  core::mouseX = 10;
  core::mouseY = 10;
  gfx.log.clear();
  map::DrawDeathScreen();
  const Rects first = Drawn(2);
  ASSERT_GE(first.size(), 2u);
  EXPECT_EQ(first[0], (std::array<float, 6>{0, 89, 350, 225, 248, 350}));
  EXPECT_EQ(first[1], (std::array<float, 6>{0, 193, 40, 245, 278, 40}));
  EXPECT_EQ(map::reviveHovered, 0);
  // At 0.08 a frame the figure shows frame 2 after 30 frames.
  for (int i = 0; i < 29; ++i) map::DrawDeathScreen();
  gfx.log.clear();
  core::mouseX = 563;  // over REVIVE, which ends at x 568
  core::mouseY = 334;
  map::DrawDeathScreen();
  EXPECT_EQ(Drawn(2)[1], (std::array<float, 6>{80, 193, 40, 245, 278, 40}));
  EXPECT_EQ(map::reviveHovered, 1);
  // Past 12 the time wraps to the first frame.
  for (int i = 0; i < 121; ++i) map::DrawDeathScreen();
  gfx.log.clear();
  map::DrawDeathScreen();
  EXPECT_EQ(Drawn(2)[1][0], 0);
}

TEST_F(GrowthScreens, StatusBarBarsAndEffectBoxes) {
  Character& c = Current();
  c.level = 3;
  c.exp = codec::Decimal::FromInt(25);
  itemManager::uiTables.expTable.Allocate(1, 3);
  itemManager::uiTables.expTable[3] = 100;
  inventory::maxHp = 80;
  inventory::hp = 30;  // 37.5 -> 38
  inventory::maxMp = 40;
  inventory::mp = 9;  // 22.5 -> 22
  mob::liveCount = 2;
  ASSERT_TRUE(skills::ApplyEffect(20, 75, 4, 3002));
  c.skills[0].skillId = 4;
  c.skills[0].level = 1;
  inventory::mp = 9;
  ASSERT_TRUE(skills::ApplyEffect(104, 0, 1, 1));  // costs 8 MP
  inventory::mp = 9;
  core::mouseX = core::mouseY = 0;
  gfx.log.clear();
  skills::DrawStatusBar();
  EXPECT_EQ(Drawn(2), (Rects{{0, 75, 38, 1, 568, 38},
                             {100, 75, 22, 104, 568, 22},
                             {207, 61, 51, 1, 585, 51},  // 25 / 100 x 203 = 50.75
                             {0, 41, 206, 0, 566, 206},
                             {456, 120, 32, 205, 566, 32},
                             {456, 120, 32, 236, 566, 32}}));
  // Icons: effect 20 from the item row, effect 104 from the skill row; the
  // countdown digits of 01:15 and 00:15.
  EXPECT_EQ(Drawn(6), (Rects{{641, 85, 30, 206, 569, 30}, {129, 64, 30, 237, 569, 30}}));
  Rects digits;  // the colon and digit cells of atlas 5 (rows 158 and 98)
  for (const auto& r : Drawn(5)) {
    if (r[1] == 98 || r[1] == 158) digits.push_back(r);
  }
  ASSERT_EQ(digits.size(), 10u);
  EXPECT_EQ(digits[2][0], 10 + 4 * 1);  // the minute units of 01:15
  EXPECT_EQ(digits[3][0], 10 + 4 * 1);  // second tens
  EXPECT_EQ(digits[4][0], 10 + 4 * 5);  // second units
  EXPECT_EQ(digits[4][3], 205 + 24);

  // Without live mobs there are no bars, and the boxes start further left; an
  // EXP-table entry of 0 draws an empty EXP bar.
  mob::liveCount = 0;
  gfx.log.clear();
  skills::DrawStatusBar();
  // (the first box starts at x -1; the frame's edge clips its first column).
  EXPECT_EQ(Drawn(2), (Rects{{457, 120, 31, 0, 566, 31}, {456, 120, 32, 30, 566, 32}}));
  mob::liveCount = 1;
  itemManager::uiTables.expTable[3] = 0;
  gfx.log.clear();
  skills::DrawStatusBar();
  for (const auto& r : Drawn(2)) EXPECT_NE(r[1], 61) << "no EXP bar";
  mob::liveCount = 0;
}

}  // namespace

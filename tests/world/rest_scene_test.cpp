// The rest scene: the layout of the worn seat as the draws it records, the
// layout kept for seats without one, and the recovery every ten seconds.
#include <array>

#include "items/inventory.h"
#include "shell/shell.h"
#include "tests/support/png_file.h"
#include "tests/world/world_fixture.h"
#include "world/skills.h"

namespace {

using Rects = std::vector<std::array<float, 5>>;  // source x, y, w, then x, y of the draw

class RestScene : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    for (int32_t slot : {1, 8}) {
      dir.Write("atlas" + std::to_string(slot) + ".png", testing_support::PngHeader(2048, 2048));
      int32_t w = 0, h = 0;
      engine->LoadImage("atlas" + std::to_string(slot), 0, slot, w, h);
      atlas[static_cast<size_t>(slot)] = gfx.lastCreated;
    }
    skills::Reset();
    Current() = Character{};
    Current().level = 1;
    inventory::hp = 10;
    inventory::maxHp = 100;
    inventory::mp = 5;
    inventory::maxMp = 50;
  }
  void Wear(int16_t id, int16_t hp = 0, int16_t mp = 0) {
    Item& seat = Current().Equip(skills::kRestSlot);
    seat = Item{};
    seat.id = id;
    seat.type = ItemType::Rest;
    seat.stats[14] = hp;
    seat.stats[15] = mp;
  }
  Rects Drawn(int32_t slot) {
    Rects got;
    for (const auto& d : gfx.Draws(atlas[static_cast<size_t>(slot)]))
      got.push_back({d.src.x, d.src.y, d.src.w, d.dst.x, d.dst.y});
    return got;
  }
  // One frame of the scene: the figure's draws (atlas 1) and the others (atlas 8).
  std::pair<Rects, Rects> DrawOnce() {
    gfx.log.clear();
    skills::DrawRestScreen();
    return {Drawn(1), Drawn(8)};
  }
  std::array<platform::TextureId, 9> atlas{};
};

TEST_F(RestScene, EachSeatDrawsItsLayout) {
  const struct {
    int16_t id;
    Rects figure, others;
  } cases[] = {
      // A figure at x 746 runs past the frame's right edge: the renderer
      // draws its first 54 columns.
      {2201, {{1072, 0, 54, 746, 488}}, {{0, 0, 58, 739, 559}}},
      {2217, {}, {{0, 520, 75, 722, 544}}},
      {2213, {{1072, 0, 59, 680, 435}}, {{102, 115, 180, 617, 506}, {102, 204, 35, 600, 524}}},
      {2220, {{1072, 0, 59, 706, 360}}, {{302, 40, 136, 661, 431}}},
      {2221, {}, {{0, 576, 135, 662, 473}}},
      {2222, {{1072, 0, 59, 726, 440}}, {{158, 468, 92, 705, 511}}},
      {2224, {{1072, 0, 54, 746, 488}}, {{145, 78, 58, 739, 559}}},
  };
  for (const auto& c : cases) {
    Wear(c.id);
    ASSERT_TRUE(skills::OpenRestScreen()) << c.id;
    const auto [figure, others] = DrawOnce();
    EXPECT_EQ(figure, c.figure) << c.id;
    EXPECT_EQ(others, c.others) << c.id;
  }
}

TEST_F(RestScene, NoSeatNoScene) {
  core::ConnectShell();
  core::screen = Screen::Play;
  core::SetScreen(Screen::Rest);
  EXPECT_EQ(core::screen, Screen::Play);
  Wear(2201);
  core::SetScreen(Screen::Rest);
  EXPECT_EQ(core::screen, Screen::Rest);
  EXPECT_EQ(map::menuBarMode, 3);
}

TEST_F(RestScene, ASeatWithoutALayoutKeepsThePreviousOneButReadsItsRecovery) {
  Wear(2217, 5, 5);
  ASSERT_TRUE(skills::OpenRestScreen());
  Wear(2290, 50, 20);
  ASSERT_TRUE(skills::OpenRestScreen());
  EXPECT_EQ(DrawOnce().second, (Rects{{0, 520, 75, 722, 544}}));
  EXPECT_EQ(skills::restRecovery.hp, 50);
  EXPECT_EQ(skills::restRecovery.mp, 20);
}

TEST_F(RestScene, RecoveryComesEveryTenthSecondCappedAtTheMaximum) {
  Wear(2201, 50, 20);
  ASSERT_TRUE(skills::OpenRestScreen());
  for (int s = 0; s < 9; ++s) skills::TickRestRecovery();
  EXPECT_EQ(inventory::hp, 10);
  skills::TickRestRecovery();
  EXPECT_EQ(inventory::hp, 60);
  EXPECT_EQ(inventory::mp, 25);
  for (int s = 0; s < 10; ++s) skills::TickRestRecovery();
  EXPECT_EQ(inventory::hp, 100);
  EXPECT_EQ(inventory::mp, 45);
}

TEST_F(RestScene, AnimationsStepAndWrap) {
  Wear(2213);
  ASSERT_TRUE(skills::OpenRestScreen());
  // At 0.04 a frame the extra animation shows frame 1 after 30 frames and
  // wraps past its 4 frames; the figure at 0.05 wraps past 13.
  for (int i = 0; i < 29; ++i) DrawOnce();
  EXPECT_EQ(DrawOnce().second[1][0], 102 + 35);
  for (int i = 0; i < 80; ++i) DrawOnce();
  EXPECT_EQ(DrawOnce().second[1][0], 102);
  EXPECT_EQ(DrawOnce().first[0][1], 83 * 5);
  for (int i = 0; i < 150; ++i) DrawOnce();
  EXPECT_EQ(DrawOnce().first[0][1], 0);
  // A bobbing picture rises and falls by up to 4 px.
  Wear(2222);
  ASSERT_TRUE(skills::OpenRestScreen());
  float low = 1000, high = -1000;
  for (int i = 0; i < 2000; ++i) {
    const float y = DrawOnce().second[0][4];
    low = std::min(low, y);
    high = std::max(high, y);
  }
  EXPECT_EQ(low, 511 - 4);
  EXPECT_EQ(high, 511 + 4);
}

}  // namespace

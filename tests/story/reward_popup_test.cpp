// The reward popup: each reward kind applied to the character and listed
// (or refused), the flags of GiveReward, the empty chest's messages, and the
// window as recorded draws.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core.h"
#include "story/d2d_scenes.h"
#include "tests/engine/render_rig.h"
#include "tests/items/item_fixtures.h"
#include "world/login.h"

namespace {

constexpr int16_t kHerb = 2001;   // a stackable item of the USE tab
constexpr int16_t kSword = 1001;  // an item of the EQUIP tab

// Each rig starts from an empty popup, a blank character with 120 tavos and the Play screen. The
// screen matters: while the popup is open, GiveReward only draws and gives nothing.
struct PopupRig {
  rig::Recording r;
  PopupRig() {
    r.LoadAtlases();
    rig::InstallFonts();
    d2d::ResetScenes();
    item_fixtures::Install({item_fixtures::Template(kSword, ItemType::Weapon, 0),
                            item_fixtures::Template(kHerb, ItemType::Consumable, 1)});
    Character& ch = item_fixtures::Player();
    ch = Character{};
    ch.money = codec::Decimal::FromInt(120);
    core::screen = Screen::Play;
  }
};

// The texts now listed, in order. popupLines is filled from index 1, so the loop includes
// popupLineCount itself.
std::vector<std::string> Lines() {
  std::vector<std::string> out;
  for (int32_t i = 1; i <= d2d::popupLineCount; ++i) out.push_back(d2d::popupLines[i].text);
  return out;
}

// Adds up the item over slots 1 to 75 of the first three tabs. In tab 0 a filled slot counts as
// one item whatever its count field says; in the other tabs the stack size is added.
int32_t Held(int16_t id) {
  int32_t n = 0;
  for (int tab = 0; tab < 3; ++tab) {
    for (int s = 1; s <= 75; ++s) {
      const Item& it = login::Current().Inv(tab, s);
      if (it.id == id) n += it.tab == 0 ? 1 : it.count;
    }
  }
  return n;
}

}  // namespace

TEST(RewardPopup, EachKindChangesTheCharacterAndListsOneLine) {
  using K = const Character&;
  // One reward on a fresh character. The probe reads the single value the reward should change, so
  // a refused reward is expected to leave it at its starting value.
  struct Case {
    const char* what;
    int32_t kind, id, amount;
    const char* line;  // nullptr: nothing listed
    int64_t (*probe)(K);
    int64_t expected;
  };
  auto money = [](K c) { return c.money.ToInt64(); };
  auto herbs = [](K) { return int64_t{Held(kHerb)}; };
  // Taking tavos stops at zero and the line shows what was really taken: 500 asked from 120 lists
  // -120. Skill tiers run from 1 to 4 and go to skillPoints[tier - 1], so tier 2 lands in index 1,
  // while tiers 0 and 5 list nothing and change nothing.
  const Case cases[] = {
      {"tavos", 1, 0, 40, "+40 tavos", money, 160},
      {"tavos taken", 3, 0, 50, "-50 tavos", money, 70},
      {"more tavos taken than held", 3, 0, 500, "-120 tavos", money, 0},
      {"one item", 2, kHerb, 1, "Item 2001", herbs, 1},
      {"three items", 2, kHerb, 3, "3 Item 2001", herbs, 3},
      {"maximum HP", 4, 0, 25, "+25 HP", [](K c) { return int64_t{c.baseMaxHp}; }, 25},
      {"maximum MP", 5, 0, 30, "+30 MP", [](K c) { return int64_t{c.baseMaxMp}; }, 30},
      {"ability points", 7, 0, 5, "+5 AP", [](K c) { return int64_t{c.abilityPoints}; }, 5},
      {"skill points", 8, 2, 3, "+3 SP(advanced)", [](K c) { return int64_t{c.skillPoints[1]}; }, 3},
      {"master skill points", 8, 4, 1, "+1 SP(master)", [](K c) { return int64_t{c.skillPoints[3]}; }, 1},
      {"skill points of tier 0", 8, 0, 3, nullptr,
       [](K c) { return int64_t{c.skillPoints[0] + c.skillPoints[1] + c.skillPoints[2] + c.skillPoints[3]}; },
       0},
      {"skill points of tier 5", 8, 5, 3, nullptr,
       [](K c) { return int64_t{c.skillPoints[0] + c.skillPoints[1] + c.skillPoints[2] + c.skillPoints[3]}; },
       0},
      {"no tavos", 1, 0, 0, nullptr, money, 120},
      {"negative tavos taken", 3, 0, -5, nullptr, money, 120},
      {"item id 0", 2, 0, 2, nullptr, herbs, 0},
      {"a negative count of items", 2, kHerb, -2, nullptr, herbs, 0},
      {"no kind", -1, 0, 40, nullptr, money, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, since rewards would otherwise add up on the same character.
    PopupRig rig;
    d2d::GiveReward(c.kind, c.id, c.amount, -1, 0, 0);
    if (c.line) {
      EXPECT_EQ(Lines(), std::vector<std::string>{c.line});
      // The icons lie 19 pixels apart in the atlas: kind 1 reads from x 451 and kind 2 from 470.
      EXPECT_EQ(d2d::popupLines[1].iconX, 432 + 19 * c.kind);
    } else {
      EXPECT_EQ(d2d::popupLineCount, 0);
    }
    EXPECT_EQ(c.probe(login::Current()), c.expected);
    // The show flag is 0, so giving a reward does not open the window by itself.
    EXPECT_EQ(core::screen, Screen::Play);
  }
}

TEST(RewardPopup, AnItemWithoutRoomIsNotGivenAndTheLineSaysSo) {
  PopupRig rig;
  // Fills all slots of the tab. The id alone is enough to make a slot count as taken.
  for (int s = 1; s <= 75; ++s) login::Current().Inv(0, s).id = kSword;
  d2d::GiveReward(2, kSword, 1, -1, 0, 0);
  EXPECT_EQ(Lines(), std::vector<std::string>{"No room for Item 1001"});
  EXPECT_EQ(Held(kSword), 75);
}

// The last three arguments of GiveReward are flags, with -1 for on and 0 for off. Each case lists
// one line first and then makes a second call, to show which flags keep, clear, open or merely
// draw the list.
TEST(RewardPopup, FlagsResetShowAndDraw) {
  struct Case {
    const char* what;
    int32_t screen;
    int32_t kind, reset, show, draw;
    std::vector<std::string> lines;  // after the call, with "+1 AP" listed before it
    int32_t screenAfter;
    bool drawn;
  };
  // Drawing outranks the other flags: with all three on, the 10 tavos are not given and the
  // earlier line stays. Show opens the window only if at least one line is listed, so reset with
  // kind -1 leaves it closed.
  const Case cases[] = {
      {"rewards accumulate", Screen::Play, 1, 0, 0, 0, {"+1 AP", "+10 tavos"}, Screen::Play, false},
      {"reset empties the list first", Screen::Play, 1, -1, 0, 0, {"+10 tavos"}, Screen::Play, false},
      {"show opens the popup", Screen::Play, 1, 0, -1, 0, {"+1 AP", "+10 tavos"}, Screen::RewardPopup, false},
      {"reset and show of nothing stay closed", Screen::Play, -1, -1, -1, 0, {}, Screen::Play, false},
      {"show of the earlier lines opens",
       Screen::Dialogue,
       -1,
       0,
       -1,
       0,
       {"+1 AP"},
       Screen::RewardPopup,
       false},
      {"draw only draws", Screen::Play, 1, -1, -1, -1, {"+1 AP"}, Screen::Play, true},
      {"the open popup only draws", Screen::RewardPopup, 1, -1, 0, 0, {"+1 AP"}, Screen::RewardPopup, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PopupRig rig;
    // Must come before the case's screen is set, because with the popup already open this call
    // would only draw and no line would be listed.
    d2d::GiveReward(7, 0, 1, 0, 0, 0);
    core::screen = c.screen;
    // Drops what was drawn so far, so the check on atlas 7 sees the second call alone.
    rig.r.ClearLog();
    d2d::GiveReward(c.kind, 0, 10, c.reset, c.show, c.draw);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(core::screen, c.screenAfter);
    EXPECT_EQ(!rig.r.Draws(rig.r.Atlas(7)).empty(), c.drawn);
    EXPECT_EQ(login::Current().abilityPoints, 1);
  }
}

// Compares the window with exact source and target boxes, in drawing order, for two lines of kinds
// 1 and 2.
TEST(RewardPopup, TheWindowListsEachLineOnAStripWithItsIcon) {
  PopupRig rig;
  d2d::AddPopupLine("AB", 1);
  d2d::AddPopupLine("ABCDEFGHIJKLMNOPQRST", 2);  // wider than 213 px in font 14
  // The narrow font is chosen for each line by its own width, so one long line does not change the
  // others.
  EXPECT_FALSE(d2d::popupLines[1].narrow);
  EXPECT_TRUE(d2d::popupLines[2].narrow);
  rig.r.ClearLog();
  d2d::GiveReward(-1, 0, 0, 0, 0, -1);
  // The top of the window for two lines, 230.
  const int32_t t = 246 - 16;
  using rig::Box;
  // Each box gives the source x, y, width and height, then the same for the target. The parts join
  // without gaps: 62 pixels of head, one 16-pixel strip for each line, then the foot at t + 94.
  const std::vector<Box> frame{{1735, 250, 260, 62, 270, t, 260, 62},
                               {1241, 138, 45, 12, 377, t + 10, 45, 12},
                               {1735, 312, 260, 16, 270, t + 62, 260, 16},
                               {1735, 312, 260, 16, 270, t + 78, 260, 16},
                               {1735, 328, 260, 46, 270, t + 94, 260, 46}};
  std::vector<Box> atlas5 = rig::Boxes(rig.r.Draws(rig.r.Atlas(5)));
  // Has to stop the test on failure, since the next line copies the first five elements.
  ASSERT_GE(atlas5.size(), frame.size());
  EXPECT_EQ(std::vector<Box>(atlas5.begin(), atlas5.begin() + 5), frame);
  // Each row draws its strip and then its icon. An icon is 18 pixels high on a 16-pixel row, so
  // the second strip, at t + 112, covers the last two pixels of the first icon, which ends at t +
  // 114. Changing the order would change the picture.
  const std::vector<Box> list{
      {234, 1712, 246, 16, 277, t + 7, 246, 16},   {234, 1728, 246, 6, 277, t + 90, 246, 6},
      {234, 1734, 246, 16, 277, t + 96, 246, 16},  {451, 1891, 18, 18, 283, t + 96, 18, 18},
      {234, 1734, 246, 16, 277, t + 112, 246, 16}, {470, 1891, 18, 18, 283, t + 112, 18, 18},
      {234, 1750, 246, 5, 277, t + 128, 246, 5}};
  EXPECT_EQ(rig::Boxes(rig.r.Draws(rig.r.Atlas(7))), list);
  // The first line in the outlined font (fill row 350), the second narrow (1107).
  int wide = 0, narrow = 0;
  // The glyphs come from atlas 5 as well, so they are told from the frame by source row, and by a
  // target y one pixel below the top of their strip.
  for (const Box& b : atlas5) {
    if (b.sy == 350 && b.dy == t + 97) ++wide;
    if (b.sy == 1107 && b.dy == t + 113) ++narrow;
  }
  // One fill draw per letter: 2 for the first text and 20 for the second.
  EXPECT_EQ(wide, 2);
  EXPECT_EQ(narrow, 20);
}

TEST(RewardPopup, AnEmptyChestShowsAJokeWithoutIcons) {
  PopupRig rig;
  // Fixes the random rolls in advance, so the same message comes up on each run; it has to exist
  // before the calls that roll.
  item_fixtures::ScriptedRolls rolls{{8, 6}};
  d2d::GiveReward(1, 0, 10, -1, 0, 0);
  // The joke replaces the tavos line listed just before, even though the reset flag is 0 here.
  d2d::GiveReward(99, 0, 0, 0, -1, 0);
  EXPECT_TRUE(rolls.Replayed());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"You found a garbage can disguis-", "ed as a treasure chest.",
                                               "You found garbage!"}));
  EXPECT_EQ(d2d::popupTextX, d2d::kChestTextX);
  EXPECT_EQ(core::screen, Screen::RewardPopup);
  rig.r.ClearLog();
  d2d::GiveReward(-1, 0, 0, 0, 0, -1);
  for (const auto& d : rig.r.Draws(rig.r.Atlas(7))) EXPECT_NE(d.src.y, 1891);  // no icons
  bool secondTitle = false;
  // This title is read from source row 150, where the ordinary reward window uses row 138.
  for (const auto& d : rig.r.Draws(rig.r.Atlas(5))) secondTitle |= d.src.x == 1241 && d.src.y == 150;
  EXPECT_TRUE(secondTitle);
  // Once closed, the next reward list starts over at the reward text x.
  core::screen = Screen::Play;
  // The screen had to leave RewardPopup first; with the window still open this call would only
  // draw, and popupTextX would keep the chest value.
  d2d::GiveReward(1, 0, 10, -1, 0, 0);
  EXPECT_EQ(d2d::popupTextX, d2d::kRewardTextX);
}

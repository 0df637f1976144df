// The character panel's clicks: the mouse button sets the step, every value
// stays within its bounds, and the quest-state and NPC buttons act on the
// ids they carry.
#include <gtest/gtest.h>

#include <functional>

#include "story/npc.h"
#include "world/login.h"

using npc::EditorGroup;

namespace {

// A press and a release over panel control `id` with mouse code `code`.
void Click(int32_t id, int32_t code) {
  int32_t mouseCode = code;
  // The hovered control is set directly, with no mouse position or drawn frame. It has to be in
  // place before both calls, because a click counts only when the press and the release name the
  // same control.
  npc::editorHovered = npc::EditorControl(EditorGroup::CharacterPanel, id);
  npc::NpcEditorMouseDown();
  npc::CharacterPanelMouseUp(mouseCode);
}

// Resets the NPC editor state, selects character 1 and overwrites that live record in place. The
// returned reference is the record the panel edits, so a test can read the result of a click
// through it.
Character& FreshCharacter() {
  npc::Reset();
  login::currentCharacter = 1;
  Character& ch = login::Current();
  ch = Character{};
  ch.level = 10;
  ch.look.gender = 1;
  // 50 leaves room for a step of 1 or 10 either way, while a step of 100 down runs into the lower
  // bound.
  ch.strength = ch.dexterity = ch.intelligence = ch.luck = 50;
  ch.baseMaxHp = 500;
  ch.baseMaxMp = 100;
  // Quest states exist for ids 0 to 5 only, so quest 3 can be clicked and quest 40 has no state.
  ch.questStates.Allocate(0, 5);
  return ch;
}

}  // namespace

// Mouse code 1 steps by 1, code 2 by 10 and code 4 by 100: DEX goes 50 + 10 = 60 and LUK 50 + 100
// = 150. In the cases with ids 3 to 18 the odd control lowers a value and the even one raises it.
TEST(CharacterPanel, ClicksStepByButtonWithinBounds) {
  struct Case {
    const char* name;
    std::function<void(Character&)> before;
    int32_t id, code;
    std::function<int64_t(const Character&)> value;
    int64_t expected;
  };
  auto none = [](Character&) {};
  auto level = [](const Character& c) -> int64_t { return c.level; };
  auto str = [](const Character& c) -> int64_t { return c.strength; };
  auto mp = [](const Character& c) -> int64_t { return c.baseMaxMp; };
  // -1 stands for a missing record, which keeps it apart from a count of 0. The case that lowers
  // deaths expects 0, so that click has to leave a record behind as well.
  auto deaths = [](const Character& c) -> int64_t {
    return c.killCounts.Get(0) ? c.killCounts.Get(0)->kills : -1;
  };
  // A step that would pass a bound lands on it: 195 + 10 gives 200, 50 - 100 gives 4, 120 - 100
  // gives 50, and 32760 + 100 gives 32767 instead of overflowing 16 bits.
  const Case cases[] = {
      {"LEVEL right click at 195 stops at 200", [](Character& c) { c.level = 195; }, 4, 2, level, 200},
      {"LEVEL left click down at 1 stays 1", [](Character& c) { c.level = 1; }, 3, 1, level, 1},
      {"STR middle click down at 50 stops at 4", none, 7, 4, str, 4},
      {"STR left click up", none, 8, 1, str, 51},
      {"DEX right click up", none, 10, 2, [](const Character& c) -> int64_t { return c.dexterity; }, 60},
      {"LUK middle click up", none, 14, 4, [](const Character& c) -> int64_t { return c.luck; }, 150},
      {"HP middle click down stops at 50", [](Character& c) { c.baseMaxHp = 120; }, 15, 4,
       [](const Character& c) -> int64_t { return c.baseMaxHp; }, 50},
      {"MP right click down", none, 17, 2, [](const Character& c) -> int64_t { return c.baseMaxMp; }, 90},
      {"MP up stops at 50000", [](Character& c) { c.baseMaxMp = 49990; }, 18, 4, mp, 50000},
      {"DEATH up from no record", none, 6, 2, deaths, 10},
      {"DEATH down stays 0", none, 5, 1, deaths, 0},
      {"gender 1 becomes 2", none, 1, 1, [](const Character& c) -> int64_t { return c.look.gender; }, 2},
      {"gender 2 becomes 1", [](Character& c) { c.look.gender = 2; }, 1, 1,
       [](const Character& c) -> int64_t { return c.look.gender; }, 1},
      {"job cycles back to 0 at 6", [](Character& c) { c.job = 5; }, 2, 1,
       [](const Character& c) -> int64_t { return c.job; }, 0},
      {"ability points + step", none, 24, 4, [](const Character& c) -> int64_t { return c.abilityPoints; },
       100},
      {"skill points stop at the 16-bit top", [](Character& c) { c.skillPoints.fill(32760); }, 23, 4,
       [](const Character& c) -> int64_t { return c.skillPoints[3]; }, 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Character& ch = FreshCharacter();
    // The case's own setup runs after the reset, which would otherwise wipe it.
    c.before(ch);
    Click(c.id, c.code);
    EXPECT_EQ(c.value(ch), c.expected);
  }
}

// Starting from 5 shows that the amount is added and does not replace the balance. Control 20 with
// code 4 adds 1000000 * 100.
TEST(CharacterPanel, MoneyAddsThousandsAndMillionsTimesTheStep) {
  const struct {
    int32_t id, code;
    int64_t added;
  } cases[] = {{19, 1, 1000}, {19, 2, 10000}, {20, 1, 1000000}, {20, 4, 100000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.added);
    Character& ch = FreshCharacter();
    ch.money = Decimal::FromInt(5);
    Click(c.id, c.code);
    EXPECT_EQ(ch.money.ToInt64(), 5 + c.added);
  }
}

TEST(CharacterPanel, SwitchesAndQuestStates) {
  Character& ch = FreshCharacter();
  // This one index decides which switch both buttons, 25 and 26, act on.
  npc::panelSwitch = 7;
  Click(25, 1);  // FALSE shown: set it
  EXPECT_EQ(ch.switches[7], 1);
  Click(26, 1);  // TRUE shown: clear it
  EXPECT_EQ(ch.switches[7], 0);

  ch.questStates[3].progress = 255;
  ch.questStates[3].visibility = 12;
  Click(20000 + 3, 1);  // COMPLETED resets to NOT STARTED
  EXPECT_EQ(ch.questStates[3].progress, 0);
  // 12 + 1 reaches the limit of 13 and wraps to 0. The right click that follows gives 1, not 10,
  // so the button's step does not apply to this cycle.
  Click(10000 + 3, 1);  // visibility cycles with limit 13
  EXPECT_EQ(ch.questStates[3].visibility, 0);
  Click(10000 + 3, 2);
  EXPECT_EQ(ch.questStates[3].visibility, 1);
  // A quest id with no state yet changes nothing and does not crash.
  Click(20000 + 40, 1);
  EXPECT_FALSE(ch.questStates.Has(40));

  // NPC buttons carry their id above 100, as quest buttons do above 10000 and 20000.
  Click(100 + 2, 1);
  EXPECT_EQ(npc::panelNpc, 2);
}

TEST(CharacterPanel, AReleaseElsewhereOrFromAnotherScreenDoesNothing) {
  Character& ch = FreshCharacter();
  // Pressed on STR up and released on DEX up: neither value may move.
  npc::editorHovered = npc::EditorControl(EditorGroup::CharacterPanel, 8);
  npc::NpcEditorMouseDown();
  npc::editorHovered = npc::EditorControl(EditorGroup::CharacterPanel, 10);
  int32_t code = 1;
  npc::CharacterPanelMouseUp(code);
  EXPECT_EQ(ch.strength, 50);
  EXPECT_EQ(ch.dexterity, 50);
  // A control of the NPC editor latched before the screen changed.
  npc::editorHovered = npc::EditorControl(EditorGroup::NpcList, 8);
  // Press and release agree here, and 8 is also the number of STR up in the panel. Only the group
  // differs, so comparing the number alone would raise strength.
  npc::NpcEditorMouseDown();
  npc::CharacterPanelMouseUp(code);
  EXPECT_EQ(ch.strength, 50);
}

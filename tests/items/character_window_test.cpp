// The character window driven frame by frame as the main loop does: the
// drag protocol (pick up, split, drop on every kind of target, refused drops
// returning the item whole), the use prompts, the buttons, and a long
// randomised run that must neither lose nor duplicate an item.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "engine/core.h"
#include "tests/items/item_fixtures.h"

using namespace item_fixtures;
using inventory::heldItem;

namespace {

// The game's own slot layout, read from the content source.
void InstallRealSlotLayout() {
  auto& layout = itemManager::uiTables.slotLayout;
  layout.Allocate(1, 255);
  std::ifstream in(std::string(VORLA_SOURCE_DIR) + "/content/tables/slots.txt");
  ASSERT_TRUE(in) << "content/tables/slots.txt";
  std::string line;
  while (std::getline(in, line)) {
    // The slot number stands before the '=', where stoi stops reading, and the values follow it,
    // split at '|'. For example, 13=8|40|2|0|1|0 gives slot 13 x 8, y 40, frameX 2 and
    // acceptedType 1; the fourth and sixth fields must be present but are not used.
    if (line.empty() || line[0] == '#' || line[0] == '[') continue;
    std::vector<std::string> f;
    std::stringstream ss(line.substr(line.find('=') + 1));
    for (std::string part; std::getline(ss, part, '|');) f.push_back(part);
    int s = std::stoi(line);
    if (f.size() != 6 || s < 1 || s > 255) continue;
    SlotLayout& l = layout[s];
    l.x = static_cast<int16_t>(std::stoi(f[0]));
    l.y = static_cast<int16_t>(std::stoi(f[1]));
    l.frameX = static_cast<int16_t>(std::stoi(f[2]));
    l.acceptedType = static_cast<uint8_t>(std::stoi(f[4]));
  }
}

// The centre of a slot's cell.
struct Point {
  int x, y;
};
// Slots 1 to 26 are the equipment; from 50 on they are the cells of the open page, so cell n is
// slot 49 + n and slot 60 is cell 11.
Point At(int slot) {
  const SlotLayout& l = itemManager::uiTables.slotLayout[slot];
  return {l.x + 20, l.y + 20};
}

// Each test gets a fresh fixture, so a template changed in one test does not reach the next. The
// character, the held item and the window state are globals that outlive a test, which is why
// SetUp resets them.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallRealSlotLayout();
    // Tier above 4 makes a weapon two-handed, so the greatsword blocks the shield slot and the
    // sword does not.
    sword.tier = 2;
    greatsword.tier = 5;
    shield.kind = 32;
    book.kind = 1;
    book.family = 2;
    Install({sword, axe, greatsword, shield, hat, potion, stone, book, scroll, top, overall, bottom});
    Player();
    ch() = Character{};
    ch().level = 50;
    ch().look.gender = 1;
    inventory::ResetCharacterWindow();
    heldItem = inventory::emptyItem;
    inventory::heldOrigin = 0;
    inventory::effectRunning = 0;
    core::screen = Screen::CharacterWindow;
    // No main loop runs here to set these steps, so they are given by hand.
    core::step0_05 = 0.05f;
    core::step0_2 = 0.2f;
  }
  Character& ch() { return login::characters[1]; }

  // One frame with the mouse at p and the given button held (0 none).
  void Frame(Point p, int button = 0) {
    core::mouseX = p.x;
    core::mouseY = p.y;
    core::mouseHeld = button != 0;
    core::lastPressedCode = static_cast<int16_t>(button);
    inventory::DrawCharacterWindow();
  }
  // Press over `from`, move to `to` and release there, as a player drags.
  void Drag(Point from, Point to, int button = 1) {
    // The first frame hovers with no button down, so the next one is a fresh press. The item then
    // travels with the button held, and the last frame releases it over the target.
    Frame(from);
    Frame(from, button);
    Frame(to, button);
    Frame(to);
  }
  void Drag(int from, int to, int button = 1) { Drag(At(from), At(to), button); }

  // The arguments are id, type and inventory tab: the potion is type 20 and lives in tab 1.
  ItemTemplate sword = Template(1, 1, 0);
  ItemTemplate axe = Template(201, 1, 0);
  ItemTemplate greatsword = Template(12, 1, 0);
  ItemTemplate shield = Template(1401, 2, 0);
  ItemTemplate hat = Template(1501, 3, 0);
  ItemTemplate top = Template(3004, 5, 0);
  ItemTemplate overall = Template(3101, 7, 0);
  ItemTemplate bottom = Template(3014, 6, 0);
  ItemTemplate potion = Template(4001, 20, 1);
  ItemTemplate stone = Template(4509, 25, 2);
  ItemTemplate book = Template(4601, 21, 2);
  ItemTemplate scroll = Template(5201, 24, 1);
};

TEST_F(WindowTest, WearAndTakeOffAWeapon) {
  ch().Equip(13) = Instance(axe);
  ch().Inv(0, 3) = Instance(sword);
  // Wear the sword: the axe takes its place in the grid.
  Drag(52, 13);
  EXPECT_EQ(ch().Equip(13).id, sword.id);
  EXPECT_EQ(ch().Inv(0, 3).id, axe.id);
  // Take it off into an empty cell.
  Drag(13, 60);
  EXPECT_EQ(ch().Equip(13).id, 0);
  EXPECT_EQ(ch().Inv(0, 11).id, sword.id);
  EXPECT_EQ(heldItem.id, 0);
  EXPECT_EQ(core::cursorState, 4);
}

TEST_F(WindowTest, SplitAStackWithTheRightButtonAndMergeItBack) {
  inventory::page = 1;
  ch().Inv(1, 1) = Instance(potion, 5);
  Drag(50, 51, 2);
  // Half of 5 rounds down, so 2 travel and 3 stay; dropping the 2 back on the same potion makes 5
  // again.
  EXPECT_EQ(ch().Inv(1, 1).count, 3);
  EXPECT_EQ(ch().Inv(1, 2).count, 2);
  Drag(51, 50);
  EXPECT_EQ(ch().Inv(1, 1).count, 5);
  EXPECT_EQ(ch().Inv(1, 2).id, 0);
}

TEST_F(WindowTest, RefusedDropsReturnTheItemWhole) {
  struct Case {
    const char* what;
    int from, to;
  };
  ch().Equip(13) = Instance(greatsword);
  ch().Inv(0, 1) = Instance(shield);
  ch().Inv(0, 2) = Instance(hat);
  // The cases share one character, which works because a refused drop must leave it as it was.
  // Taking the weapon off onto the hat is refused since the swap would put the hat in the weapon
  // slot. Target 0 is no slot, as the layout starts at 1, and stands for a point outside every
  // cell.
  for (Case c :
       {Case{"a shield onto the weapon slot", 50, 13}, Case{"a shield beside a two-handed weapon", 50, 14},
        Case{"a weapon off onto a cell holding a hat", 13, 51}, Case{"a hat onto nothing", 51, 0}}) {
    SCOPED_TRACE(c.what);
    Character before = ch();
    if (c.to == 0) {
      Drag(At(c.from), Point{700, 580});
    } else {
      Drag(c.from, c.to);
    }
    for (int s = 1; s <= 26; ++s) EXPECT_EQ(ch().Equip(s).id, before.Equip(s).id) << s;
    for (int s = 1; s <= 75; ++s) EXPECT_EQ(ch().Inv(0, s).id, before.Inv(0, s).id) << s;
    EXPECT_EQ(heldItem.id, 0);
  }
}

TEST_F(WindowTest, DraggingHidesTheSlotsTheWearRulesRefuse) {
  ch().Equip(13) = Instance(greatsword);
  ch().Inv(0, 1) = Instance(shield);
  Frame(At(50));
  Frame(At(50), 1);
  Frame(At(60), 1);
  auto& layout = itemManager::uiTables.slotLayout;
  // While an item is held, 0 marks a slot that refuses it, and 1 one that takes it; -1 is the
  // resting value.
  EXPECT_EQ(layout[13].highlight, 0);
  EXPECT_EQ(layout[14].highlight, 0);  // the two-handed weapon blocks the shield slot
  EXPECT_EQ(layout[6].highlight, 0);
  EXPECT_EQ(inventory::twoHandedWorn, 1);
  // The first frame drops the shield into cell 11, and the second draws the window with nothing
  // held, when the highlights are back at rest.
  Frame(At(60));
  Frame(At(60));
  EXPECT_EQ(layout[14].highlight, -1);
  EXPECT_EQ(ch().Inv(0, 11).id, shield.id);
}

TEST_F(WindowTest, BookPromptReadsOnlyOverItsDropCell) {
  inventory::page = 2;
  ch().Inv(2, 1) = Instance(book);
  // Released elsewhere, the book goes back.
  Frame(At(50));
  Frame(At(50), 1);
  // The prompt appears as soon as the book is dragged, but this point lies outside its drop cell.
  Frame({300, 500}, 1);
  EXPECT_EQ(inventory::usePrompt, inventory::UsePrompt::ReadBook);
  Frame({300, 500});
  EXPECT_EQ(ch().Inv(2, 1).id, book.id);
  EXPECT_EQ(core::screen, Screen::CharacterWindow);
  Frame({300, 500});
  EXPECT_EQ(inventory::usePrompt, inventory::UsePrompt::None);
  // Released over the cell, it is read and stays where it was.
  Drag(At(50), Point{400, 208});
  EXPECT_EQ(core::screen, Screen::Book);
  EXPECT_EQ(ch().Inv(2, 1).id, book.id);
}

TEST_F(WindowTest, NothingMovesWhileAScrollEffectPlays) {
  ch().Inv(0, 1) = Instance(sword);
  inventory::StartEffect(13, 238, 9, 32);
  Drag(50, 60);
  EXPECT_EQ(ch().Inv(0, 1).id, sword.id);
  EXPECT_EQ(heldItem.id, 0);
  // Sixty idle frames are enough for the effect to run out, after which the same drag must work.
  for (int i = 0; i < 60; ++i) Frame({0, 0});
  EXPECT_EQ(inventory::effectRunning, 0);
  Drag(50, 60);
  EXPECT_EQ(ch().Inv(0, 11).id, sword.id);
}

TEST_F(WindowTest, AnUpgradeScrollKeepsTheWornIconsAndActsOnTheItem) {
  ItemTemplate upgrade = Template(5101, 23, 1);
  upgrade.target = 1;
  upgrade.family = 1;
  upgrade.upgradeSlots = 100;
  upgrade.stats[0] = 2;
  sword.family = 1;
  sword.upgradeSlots = 3;
  // Installed again because the sword's family and slots were set after SetUp's install, and the
  // scroll is new.
  Install({sword, hat, upgrade});
  ch().Equip(13) = Instance(sword);
  ch().Equip(6) = Instance(hat);
  ch().Inv(1, 1) = Instance(upgrade, 2);
  inventory::page = 1;
  Frame(At(50));
  Frame(At(50), 1);
  Frame(At(13), 1);
  auto& layout = itemManager::uiTables.slotLayout;
  EXPECT_EQ(layout[13].highlight, 1);
  EXPECT_EQ(layout[6].highlight, 0);  // a weapon scroll does not fit the hat
  // The roll is scripted just before the release, the frame that uses the scroll, and Replayed
  // checks that it was drawn. The sword then gains the scroll's 2 in its first stat and goes from
  // 3 upgrade slots to 2.
  ScriptedRolls rolls({{100, 0}});
  Frame(At(13));
  EXPECT_TRUE(rolls.Replayed());
  EXPECT_EQ(ch().Equip(13).stats[0], 2);
  EXPECT_EQ(ch().Equip(13).upgradeSlots, 2);
  EXPECT_EQ(ch().Inv(1, 1).count, 1);  // the other scroll went back
  EXPECT_EQ(inventory::effectRunning, 1);
}

TEST_F(WindowTest, ButtonsActOnReleaseOverThePressedButton) {
  ch().abilityPoints = 7;
  ch().strength = 4;
  Point str{270, 234};
  Frame(str);
  // The mouse handlers take only a button, so the frame before them must have placed the mouse.
  inventory::CharacterWindowMouseDown(2);
  Frame(str, 2);
  inventory::CharacterWindowMouseUp(2);
  EXPECT_EQ(ch().strength, 11);  // 10 asked, 7 left
  EXPECT_EQ(ch().abilityPoints, 0);
  // A page tab is taken on the press.
  Frame({304 + 39 * 3 + 10, 328});
  inventory::CharacterWindowMouseDown(1);
  // The tabs are 39 wide and pages count from 0, so x = 304 + 117 + 10 = 431 falls in the tab of
  // page 3.
  EXPECT_EQ(inventory::page, 3);
  // A release elsewhere does nothing.
  ch().abilityPoints = 3;
  Frame(str);
  inventory::CharacterWindowMouseDown(1);
  Frame({500, 500}, 1);
  inventory::CharacterWindowMouseUp(1);
  EXPECT_EQ(ch().abilityPoints, 3);
}

TEST_F(WindowTest, DoubleClickReadsTheBookJustDropped) {
  inventory::page = 2;
  ch().Inv(2, 1) = Instance(book);
  Drag(50, 51);
  ASSERT_EQ(core::cursorState, 4);
  inventory::UseHeldBookOrArtifact();
  EXPECT_EQ(core::screen, Screen::Book);
  // The release that ends the double click comes after the book screen has opened, so it has to be
  // skipped there.
  EXPECT_TRUE(core::skipNextRelease);
}

// Every unit of each id held by the character (equipment, tabs, hand).
std::map<int, int64_t> Units(Character& c) {
  std::map<int, int64_t> n;
  auto add = [&](const Item& it) {
    if (it.id != 0) n[it.id] += it.type >= 19 ? it.count : 1;
  };
  for (const Item& it : c.equipment) add(it);
  for (auto& tab : c.inventory) {
    for (const Item& it : tab) add(it);
  }
  add(heldItem);
  return n;
}

TEST_F(WindowTest, TenThousandRandomDragsKeepEveryItem) {
  // The fixed seed repeats the same drags on each run, so a failing operation number can be
  // reproduced.
  std::mt19937 rng(15);
  ch().Equip(13) = Instance(sword);
  ch().Equip(11) = Instance(top);
  ch().Equip(16) = Instance(bottom);
  ch().Equip(1) = Instance(potion, 4);
  const ItemTemplate* equipment[] = {&sword, &axe, &greatsword, &shield, &hat, &top, &overall, &bottom};
  for (int s = 1; s <= 20; ++s) ch().Inv(0, s * 3) = Instance(*equipment[s % 8]);
  // Stacks of 1 to 12 potions make 78, and the 4 worn ones bring the total to 82. The stones come
  // in odd stacks from 3 to 25, 168 in all, so right-button splits often meet uneven halves.
  for (int s = 1; s <= 12; ++s) ch().Inv(1, s * 5) = Instance(potion, s);
  for (int s = 1; s <= 12; ++s) ch().Inv(2, s * 6) = Instance(stone, 2 * s + 1);
  const std::map<int, int64_t> start = Units(ch());

  auto target = [&]() -> Point {
    // One target in ten is any pixel of the 800 by 600 screen, three are equipment slots, and six
    // are cells of the open page, slots 50 to 124.
    int r = static_cast<int>(rng() % 10);
    if (r == 0) return {static_cast<int>(rng() % 800), static_cast<int>(rng() % 600)};
    if (r <= 3) return At(1 + static_cast<int>(rng() % 26));
    return At(50 + static_cast<int>(rng() % 75));
  };
  for (int op = 0; op < 10000; ++op) {
    if (rng() % 20 == 0) inventory::page = static_cast<uint8_t>(rng() % 3);
    Point from = target(), to = target();
    Drag(from, to, rng() % 3 == 0 ? 2 : 1);
    // A drag ends with the release, so whether the drop was taken or refused, the hand must be
    // empty before the units are compared.
    ASSERT_EQ(heldItem.id, 0) << "operation " << op;
    ASSERT_EQ(Units(ch()), start) << "operation " << op;
    // Nothing is worn where the wear rules forbid it.
    for (int s = 1; s <= 26; ++s) {
      const Item& it = ch().Equip(s);
      if (it.id == 0) continue;
      // A slot takes its own type only, except that the slot for tops (5) also takes an overall
      // (7).
      int accepted = itemManager::uiTables.slotLayout[s].acceptedType;
      ASSERT_TRUE(it.type == accepted || (accepted == 5 && it.type == 7))
          << "operation " << op << " slot " << s;
    }
    // An overall covers the bottom slot as well, so slot 16 must be empty while one is worn;
    // likewise a two-handed weapon keeps slot 14 empty.
    ASSERT_FALSE(ch().Equip(11).type == 7 && ch().Equip(16).id != 0) << "operation " << op;
    ASSERT_FALSE(ch().Equip(13).tier > 4 && ch().Equip(14).id != 0) << "operation " << op;
  }
}

}  // namespace

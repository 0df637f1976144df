// The bestiary window: the order of the cards, their places, the picture fit,
// a mob's page (numbers, abilities, elements, drops) from its template, and
// paging by mob and by region through the shared release handler.
#include <string>
#include <utility>
#include <vector>

#include "engine/core.h"
#include "items/item_manager.h"
#include "shell/shell.h"
#include "story/quest_manager.h"
#include "tests/engine/render_rig.h"
#include "tests/items/item_fixtures.h"
#include "world/login.h"
#include "world/mob.h"
#include "world/world.h"

namespace {

using mob::MobTemplate;
using questManager::bestiaryEntries;
using questManager::bestiarySelected;

// Gives a mob that is neutral by default: the four element factors are 1, which yields no element
// lines, and a 60 by 40 picture is drawn at scale 1. A test then changes just the fields it is
// about. The same string serves as key and as shown name unless the test overrides displayName.
MobTemplate Mob(const std::string& name, uint8_t level, int16_t width = 60, int16_t height = 40) {
  MobTemplate t;
  t.name = name;
  t.displayName = name;
  t.level = level;
  t.picture = {0, 0, width, height};
  t.coldFactor = t.fireFactor = t.lightningFactor = t.holyFactor = 1;
  return t;
}

// Drives the real global tables of mob and questManager. A test calls Install first, then either
// BuildAll or AddBestiaryEntry, because entries are made from the templates present at that
// moment.
class BestiaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rec.LoadAtlases();
    rig::InstallFonts();
    core::SetStepConstants(140);
    login::currentCharacter = 1;
    // A fresh Character, so that nothing an earlier test stored in slot 1 carries over.
    login::characters[1] = Character{};
  }
  // The bestiary and the mob tables are globals that outlive the fixture, so both are reset for
  // the next test.
  void TearDown() override {
    questManager::Reset();
    mob::Reset();
  }

  // Makes ts[0] mob 1, ts[1] mob 2 and so on, since the table starts at 1. Each mob also gets a
  // 200 by 200 picture file under its sprite name. The bestiary itself is untouched, so calling
  // this again in a loop must be followed by BuildAll.
  void Install(const std::vector<MobTemplate>& ts) {
    mob::templates.Allocate(1, static_cast<int32_t>(ts.size()));
    for (size_t i = 0; i < ts.size(); ++i) {
      mob::templates[static_cast<int32_t>(i) + 1] = ts[i];
      rec.Picture("mob/" + mob::GetMobSpriteName(ts[i].name), 200, 200);
    }
    mob::templateCount = static_cast<int32_t>(ts.size());
  }
  // Every installed mob in the bestiary, laid out.
  void BuildAll() {
    // Tests that loop over cases build repeatedly, so the cards of the previous case have to go
    // first.
    questManager::ClearBestiary(false);
    for (int16_t id = 1; id <= mob::templateCount; ++id) questManager::AddBestiaryEntry(id);
    // Comes after the last card is added, because the places depend on how many cards there are.
    questManager::LayoutBestiary();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : bestiaryEntries) names.push_back(e.name);
    return names;
  }
  // A press and a release over button `id`.
  static void Click(int32_t id) {
    // Sets the hovered button directly instead of moving the mouse. Press and release then see the
    // same id, which is what makes it a click. Card n of the list has the id -n.
    questManager::hoveredButton = id;
    questManager::QuestWindowMouseDown();
    questManager::QuestWindowMouseUp();
  }

  rig::Recording rec;
};

TEST_F(BestiaryTest, CardsGoByLevelThenByTheFirstThreeLetters) {
  Install({Mob("Puffcap", 12), Mob("Bramble", 12), Mob("Zephyr", 3), Mob("Brambleback", 12), Mob("Brook", 12),
           Mob("Aa", 40)});
  BuildAll();
  // Bramble and Brambleback share "Bra", so they share a key: either may come first.
  std::vector<std::string> names = Names();
  // Stops the test here on a wrong count, since the next line indexes the names.
  ASSERT_EQ(names.size(), 6u);
  if (names[1] == "Brambleback") std::swap(names[1], names[2]);
  EXPECT_EQ(names, (std::vector<std::string>{"Zephyr", "Bramble", "Brambleback", "Brook", "Puffcap", "Aa"}));
  // For Zephyr the letters give 58, 69 and 80, so the key is 1003586980. Printable ASCII letters
  // add at most 949494, less than the 1000000 of one level, so level always outweighs the name.
  // Bramble and Brook differ in the third letter alone: 65 against 79.
  EXPECT_EQ(bestiaryEntries[0].sortKey,
            1000000000 + 3000000 + 10000 * ('Z' - 32) + 100 * ('e' - 32) + ('p' - 32));
  // A name shorter than three letters counts the missing ones as spaces.
  EXPECT_EQ(bestiaryEntries[5].sortKey, 1000000000 + 40000000 + 10000 * ('A' - 32) + 100 * ('a' - 32));
}

// The second add of mob 1 and the add of an id past the table both leave the list unchanged, so
// one entry remains.
TEST_F(BestiaryTest, AMobIsListedOnce) {
  Install({Mob("Puffcap", 12)});
  questManager::AddBestiaryEntry(1);
  questManager::AddBestiaryEntry(1);
  questManager::AddBestiaryEntry(7);  // no such template
  EXPECT_EQ(bestiaryEntries.size(), 1u);
}

// Up to four cards share one row, five to eight take two rows, and from nine on there are three.
// Cards left over after an even split go to the upper rows: 13 becomes 5, 4, 4.
TEST_F(BestiaryTest, CardsArePlacedInRowsByTheirNumber) {
  struct Case {
    int32_t n;
    std::vector<int32_t> perRow, rowY;
  };
  const Case cases[] = {
      {1, {1}, {233}},
      {4, {4}, {233}},
      {5, {3, 2}, {169, 309}},
      {8, {4, 4}, {169, 309}},
      {9, {3, 3, 3}, {125, 257, 389}},
      {13, {5, 4, 4}, {125, 257, 389}},
      {16, {6, 5, 5}, {130, 257, 384}},
      {18, {6, 6, 6}, {125, 257, 389}},
  };
  // Left edge of a row, indexed by its number of cards less one.
  const int32_t startX[] = {342, 281, 220, 159, 123, 69};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    std::vector<MobTemplate> ts;
    // The second letter rises from A, so the sort keys rise with the index and each mob has a
    // picture name of its own.
    for (int32_t i = 0; i < c.n; ++i) ts.push_back(Mob("M" + std::string(1, static_cast<char>('A' + i)), 1));
    Install(ts);
    BuildAll();
    size_t k = 0;
    for (size_t r = 0; r < c.perRow.size(); ++r) {
      for (int32_t j = 0; j < c.perRow[r]; ++j, ++k) {
        // With 13 cards, the second card of the second row is entry 6: x is 159 + 109 = 268 and y
        // is 257.
        EXPECT_EQ(bestiaryEntries[k].x, startX[c.perRow[r] - 1] + 109 * j);
        EXPECT_EQ(bestiaryEntries[k].y, c.rowY[r]);
      }
    }
    // The rows must account for all entries, with no card left without a checked place.
    EXPECT_EQ(k, bestiaryEntries.size());
  }
}

// The square is 98 pixels wide and starts at 9, 27 on the card. A 60 by 40 picture leaves 38 and
// 58 pixels free; half of each, 19 and 29, gives the offsets 28 and 56. A picture that is too big
// is shrunk by its longer side.
TEST_F(BestiaryTest, PicturesFitTheCardsSquare) {
  struct Case {
    int16_t w, h;
    float scale;
    int32_t offsetX, offsetY;
  };
  const Case cases[] = {
      {60, 40, 1.0f, 28, 56},          // small enough: centred at scale 1
      {98, 98, 1.0f, 9, 27},           // exactly the square
      {150, 60, 98.0f / 150, 10, 56},  // wider: the width fills the square
      {40, 200, 0.49f, 48, 32},        // taller: the height fills it
      {120, 120, 98.0f / 120, 9, 32},  // square and too big: by the height
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Install({Mob("Puffcap", 1, c.w, c.h)});
    BuildAll();
    const auto& e = bestiaryEntries[0];
    EXPECT_FLOAT_EQ(e.scale, c.scale);
    EXPECT_EQ(e.offsetX, c.offsetX);
    EXPECT_EQ(e.offsetY, c.offsetY);
  }
}

TEST_F(BestiaryTest, ThePageShowsTheTemplatesNumbersAbilitiesAndElements) {
  MobTemplate t = Mob("BRAMBLEBACK", 14);
  t.displayName = "Brambleback";
  t.hp = 420;
  t.exp = 33;
  t.moneyMin = 10;
  // A range is added to the minimum, not a maximum: 10 and 15 are shown as 10-25.
  t.moneyRange = 15;
  t.weaponAttack = 48;
  t.defence = 20;
  t.accuracy = 61;
  t.avoid = 9;
  // A factor of 0 reads as immune, one between 0 and 1 as strong, and one above 1 as weak.
  t.coldFactor = 0;
  t.fireFactor = 2;
  t.lightningFactor = 0.5f;
  t.holyFactor = 1.5f;
  t.actions[2].kind = mob::Kind::PowerUp;
  t.actions[3].kind = mob::Kind::SkillAttack;
  t.actions[3].attackStyle = 2;
  t.actions[4].kind = mob::Kind::SkillAttack;
  t.actions[4].attackStyle = 5;  // no such style: no line
  t.actions[5].kind = mob::Kind::Summon;
  // The list is stored under 5, the number of the Summon action set just above.
  mob::SummonList& summons = t.summonLists.Put(5);
  summons.Allocate(0, 3);
  summons[0] = 2;
  summons[1] = 3;
  summons[2] = 2;   // named once
  summons[3] = 99;  // no such mob
  // The table receives the template as it is now, so this follows the last change to t. The two
  // others become mobs 2 and 3, the ids in the summon list.
  Install({t, Mob("SPROUTLING!DUSK", 2), Mob("PUFFCAP", 3)});
  questManager::AddBestiaryEntry(1);
  const auto& e = bestiaryEntries[0];
  // Kept as a separate string because a hex escape takes in all hex digits that follow: written in
  // one literal, the 14 of the level or the C of COLD would become part of it.
  const std::string c2 = "\x02";
  EXPECT_EQ(e.statLines, (std::array<std::string, 8>{"LEVEL:" + c2 + "14", "HP:" + c2 + "420",
                                                     "EXP:" + c2 + "33", "TAVOS:" + c2 + "10-25",
                                                     "WEAPON ATT:" + c2 + "48", "DEFENSE:" + c2 + "20",
                                                     "ACCURACY:" + c2 + "61", "AVOIDABILITY:" + c2 + "9"}));
  EXPECT_EQ(e.extraLines, (std::vector<std::string>{
                              "UNIQUE:" + c2 + "POWER-UP",
                              "UNIQUE:" + c2 + "STUN ATTACK",
                              "SUMMON:" + c2 + "SPROUTLING!DUSK, PUFFCAP",
                              "IMMUNE TO:" + c2 + "COLD",
                              "STRONG AGAINST:" + c2 + "LIGHTNING",
                              "WEAK AGAINST:" + c2 + "FIRE,HOLY",
                          }));
}

TEST_F(BestiaryTest, AMobWithAllFactorsOneHasNoElementLines) {
  Install({Mob("Puffcap", 1)});
  questManager::AddBestiaryEntry(1);
  EXPECT_TRUE(bestiaryEntries[0].extraLines.empty());
}

// Item 10 is both an ordered and a random drop and is listed in both groups, so five items give
// six entries. Among the random ones, item 11 at 90 comes after item 10 at 500, because the kind
// counts before the price.
TEST_F(BestiaryTest, DropsListTheCardFirstThenTheOrderedThenTheCheapestRandomKinds) {
  using item_fixtures::Template;
  item_fixtures::Install({Template(10, 20, 1, 500), Template(11, 1, 0, 90), Template(12, 20, 1, 30),
                          Template(13, 22, 2, 10), Template(4101, 20, 2, 0)});
  MobTemplate t = Mob("Puffcap", 1);
  t.card.itemId = 4101;
  t.orderedDrops.Allocate(1, 2);
  t.orderedDrops[1] = 13;
  t.orderedDrops[2] = 10;
  t.orderedDropCount = 2;
  t.randomDrops.Allocate(1, 3);
  t.randomDrops[1] = 10;
  t.randomDrops[2] = 11;
  t.randomDrops[3] = 12;
  t.randomDropCount = 3;
  Install({t});
  questManager::AddBestiaryEntry(1);
  std::vector<int16_t> ids, icons;
  for (const auto& d : bestiaryEntries[0].drops) {
    ids.push_back(d.itemId);
    icons.push_back(d.icon);
  }
  // The ordered drops share one key, so their order among themselves is open.
  ASSERT_EQ(ids.size(), 6u);
  // Ids and icons are parallel lists, so both are swapped together.
  if (ids[1] == 10) {
    std::swap(ids[1], ids[2]);
    std::swap(icons[1], icons[2]);
  }
  // Random drops by sort value: consumables (their kind's low offset, the
  // cheaper first) before the weapon.
  EXPECT_EQ(ids, (std::vector<int16_t>{4101, 13, 10, 12, 10, 11}));
  EXPECT_EQ(icons, (std::vector<int16_t>{5101, 1013, 1010, 1012, 1010, 1011}));
}

// Nine drops give a row of seven and a row of two, 48 pixels apart both ways. The single element
// line is part of the setup: the first row's y of 268 holds for a page with one such line.
TEST_F(BestiaryTest, DropsFillRowsOfSevenUnderTheLines) {
  MobTemplate t = Mob("Puffcap", 1);
  t.randomDrops.Allocate(1, 9);
  for (int32_t i = 1; i <= 9; ++i) t.randomDrops[i] = static_cast<int16_t>(i);
  t.randomDropCount = 9;
  t.coldFactor = 0;  // one element line
  Install({t});
  BuildAll();
  bestiarySelected = 1;
  rec.ClearLog();
  questManager::DrawBestiary();
  std::vector<std::pair<float, float>> cells;
  for (const auto& d : rec.Draws(rec.Atlas(2))) {
    // This source corner picks out the copies of the drop cell from everything else drawn from the
    // atlas.
    if (d.src.x == 800 && d.src.y == 637) cells.push_back({d.dst.x, d.dst.y});
  }
  std::vector<std::pair<float, float>> expected;
  for (int32_t i = 0; i < 7; ++i) expected.push_back({232.0f + 48 * i, 268});
  expected.push_back({232, 316});
  expected.push_back({280, 316});
  EXPECT_EQ(cells, expected);
}

// The steps run in order on one window, so each expected value depends on the step before it. A
// selection of 0 means the list is showing.
TEST_F(BestiaryTest, MobPagesPageAroundAndBackLeadsToTheList) {
  Install({Mob("Ant", 1), Mob("Bee", 2), Mob("Cat", 3)});
  BuildAll();
  struct Step {
    int32_t button;
    int32_t selected;
  };
  const Step steps[] = {
      {-1, 1},                                 // the first card opens its page
      {questManager::Button::PreviousMob, 3},  // previous on the first opens the last
      {questManager::Button::NextMob, 1},      // next on the last opens the first
      {questManager::Button::NextMob, 2},
      {questManager::Button::BestiaryBack, 0},  // back to the list
      {-3, 3},
      {-5, 3},  // no fifth card
  };
  for (const Step& s : steps) {
    Click(s.button);
    EXPECT_EQ(bestiarySelected, s.selected) << "after button " << s.button;
  }
  // A release away from the pressed button does nothing.
  questManager::hoveredButton = -1;
  // The press is on card 1 and the release on card 2, so neither opens and page 3 from the last
  // step stays.
  questManager::QuestWindowMouseDown();
  questManager::hoveredButton = -2;
  questManager::QuestWindowMouseUp();
  EXPECT_EQ(bestiarySelected, 3);
}

TEST_F(BestiaryTest, RegionArrowsRebuildTheListForTheNextNamedRegion) {
  Install({Mob("Ant", 1), Mob("Bee", 2)});
  auto& names = itemManager::uiTables.regionNames;
  names.Allocate(0, 4);
  names[1] = "Meadows";
  names[3] = "Harbour";  // region 2 has no name
  names[4] = "Caves";
  // The count includes index 0, so it is 5 here although the last region is 4.
  world::regionCount = names.count();
  mob::spawnRecords.Allocate(1, 2);
  mob::spawnRecordCount = 2;
  for (int32_t r = 1; r <= 2; ++r) {
    // Inside this loop rec is the spawn record and hides the fixture's recorder. Record 1 puts Ant
    // in region 1, record 2 puts Bee in region 3.
    auto& rec = mob::spawnRecords[r];
    rec.map = {1, static_cast<uint8_t>(r), 0};
    rec.region = static_cast<int16_t>(r == 1 ? 1 : 3);
    rec.nodes.Allocate(1, 1);
    rec.nodes[1].mob = static_cast<int16_t>(r);
    rec.nodeCount = 1;
  }
  mob::BuildBestiaryList(1);
  ASSERT_EQ(Names(), std::vector<std::string>{"Ant"});
  Click(questManager::Button::NextBestiaryRegion);
  EXPECT_EQ(world::bestiaryRegion, 3);
  EXPECT_EQ(world::bestiaryTitle, "Bestiary of @ Harbour");
  EXPECT_EQ(Names(), std::vector<std::string>{"Bee"});
  Click(questManager::Button::PreviousBestiaryRegion);
  EXPECT_EQ(world::bestiaryRegion, 1);

  // Past either end the page stays where it is.
  struct Case {
    int32_t region, step, expected;
  };
  // Steps go by names, not by spawns: 1 leads to 3 over the unnamed 2, and 3 leads to 4 although
  // no mob spawns there.
  const Case cases[] = {{1, -1, 1}, {1, 1, 3}, {3, -1, 1}, {3, 1, 4}, {4, 1, 4}, {0, 1, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(questManager::StepRegion(c.region, c.step), c.expected) << c.region << " step " << c.step;
}

}  // namespace

// The information panels as recorded draws: the element lists, the mob
// panel (prepared in one frame, drawn from the next, laid out around its
// picture), the NPC card, and the objectives of a MISSION button.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core.h"
#include "story/d2d_scenes.h"
#include "tests/engine/render_rig.h"
#include "world/login.h"
#include "world/mob.h"

namespace {

struct PanelRig {
  rig::Recording r;
  PanelRig() {
    r.LoadAtlases();
    rig::InstallFonts();
    d2d::ResetScenes();
    mob::templates.Allocate(1, 2);
    mob::templateCount = 2;
    login::currentCharacter = 1;
    login::characters[1] = Character{};
    r.Picture("mob/STONE GOLEM", 300, 100);
  }
  mob::MobTemplate& Mob(int32_t id, int16_t pictureWidth) {
    mob::MobTemplate& t = mob::templates[id];
    t.name = "STONE GOLEM!2";
    t.displayName = "Golem";
    t.level = 12;
    t.hp = 300;
    t.exp = 40;
    t.moneyMin = 5;
    t.moneyRange = 10;
    t.weaponAttack = 20;
    t.defence = 8;
    t.accuracy = 15;
    t.avoid = 3;
    t.coldFactor = t.fireFactor = t.lightningFactor = t.holyFactor = 1;
    t.picture = {10, 20, pictureWidth, 60};
    return t;
  }
};

// The glyph rows of the test fonts tell which font drew a text.
int32_t FontRow(int32_t font) {
  return 100 * font;
}

}  // namespace

TEST(InfoPanels, ElementListsByFactor) {
  struct Case {
    float cold, fire, lightning, holy;
    const char* immune;
    const char* strong;
    const char* weak;
  };
  const Case cases[] = {
      {1, 1, 1, 1, "", "", ""},
      {0, 0.5f, 1.5f, 2, "COLD", "FIRE", "LIGHTNING,HOLY"},
      {0.51f, 1.49f, 0.01f, 0, "HOLY", "LIGHTNING", ""},
      {3, 0, 0, 0.25f, "FIRE,LIGHTNING", "HOLY", "COLD"},
  };
  for (const Case& c : cases) {
    std::string immune = "x", strong = "x", weak = "x";
    EXPECT_EQ(d2d::ListImmunities(c.cold, c.fire, c.lightning, c.holy, immune), *c.immune != 0);
    EXPECT_EQ(d2d::ListResistances(c.cold, c.fire, c.lightning, c.holy, strong), *c.strong != 0);
    EXPECT_EQ(d2d::ListWeaknesses(c.cold, c.fire, c.lightning, c.holy, weak), *c.weak != 0);
    EXPECT_EQ(immune, c.immune);
    EXPECT_EQ(strong, c.strong);
    EXPECT_EQ(weak, c.weak);
  }
}

TEST(InfoPanels, MobPanelIsPreparedInOneFrameAndDrawnFromTheNext) {
  PanelRig rig;
  mob::MobTemplate& t = rig.Mob(1, 56);
  t.coldFactor = 0;
  t.holyFactor = 2;
  core::mouseX = 100;
  core::mouseY = 100;
  rig.r.ClearLog();
  d2d::DrawMobInfoPanel(1);
  EXPECT_TRUE(rig.r.Draws().empty());
  const d2d::MobPanel& p = d2d::mobPanel;
  EXPECT_EQ(p.title, "Stone Golem!2");
  EXPECT_EQ(p.picture, "mob\\STONE GOLEM");
  EXPECT_EQ(p.lines[0],
            "LEVEL:\x02"
            "12");
  EXPECT_EQ(p.lines[3],
            "TAVOS:\x02"
            "5-15");
  EXPECT_EQ(p.elementLineCount, 2);
  EXPECT_EQ(p.elementLines[0],
            "IMMUNE TO:\x02"
            "COLD");
  EXPECT_EQ(p.elementLines[1],
            "WEAK AGAINST:\x02"
            "HOLY");
  EXPECT_EQ(p.pictureOffset, 73);  // (192 - 56) / 2 + 5
  EXPECT_EQ(p.secondColumn, 100);

  d2d::DrawMobInfoPanel(1);
  // Top 86 high, element lines 30, bottom 52; the body 205 wide, each piece
  // with its right edge.
  const int32_t x = 110, y = 120;
  const std::vector<rig::Box> frame{
      {0, 3967, 205, 86, x, y, 205, 86},       {672, 3967, 13, 86, x + 205, y, 13, 86},
      {0, 4444, 205, 30, x, y + 86, 205, 30},  {672, 4444, 13, 30, x + 205, y + 86, 13, 30},
      {0, 4448, 205, 52, x, y + 116, 205, 52}, {672, 4448, 13, 52, x + 205, y + 116, 13, 52}};
  EXPECT_EQ(rig::Boxes(rig.r.Draws(rig.r.Atlas(7))), frame);
  // The title in font 14 at y + 8; the labels in font 7 in two columns
  // from y + 60 + 32, 12 px apart, then the element lines.
  bool title = false;
  std::vector<std::pair<float, float>> labels;
  for (const auto& d : rig.r.Draws(rig.r.Atlas(5))) {
    title |= d.src.y == FontRow(14) && d.dst.x == x + 9 && d.dst.y == y + 8;
    if (d.src.y == FontRow(7) && (d.dst.x == x + 9 || d.dst.x == x + 109))
      labels.push_back({d.dst.x, d.dst.y});
  }
  EXPECT_TRUE(title);
  const float a = x + 9, b = x + 109, top = y + 92;
  const std::vector<std::pair<float, float>> expected{
      {a, top},      {b, top},      {a, top + 12}, {b, top + 12}, {a, top + 24},
      {b, top + 24}, {a, top + 36}, {b, top + 36}, {a, top + 48}, {a, top + 60}};
  EXPECT_EQ(labels, expected);
  // The picture, loaded by the frame before, from the next frame on.
  rig.r.ClearLog();
  d2d::DrawMobInfoPanel(1);
  EXPECT_EQ(rig::Boxes(rig.r.Draws(rig.r.Last())),
            (std::vector<rig::Box>{{10, 20, 56, 60, x + 82, y + 26, 56, 60}}));

  // A picture wider than 192 widens the panel and moves the second column.
  rig.Mob(2, 250);
  d2d::DrawMobInfoPanel(2);
  EXPECT_EQ(d2d::mobPanel.outerWidth, 276);
  EXPECT_EQ(d2d::mobPanel.secondColumn, 129);
  EXPECT_EQ(d2d::mobPanel.pictureOffset, 5);
  // Near the bottom right corner the panel keeps inside the frame, its
  // bottom piece too.
  core::mouseX = 700;
  core::mouseY = 590;
  rig.r.ClearLog();
  d2d::DrawMobInfoPanel(2);
  const auto pieces = rig.r.Draws(rig.r.Atlas(7));
  ASSERT_FALSE(pieces.empty());
  EXPECT_EQ(pieces[0].dst.x, 800 - 276);
  EXPECT_EQ(pieces[0].dst.y, 600 - (86 + 6 + 52));
  // An id outside the table prepares and draws nothing.
  rig.r.ClearLog();
  d2d::DrawMobInfoPanel(3);
  EXPECT_EQ(d2d::mobPanel.mobId, 2);
  EXPECT_TRUE(rig.r.Draws().empty());
}

TEST(InfoPanels, ObjectivesCountFromTheTrackerAndTurnWhenMet) {
  PanelRig rig;
  rig.Mob(1, 56);
  Character& ch = login::Current();
  ch.trackers.Allocate(1, 2);
  ch.trackerCount = 2;
  ch.trackers[2].goals[0].count = 3;
  ch.money = codec::Decimal::FromInt(40);
  GrowArray<CommandArg> goals;
  goals.Allocate(1, 3);
  goals[1] = {0, 1, 3};   // kill 3 of mob 1
  goals[2] = {2, 50, 0};  // hold 50 tavos
  goals[3] = {0, 0, 0};   // empty
  core::mouseX = 100;
  core::mouseY = 300;
  // The line's first glyph is "@": its row names the font, its y the line.
  auto lineFonts = [&](int32_t tracker) {
    rig.r.ClearLog();
    d2d::DrawObjectiveTooltip("FIND THEM", goals, tracker);
    std::vector<std::pair<int32_t, float>> out;
    for (const auto& d : rig.r.Draws(rig.r.Atlas(5))) {
      if (d.src.x == (d.src.y / 100 + 4) * ('@' - 32) && d.dst.x == 110 + 48)
        out.push_back({int32_t(d.src.y), d.dst.y});
    }
    return out;
  };
  using Lines = std::vector<std::pair<int32_t, float>>;
  EXPECT_EQ(lineFonts(-2), (Lines{{FontRow(24), 245}, {FontRow(23), 257}}));
  // Index 0 names no tracker: the kill count is 0.
  EXPECT_EQ(lineFonts(0), (Lines{{FontRow(23), 245}, {FontRow(23), 257}}));
  ch.money = codec::Decimal::FromInt(50);
  EXPECT_EQ(lineFonts(2), (Lines{{FontRow(24), 245}, {FontRow(24), 257}}));
  // A tracker index past the table counts 0 as well.
  EXPECT_EQ(lineFonts(9), (Lines{{FontRow(23), 245}, {FontRow(24), 257}}));
}

TEST(InfoPanels, NpcCardFramesItsPlaceAndPicture) {
  PanelRig rig;
  NpcInfoCard c;
  c.title = "Gachapon";
  c.titleFont = 15;
  c.outerWidth = 120;
  c.panelWidth = 111;
  c.textTop = 163;
  c.textHeight = 20;
  c.pictureX = 13;
  c.pictureWidth = 103;
  c.pictureHeight = 137;
  c.sheetX = 296;
  c.sheetY = 2568;
  c.place = ByteText::FromString("Brookhollow");
  core::mouseX = 600;
  core::mouseY = 450;
  rig.r.ClearLog();
  d2d::DrawNpcInfoPanel(c);
  const int32_t x = 600 - 237, y = 450 - 154;
  const std::vector<rig::Box> pieces{
      {284, 2705, 120, 163, x, y, 120, 163},          {471, 2705, 13, 163, x + 120, y, 13, 163},
      {284, 2893, 120, 11, x, y + 163, 120, 11},      {471, 2893, 13, 11, x + 120, y + 163, 13, 11},
      {284, 2912, 120, 20, x, y + 174, 120, 20},      {471, 2912, 13, 20, x + 120, y + 174, 13, 20},
      {296, 2568, 103, 137, x + 13, y + 26, 103, 137}};
  EXPECT_EQ(rig::Boxes(rig.r.Draws(rig.r.Atlas(7))), pieces);
  int32_t titleGlyphs = 0, placeGlyphs = 0;
  for (const auto& d : rig.r.Draws(rig.r.Atlas(5))) {
    titleGlyphs += d.src.y == FontRow(15) && d.dst.y == y + 7;
    placeGlyphs += d.src.y == FontRow(6) && d.dst.y == y + 167;
  }
  EXPECT_EQ(titleGlyphs, 8);
  EXPECT_EQ(placeGlyphs, 11);
}

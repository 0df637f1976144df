// The quest list window: cards shared by name and sprite, shortened names,
// the shown part of a picture, the rows, what a hovered card shows, the ready
// mark, and travel through the shared release handler.
#include <string>
#include <vector>

#include "engine/core.h"
#include "items/inventory.h"
#include "shell/shell.h"
#include "story/npc.h"
#include "story/quest_manager.h"
#include "tests/engine/render_rig.h"
#include "tests/support/png_file.h"
#include "tests/world/world_fixture.h"
#include "world/login.h"
#include "world/map.h"
#include "world/world.h"

namespace {

using questManager::questCards;

// A press and a release over button `id` of the window.
void Click(int32_t id) {
  questManager::hoveredButton = id;
  questManager::QuestWindowMouseDown();
  questManager::QuestWindowMouseUp();
}

class QuestListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rec.LoadAtlases();
    rig::InstallFonts();
    core::SetStepConstants(140);  // k = 1
    login::currentCharacter = 1;
    login::characters[1] = Character{};
    for (const char* sprite : {"PIM", "WREN", "MISC", "TALL"})
      rec.Picture(std::string("npc/") + sprite, 200, 300);
  }
  void TearDown() override {
    questManager::Reset();
    npc::Reset();
  }

  // A card of a sprite-owning NPC with travel available.
  static void Add(const std::string& name, int32_t marked, int32_t total, int32_t fee, int32_t npc,
                  const std::string& sprite = "PIM", bool ready = false, bool available = true) {
    questManager::AddQuestCard(name, sprite, marked, total, 60, 90, ready, fee, npc, available);
  }
  static void Mouse(int32_t x, int32_t y) {
    core::mouseX = x;
    core::mouseY = y;
  }
  // The atlas-2 draws of one frame of the window.
  std::vector<platform::DrawRecord> Frame() {
    rec.ClearLog();
    questManager::DrawQuestList();
    return rec.Draws(rec.Atlas(2));
  }
  static bool Coin(const std::vector<platform::DrawRecord>& draws, float* sx = nullptr) {
    for (const auto& d : draws) {
      if (d.src.y == 76 && d.src.w == 12) {
        if (sx) *sx = d.src.x;
        return true;
      }
    }
    return false;
  }
  static float MarkSource(const std::vector<platform::DrawRecord>& draws) {
    for (const auto& d : draws) {
      if (d.src.y == 94 && d.src.w == 25) return d.src.x;
    }
    return -1;
  }

  rig::Recording rec;
};

TEST_F(QuestListTest, NpcsOfOneNameAndSpriteShareACard) {
  Add("PIM", 1, 2, 0, 3);
  Add("PIM", 0, 3, 0, 4);
  Add("PIM", 1, 1, 0, 5, "WREN");  // another sprite: a card of its own
  // Both long names shorten to the same text, so they share a card too.
  Add("BARNABY BRIGHTWATER", 2, 2, 0, 6);
  Add("BARNABY BRIGHTWATERS", 0, 4, 0, 7);
  questManager::LayoutQuestCards();
  ASSERT_EQ(questCards.size(), 3u);
  const auto& barnaby = questCards[0];
  EXPECT_EQ(barnaby.name.substr(barnaby.name.size() - 3), "...");
  EXPECT_LE(d2d::MeasureText(13, barnaby.name.substr(0, barnaby.name.size() - 3)), 79);
  EXPECT_EQ(barnaby.countText, "2\\6");
  // The two PIM cards share a name, so either may come first.
  const bool pimFirst = questCards[1].sprite == "PIM";
  EXPECT_EQ(questCards[pimFirst ? 1 : 2].countText, "1\\5");
  EXPECT_EQ(questCards[pimFirst ? 2 : 1].countText, "1\\1");
  EXPECT_EQ(questCards[2].name, "PIM");
}

TEST_F(QuestListTest, ACardWithoutTravelHasFeeMinusOne) {
  Add("PIM", 0, 1, 250, 3, "PIM", true, false);
  EXPECT_EQ(questCards[0].fee, -1);
  EXPECT_EQ(questCards[0].npc, 3);
  EXPECT_TRUE(questCards[0].ready);
}

TEST_F(QuestListTest, TheFrameIsCutToTheCardsPictureArea) {
  npc::npcs.Allocate(0, 1);
  npc::npcCount = 1;
  npc::npcs[1].look.animations[4] = {AnimKind::Keep, 0, 4, 0, 0, 270, 0, 0};
  struct Case {
    int32_t w, h, npc;
    int32_t sourceX, sourceY, width, height, pictureX, pictureY, keepRow;
  };
  const Case cases[] = {
      {60, 80, 0, 0, 0, 60, 80, 15, 12, -1},  // fits: centred, standing on the card's floor
      {101, 90, 1, 8, 1, 84, 89, 3, 3,
       270},  // wider and taller: the middle columns (8.5 to even), the bottom rows
      {84, 89, 0, 0, 0, 84, 89, 3, 3, -1},
  };
  int32_t i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    questManager::AddQuestCard("N" + std::to_string(i++), "PIM", 0, 1, c.w, c.h, false, 0, c.npc, true);
    const auto& card = questCards.back();
    EXPECT_EQ(card.sourceX, c.sourceX);
    EXPECT_EQ(card.sourceY, c.sourceY);
    EXPECT_EQ(card.pictureWidth, c.width);
    EXPECT_EQ(card.pictureHeight, c.height);
    EXPECT_EQ(card.pictureX, c.pictureX);
    EXPECT_EQ(card.pictureY, c.pictureY);
    EXPECT_EQ(card.keepRow, c.keepRow);
  }
}

TEST_F(QuestListTest, CardsAreSortedAndPlacedInRows) {
  struct Case {
    int32_t n;
    std::vector<int32_t> perRow, rowY;
  };
  const Case cases[] = {
      {1, {1}, {236}},
      {5, {5}, {236}},
      {6, {3, 3}, {169, 304}},
      {7, {4, 3}, {169, 304}},
      {11, {4, 4, 3}, {127, 262, 397}},
      {16, {6, 5, 5}, {127, 262, 397}},
      {18, {6, 6, 6}, {127, 262, 397}},
  };
  const int32_t startX[] = {354, 303, 252, 201, 150, 99};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    questManager::ResetQuestCards(false);
    // Added in reverse order, with a "MISC" card last.
    for (int32_t i = c.n - 1; i >= 1; --i) Add(std::string(1, static_cast<char>('A' + i)), 0, 1, 0, i);
    questManager::AddQuestCard("MISC", "MISC", 0, 2, 54, 81, false, -1, 0, true);
    questManager::LayoutQuestCards();
    size_t k = 0;
    for (size_t r = 0; r < c.perRow.size(); ++r) {
      for (int32_t j = 0; j < c.perRow[r]; ++j, ++k) {
        EXPECT_EQ(questCards[k].x, startX[c.perRow[r] - 1] + 102 * j);
        EXPECT_EQ(questCards[k].y, c.rowY[r]);
        if (k + 1 < questCards.size()) {
          EXPECT_EQ(questCards[k].name, std::string(1, static_cast<char>('B' + k)));
        }
      }
    }
    EXPECT_EQ(k, questCards.size());
    EXPECT_EQ(questCards.back().name, "MISC");
  }
}

TEST_F(QuestListTest, AHoveredCardShowsItsPriceOrTheNoTravelGlyph) {
  Add("PIM", 0, 1, 1000, 3);
  Add("WREN", 0, 1, -1, 4, "WREN");
  questManager::LayoutQuestCards();  // two cards at (303, 236) and (405, 236)
  login::Current().money = codec::Decimal::FromInt(999);

  Mouse(340, 300);
  float sx = 0;
  EXPECT_TRUE(Coin(Frame(), &sx));
  EXPECT_EQ(questManager::hoveredButton, 1);
  EXPECT_EQ(sx, 305 + 12 * 4);  // the fee is more than the character has
  login::Current().money = codec::Decimal::FromInt(1000);
  EXPECT_TRUE(Coin(Frame(), &sx));
  EXPECT_LT(sx, 305 + 12 * 4);

  Mouse(440, 300);
  rec.ClearLog();
  EXPECT_FALSE(Coin(Frame()));
  EXPECT_EQ(questManager::hoveredButton, 2);
  // The card art of the hovered card, the other one plain.
  std::vector<float> cardSources;
  for (const auto& d : rec.Draws(rec.Atlas(7))) {
    if (d.src.y == 1712 && d.src.w == 90) cardSources.push_back(d.src.x);
  }
  EXPECT_EQ(cardSources, (std::vector<float>{570, 480}));

  Mouse(10, 10);
  Frame();
  EXPECT_EQ(questManager::hoveredButton, 0);
}

TEST_F(QuestListTest, TheReadyMarkSparklesThenRests) {
  Add("PIM", 0, 1, 0, 3, "PIM", true);
  Add("WREN", 0, 1, 0, 4, "WREN", false);
  questManager::LayoutQuestCards();
  Mouse(0, 0);
  // Phase 0.05 a frame: frames 0, 1, 2 of the sparkle, then the resting look
  // until the phase passes 10 and starts again.
  struct Step {
    int32_t frames;
    float source;
  };
  const Step steps[] = {{0, 381}, {20, 406}, {20, 431}, {20, 431}, {141, 381}};
  for (const Step& s : steps) {
    for (int32_t f = 0; f < s.frames; ++f) Frame();
    const auto draws = Frame();
    EXPECT_EQ(MarkSource(draws), s.source) << "phase " << questCards[0].markPhase;
  }
}

TEST_F(QuestListTest, ClickingACardPaysAndTravelsOnlyWhenItCan) {
  struct Case {
    const char* what;
    int32_t fee, npc;
    int64_t money, moneyAfter;
  };
  const Case cases[] = {
      {"no NPC to travel to", 0, 0, 100, 100},
      {"travel not available", -1, 3, 100, 100},
      {"more than the character has", 500, 3, 499, 499},
      {"exactly the money", 500, 3, 500, 0},
      {"free travel", 0, 3, 40, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    questManager::ResetQuestCards(false);
    Add("PIM", 0, 1, c.fee, c.npc);
    questManager::LayoutQuestCards();
    login::Current().money = codec::Decimal::FromInt(c.money);
    Click(1);
    EXPECT_EQ(login::Current().money.ToInt64(), c.moneyAfter);
  }
}

}  // namespace

// ------------------------------------------------------------ cards from a scripted story

namespace {

// One quest-giving NPC of the scripted story: where it stands, whether it has
// a sprite, and the quest ids of its entries.
struct Giver {
  const char* name;
  Location at;
  bool sprite;
  std::vector<int16_t> quests;
};

class QuestListStoryTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    core::SetStepConstants(140);
    for (const char* s : {"ANN", "BEN", "EVE", "FAY", "GUS", "MISC"})
      dir.Write(std::string("npc/") + s + ".png", testing_support::PngHeader(60, 90));
    dir.Write("world/Brine.png", testing_support::PngHeader(64, 48));
    world::SizeVisitedFlags();
    Current().location = {1, 1, 0};
    Current().level = 10;
    inventory::level = 10;
    Visit({1, 1, 0});
    Visit({1, 4, 0});
    Visit({2, 1, 0});
    Current().questStates.Allocate(0, 20);
    for (int32_t q = 0; q <= 20; ++q) Current().questStates[q].visibility = 5;
  }
  void TearDown() override {
    questManager::Reset();
    npc::Reset();
    WorldTest::TearDown();
  }
  void Visit(const Location& l) { world::SetFlagBit(Current().visited[l.world].areas[l.area], l.sub + 1); }
  void Install(const std::vector<Giver>& givers) {
    npc::npcs.Allocate(0, static_cast<int32_t>(givers.size()));
    npc::npcCount = static_cast<int16_t>(givers.size());
    for (size_t i = 0; i < givers.size(); ++i) {
      const Giver& g = givers[i];
      Npc& n = npc::npcs[static_cast<int32_t>(i) + 1];
      n.key = n.look.displayName = g.name;
      n.look.spriteName = g.name;
      n.look.hasSprite = g.sprite ? -1 : 0;
      n.look.frameWidth = 60;
      n.look.frameHeight = 90;
      n.location = g.at;
      n.entryCount = static_cast<int16_t>(g.quests.size());
      n.entries.Allocate(1, static_cast<int32_t>(g.quests.size()));
      for (size_t e = 0; e < g.quests.size(); ++e) {
        Entry& entry = n.entries[static_cast<int32_t>(e) + 1];
        entry.questId = g.quests[e];
        entry.rules.initialVisibility = 5;
        entry.document = Document::Fresh();
      }
    }
  }
  QuestState& Quest(int32_t q) { return Current().questStates[q]; }
  // A kill tracker that still waits, named by quest q (taken at its page).
  void Waiting(int32_t q) {
    Current().trackers.Allocate(1, 1);
    Current().trackers[1].goals = {TrackerGoal{0, 1, 5, 0}, TrackerGoal{255, 0, 0, 0},
                                   TrackerGoal{255, 0, 0, 0}};
    Current().trackerCount = 1;
    Quest(q).logMark = 1;
    Quest(q).tracker = 1;
  }
  static std::string Card(const questManager::QuestCard& c) {
    return c.name + " " + c.countText + " fee " + std::to_string(c.fee) + " npc " + std::to_string(c.npc) +
           (c.ready ? " ready" : "");
  }
  static std::vector<std::string> Cards() {
    std::vector<std::string> out;
    for (const auto& c : questCards) out.push_back(Card(c));
    return out;
  }
};

TEST_F(QuestListStoryTest, TheRegionsQuestGiversMakeTheCards) {
  Install({
      {"BEN", {1, 2, 0}, true, {3}},      // Fields, never visited: no travel
      {"ANN", {1, 1, 0}, true, {1, 2}},   // the town
      {"CAL", {1, 1, 0}, false, {4}},     // no sprite: on the MISC card
      {"DEE", {1, 4, 0}, false, {5, 6}},  // no sprite either
      {"FAY", {1, 1, 0}, true, {7}},      // its quest is closed: no open offer
      {"FAY", {1, 4, 0}, true, {8}},      // same name and sprite: the card goes here
      {"EVE", {1, 3, 0}, true, {9}},      // the Wood is another region
      {"GUS", {2, 1, 0}, true, {10}},     // another world and region
  });
  Quest(1).logMark = 1;  // taken
  Quest(4).logMark = 1;
  Quest(6).logMark = 1;
  Waiting(3);               // Ben's one quest waits on its kills: not ready
  Quest(7).progress = 255;  // closed
  npc::BuildQuestList(0);
  EXPECT_EQ(world::questListRegion, 1);
  EXPECT_EQ(Cards(), (std::vector<std::string>{
                         "ANN 1\\2 fee 0 npc 2 ready",
                         "BEN 1\\1 fee -1 npc 1",
                         "FAY 0\\2 fee 0 npc 6 ready",
                         "MISC 2\\3 fee -1 npc 0",
                     }));

  // The arrows page through the regions; travel to another world costs its fare.
  Click(questManager::Button::NextQuestRegion);
  EXPECT_EQ(world::questListRegion, 2);
  EXPECT_EQ(world::questListTitle, "Quest List of @ Coast");
  EXPECT_EQ(Cards(), (std::vector<std::string>{"GUS 0\\1 fee 1000 npc 8 ready"}));
  Click(questManager::Button::NextQuestRegion);
  EXPECT_EQ(Cards(), (std::vector<std::string>{"EVE 0\\1 fee -1 npc 7 ready"}));
  Click(questManager::Button::NextQuestRegion);
  EXPECT_EQ(world::questListRegion, 3) << "no region past the last";
  Click(questManager::Button::PreviousQuestRegion);
  Click(questManager::Button::PreviousQuestRegion);
  EXPECT_EQ(world::questListRegion, 1);
  EXPECT_EQ(Cards()[0], "ANN 1\\2 fee 0 npc 2 ready");
}

TEST_F(QuestListStoryTest, PayingTheFareWarpsToTheNpc) {
  Install({{"GUS", {2, 1, 0}, true, {10}}});
  int16_t region = world::GetAreaRegion({2, 1, 0});
  npc::BuildQuestList(region);
  ASSERT_EQ(Cards(), (std::vector<std::string>{"GUS 0\\1 fee 1000 npc 1 ready"}));
  Current().money = codec::Decimal::FromInt(999);
  Click(1);
  EXPECT_TRUE(map::pendingPath.empty());
  Current().money = codec::Decimal::FromInt(1500);
  Click(1);
  EXPECT_EQ(Current().money.ToInt64(), 500);
  EXPECT_EQ(map::pendingPath, "map\\Brine\\Quay");
}

}  // namespace

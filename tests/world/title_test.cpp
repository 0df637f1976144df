// The title screen: the panel camera, the free-slot order, class stepping,
// look steps, new characters, the press-then-release latch and the links.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/random.h"
#include "engine/core.h"
#include "items/item_manager.h"
#include "platform/platform.h"
#include "tests/world/title_rig.h"
#include "world/login.h"
#include "world/map.h"

namespace {

// A system service that only records the links it is asked to open.
class LinkRecorder : public platform::System {
 public:
  uint32_t Milliseconds() override { return 0; }
  void Sleep(uint32_t) override {}
  void RandomBytes(void* out, size_t n) override { std::memset(out, 0, n); }
  std::string ExecutableFolder() override { return "./"; }
  void CriticalMessage(const std::string&) override {}
  bool OpenLink(const std::string& url) override {
    links.push_back(url);
    return true;
  }
  double SecondsSinceMidnight() override { return 0; }
  std::vector<std::string> links;
};

class Title : public ::testing::Test {
 protected:
  void SetUp() override {
    core::stepBase = 1;
    login::EnterTitleScreen();  // the title pictures and the chibi sheets
    core::SetRandomSource(&random);
    for (auto& c : login::characters) c = Character{};
    login::classes.Free();
    // Classes 1 and 3 are free to shape, 2 has no name, 5 has a fixed look.
    login::AddClass(1, "Ranger", 0, 1, 1, 0, 1, 0, 1, 0, 1, 8);
    login::AddClass(2, "", 0, 1, 2, 0, 1, 0, 1, 0, 1, 8);
    login::AddClass(3, "Tinker", 0, 1, 3, 0, 1, 0, 1, 0, 1, 8);
    login::AddClass(5, "Knight", 1, 2, 4, 1, 2, 3, 42, 5, 130, 6);
    login::SetDefaultClass();
    login::currentCharacter = 0;
    login::creationSlot = -1;
    login::scrollUp = login::scrollDown = false;
  }
  void TearDown() override { core::SetRandomSource(nullptr); }

  // Opens the creation panel on the first free slot, at rest.
  Character& Creating() {
    login::FindFreeSlot();
    core::cameraY = login::kCreationRest;
    return login::characters[static_cast<size_t>(login::creationSlot)];
  }
  // A click whose press and release both meet element `id`.
  void Click(int32_t id, int32_t button = 1) {
    login::hoverId = id;
    login::TitleMouseDown(button);
    login::TitleMouseUp(button);
  }
  void FillSlot(int32_t slot) {
    login::characters[static_cast<size_t>(slot)].level = 1;
    login::characters[static_cast<size_t>(slot)].name = "X";
  }

  rig::Title title;
  core::ScriptedRandom random;
};

}  // namespace

TEST_F(Title, CameraSpeedByRow) {
  struct Case {
    int32_t y;
    bool up;
    int32_t c;
  };
  const Case cases[] = {
      {1725, true, 2},  {1720, true, 2},  {1719, true, 3},  {1676, true, 3},  {1675, true, 5},
      {1626, true, 5},  {1625, true, 10}, {1576, true, 10}, {1575, true, 20}, {749, true, 20},
      {748, true, 10},  {698, true, 10},  {697, true, 5},   {647, true, 5},   {646, true, 3},
      {596, true, 3},   {595, true, 2},   {590, true, 2},   {589, true, -1},  {584, true, -1},
      {583, true, 5},   {583, false, 0},  {582, true, 5},   {534, false, 5},  {533, true, 10},
      {484, false, 10}, {483, true, 20},  {101, false, 20}, {100, true, 10},  {51, false, 10},
      {50, true, 5},    {1, false, 5},    {0, true, 0},     {0, false, 5},    {1726, true, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(login::CameraSpeed(c.y, c.up), c.c) << "y " << c.y << (c.up ? " up" : " down");
  }
}

TEST_F(Title, PanelComesToRestAtEachPanel) {
  struct Case {
    float stepBase;
    int32_t from;
    bool up;
    int32_t rest;
  };
  const Case cases[] = {
      {1.0f, 1725, true, 583},         {1.0f, 583, true, 0},        {1.0f, 0, false, 583},
      {140.0f / 60, 1725, true, 583},  {140.0f / 60, 583, true, 0}, {140.0f / 60, 0, false, 583},
      {140.0f / 144, 1725, true, 583},
  };
  for (const Case& c : cases) {
    core::stepBase = c.stepBase;
    core::cameraY = c.from;
    login::scrollUp = c.up;
    login::scrollDown = !c.up;
    int frames = 0;
    while ((login::scrollUp || login::scrollDown) && frames < 10000) {
      login::MoveTitleCamera();
      ++frames;
    }
    EXPECT_EQ(core::cameraY, c.rest) << "from " << c.from << " at step " << c.stepBase;
    EXPECT_LT(frames, 10000);
  }
}

TEST_F(Title, FreeSlotsAreTakenInOrder) {
  struct Case {
    std::vector<int32_t> taken;
    int32_t expected;
  };
  const Case cases[] = {
      {{}, 3},
      {{3}, 4},
      {{3, 4}, 2},
      {{3, 4, 2}, 5},
      {{3, 4, 2, 5}, 1},
      {{3, 4, 2, 5, 1}, 6},
      {{1, 2, 3, 4, 5, 6}, 0},
      {{1, 2, 4, 5, 6}, 3},
  };
  for (const Case& c : cases) {
    for (int32_t s = 1; s <= 6; ++s) login::characters[static_cast<size_t>(s)] = Character{};
    for (int32_t s : c.taken) FillSlot(s);
    login::currentCharacter = 2;
    login::FindFreeSlot();
    EXPECT_EQ(login::creationSlot, c.expected);
    EXPECT_EQ(login::currentCharacter, 0);  // the selection is cleared
  }
  // A slot freed by delete is the next one made, unless an earlier one of the order is free.
  for (int32_t s = 1; s <= 6; ++s) FillSlot(s);
  login::currentCharacter = 5;
  login::DeleteCharacter();
  EXPECT_EQ(login::characters[5].level, 0);
  EXPECT_EQ(login::creationSlot, 5);
  login::characters[5] = Character{};
  FillSlot(5);
  login::currentCharacter = 1;
  login::DeleteCharacter();
  login::currentCharacter = 4;
  login::DeleteCharacter();
  EXPECT_EQ(login::creationSlot, 4);
}

TEST_F(Title, ClassSteppingSkipsUnnamedAndStopsAtTheEnds) {
  EXPECT_EQ(login::characters[0].classIndex, 1);  // the blank record has the first class
  struct Case {
    uint8_t from;
    int32_t step;
    uint8_t expected;
  };
  const Case cases[] = {
      {1, 1, 3},   // 2 has no name
      {3, -1, 1},  //
      {3, 1, 5},   // 4 lies in the table's gap
      {5, 1, 5},   // past the end stays at the last named class
      {1, -1, 1},  // and before the start at the first
      {3, 10, 5},  // a long step is clamped to the end
  };
  for (const Case& c : cases) {
    Character& ch = Creating();
    ch.classIndex = c.from;
    login::StepClass(c.step);
    EXPECT_EQ(ch.classIndex, c.expected) << int(c.from) << " by " << c.step;
  }
  // A table whose only named class lies behind the step: the class is kept.
  login::classes.Free();
  login::AddClass(4, "", 0, 1, 1, 0, 1, 0, 1, 0, 1, 8);
  login::AddClass(2, "Solo", 0, 1, 1, 0, 1, 0, 1, 0, 1, 8);
  login::AddClass(3, "", 0, 1, 1, 0, 1, 0, 1, 0, 1, 8);
  Character& ch = Creating();
  ch.classIndex = 2;
  login::StepClass(1);
  EXPECT_EQ(ch.classIndex, 2);
  EXPECT_FALSE(login::CanStepClass(1));
  EXPECT_FALSE(login::CanStepClass(-1));
}

TEST_F(Title, LookStepsByButtonWithinRange) {
  struct Case {
    int32_t arrow;
    int32_t button;
    uint8_t start;
    uint8_t expected;
  };
  const Case cases[] = {
      {login::Arrow::FacePlus, 1, 1, 2},     {login::Arrow::FacePlus, 4, 1, 5},
      {login::Arrow::FacePlus, 2, 1, 11},    {login::Arrow::FacePlus, 2, 150, 153},
      {login::Arrow::FaceMinus, 2, 5, 1},    {login::Arrow::VariantPlus, 2, 3, 8},
      {login::Arrow::VariantMinus, 4, 3, 0}, {login::Arrow::HairPlus, 2, 250, 255},
      {login::Arrow::HairMinus, 1, 0, 0},    {login::Arrow::ColourPlus, 4, 5, 7},
      {login::Arrow::ColourMinus, 2, 7, 0},  {login::Arrow::BodyPlus, 4, 9, 11},
      {login::Arrow::BodyMinus, 1, 11, 10},
  };
  for (const Case& c : cases) {
    Character& ch = Creating();
    uint8_t* field = nullptr;
    switch (c.arrow) {
      case login::Arrow::FacePlus:
      case login::Arrow::FaceMinus:
        field = &ch.look.face;
        break;
      case login::Arrow::VariantPlus:
      case login::Arrow::VariantMinus:
        field = &ch.look.faceVariant;
        break;
      case login::Arrow::HairPlus:
      case login::Arrow::HairMinus:
        field = &ch.look.hair;
        break;
      case login::Arrow::ColourPlus:
      case login::Arrow::ColourMinus:
        field = &ch.look.hairColour;
        break;
      default:
        field = &ch.look.body;
        break;
    }
    *field = c.start;
    Click(c.arrow, c.button);
    EXPECT_EQ(*field, c.expected) << "arrow " << c.arrow << " button " << c.button << " from "
                                  << int(c.start);
  }
  // Gender toggles between its two values.
  Character& ch = Creating();
  Click(login::Arrow::GenderPlus);
  EXPECT_EQ(ch.look.gender, 2);
  Click(login::Arrow::GenderMinus, 2);
  EXPECT_EQ(ch.look.gender, 1);
}

TEST_F(Title, FixedLookClassKeepsItsLookAndStartsBare) {
  Character& ch = Creating();
  ch.classIndex = 3;
  login::StepClass(1);
  ASSERT_EQ(ch.classIndex, 5);
  EXPECT_EQ(ch.look.gender, 2);
  EXPECT_EQ(ch.look.body, 6);
  EXPECT_EQ(ch.look.face, 42);
  EXPECT_EQ(ch.look.hair, 130);
  EXPECT_EQ(ch.look.hairColour, 5);
  EXPECT_EQ(ch.look.faceVariant, 3);
  // Only the class arrows work for it.
  for (int32_t arrow = login::Arrow::GenderMinus; arrow <= login::Arrow::BodyPlus; ++arrow) {
    EXPECT_FALSE(login::ArrowUsable(arrow)) << arrow;
  }
  EXPECT_TRUE(login::ArrowUsable(login::Arrow::ClassMinus));
  Click(login::Arrow::FacePlus);
  EXPECT_EQ(ch.look.face, 42);

  ch.name = "Ser";
  const int32_t slot = login::creationSlot;
  login::CreateCharacter();  // no random numbers are drawn (the script is empty)
  EXPECT_TRUE(random.failures.empty()) << random.failures;
  for (int s = 1; s <= 26; ++s) EXPECT_EQ(login::characters[static_cast<size_t>(slot)].Equip(s).id, 0);
  EXPECT_EQ(login::characters[static_cast<size_t>(slot)].location, (Location{2, 4, 1}));

  // Back to a free class: the default look returns.
  Character& next = Creating();
  next.classIndex = 5;
  login::StepClass(-1);
  EXPECT_EQ(next.classIndex, 3);
  EXPECT_EQ(next.look.gender, 1);
  EXPECT_EQ(next.look.body, 8);
  EXPECT_EQ(next.look.hair, 1);
}

TEST_F(Title, NewCharacterRecord) {
  // Templates of the starting equipment, with a statistic range so that the
  // made items take their middle value.
  const int16_t ids[] = {1,    201,  401,  3201, 3204, 3205, 3206, 3002, 3003,
                         3004, 3007, 3008, 3010, 3014, 3015, 3016, 3017, 3018};
  itemManager::itemTemplates.Allocate(1, static_cast<int32_t>(std::size(ids)));
  itemManager::itemTemplateCount = static_cast<int32_t>(std::size(ids));
  for (size_t i = 0; i < std::size(ids); ++i) {
    ItemTemplate& t = itemManager::itemTemplates[static_cast<int32_t>(i + 1)];
    t.id = ids[i];
    t.icon = ids[i];
    t.type = 1;
    t.variance[0] = 4;
  }
  struct Case {
    uint8_t gender;
    std::vector<core::ScriptedRandom::Step> script;
    int16_t weapon, slot21, top, bottom;
  };
  const Case cases[] = {
      {1, {{3, 0}, {4, 0}, {3, 0}, {2, 0}}, 1, 3201, 3004, 3014},
      {1, {{3, 2}, {4, 3}, {3, 2}, {2, 1}}, 401, 3206, 3018, 3015},
      {2, {{3, 1}, {4, 1}, {4, 3}, {2, 0}}, 201, 3204, 3017, 3002},
      {2, {{3, 0}, {4, 2}, {4, 1}, {2, 1}}, 1, 3205, 3010, 3016},
  };
  for (const Case& c : cases) {
    for (int32_t s = 1; s <= 6; ++s) login::characters[static_cast<size_t>(s)] = Character{};
    core::ScriptedRandom script;
    for (const auto& st : c.script) script.Push(st.n, st.value);
    core::SetRandomSource(&script);
    Character& ch = Creating();
    const int32_t slot = login::creationSlot;
    ch.name = "Anna";
    ch.look.gender = c.gender;
    ch.classIndex = 3;
    login::CreateCharacter();
    EXPECT_TRUE(script.Done() && script.failures.empty()) << script.failures;
    Character& made = login::characters[static_cast<size_t>(slot)];
    EXPECT_EQ(login::currentCharacter, slot);
    EXPECT_EQ(login::creationSlot, -1);
    EXPECT_EQ(made.Equip(13).id, c.weapon);
    EXPECT_EQ(made.Equip(21).id, c.slot21);
    EXPECT_EQ(made.Equip(11).id, c.top);
    EXPECT_EQ(made.Equip(16).id, c.bottom);
    EXPECT_EQ(made.Equip(13).stats[0], 2);  // the middle of a range of 4
    EXPECT_EQ(made.Equip(13).count, 1);
  }

  const Character& ch = login::Current();
  EXPECT_EQ(ch.name, "Anna");
  EXPECT_EQ(ch.upperName, "ANNA");
  EXPECT_EQ(ch.nameGlyphs.length, 4);
  EXPECT_EQ(ch.nameGlyphs.glyphs.items(), (std::vector<uint8_t>{'A' - 32, 'n' - 32, 'n' - 32, 'a' - 32}));
  EXPECT_EQ(ch.nameGlyphs.upperGlyphs.items(), (std::vector<uint8_t>{33, 46, 46, 33}));
  EXPECT_EQ(ch.nameGlyphs.glyphs.lower(), 1);
  EXPECT_EQ(ch.level, 1);
  EXPECT_EQ(ch.strength, 4);
  EXPECT_EQ(ch.dexterity, 4);
  EXPECT_EQ(ch.intelligence, 4);
  EXPECT_EQ(ch.luck, 4);
  EXPECT_EQ(ch.baseMaxHp, 50);
  EXPECT_EQ(ch.baseMaxMp, 5);
  EXPECT_EQ(ch.abilityPoints, 9);
  EXPECT_EQ(ch.skillPoints, (std::array<int16_t, 4>{2, 0, 0, 0}));
  EXPECT_TRUE(ch.money.SameBits(codec::Decimal::FromInt(0)));
  EXPECT_TRUE(ch.exp.SameBits(codec::Decimal::FromInt(0)));
  EXPECT_FALSE(ch.exp.IsEmpty());
  EXPECT_EQ(ch.location, (Location{1, 3, 0}));
  ASSERT_EQ(ch.visited.lower(), 1);
  ASSERT_EQ(ch.visited.count(), 2);
  EXPECT_EQ(ch.visited[1].areas.lower(), 1);
  EXPECT_EQ(ch.visited[1].areas.count(), 9);
  EXPECT_EQ(ch.visited[2].areas.count(), 73);
  EXPECT_EQ(ch.questStates.lower(), 0);
  EXPECT_EQ(ch.questStates.count(), 1);
  EXPECT_EQ(ch.killCounts.lower(), 0);
  EXPECT_EQ(ch.killCounts.count(), 1);

  std::array<uint8_t, 49> keys{};
  const uint8_t bound[][2] = {{0, 90},  {1, 88},  {2, 67},  {3, 73},  {4, 77},  {5, 75},  {6, 49},
                              {7, 50},  {8, 51},  {9, 52},  {10, 53}, {31, 37}, {32, 39}, {33, 38},
                              {34, 40}, {35, 72}, {36, 81}, {38, 27}, {39, 16}, {40, 66}, {41, 17},
                              {42, 86}, {43, 84}, {44, 87}, {45, 83}, {46, 65}, {47, 68}, {48, 76}};
  for (const auto& b : bound) keys[b[0]] = b[1];
  EXPECT_EQ(ch.keyMap.keys, keys);
}

TEST_F(Title, ClicksActOnlyOnTheElementPressedAndAtRest) {
  // Press on cancel, release on create: nothing happens.
  Character& ch = Creating();
  ch.name = "Bo";
  const int32_t slot = login::creationSlot;
  login::hoverId = 5;
  login::TitleMouseDown(1);
  login::hoverId = 6;
  login::TitleMouseUp(1);
  EXPECT_EQ(login::characters[static_cast<size_t>(slot)].level, 0);
  EXPECT_FALSE(login::scrollDown);
  // While the panel moves, nothing happens either.
  login::scrollUp = true;
  Click(6);
  EXPECT_EQ(login::characters[static_cast<size_t>(slot)].level, 0);
  login::scrollUp = false;
  // At rest the same click creates and moves back to the slot panel.
  Click(6);
  EXPECT_EQ(login::characters[static_cast<size_t>(slot)].level, 1);
  EXPECT_TRUE(login::scrollDown);
  EXPECT_EQ(title.Sounds(), std::vector<int32_t>{2});

  // The slot panel: selecting a figure, selecting it again clears it.
  login::scrollDown = false;
  core::cameraY = login::kSlotRest;
  login::FindFreeSlot();  // as the slot panel does when it comes back into view
  title.Clear();
  Click(-slot);
  EXPECT_EQ(login::currentCharacter, slot);
  Click(-slot);
  EXPECT_EQ(login::currentCharacter, 0);
  EXPECT_EQ(title.Sounds(), std::vector<int32_t>{12});  // selecting sounds, clearing does not
  Click(-slot);
  Click(3);
  EXPECT_EQ(core::screen, 25);
  EXPECT_EQ(map::fadeState, 2);
}

TEST_F(Title, SlotPanelOffersCreateOnlyWithAFreeSlot) {
  core::cameraY = login::kSlotRest;
  core::mouseX = 640;
  core::mouseY = 776 - 583 + 10;  // over the create button
  for (int32_t s = 1; s <= 6; ++s) FillSlot(s);
  login::creationSlot = -1;
  login::DrawTitleScreen();
  EXPECT_EQ(login::creationSlot, 0);
  EXPECT_NE(login::hoverId, 2);
  login::characters[4] = Character{};
  login::creationSlot = -1;
  login::DrawTitleScreen();
  EXPECT_EQ(login::creationSlot, 4);
  EXPECT_EQ(login::hoverId, 2);
  // Over a figure the hover id names its slot.
  core::mouseX = 90 * 2 + 80 + 10;
  core::mouseY = 897 - 583 + 20;
  login::DrawTitleScreen();
  EXPECT_EQ(login::hoverId, -2);
}

TEST_F(Title, LinksOpenOnlyHttps) {
  LinkRecorder system;
  const platform::Services before = platform::Get();
  platform::Services services = before;
  services.system = &system;
  platform::Install(services);
  auto& labels = itemManager::uiTables.miscLabels;
  labels.Allocate(0, 14);
  labels[13] = "https://example.org/first";
  labels[14] = "file:///etc/passwd";
  core::cameraY = login::kTitleRest;
  Click(6);
  Click(7);
  labels[14] = "http://example.org/plain";
  Click(7);
  EXPECT_EQ(system.links, std::vector<std::string>{"https://example.org/first"});

  // The bottom caption shares id 6 with the creation panel's create button:
  // clicking the caption there opens the link and creates nothing.
  Character& ch = Creating();
  ch.name = "Cy";
  const int32_t slot = login::creationSlot;
  core::mouseX = 300;
  core::mouseY = 580;
  login::DrawTitleScreen();
  login::DrawLinkCaptions();
  ASSERT_EQ(login::hoverId, 6);
  login::TitleMouseDown(1);
  login::TitleMouseUp(1);
  EXPECT_EQ(login::characters[static_cast<size_t>(slot)].level, 0);
  EXPECT_EQ(system.links.size(), 2u);
  platform::Install(before);
}

TEST_F(Title, ArrowsShowOnlyInTheActiveRowAndNotAtTheirLimits) {
  Character& ch = Creating();
  struct Case {
    int32_t mouseX, mouseY;
    uint8_t face, variant;
    std::vector<int32_t> shown;  // arrow ids, by the y they are drawn at
  };
  const Case cases[] = {
      {600, 247, 1, 0, {login::Arrow::ClassPlus}},  // class 1: nothing named below it
      {600, 265, 1, 0, {login::Arrow::GenderPlus}},
      {600, 283, 1, 0, {login::Arrow::FacePlus, login::Arrow::VariantPlus}},
      {600, 283, 153, 8, {login::Arrow::FaceMinus, login::Arrow::VariantMinus}},
      {600,
       283,
       70,
       4,
       {login::Arrow::FaceMinus, login::Arrow::FacePlus, login::Arrow::VariantMinus,
        login::Arrow::VariantPlus}},
      {505, 283, 70, 4, {}},  // left of the rows: no row is active
      {600, 330, 70, 4, {}},  // below the last row
  };
  for (const Case& c : cases) {
    ch.look.face = c.face;
    ch.look.faceVariant = c.variant;
    core::mouseX = c.mouseX;
    core::mouseY = c.mouseY;
    title.Clear();
    login::DrawTitleScreen();
    std::vector<int32_t> shown;
    for (const rig::Draw& d : title.Draws()) {
      if (d.picture == "map/login/Login (ui)" && d.sw == 13 && d.sh == 15) shown.push_back(d.y);
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, c.shown) << "mouse " << c.mouseX << "," << c.mouseY;
  }
  // Over the second plus arrow of the face row its id is hovered.
  core::mouseX = 610;
  core::mouseY = 283;
  login::DrawTitleScreen();
  EXPECT_EQ(login::hoverId, login::Arrow::VariantPlus);
}

TEST_F(Title, BlinkingElementFollowsItsTimer) {
  struct Case {
    float timer;  // before the frame's step of 1
    int32_t row;
  };
  const Case cases[] = {{100, 483}, {42, 483}, {41, 443}, {31, 443},
                        {30, 403},  {11, 403}, {10, 443}, {1, 443}};
  core::cameraY = login::kTitleRest;
  for (const Case& c : cases) {
    login::blinkTimer = c.timer;
    title.Clear();
    login::DrawTitleScreen();
    int32_t row = -1;
    for (const rig::Draw& d : title.Draws()) {
      if (d.picture == "map/login/Login (ui)" && d.sw == 96 && d.sh == 40) row = d.sy;
    }
    EXPECT_EQ(row, c.row) << "timer " << c.timer;
  }
  // A timer that ran out waits 500 plus up to 999 frames.
  login::blinkTimer = 0;
  random.Push(1000, 250);
  login::DrawTitleScreen();
  EXPECT_FLOAT_EQ(login::blinkTimer, 749);
}

TEST_F(Title, PassiveDrawingUnderTheOptionsWindowHoversNothing) {
  FillSlot(1);
  core::cameraY = login::kSlotRest;
  login::FindFreeSlot();
  core::mouseX = 640;
  core::mouseY = 738 - 583 + 10;  // over start
  title.Clear();
  login::DrawTitleScreenPassive();
  EXPECT_EQ(login::hoverId, 0);
  // Start without a selection in its disabled look, create in its normal look; no figures.
  std::vector<std::pair<int32_t, int32_t>> cells;
  for (const rig::Draw& d : title.Draws()) cells.push_back({d.sx, d.sy});
  EXPECT_EQ(cells, (std::vector<std::pair<int32_t, int32_t>>{{390, 288}, {0, 326}}));
  // Between the rests nothing is drawn.
  core::cameraY = 900;
  title.Clear();
  login::DrawTitleScreenPassive();
  EXPECT_TRUE(title.Draws().empty());
}

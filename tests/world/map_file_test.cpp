// The map file: keywords, option flags, the camera, the display name and the
// load and unload of a map.
#include <functional>

#include "tests/support/png_file.h"
#include "tests/world/world_fixture.h"

namespace {

// Runs map text files through the real loader and checks the global state they leave behind. A
// test writes its text under a temporary directory, requests the map and then loads it, mostly
// through Load, and reads the results from the map, core, world and login globals. Those globals
// outlive a single load, so loops over cases put back the screen, location or timer they depend on
// before the next load. The character's location is set separately from the map path and decides
// how sub-map gates, map entry and the save behave.
class MapFileTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    core::screen = Screen::Play;
    // The camera tests rest on this size: their limits of 400 and 300 are 1200 - 800 and 900 -
    // 600, the part of the picture that does not fit the view.
    dir.Write("map/Alder/Big.png", testing_support::SolidPng(1200, 900));
    Current().location = {1, 2, 0};
  }
  // Writes the map file and loads it as a gate would.
  void Load(const std::string& text, int32_t cameraX = 0, int32_t cameraY = 0) {
    // The file needs a forward-slash path and its extension, while the request takes the backslash
    // name without one. The request alone loads nothing, so LoadPendingMap has to follow before
    // any check.
    dir.Write("map/Alder/Test.txt", text);
    map::RequestMapChange("map\\Alder\\Test", cameraX, cameraY, true, 0.03f);
    map::LoadPendingMap();
  }
};

TEST_F(MapFileTest, OptionFlagsFillTheEventRecord) {
  struct Case {
    const char* name;
    std::string line;
    std::function<void()> check;
  };
  // A reference, not a copy: the checks below run after each load and must see the record as that
  // load left it.
  const auto& e = map::MapEvent;
  // A safe area: the first visit of a hostile one would start its own
  // survival countdown over the map's timer.
  Current().location = {1, 1, 0};
  const std::vector<Case> cases = {
      {"dead without flag", "Option=Dead,1,2,0\n",
       [&] {
         // Leaving out the fifth value is not neutral. Without any options EXP loss is on, and a
         // Dead option turns it off unless its flag is 1.
         EXPECT_TRUE(world::deathReturnSet);
         EXPECT_EQ(world::deathReturn, (Location{1, 2, 0}));
         EXPECT_FALSE(e.expLossOnDeath);
       }},
      {"dead with flag 1", "Option=Dead,1,2,0,1\n", [&] { EXPECT_TRUE(e.expLossOnDeath); }},
      {"dead takes a following flag word as its flag", "Option=Dead,1,2,0,Hidden\n",
       [&] {
         // Hidden is swallowed as the fifth value, so it neither counts as 1 nor sets the
         // restricted base screen.
         EXPECT_FALSE(e.expLossOnDeath);
         EXPECT_EQ(core::mapBaseScreen, 0);
       }},
      {"quest", "Option=Quest,3,Find the bell,quickly\n",
       [&] {
         // Quest supplies only the icon and the text; title and title position are fixed. The text
         // runs to the end of the line, its comma included.
         EXPECT_EQ(core::screen, Screen::QuestMap);
         EXPECT_EQ(core::mapBaseScreen, Screen::QuestMap);
         EXPECT_TRUE(e.bannerShown);
         EXPECT_EQ(e.bannerIcon, 3);
         EXPECT_EQ(e.bannerTitle, "Character Quest");
         EXPECT_EQ(e.bannerTitleX, 366);
         EXPECT_EQ(e.bannerText, "Find the bell,quickly");
       }},
      {"text consumes the rest of the line", "Option=Text,2,300,Harbour,Boats, nets,Hidden\n",
       [&] {
         EXPECT_TRUE(e.bannerShown);
         EXPECT_EQ(e.bannerIcon, 2);
         EXPECT_EQ(e.bannerTitleX, 300);
         EXPECT_EQ(e.bannerTitle, "Harbour");
         // Only the first three values are split off. Everything after them is text, so the final
         // Hidden is shown and has no effect as a flag.
         EXPECT_EQ(e.bannerText, "Boats, nets,Hidden");
         EXPECT_EQ(core::mapBaseScreen, 0);
         EXPECT_EQ(core::screen, Screen::Play);
       }},
      {"numbers are passed over", "Option=12,,Hidden\n",
       [&] {
         // The 12 and the empty value are skipped one by one until Hidden is reached. Hidden
         // changes only the base screen, unlike Passive, which changes the current screen too.
         EXPECT_EQ(core::mapBaseScreen, Screen::RestrictedMap);
         EXPECT_EQ(core::screen, Screen::Play);
       }},
      {"passive", "Option=Passive\n",
       [&] {
         EXPECT_EQ(core::mapBaseScreen, Screen::PassiveMap);
         EXPECT_EQ(core::screen, Screen::PassiveMap);
       }},
      {"puzzle", "Option=Puzzle\n", [&] { EXPECT_EQ(core::screen, Screen::PuzzleMap); }},
      {"jump quest", "Option=JumpQuest\n", [&] { EXPECT_EQ(core::screen, Screen::JumpQuestMap); }},
      {"timer", "Option=Timer,5,75,1,1,0,1,3,0\n",
       [&] {
         EXPECT_EQ(core::mapBaseScreen, Screen::RestrictedMap);
         EXPECT_EQ(core::screen, Screen::Play);
         // The first value, 5, is the number of kills and the second, 75, the time in seconds: 75
         // is 1 minute and 15 seconds, stored as the digits 0, 1, 1, 5. The two location triples
         // follow, failure before success.
         EXPECT_EQ(e.timer.id, 2);
         EXPECT_EQ(e.timer.minuteTens, 0);
         EXPECT_EQ(e.timer.minuteUnits, 1);
         EXPECT_EQ(e.timer.secondTens, 1);
         EXPECT_EQ(e.timer.secondUnits, 5);
         EXPECT_EQ(e.challengeKillsNeeded, 5);
         EXPECT_EQ(e.challengeKills, 0);
         EXPECT_EQ(e.challengeFailLocation, (Location{1, 1, 0}));
         EXPECT_EQ(e.challengeSuccessLocation, (Location{1, 3, 0}));
       }},
      {"kill with flag 1", "Option=Kill,7,3,12,13,1\n",
       [&] {
         EXPECT_TRUE(e.killEventActive);
         EXPECT_EQ(e.killEventQuest, 12);
         EXPECT_EQ(e.killEventDeathQuest, 13);
         EXPECT_TRUE(e.expLossOnDeath);
       }},
      {"kill without flag", "Option=Kill,7,3,12,13\n", [&] { EXPECT_FALSE(e.expLossOnDeath); }},
      {"kill takes five values whatever they are", "Option=Kill,7,3,Hidden,13,1,Passive\n",
       [&] {
         // Hidden stands in the place of the quest number and reads as 0. Passive comes after the
         // five values, so it is seen as a flag again.
         EXPECT_EQ(e.killEventQuest, 0);
         EXPECT_EQ(core::mapBaseScreen, Screen::PassiveMap);
       }},
      {"hidden then passive", "Option=Hidden,Passive\n",
       [&] { EXPECT_EQ(core::mapBaseScreen, Screen::PassiveMap); }},
      {"flags are compared with their case", "Option=hidden,QUEST,1,x\n",
       [&] {
         // An unknown word is skipped like a number, and the values behind QUEST are skipped with
         // it.
         EXPECT_EQ(core::mapBaseScreen, 0);
         EXPECT_FALSE(e.bannerShown);
       }},
      {"no options", "Music=calm\n",
       [&] {
         // Earlier cases changed these fields, so this also shows that a load starts from the
         // defaults and inherits nothing from the map before.
         EXPECT_TRUE(e.expLossOnDeath);
         EXPECT_FALSE(world::deathReturnSet);
         EXPECT_EQ(e.timer.id, 0);
         EXPECT_FALSE(e.bannerShown);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The quest, passive and puzzle cases leave another screen behind, while several checks expect
    // Play to be untouched.
    core::screen = Screen::Play;
    Load(c.line);
    c.check();
  }
}

// The cleared items are 9704 and 9705, placed in three different tabs. The 9703 right beside a
// 9705 must stay, which rules out clearing by range or by neighbouring slot.
TEST_F(MapFileTest, ClearZtqRemovesBothItemsFromEveryTab) {
  Character& c = Current();
  c.Inv(0, 1).id = 9704;
  c.Inv(1, 75).id = 9705;
  c.Inv(2, 3).id = 9705;
  c.Inv(2, 4).id = 9703;
  Load("Option=ClearZTQ\n");
  EXPECT_EQ(c.Inv(0, 1).id, 0);
  EXPECT_EQ(c.Inv(1, 75).id, 0);
  EXPECT_EQ(c.Inv(2, 3).id, 0);
  EXPECT_EQ(c.Inv(2, 4).id, 9703);
}

TEST_F(MapFileTest, StartIsUsedOnlyWithAZeroEntryCamera) {
  struct Case {
    const char* name;
    std::string text;
    int32_t entryX, entryY;
    int32_t cameraX, cameraY;
  };
  // Clamping has to use the limits of the finished load: with Start=700,500 ahead of the Map line
  // no limits are known yet, but the result is still 400,300. One nonzero entry coordinate is
  // enough to override Start, as 10,0 shows. Without a picture both limits are 0, which pulls any
  // start to 0,0.
  const Case cases[] = {
      {"start", "Map=map\\Alder\\Big\nStart=300,200\n", 0, 0, 300, 200},
      {"start clamped to the picture", "Map=map\\Alder\\Big\nStart=1000,-5\n", 0, 0, 400, 0},
      {"start before the picture is clamped all the same", "Start=700,500\nMap=map\\Alder\\Big\n", 0, 0, 400,
       300},
      {"an entry camera wins", "Map=map\\Alder\\Big\nStart=300,200\n", 10, 0, 10, 0},
      {"an entry camera is clamped", "Map=map\\Alder\\Big\n", 900, 900, 400, 300},
      {"no picture keeps the camera at 0, 0", "Start=300,200\n", 0, 0, 0, 0},
      {"the last line needs its ending", "Map=map\\Alder\\Big\nStart=300,200", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Load(c.text, c.entryX, c.entryY);
    EXPECT_EQ(core::cameraX, c.cameraX) << c.name;
    EXPECT_EQ(core::cameraY, c.cameraY) << c.name;
  }
  Load("Map=map\\Alder\\Big\n");
  EXPECT_EQ(core::cameraMaxX, 400);
  EXPECT_EQ(core::cameraMaxY, 300);
  // With a Map picture this is 0; a map without one, or an unloaded map, has 1.
  EXPECT_EQ(map::middleFirst, 0);
}

TEST_F(MapFileTest, MissingFileLoadsAnEmptyMap) {
  // Fills the gate and layer lists and moves the camera first, so that the zeros checked later
  // come from the second load.
  Load("Map=map\\Alder\\Big\nSub=1,10,10,0,0,0\nBack=map\\Alder\\Big,4,1,1,0,0,0,0,0,0\n", 50, 50);
  ASSERT_EQ(map::gateCount, 1);
  map::RequestMapChange("map\\Alder\\Nowhere", 50, 50, true, 0.03f);
  map::LoadPendingMap();
  // The missing file does not cancel the change: the new path is taken over and the fade is set as
  // after a load.
  EXPECT_EQ(core::mapPath, "map\\Alder\\Nowhere");
  EXPECT_EQ(map::gateCount, 0);
  EXPECT_EQ(map::backCount, 0);
  EXPECT_EQ(map::middleFirst, 1);
  EXPECT_EQ(core::cameraX, 0);
  EXPECT_EQ(core::cameraY, 0);
  EXPECT_EQ(map::fadeState, 5);
  EXPECT_FLOAT_EQ(map::fadeLevel, 1.09f);
}

TEST_F(MapFileTest, DisplayNameAndWindowTitle) {
  struct Case {
    const char* path;
    const char* name;
  };
  // The name is what follows the last backslash, cut at the first exclamation mark and put in
  // capitals. Latin-1 capitals lie 0x20 lower, so 0xe0 becomes 0xc0; 0xf7 would turn into the
  // multiplication sign, and 0xff has no capital in Latin-1. When adding cases, mind that a hex
  // escape also swallows following letters a to f.
  const Case cases[] = {
      {"map\\Alder\\Wood!b", "WOOD"},
      {"map\\Alder\\Fields Cave", "FIELDS CAVE"},
      {"map\\Alder\\Wood!b!c", "WOOD"},
      {"map\\Login\\Login", "LOGIN"},
      {"plain", "PLAIN"},
      {"map\\Alder\\!x", ""},
      // Latin-1 letters too, but not the division sign (247) or 255.
      {"map\\Alder\\r\xe0s \xe9t\xe9 \xfe\xf7\xff", "R\xc0S \xc9T\xc9 \xde\xf7\xff"},
  };
  for (const Case& c : cases) EXPECT_EQ(map::MapDisplayName(c.path), c.name) << c.path;
  // The file keeps the suffix after the exclamation mark in its name; only the window title drops
  // it.
  dir.Write("map/Alder/Wood!b.txt", "Music=calm\n");
  map::RequestMapChange("map\\Alder\\Wood!b", 0, 0, true, 0.03f);
  map::LoadPendingMap();
  EXPECT_EQ(core::windowTitle, "VORLA.X - WOOD");
}

TEST_F(MapFileTest, LinesFillTheLayerListsGatesAndReturnPoints) {
  Current().location = {1, 2, 0};
  Load(
      "Map=map\\Alder\\Big\n"
      "Back=map\\Alder\\Big,3,0,0,5,6,0,0,0,0\n"
      "Middle=map\\Alder\\Big,4,0,0,7,8,0,0,0,0\n"
      "Front=map\\Alder\\Big,19,0,1,9,10,0,0,0,0\n"
      "Front=map\\Alder\\Big,15,1,1,0,0,0,0,0,0\n"
      "Sub=3,100,200,10,20,0\n"
      "Trans=2,1,0,300,200,0,0,2\n"
      "Gate=3,1,0,500,200,0,0,0,1\n"
      "Killed=4,1,3,0\n"
      "Killed=4,2,1,0\n");
  // The lists are used from index 1, so these counts are also the last valid index and must hold
  // before the entries are read.
  ASSERT_EQ(map::backCount, 1);
  ASSERT_EQ(map::middleCount, 1);
  ASSERT_EQ(map::frontCount, 2);
  EXPECT_EQ(map::backLayer[1].kind, 3);
  EXPECT_FLOAT_EQ(map::middleLayer[1].x, 7);
  EXPECT_FLOAT_EQ(map::frontLayer[1].y, 10);
  EXPECT_EQ(map::frontLayer[2].kind, -3);  // the mirrored static
  // Sub, Trans and Gate lines share one list in file order, so the indexes 1 to 3 below follow the
  // order of the lines above.
  ASSERT_EQ(map::gateCount, 3);
  EXPECT_EQ(map::gates[1].target, (Location{1, 2, 3}));  // sub-map of the current area
  EXPECT_EQ(map::gates[1].targetCameraX, 10);
  EXPECT_EQ(map::gates[2].target, (Location{2, 1, 0}));
  EXPECT_EQ(map::gates[2].spriteX, 504);
  EXPECT_EQ(map::gates[3].drawn, 0);
  // The two Killed lines yield a single return point, the one at 1,3,0; the line for 2,1,0 adds
  // none.
  ASSERT_EQ(world::revivePointCount, 1);
  EXPECT_EQ(world::revivePoints[1].location, (Location{1, 3, 0}));
}

TEST_F(MapFileTest, TheUnloadClearsTheMapState) {
  Load("Map=map\\Alder\\Big\nBack=map\\Alder\\Big,4,0,0,0,0,0,0,3,1\nOption=Dead,1,1,0,Text,1,2,t,x\n");
  map::MapEvent.switches[5] = 9;
  // Set by hand to nonzero values, because the zeros after the unload would otherwise prove
  // nothing.
  map::hoveredGate = map::hoveredNpc = map::targetMob = 4;
  core::leftHeld = true;
  map::UnloadMap();
  // The cleared state is not all zeros: switch 0 rests at 1.
  EXPECT_EQ(map::MapEvent.switches, (std::array<int32_t, 7>{1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(map::backCount, 0);
  EXPECT_EQ(map::middleFirst, 1);
  EXPECT_EQ(map::hoveredGate + map::hoveredNpc + map::targetMob, 0);
  EXPECT_EQ(core::cameraMaxX, 0);
  EXPECT_FALSE(core::leftHeld);
  EXPECT_FALSE(world::deathReturnSet);
  EXPECT_FALSE(map::MapEvent.bannerShown);
  // The Dead option above had turned this off, so the unload itself must have set it back to true.
  EXPECT_TRUE(map::MapEvent.expLossOnDeath);
  EXPECT_TRUE(map::MapEvent.combatLock);

  // A full reset clears the whole record, the flags that start true included.
  map::MapEvent.challengeKills = 3;
  map::ResetMapEvent(true);
  EXPECT_EQ(map::MapEvent.challengeKills, 0);
  EXPECT_FALSE(map::MapEvent.expLossOnDeath);
  // Switch 0 keeps its resting value of 1 even here, where the other flags go to false.
  EXPECT_EQ(map::MapEvent.switches[0], 1);
}

TEST_F(MapFileTest, LoadReturnsToPlayAndEntersTheMap) {
  world::SizeVisitedFlags();
  struct Case {
    const char* name;
    int32_t screenBefore;
    bool backToPlay;
    Location at;
    int32_t screenAfter;
    float combatTimer;
    int32_t menuBarMode;
  };
  // The hostile case needs its area to be unvisited, so no earlier case may load at 1,2,0. That
  // first visit starts the timer at 100, while the safe area leaves it at 0.
  const Case cases[] = {
      {"from a window", Screen::WorldMap, true, {1, 1, 0}, Screen::Play, 0, 4},
      {"the bestiary stays open", Screen::Bestiary, true, {1, 1, 0}, Screen::Bestiary, 0, 4},
      // A gate taken from the NPC editor keeps the editor's layout.
      {"not back to play", Screen::NpcEditor, false, {1, 1, 0}, Screen::NpcEditor, 0, 6},
      {"a hostile area not yet known", Screen::Play, true, {1, 2, 0}, Screen::Play, 100, 4},
  };
  for (const Case& c : cases) {
    core::screen = c.screenBefore;
    Current().location = c.at;
    dir.Write("map/Alder/Test.txt", "Music=calm\n");
    // Called directly because Load always asks to go back to Play.
    map::RequestMapChange("map\\Alder\\Test", 0, 0, c.backToPlay, 0.03f);
    // Neither expected layout is 0, so a load that failed to set the layout would show up.
    map::menuBarMode = 0;
    map::LoadPendingMap();
    EXPECT_EQ(core::screen, c.screenAfter) << c.name;
    EXPECT_FLOAT_EQ(map::combatTimer, c.combatTimer) << c.name;
    // The screen change of the map entry sets the layout of an ordinary map.
    EXPECT_EQ(map::menuBarMode, c.menuBarMode) << c.name;
  }
}

TEST_F(MapFileTest, EveryLoadWritesTheSaveWithTheNewLocation) {
  world::SizeVisitedFlags();
  Current().name = "Ada";
  // The load does not derive the location from the map path. It saves whatever the character holds
  // at that moment, so a caller has to set the location before loading.
  Current().location = {1, 3, 1};
  Load("Music=calm\n");
  std::array<Character, 8> slots;
  SharedSave shared;
  std::vector<uint8_t> bytes;
  // The character in play is expected in slot 1 of the decoded save. Reading and decoding are
  // asserted, since the slots mean nothing if either fails.
  ASSERT_TRUE(codec::ReadFile(login::SavePath(), bytes));
  ASSERT_TRUE(login::DecodeSave(bytes, slots, shared, nullptr));
  EXPECT_EQ(slots[1].name, "Ada");
  EXPECT_EQ(slots[1].location, (Location{1, 3, 1}));
  // The next change writes again, with the location the gate led to.
  Current().location = {1, 1, 0};
  Load("Music=calm\n");
  ASSERT_TRUE(codec::ReadFile(login::SavePath(), bytes));
  ASSERT_TRUE(login::DecodeSave(bytes, slots, shared, nullptr));
  EXPECT_EQ(slots[1].location, (Location{1, 1, 0}));
}

TEST_F(MapFileTest, TheTitleMapRunsTheTitleSetUpInsteadOfTheMapEntry) {
  world::SizeVisitedFlags();
  Current().location = {1, 1, 0};
  Load("Music=calm\n");
  EXPECT_TRUE(map::characterInPlay);  // so the title map saves the story on the way out
  map::combatTimer = 0;
  // A hostile, unvisited area is chosen on purpose: an ordinary entry would mark it as visited and
  // start the timer at 100, so unchanged values show that the entry was skipped.
  Current().location = {1, 2, 0};
  Load("Option=Login\nLogin=1,Ranger,0,1,1,0,1,0,1,0,1,8\n");
  EXPECT_EQ(core::screen, Screen::Title);
  EXPECT_FALSE(map::characterInPlay);
  // No map entry: the hostile area was neither recorded nor timed.
  EXPECT_FLOAT_EQ(map::combatTimer, 0);
  EXPECT_EQ(Current().visited[1].areas[2], 0);
  // Asserted first, because the checks below index the class directly.
  ASSERT_NE(login::classes.Get(1), nullptr);
  EXPECT_EQ(login::classes[1].name, "Ranger");
  EXPECT_EQ(login::classes[1].start, (Location{1, 1, 0}));
}

}  // namespace

// A location that names no map: the message names the world file that is
// missing, or what the world file lacks, never an empty map name.
TEST_F(MapFileTest, ALocationWithNoMapNamesWhatIsMissing) {
  struct Case {
    Location location;
    const char* message;
  };
  // One case for each way to fail: the world file is missing, the world has no such area, or the
  // area has no such sub-map.
  for (const Case& c : {Case{{0, 1, 0}, "txt/inf file not found: world\\Realm"},
                        Case{{3, 5, 0}, "world\\Cinder names no map for area 5, sub-map 0"},
                        Case{{1, 3, 7}, "world\\Alder names no map for area 3, sub-map 7"}}) {
    SCOPED_TRACE(c.message);
    // Capturing starts before the request because SetLocation runs as its argument and may already
    // print the message.
    testing::internal::CaptureStderr();
    map::RequestMapChange(world::SetLocation(c.location), 0, 0, true, 0.03f);
    map::LoadPendingMap();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(std::string("vorla.x: ") + c.message + "\n"), std::string::npos) << err;
    // The loader must not add a second complaint about a map file. The expected message for the
    // missing world does not match this search, as its path begins with world.
    EXPECT_EQ(err.find("txt/inf file not found: map"), std::string::npos) << err;
  }
}

// Layer objects past the cap are left out, with one message naming the map.
TEST_F(MapFileTest, LayerObjectsStopAtTheCap) {
  dir.Write("map/Alder/Small.png", testing_support::SolidPng(4, 4));
  std::string text;
  // The cap counts the three layers together. The 1074 lines give 358 to each layer, so a limit
  // applied per layer would not be reached and the sum would be too high.
  for (int32_t i = 0; i < map::kMaxLayerObjects + 50; ++i) {
    text += std::string(i % 3 == 0   ? "Back"
                        : i % 3 == 1 ? "Middle"
                                     : "Front") +
            "=map\\Alder\\Small,0,0,0,0,0,0,0,0,0\n";
  }
  text += "Sub=1,10,10,0,0,0\n";
  testing::internal::CaptureStderr();
  Load(text);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(map::backCount + map::middleCount + map::frontCount, map::kMaxLayerObjects);
  EXPECT_EQ(map::gateCount, 1);  // the lines after the cap are still read
  // The number is spelled out here, so changing kMaxLayerObjects means changing this text as well.
  const std::string message = "map\\Alder\\Test: more than 1024 layer objects; the rest are left out";
  EXPECT_NE(err.find(message), std::string::npos) << err;
  // The first and the last match being the same means one occurrence. They are also equal when
  // nothing is found, so this relies on the check before it.
  EXPECT_EQ(err.find(message), err.rfind(message)) << "reported once";
  // The next map starts counting again.
  Load("Back=map\\Alder\\Big,0,0,0,0,0,0,0,0,0\n");
  // If the count carried over from the full map, this single object would be past the cap and left
  // out.
  EXPECT_EQ(map::backCount, 1);
}

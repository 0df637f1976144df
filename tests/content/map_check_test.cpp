// The check of the worlds and maps: every map, picture and piece of music a
// world or map names must exist.
#include "tools/contentc/map_check.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/temp_dir.h"
#include "tools/contentc/asset_check.h"

namespace {

// Each test starts from a small, complete content tree in a temporary folder, breaks one thing in
// it and reads the problems the checker reports. Because the tree is complete, a problem that
// appears comes from the change a test made.
class MapCheck : public ::testing::Test {
 protected:
  // Runs before each test, and again inside the loop of EveryMissingNameIsReported, where
  // rewriting every file undoes the previous case.
  void SetUp() override {
    // One world with an area and a sub-map, the title map, and every asset they name.
    dir.Write("data/world/Vale.txt", "Area=Town,1,2,0,1\nSub=Cellar\nLink=To Top,0,1,2,3,4,5,6\n");
    dir.Write("data/world/Top.txt", "Link=To Vale,1,1,2,3,4,5,6\n");
    for (const char* p :
         {"world/Vale", "world/Top", "world/To Top", "world/To Vale", "map/Vale/Town", "map/Sky"})
      dir.Write(std::string("data/") + p + ".png", "png");
    dir.Write("data/bgm/calm.mp3", "mp3");
    // The fourth to sixth fields are the start location, here (1, 1, 0).
    dir.Write("data/map/Login/Login.txt", "Login=1,Ranger,0,1,1,0,1,0,1,0,1,8\n");
    dir.Write("data/map/Vale/Town.txt",
              "Map=map\\Vale\\Town\nMusic=calm\nSub=1,0,0,0,0,0\nGate=1,1,0,0,0,0,0,0,0\n");
    // This is the only file that names map\Sky, so the layer picture case depends on the sub-map
    // being read as well.
    dir.Write("data/map/Vale/Cellar.txt", "Back=map\\Sky,0,0,0,0,0,0,0,0,0\n");
  }

  // The position in the name list is the world's number: Top is 0 and Vale is 1. Location (1, 1,
  // 0) is therefore Vale's Town and (1, 1, 1) its Cellar, while Top has no areas at all.
  std::vector<std::string> Problems() {
    content::CheckOptions o;
    o.dataDir = dir.path() + "data";
    o.devDir = dir.path() + "dev";
    content::CheckReport r;
    content::CheckWorldsAndMaps(o, {"Top", "Vale"}, r);
    return r.problems;
  }

  static bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(text) != std::string::npos; });
  }

  // path() is joined straight to "data" and "dev", so it has to end in a separator.
  testing_support::TempDir dir;
};

TEST_F(MapCheck, CompleteContentPasses) {
  EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(MapCheck, EveryMissingNameIsReported) {
  struct Case {
    const char* what;
    const char* file;      // written over the fixture's
    const char* contents;  // nullptr: the file is left as it is
    const char* remove;    // a file taken away, or nullptr
    const char* expect;    // part of the problem
  };
  // A Sub line in a map gives only the sub-map number; world and area come from the map itself. So
  // Sub=2 in Town asks for (1, 1, 2), one past Cellar.
  const Case cases[] = {
      {"a sub-map with no file", nullptr, nullptr, "data/map/Vale/Cellar.txt",
       "map \"map\\Vale\\Cellar\" is missing"},
      {"a layer picture", nullptr, nullptr, "data/map/Sky.png", "picture \"map\\Sky\" is missing"},
      {"the main picture", nullptr, nullptr, "data/map/Vale/Town.png",
       "picture \"map\\Vale\\Town\" is missing"},
      {"the music", nullptr, nullptr, "data/bgm/calm.mp3", "music \"calm\" is missing"},
      {"a world picture", nullptr, nullptr, "data/world/Vale.png", "picture \"world\\Vale\" is missing"},
      {"a link picture", nullptr, nullptr, "data/world/To Top.png", "picture \"world\\To Top\" is missing"},
      {"a gate past the areas", "data/map/Vale/Town.txt", "Gate=1,2,0,0,0,0,0,0,0\n", nullptr,
       "location (1, 2, 0) names no map"},
      {"a sub-map gate past the sub-maps", "data/map/Vale/Town.txt", "Sub=2,0,0,0,0,0\n", nullptr,
       "location (1, 1, 2) names no map"},
      {"a class start in world 0", "data/map/Login/Login.txt", "Login=1,Ranger,0,0,1,0,1,0,1,0,1,8\n",
       nullptr, "location (0, 1, 0) names no map"},
      {"a death return", "data/map/Vale/Town.txt", "Option=Hidden,Dead,1,3,0\n", nullptr,
       "location (1, 3, 0) names no map"},
      {"a challenge's success map", "data/map/Vale/Town.txt", "Option=Timer,5,60,1,1,0,1,1,9\n", nullptr,
       "location (1, 1, 9) names no map"},
      {"a revive point", "data/map/Vale/Town.txt", "Killed=1,1,4,0\n", nullptr,
       "location (1, 4, 0) names no map"},
  };
  for (const Case& c : cases) {
    // A case may only touch files that SetUp writes. A file new to the tree would stay there for
    // the cases after it.
    SetUp();
    if (c.file) dir.Write(c.file, c.contents);
    if (c.remove) std::remove((dir.path() + c.remove).c_str());
    std::vector<std::string> problems = Problems();
    // Other problems may appear beside the expected one, since a replaced Town.txt also loses its
    // other lines.
    EXPECT_TRUE(Mentions(problems, c.expect)) << c.what << ": " << ::testing::PrintToString(problems);
  }
}

TEST_F(MapCheck, FolderNamesThatDifferOnlyInCaseAreReported) {
  content::CheckReport r;
  // The untouched tree must give no clash first, because the same report is used again below and
  // its problems add up.
  content::CheckCaseClashes(dir.path() + "data", r);
  EXPECT_EQ(r.problems, std::vector<std::string>{});

  // The title's pictures in a "login" folder beside the map's "Login": a
  // name could reach either.
  dir.Write("data/map/login/ui_hair.png", "png");
  dir.Write("data/world/vale.TXT", "");
  content::CheckCaseClashes(dir.path() + "data", r);
  // One clash is the folder pair Login and login, the other the file pair Vale.txt and vale.TXT.
  // Both spellings can only stand side by side on a file system that tells case apart.
  ASSERT_EQ(r.problems.size(), 2u) << ::testing::PrintToString(r.problems);
  EXPECT_TRUE(Mentions(r.problems, "differ only in case"));
}

}  // namespace

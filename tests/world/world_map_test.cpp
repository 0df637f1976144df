// The world-map screen: showing a world, the area icons and their hover
// animation, the marker, link pictures, the fare and the clicks.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/support/png_file.h"
#include "tests/world/world_fixture.h"
#include "world/login.h"
#include "world/map.h"
#include "world/world.h"

namespace {

class WorldMapTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Alder (world 1) links to Brine; Brine (world 2) links back and names
    // no parent; the overview links to both.
    dir.Write("world/Realm.txt",
              "Link=To Alder,1,10,10,90,81,150,141\nLink=To Brine,2,200,10,280,81,340,141\n");
    {
      std::ofstream alder(dir.path() + "world/Alder.txt", std::ios::app);
      alder << "Link=To Brine,2,300,300,380,371,450,441\nParent=0\n";
    }
    dir.Write("world/Brine.txt",
              "Area=Quay,100,100,0,2\nArea=Reef,200,100,5,2\nLink=To Alder,1,0,0,80,71,150,141\n");
    for (const char* name : {"Realm", "Alder", "Brine", "To Alder", "To Brine"}) {
      dir.Write(std::string("world/") + name + ".png", testing_support::PngHeader(64, 48));
    }
    dir.Write("ui/atlas2.png", testing_support::PngHeader(1024, 1024));
    world::LoadWorlds();
    atlas = engine->LoadImage("ui/atlas2", 0, 2, w, h);
    atlasTexture = gfx.lastCreated;
    world::SizeVisitedFlags();
    Current().location = {1, 1, 0};
  }

  void Know(int32_t worldIndex, int32_t area) { Current().visited[worldIndex].areas[area] = 1; }
  void Money(int64_t tavos) { Current().money = codec::Decimal::FromInt(tavos); }
  void Mouse(int32_t x, int32_t y) {
    core::mouseX = x;
    core::mouseY = y;
  }
  // The mouse in the middle of the icon of area n of the shown world.
  void OverArea(int32_t n) {
    const world::Area& a = world::worlds[world::shownWorld].areas[n];
    Mouse(a.iconX + a.iconSize / 2, a.iconY + a.iconSize / 2);
  }
  // The atlas draws of one frame.
  std::vector<platform::DrawRecord> Frame() {
    gfx.log.clear();
    world::DrawWorldMap();
    return gfx.Draws(atlasTexture);
  }
  static bool DrawsMarker(const std::vector<platform::DrawRecord>& draws, float* x = nullptr,
                          float* y = nullptr) {
    for (const auto& d : draws) {
      if (d.src.x == 403 && d.src.y == 0 && d.src.w == 13) {
        if (x) *x = d.dst.x;
        if (y) *y = d.dst.y;
        return true;
      }
    }
    return false;
  }
  // The cell drawn for the icon at (x, y): its frame number.
  static int32_t CellAt(const std::vector<platform::DrawRecord>& draws, int32_t x, int32_t y, int32_t size) {
    int32_t cell = -1;
    for (const auto& d : draws) {
      if (d.dst.x == x && d.dst.y == y && d.src.w == size)
        cell = (static_cast<int32_t>(d.src.x) - 496) / size;
    }
    return cell;
  }

  int32_t w = 0, h = 0, atlas = 0;
  platform::TextureId atlasTexture = 0;
};

TEST_F(WorldMapTest, ShowingAWorldLoadsItsPictureLinksParentAndKnownAreas) {
  Know(1, 2);
  world::ShowWorldMap(1);
  EXPECT_EQ(world::shownWorld, 1);
  EXPECT_EQ(world::parentWorld, 0);
  ASSERT_EQ(world::mapPictureCount, 1);
  const world::WorldMapPicture& link = world::mapPictures[1];
  EXPECT_EQ(link.targetWorld, 2);
  EXPECT_EQ(link.x, 380);
  EXPECT_EQ(link.y, 371);
  EXPECT_EQ(link.left, 380);
  EXPECT_EQ(link.bottom, 441);
  EXPECT_EQ(world::mapPictures[0].x, 80);
  EXPECT_EQ(world::mapPictures[0].width, 64);
  ASSERT_EQ(world::areaIconCount, 9);
  EXPECT_EQ(world::areaIcons[1].shown, 0);
  EXPECT_NE(world::areaIcons[2].shown, 0);

  // The overview has no area icons; Brine has no parent line.
  world::ShowWorldMap(0);
  EXPECT_EQ(world::areaIconCount, 0);
  EXPECT_EQ(world::mapPictureCount, 2);
  world::ShowWorldMap(2);
  EXPECT_EQ(world::parentWorld, -1);
}

TEST_F(WorldMapTest, AMissingWorldFileOrNoWorldChangesNothing) {
  Know(1, 2);
  world::ShowWorldMap(1);
  const int32_t picture = world::mapPictures[0].image;
  std::filesystem::remove(dir.path() + "world/Brine.txt");
  for (int32_t target : {2, 9, -1}) {
    world::ShowWorldMap(target);
    EXPECT_EQ(world::shownWorld, 1) << target;
    EXPECT_EQ(world::mapPictures[0].image, picture) << target;
    EXPECT_EQ(world::mapPictureCount, 1) << target;
    EXPECT_EQ(world::areaIconCount, 9) << target;
    EXPECT_NE(world::areaIcons[2].shown, 0) << target;
  }
}

TEST_F(WorldMapTest, TravelIsRefusedWithoutTheFareAndPaidWithIt) {
  Know(2, 1);
  world::ShowWorldMap(2);
  Money(999);
  world::RecalcTravelPrice();
  EXPECT_EQ(world::travelPrice, 1000);
  EXPECT_EQ(world::travelPriceText, "$1000");
  EXPECT_FALSE(world::canAffordTravel);
  OverArea(1);
  Frame();
  ASSERT_EQ(world::hoveredMapItem, 101);
  map::pendingPath.clear();
  world::WorldMapMouseDown(1);
  EXPECT_EQ(Current().money.ToInt64(), 999);
  EXPECT_EQ(Current().location, (Location{1, 1, 0}));
  EXPECT_TRUE(map::pendingPath.empty());

  Money(1000);
  world::RecalcTravelPrice();
  EXPECT_TRUE(world::canAffordTravel);
  Frame();
  world::WorldMapMouseDown(1);
  EXPECT_EQ(Current().money.ToInt64(), 0);
  EXPECT_EQ(Current().location, (Location{2, 1, 0}));
  EXPECT_EQ(map::pendingPath, "map\\Brine\\Quay");

  // Within one world the fare is nothing.
  Know(2, 2);
  world::ShowWorldMap(2);
  EXPECT_EQ(world::travelPrice, 0);
  EXPECT_EQ(world::travelPriceText, "");
  OverArea(2);
  Frame();
  world::WorldMapMouseDown(1);
  EXPECT_EQ(Current().location, (Location{2, 2, 0}));
  EXPECT_EQ(Current().money.ToInt64(), 0);
}

TEST_F(WorldMapTest, UnknownAreasStayDarkAndCannotBeChosen) {
  Know(1, 1);
  world::ShowWorldMap(1);
  const world::Area& fields = world::worlds[1].areas[2];
  Mouse(0, 0);
  auto draws = Frame();
  EXPECT_EQ(CellAt(draws, fields.iconX, fields.iconY, 32), 7);
  EXPECT_EQ(CellAt(draws, 90, 91, 38), 0);  // the known town rests at frame 0

  OverArea(2);
  draws = Frame();
  EXPECT_EQ(world::hoveredMapItem, 0);
  EXPECT_EQ(CellAt(draws, fields.iconX, fields.iconY, 32), 7);
  world::WorldMapMouseDown(1);
  EXPECT_EQ(Current().location, (Location{1, 1, 0}));

  // Entering the area lights its icon at once.
  world::ShowAreaIcon(2);
  Frame();
  EXPECT_EQ(world::hoveredMapItem, 102);
}

TEST_F(WorldMapTest, AHoveredIconRunsToFiveThenOnToSevenAndRestsAtZero) {
  Know(1, 1);
  world::ShowWorldMap(1);
  OverArea(1);
  std::vector<float> frames;
  for (int i = 0; i < 12; ++i) {
    Frame();
    frames.push_back(world::areaIcons[1].frame);
  }
  EXPECT_FLOAT_EQ(frames[9], 5);
  EXPECT_FLOAT_EQ(frames[11], 5);
  Mouse(0, 0);
  frames.clear();
  for (int i = 0; i < 6; ++i) {
    Frame();
    frames.push_back(world::areaIcons[1].frame);
  }
  EXPECT_EQ(frames, (std::vector<float>{5.5f, 6, 6.5f, 0, 0, 0}));
}

TEST_F(WorldMapTest, TheMarkerFollowsTheLocationAndShowsOnlyInItsWorld) {
  Know(1, 1);
  Know(1, 3);
  world::ShowWorldMap(1);
  Mouse(0, 0);
  float x = 0, y = 0;
  ASSERT_TRUE(DrawsMarker(Frame(), &x, &y));
  EXPECT_EQ(x, 90 + 12);  // kinds 0 and 1: 12 px in
  EXPECT_EQ(y, 91 - 10);

  Current().location = {1, 3, 0};  // area 3 is of kind 2: 9 px in
  ASSERT_TRUE(DrawsMarker(Frame(), &x, &y));
  EXPECT_EQ(x, world::worlds[1].areas[3].iconX + 9);

  world::ShowWorldMap(2);
  EXPECT_FALSE(DrawsMarker(Frame()));
}

TEST_F(WorldMapTest, TheMarkerBobsUpToSixAndBackBelowZero) {
  world::ShowWorldMap(1);
  Mouse(0, 0);
  float highest = 0;
  bool fell = false;
  for (int i = 0; i < 200; ++i) {
    Frame();
    highest = std::max(highest, world::markerOffset);
    if (world::markerFalling) fell = true;
    if (fell && !world::markerFalling) break;
  }
  EXPECT_TRUE(fell);
  EXPECT_GT(highest, 6);
  EXPECT_LT(highest, 6.1f);
  EXPECT_LT(world::markerOffset, 0);
}

TEST_F(WorldMapTest, LinksShowTheirWorldAndTheRightClickGoesUp) {
  world::ShowWorldMap(1);
  Mouse(400, 400);  // inside the link's rectangle (380, 371)-(450, 441)
  Frame();
  EXPECT_EQ(world::hoveredMapItem, 2);
  world::WorldMapMouseDown(1);
  EXPECT_EQ(world::shownWorld, 2);

  // Brine has no parent but a link: outside developer mode the right click
  // does nothing; without links it shows the overview.
  world::WorldMapMouseDown(2);
  EXPECT_EQ(world::shownWorld, 2);
  dir.Write("world/Brine.txt", "Area=Quay,100,100,0,2\n");
  world::ShowWorldMap(2);
  world::WorldMapMouseDown(2);
  EXPECT_EQ(world::shownWorld, 0);

  // Alder's parent line leads to the overview too.
  world::ShowWorldMap(1);
  world::WorldMapMouseDown(2);
  EXPECT_EQ(world::shownWorld, 0);
}

TEST_F(WorldMapTest, TheDeveloperOverviewReleasesTheLinkPictures) {
  core::developerMode = true;
  world::ShowWorldMap(2);
  EXPECT_NE(world::areaIcons[1].shown, 0);  // every area is known in developer mode
  const size_t texturesBefore = gfx.textures.size();
  world::WorldMapMouseDown(2);  // no parent, one link: the overview
  EXPECT_EQ(world::shownWorld, 0);
  EXPECT_EQ(world::mapPictureCount, 0);
  EXPECT_EQ(world::mapPictures[0].width, 1);
  EXPECT_EQ(gfx.textures.size(), texturesBefore - 1);
  EXPECT_TRUE(world::canAffordTravel);
  core::developerMode = false;
}

}  // namespace

// Finding and loading assets in a temporary data and dev folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/codec.h"
#include "engine/core.h"
#include "engine/engine_loader.h"
#include "engine/table_files.h"
#include "tests/support/fake_platform.h"
#include "tests/support/png_file.h"
#include "tests/support/temp_dir.h"

namespace {

using Bytes = std::vector<uint8_t>;

std::string Text(const Bytes& b) {
  return std::string(b.begin(), b.end());
}

Bytes Scrambled(const std::string& plain) {
  Bytes b(plain.begin(), plain.end());
  EngineLoader::Unscramble(b);
  return b;
}

class Assets : public ::testing::Test {
 protected:
  void SetUp() override {
    core::dataFolder = dir.path() + "data/";
    core::devFolder = dir.path() + "dev/";
    EngineLoader::ForgetFolders();
  }
  testing_support::TempDir dir;
  testing_support::FakePlatform fake;
};

TEST_F(Assets, TextLookupOrderAndScrambledForm) {
  dir.Write("data/map/A.inf", Scrambled("from the inf"));
  dir.Write("data/map/A.txt", "from the txt");
  dir.Write("data/map/B.txt", "data txt");
  dir.Write("dev/map/B.txt", "dev txt");
  dir.Write("dev/map/C.txt", "only in dev");
  dir.Write("dev/map/D.inf", Scrambled("scrambled in dev"));
  dir.Write("data/map/E.txt", "");
  struct Case {
    const char* name;
    const char* text;  // nullptr: not found
  };
  const Case cases[] = {
      {"map\\A", "from the inf"},
      {"map\\B", "data txt"},
      {"map\\C", "only in dev"},
      {"map\\D", nullptr},  // the dev folder holds plain forms only
      {"map\\E", ""},
  };
  for (const Case& c : cases) {
    fake.system.messages.clear();
    Bytes bytes{1, 2, 3};
    int32_t size = EngineLoader::LoadTextAsset(c.name, bytes, false);
    if (c.text) {
      EXPECT_EQ(Text(bytes), c.text) << c.name;
      EXPECT_EQ(size, static_cast<int32_t>(std::strlen(c.text)));
      EXPECT_TRUE(fake.system.messages.empty()) << c.name;
    } else {
      EXPECT_EQ(size, 0);
      EXPECT_TRUE(bytes.empty());
      EXPECT_EQ(fake.system.messages,
                std::vector<std::string>{std::string("txt/inf file not found: ") + c.name});
    }
  }
  // Quiet loads say nothing.
  fake.system.messages.clear();
  Bytes bytes;
  EXPECT_EQ(EngineLoader::LoadTextAsset("map\\Nowhere", bytes, true), 0);
  EXPECT_TRUE(fake.system.messages.empty());
}

TEST_F(Assets, PicturesAndTheirHeader) {
  // The scrambled picture's header comes back from the table.
  itemManager::uiTables.imageHeader.Assign(1, {0x89, 'P', 'N', 'G', 0x0D, 'I', 'H', 'D', 'R'});
  std::string png = testing_support::PngHeader(64, 32) + "rest of it";
  Bytes epg = Scrambled(png);
  for (size_t i : {0, 1, 2, 3, 4, 12, 13, 14, 15}) epg[i] = 0;
  dir.Write("data/ui/Pic.epg", epg);
  dir.Write("data/ui/Pic.png", "plain");
  const std::string devPlain = testing_support::PngHeader(8, 8);
  dir.Write("dev/ui/Other.png", devPlain);
  dir.Write("dev/ui/Skipped.epg", Scrambled(png));
  dir.Write("data/ui/Empty.png", "");

  EXPECT_EQ(Text(EngineLoader::LoadImageAsset("ui\\pic")), png);
  EXPECT_EQ(Text(EngineLoader::LoadImageAsset("UI\\OTHER")), devPlain);
  EXPECT_TRUE(EngineLoader::LoadImageAsset("ui\\Empty").empty());
  EXPECT_TRUE(fake.system.messages.empty());
  EXPECT_TRUE(EngineLoader::LoadImageAsset("ui\\Skipped").empty());
  EXPECT_EQ(fake.system.messages, std::vector<std::string>{"epg/png file not found: ui\\Skipped"});
}

TEST_F(Assets, CaseInsensitivePathsInsideTheFolders) {
  dir.Write("data/Map/Login/LOGIN.txt", "title");
  dir.Write("data/ui/ui_items.dat", "x");
  dir.Write("secret.txt", "outside");
  dir.Write("data/ui/sub/.keep", "");
  Bytes bytes;
  EXPECT_GT(EngineLoader::LoadTextAsset("map\\login\\Login", bytes, true), 0);
  EXPECT_EQ(Text(bytes), "title");
  EXPECT_TRUE(EngineLoader::FileExists(core::dataFolder + "UI\\UI_ITEMS.DAT"));
  EXPECT_TRUE(EngineLoader::AssetExists("ui\\Ui_Items.dat"));
  EXPECT_FALSE(EngineLoader::FileExists(core::dataFolder + "ui\\sub"));  // a folder is no file
  // A link counts as what it leads to.
  std::filesystem::create_symlink(dir.path() + "data/ui/ui_items.dat", dir.path() + "data/ui/linked.dat");
  std::filesystem::create_directory_symlink(dir.path() + "data/ui/sub", dir.path() + "data/ui/linked_sub");
  std::filesystem::create_symlink(dir.path() + "data/ui/gone.dat", dir.path() + "data/ui/dangling.dat");
  EngineLoader::ForgetFolders();
  EXPECT_TRUE(EngineLoader::FileExists(core::dataFolder + "ui\\LINKED.dat"));
  EXPECT_FALSE(EngineLoader::FileExists(core::dataFolder + "ui\\linked_sub"));
  EXPECT_FALSE(EngineLoader::FileExists(core::dataFolder + "ui\\dangling.dat"));

  // Names that would leave the folders are refused.
  for (const char* name :
       {"..\\secret", "ui\\..\\..\\secret", "\\etc\\passwd", "C:\\secret", "ui/../../secret"}) {
    fake.system.messages.clear();
    EXPECT_EQ(EngineLoader::LoadTextAsset(name, bytes, false), 0) << name;
    EXPECT_EQ(fake.system.messages.size(), 1u) << name;
    EXPECT_FALSE(EngineLoader::FileExists(core::dataFolder + name + ".txt")) << name;
  }

  // A new file is written beside the existing ones, in the folder's own case.
  EXPECT_EQ(EngineLoader::PathForWriting(core::dataFolder + "MAP\\login\\save.dat"),
            core::dataFolder + "Map/Login/save.dat");
  EXPECT_EQ(EngineLoader::PathForWriting(core::dataFolder + "..\\save.dat"), "");
}

TEST_F(Assets, EachFolderIsListedOnceAndMissesStayOffTheDisk) {
  dir.Write("data/map/Town.txt", "town");
  dir.Write("data/map/Tree.png", testing_support::PngHeader(4, 4));
  Bytes bytes;
  const uint64_t start = EngineLoader::FolderReads();
  EXPECT_GT(EngineLoader::LoadTextAsset("map\\town", bytes, true), 0);
  EXPECT_EQ(EngineLoader::LoadTextAsset("map\\Nowhere", bytes, true), 0);
  const uint64_t reads = EngineLoader::FolderReads();
  EXPECT_EQ(reads - start, 3u);  // data/, data/map/ and dev/ (which does not exist)
  // The usual misses (".inf" before ".txt", ".epg" before ".png") and names
  // that are nowhere read no listing again.
  for (int i = 0; i < 50; ++i) {
    EXPECT_GT(EngineLoader::LoadTextAsset("map\\Town", bytes, true), 0);
    EXPECT_FALSE(EngineLoader::LoadImageAsset("map\\tree").empty());
    EXPECT_EQ(EngineLoader::LoadTextAsset("map\\Nothing" + std::to_string(i), bytes, true), 0);
  }
  EXPECT_EQ(EngineLoader::FolderReads(), reads);
  // A file someone else drops in later is not seen in this run...
  std::ofstream(dir.path() + "data/map/Outside.txt") << "x";
  EXPECT_FALSE(EngineLoader::FileExists(core::dataFolder + "map\\outside.txt"));
  // ...while the game's own writes are, without reading the folder again.
  std::string target = EngineLoader::PathForWriting(core::dataFolder + "MAP\\Written.dat");
  ASSERT_TRUE(codec::WriteFileAtomic(target, {1, 2, 3}));
  EXPECT_TRUE(EngineLoader::ReadWholeFile(core::dataFolder + "map\\written.dat", bytes));
  EXPECT_EQ(bytes, (Bytes{1, 2, 3}));
  EXPECT_EQ(EngineLoader::FolderReads(), reads);
  // A writer that makes a missing folder itself is found on the next lookup.
  EXPECT_EQ(EngineLoader::PathForWriting(core::dataFolder + "ui\\ui_char.dat"), "");
  dir.Write("data/ui/ui_char.dat", "save");
  EXPECT_TRUE(EngineLoader::FileExists(core::dataFolder + "UI\\ui_char.dat"));
  // The next run lists the folders anew.
  EngineLoader::ForgetFolders();
  EXPECT_TRUE(EngineLoader::FileExists(core::dataFolder + "map\\outside.txt"));
}

}  // namespace

// Only PNG pictures within the size limits reach the decoder; the others are
// refused from their first bytes, with a message naming them.
TEST_F(Assets, PicturesRefusedBeforeDecoding) {
  std::string huge = testing_support::PngHeader(20000, 20000);
  std::string wide = testing_support::PngHeader(8193, 1);
  std::string edge = testing_support::PngHeader(8192, 8192);
  std::string big = testing_support::PngHeader(16, 16);
  big.resize(EngineLoader::kMaxPictureBytes + 1);
  struct Case {
    const char* name;
    std::string bytes;
    const char* why;  // nullptr: accepted
  };
  const Case cases[] = {
      {"huge", huge, "20000 x 20000 pixels, more than 8192 x 8192"},
      {"wide", wide, "8193 x 1 pixels"},
      {"edge", edge, nullptr},
      {"gif", "GIF89a\x10\0\x10\0 and the rest of a picture", "not a PNG picture"},
      {"short", edge.substr(0, 20), "not a PNG picture"},
      {"big", big, "larger than 32 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write(std::string("data/pic/") + c.name + ".png", c.bytes);
    fake.system.messages.clear();
    Bytes got = EngineLoader::LoadImageAsset(std::string("pic\\") + c.name);
    if (c.why == nullptr) {
      EXPECT_EQ(Text(got), c.bytes);
      EXPECT_TRUE(fake.system.messages.empty());
    } else {
      EXPECT_TRUE(got.empty());
      ASSERT_EQ(fake.system.messages.size(), 1u);
      EXPECT_EQ(fake.system.messages[0].rfind(std::string("picture refused: pic\\") + c.name + ": ", 0), 0u)
          << fake.system.messages[0];
      EXPECT_NE(fake.system.messages[0].find(c.why), std::string::npos) << fake.system.messages[0];
    }
  }
}

// Loading the item file and the table file, whole, truncated and damaged.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstring>

#include "base/codec.h"
#include "engine/core.h"
#include "items/item_manager.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ItemFile(int32_t count, const std::vector<int16_t>& ids) {
  codec::Writer w;
  w.I32(count);
  for (int16_t id : ids) {
    ItemTemplate t;
    t.id = id;
    t.name = ByteText::FromString("item " + std::to_string(id));
    t.variance[3] = 9;
    w(t);
  }
  return w.bytes;
}

Bytes TableFile(bool withEditor, const Bytes& tail = {}) {
  codec::Writer w;
  UiTables t;
  t.worldNames.Assign(0, {"Meadow", "Coast"});
  t.soundNames.Assign(0, {"click"});
  w(t);
  w.U8(4);
  for (int16_t i = 1; i <= 4; ++i) {
    BitmapFont f;
    f.cellWidth = i;
    f.advances[0] = static_cast<uint8_t>(10 + i);
    w(f);
  }
  if (withEditor) {
    EditorUiTables e;
    e.genders.Assign(1, {"f", "m"});
    w(e);
  }
  w.bytes.insert(w.bytes.end(), tail.begin(), tail.end());
  return w.bytes;
}

class Tables : public ::testing::Test {
 protected:
  void SetUp() override {
    core::dataFolder = dir.path() + "data/";
    core::devFolder = dir.path() + "dev/";
    core::developerMode = false;
  }
  // Loads and returns what was reported on standard error.
  std::string Load() {
    testing::internal::CaptureStderr();
    itemManager::LoadTables();
    return testing::internal::GetCapturedStderr();
  }
  testing_support::TempDir dir;
  testing_support::FakePlatform fake;
};

TEST_F(Tables, WholeFilesAreRead) {
  dir.Write("data/ui/ui_items.dat", ItemFile(3, {7, 2, 400}));
  dir.Write("data/ui/UI_Editor.DAT", TableFile(true));
  EXPECT_EQ(Load(), "");
  // Templates keep file order; their ids may be out of order.
  EXPECT_EQ(itemManager::itemTemplateCount, 3);
  ASSERT_EQ(itemManager::itemTemplates.lower(), 1);
  EXPECT_EQ(itemManager::itemTemplates[1].id, 7);
  EXPECT_EQ(itemManager::itemTemplates[3].id, 400);
  EXPECT_EQ(itemManager::itemTemplates[3].variance[3], 9);
  EXPECT_EQ(itemManager::itemTemplates[2].name.ToString(), "item 2");
  ASSERT_TRUE(itemManager::uiTables.worldNames.Has(1));
  EXPECT_EQ(itemManager::uiTables.worldNames[1], "Coast");
  EXPECT_EQ(itemManager::fonts.count(), 4);
  EXPECT_EQ(itemManager::fonts[4].advances[0], 14);
  // Outside developer mode the editors' lists are not read.
  EXPECT_FALSE(itemManager::editorTables.genders.allocated());
  core::developerMode = true;
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(itemManager::editorTables.genders[2], "m");
  // The digit tables and the browser filter, files or not.
  EXPECT_EQ(itemManager::digitDivisors[0], 1);
  EXPECT_EQ(itemManager::digitDivisors[9], 1000000000);
  EXPECT_EQ(itemManager::digitThresholds[0], 0);
  EXPECT_EQ(itemManager::digitThresholds[4], 10000);
  EXPECT_TRUE(itemManager::browserFilter);
}

TEST_F(Tables, MissingFilesLeaveEmptyTablesSilently) {
  itemManager::itemTemplateCount = 5;
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(itemManager::itemTemplateCount, 0);
  EXPECT_FALSE(itemManager::itemTemplates.allocated());
  EXPECT_FALSE(itemManager::fonts.allocated());
  EXPECT_TRUE(fake.system.messages.empty());
  EXPECT_EQ(itemManager::digitDivisors[2], 100);
}

TEST_F(Tables, DamagedFilesAreTreatedAsMissing) {
  Bytes items = ItemFile(2, {1, 2});
  Bytes truncated(items.begin(), items.end() - 5);
  Bytes oversized = ItemFile(1000000, {1});
  Bytes table = TableFile(true);
  Bytes twoDimensions = items;
  twoDimensions[4] = 2;  // the first name's array claims two dimensions
  struct Case {
    const char* what;
    Bytes itemFile;
    Bytes tableFile;
    bool developer;
    const char* reported;  // the file named on standard error
  };
  const Case cases[] = {
      {"truncated items", truncated, TableFile(false), false, "ui\\ui_items.dat"},
      {"count larger than the file", oversized, TableFile(false), false, "ui\\ui_items.dat"},
      {"negative count", ItemFile(-1, {}), TableFile(false), false, "ui\\ui_items.dat"},
      {"truncated editors' lists", items, Bytes(table.begin(), table.end() - 3), true, "ui\\ui_editor.dat"},
      {"two-dimensional array", twoDimensions, TableFile(false), false, "ui\\ui_items.dat"},
      {"cut inside the UI tables", items, Bytes(table.begin(), table.begin() + 40), false,
       "ui\\ui_editor.dat"},
  };
  for (const Case& c : cases) {
    dir.Write("data/ui/ui_items.dat", c.itemFile);
    dir.Write("data/ui/ui_editor.dat", c.tableFile);
    core::developerMode = c.developer;
    std::string err = Load();
    EXPECT_NE(err.find(c.reported), std::string::npos) << c.what << ": " << err;
    EXPECT_NE(err.find("at byte "), std::string::npos) << c.what << ": " << err;
    bool itemsBad = std::string(c.reported) == "ui\\ui_items.dat";
    EXPECT_EQ(itemManager::itemTemplateCount, itemsBad ? 0 : 2) << c.what;
    EXPECT_EQ(itemManager::fonts.count(), itemsBad ? 4 : 0) << c.what;
    EXPECT_EQ(itemManager::uiTables.worldNames.allocated(), itemsBad) << c.what;
  }
  // Whatever follows the last font record is ignored outside developer mode.
  dir.Write("data/ui/ui_editor.dat", TableFile(false, {0xFF, 0xFF, 0x07}));
  core::developerMode = false;
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(itemManager::fonts.count(), 4);
}

}  // namespace

// A file made of one array header with a huge count and zeros: the read
// fails at once, with the memory in use growing by far less than the file.
TEST(ItemFile, HugeCountFailsFastInLittleMemory) {
  Bytes b(4);
  const int32_t count = 40000000;
  std::memcpy(b.data(), &count, 4);  // the item count, little-endian
  b.resize(64 << 20, 0);
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  codec::GrowArray<ItemTemplate> items;
  std::string error;
  EXPECT_FALSE(itemManager::DecodeItemFile(b, items, error));
  getrusage(RUSAGE_SELF, &after);
  EXPECT_NE(error.find("larger than the file can hold"), std::string::npos) << error;
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 8 * 1024) << "kB";
}

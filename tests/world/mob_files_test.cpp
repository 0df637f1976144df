// The mob file and the spawn and foothold file: hand-written byte fixtures
// of a small template and spawn record, the loader on damaged files, and the
// foothold file written at exit only when it changed.
#include <algorithm>
#include <filesystem>

#include "engine/engine_loader.h"
#include "tests/support/byte_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/world/mob_fixture.h"

namespace {

using testing_support::Bytes;
using testing_support::Put16;
using testing_support::Put32;

void PutText(Bytes& b, const std::string& s) {
  Put16(b, static_cast<int>(s.size()));
  b.insert(b.end(), s.begin(), s.end());
}

constexpr int64_t kOne = 0x3F800000, kHalf = 0x3F000000, kOneAndHalf = 0x3FC00000;

// A mob type that walks, one ordered drop, a card, no random drops.
Bytes TemplateFixture() {
  Bytes b;
  PutText(b, "AB");
  PutText(b, "Ab");
  b.push_back(3);                    // level
  Put32(b, 40);                      // hp
  Put32(b, 7);                       // exp
  Put16(b, 5);                       // weaponAttack
  Put16(b, 0);                       // magicAttack
  Put16(b, 0);                       // stunAttack
  Put16(b, 1);                       // defence
  Put16(b, 4);                       // accuracy
  Put16(b, 2);                       // avoid
  Put32(b, kOneAndHalf);             // fireFactor
  Put16(b, 0);                       // reserved1
  Put32(b, kOne);                    // coldFactor
  Put32(b, kOne);                    // lightningFactor
  Put32(b, kHalf);                   // holyFactor
  Put16(b, -1);                      // kind
  b.insert(b.end(), {30, 2, 1, 0});  // dropChance, maxDrops, grade, nameColour
  Put16(b, 3);                       // moneyMin
  Put16(b, 4);                       // moneyRange
  Put16(b, 1);                       // orderedDrops: one dimension
  Put32(b, 1);                       // one element
  Put32(b, 1);                       // from 1
  Put16(b, 4501);
  b.push_back(1);  // orderedDropCount
  Put16(b, 0);     // randomDrops: not allocated
  b.push_back(0);  // randomDropCount
  Put16(b, 4101);  // card item
  b.insert(b.end(), {10, 2});
  for (int v : {56, 48, 2, 0, 28, 28, 20, 56, 42}) Put16(b, v);  // frame .. height
  Put32(b, kHalf);                                               // walkSpeed
  for (int v : {0, 0, 56, 48}) Put16(b, v);                      // picture
  for (int slot = 0; slot < 21; ++slot) {
    const bool walk = slot == 0;
    b.push_back(walk ? 6 : 0);    // kind
    Put16(b, 0);                  // next
    b.push_back(walk ? 100 : 0);  // weight
    b.push_back(walk ? 4 : 0);    // frames
    Put32(b, 0);                  // keyFrame
    Put32(b, walk ? kHalf : 0);   // frameSpeed
    Put16(b, walk ? 48 : 0);      // rowY
    b.push_back(0);               // parameter
    b.push_back(0);               // attackStyle
    Put16(b, 0);                  // args: value
    Put32(b, 0);                  // reduction
    Put16(b, 0);                  // avoid
    Put16(b, 0);                  // accuracy
    Put16(b, 0);                  // summons: not allocated
  }
  Put32(b, 101);  // hitSound
  Put32(b, 0);    // bobAmplitude
  Put32(b, 0);    // bobSpeed
  Put16(b, 0);    // neverFlip
  return b;
}

// Two nodes: a START carrying mob 1 linked to an END.
Bytes RecordFixture() {
  Bytes b;
  Put16(b, 1);  // nodes: one dimension
  Put32(b, 2);
  Put32(b, 1);
  b.push_back(1);
  for (int v : {1, 10, 20, 0, 2, 0}) Put16(b, v);
  b.push_back(2);
  for (int v : {0, 50, 20, 1, 0, 0}) Put16(b, v);
  Put16(b, 2);                   // nodeCount
  b.insert(b.end(), {1, 2, 0});  // map
  Put16(b, 1);                   // region
  return b;
}

TEST(MobFileFixtures, TemplateAndSpawnRecordReadAndWriteTheirBytes) {
  mob::MobTemplate t;
  testing_support::ExpectRoundTrip(TemplateFixture(), t);
  EXPECT_EQ(t.name, "AB");
  EXPECT_EQ(t.hp, 40);
  EXPECT_EQ(t.kind, -1);
  EXPECT_FLOAT_EQ(t.fireFactor, 1.5f);
  EXPECT_FLOAT_EQ(t.holyFactor, 0.5f);
  ASSERT_TRUE(t.orderedDrops.Has(1));
  EXPECT_EQ(t.orderedDrops[1], 4501);
  EXPECT_FALSE(t.randomDrops.allocated());
  EXPECT_EQ(t.card.itemId, 4101);
  EXPECT_EQ(t.card.killsNeeded, 2);
  EXPECT_EQ(t.height, 42);
  EXPECT_EQ(t.actions[0].kind, 6);
  EXPECT_EQ(t.actions[0].rowY, 48);
  EXPECT_EQ(t.hitSound, 101);

  mob::SpawnRecord r;
  testing_support::ExpectRoundTrip(RecordFixture(), r);
  EXPECT_EQ(r.nodeCount, 2);
  EXPECT_EQ(r.nodes[1].type, mob::NodeType::Start);
  EXPECT_EQ(r.nodes[1].next, 2);
  EXPECT_EQ(r.nodes[2].prev, 1);
  EXPECT_EQ(r.map, (Location{1, 2, 0}));
  EXPECT_EQ(r.region, 1);
}

// The template fixture with a summon list of mobs 2 and 3 in slot 18, where
// the slot's own bytes end.
Bytes SummonerFixture() {
  Bytes b = TemplateFixture();
  const size_t slotBytes = 29, tailBytes = 14;
  const size_t at = b.size() - tailBytes - (21 - 18) * slotBytes + slotBytes - 2;
  Bytes list;
  Put16(list, 1);  // one dimension
  Put32(list, 2);  // two elements
  Put32(list, 0);  // from 0
  Put16(list, 2);
  Put16(list, 3);
  b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at) + 2);
  b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), list.begin(), list.end());
  return b;
}

TEST(MobFileFixtures, ASummonListReadsIntoItsSlotAndWritesBackInPlace) {
  const Bytes bytes = SummonerFixture();
  mob::MobTemplate t;
  testing_support::ExpectRoundTrip(bytes, t);
  const mob::SummonList& list = t.Summons(18);
  ASSERT_TRUE(list.allocated());
  EXPECT_EQ(list.lower(), 0);
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list[0], 2);
  EXPECT_EQ(list[1], 3);
  for (int32_t slot : {0, 17, 19, 20}) EXPECT_FALSE(t.Summons(slot).allocated()) << slot;
  EXPECT_EQ(t.hitSound, 101);

  // Read again into a template that had lists of its own: the file's stand.
  mob::MobTemplate reused;
  reused.summonLists.Put(3).Allocate(0, 0);
  reused.summonLists.Put(18).Allocate(0, 5);
  testing_support::ExpectRoundTrip(bytes, reused);
  EXPECT_FALSE(reused.Summons(3).allocated());
  EXPECT_EQ(reused.Summons(18).count(), 2);

  // Cut anywhere, the template fails at a byte of the file and never past it.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    mob::MobTemplate m;
    codec::Reader r(bytes.data(), cut);
    r(m);
    ASSERT_FALSE(r.ok()) << cut;
    const size_t at = r.error().rfind("at byte ");
    ASSERT_NE(at, std::string::npos) << r.error();
    EXPECT_LE(std::stoul(r.error().substr(at + 8)), cut) << r.error();
  }
}

// Summon lists in any slots, the first and last among them, read back into
// their own slots beside slots without one; the bytes are written back as
// they were read.
TEST(MobFileFixtures, SummonListsInAnySlotsReadBackInTheirSlots) {
  const std::vector<std::vector<int32_t>> cases = {
      {0},     {10},      {20},
      {0, 20}, {5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}};
  for (const std::vector<int32_t>& slots : cases) {
    SCOPED_TRACE(::testing::Message() << slots.size() << " lists from slot " << slots.front());
    mob::MobTemplate t;
    for (int32_t s = 0; s < mob::kActionSlots; ++s) t.actions[static_cast<size_t>(s)].rowY = int16_t(100 + s);
    for (int32_t s : slots) {
      mob::SummonList& list = t.summonLists.Put(s);
      list.Allocate(0, s % 3);
      list[0] = int16_t(s + 1);
    }
    t.hitSound = 77;
    const Bytes bytes = codec::Encode(t);
    mob::MobTemplate back;
    back.summonLists.Put(19).Allocate(0, 0);  // a list the bytes do not hold
    testing_support::ExpectRoundTrip(bytes, back);
    for (int32_t s = 0; s < mob::kActionSlots; ++s) {
      const bool held = std::find(slots.begin(), slots.end(), s) != slots.end();
      EXPECT_EQ(back.actions[static_cast<size_t>(s)].rowY, 100 + s) << s;
      ASSERT_EQ(back.Summons(s).allocated(), held) << s;
      if (held) {
        EXPECT_EQ(back.Summons(s).count(), s % 3 + 1) << s;
        EXPECT_EQ(back.Summons(s)[0], s + 1) << s;
      }
    }
    EXPECT_EQ(back.hitSound, 77);
  }
}

class MobFiles : public mob_fixture::MobTest {
 protected:
  void SetUp() override {
    MobTest::SetUp();
    core::dataFolder = dir.path();
    std::filesystem::create_directories(dir.path() + "ui");
  }
  std::string Path(const char* name) { return dir.path() + "ui/" + name; }
  testing_support::TempDir dir;
};

TEST_F(MobFiles, FootholdFileRoundTripsByteForByte) {
  // Three records: the fixture twice around one whose node array was never
  // allocated (a map entered without a foothold text).
  Bytes file;
  Put32(file, 3);
  Bytes rec = RecordFixture();
  file.insert(file.end(), rec.begin(), rec.end());
  Put16(file, 0);
  Put16(file, 0);
  file.insert(file.end(), {2, 1, 0});
  Put16(file, 3);
  file.insert(file.end(), rec.begin(), rec.end());
  std::string error;
  ASSERT_TRUE(mob::DecodeFootholdFile(file, error)) << error;
  EXPECT_EQ(mob::spawnRecordCount, 3);
  EXPECT_FALSE(mob::spawnRecords[2].nodes.allocated());
  EXPECT_EQ(mob::EncodeFootholdFile(), file);

  // Written at exit only once something changed, and then with these bytes.
  mob::SaveFootholdData();
  EXPECT_FALSE(std::filesystem::exists(Path("ui_fh.dat")));
  mob::footholdsDirty = true;
  mob::SaveFootholdData();
  std::vector<uint8_t> written;
  ASSERT_TRUE(codec::ReadFile(Path("ui_fh.dat"), written));
  EXPECT_EQ(written, file);
  EXPECT_FALSE(mob::footholdsDirty);
}

TEST_F(MobFiles, DamagedFilesLeaveEmptyTablesAndAreNotWrittenOver) {
  Bytes mobs;
  Put16(mobs, 2);  // two templates promised, one given
  Bytes t = TemplateFixture();
  mobs.insert(mobs.end(), t.begin(), t.end());
  Bytes fh;
  Put32(fh, 1);
  Bytes rec = RecordFixture();
  fh.insert(fh.end(), rec.begin(), rec.end() - 3);  // cut inside the record
  ASSERT_TRUE(codec::WriteFileAtomic(Path("ui_mob.dat"), mobs));
  ASSERT_TRUE(codec::WriteFileAtomic(Path("ui_fh.dat"), fh));
  EngineLoader::ForgetFolders();

  testing::internal::CaptureStderr();
  mob::LoadMobAndFootholdData();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(mob::templateCount, 0);
  EXPECT_EQ(mob::spawnRecordCount, 0);
  EXPECT_NE(err.find("ui\\ui_mob.dat"), std::string::npos) << err;
  EXPECT_NE(err.find("ui\\ui_fh.dat"), std::string::npos) << err;

  mob::SaveFootholdData();
  std::vector<uint8_t> kept;
  ASSERT_TRUE(codec::ReadFile(Path("ui_fh.dat"), kept));
  EXPECT_EQ(kept, fh);

  // A negative count is refused as well.
  Bytes negative;
  Put32(negative, -1);
  std::string error;
  EXPECT_FALSE(mob::DecodeFootholdFile(negative, error));
}

TEST_F(MobFiles, MissingFilesMeanEmptyTablesAndNamesAreLookedUpExactly) {
  mob::LoadMobAndFootholdData();
  EXPECT_EQ(mob::templateCount, 0);
  InstallTemplates({Walker("SLIME"), Walker("SLIME!RED"), Walker("SLIME")});
  EXPECT_EQ(mob::FindTemplateByName("SLIME"), 1);
  EXPECT_EQ(mob::FindTemplateByName("slime"), 0);
  EXPECT_EQ(mob::FindTemplateByName("SLIME!RED"), 2);
  EXPECT_EQ(mob::GetMobSpriteName("SLIME!RED"), "SLIME");
  EXPECT_EQ(mob::GetMobSpriteName("SLIME"), "SLIME");
  ByteText text;
  mob::StringToByteText(std::string(300, 'x'), text);
  EXPECT_EQ(text.length, 255);
}

}  // namespace

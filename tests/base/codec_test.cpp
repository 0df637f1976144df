// The record codec against byte fixtures written by hand.
#include "base/codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/tables.h"
#include "items/item.h"
#include "tests/support/byte_fixture.h"
#include "tests/support/temp_dir.h"

using codec::Decimal;
using codec::GrowArray;
using testing_support::Bytes;

namespace {

using testing_support::ExpectRoundTrip;
using testing_support::Put16;
using testing_support::Put32;

struct TextList {
  GrowArray<std::string> items;
  template <class IO>
  void Io(IO& io) {
    io(items);
  }
};

struct DecimalList {
  GrowArray<Decimal> d;
  template <class IO>
  void Io(IO& io) {
    io(d);
  }
};

// Two lists whose layout allows any index, so that only the bytes left
// limit their counts.
struct WideLists {
  GrowArray<int32_t> numbers;
  GrowArray<ByteText> texts;
  template <class IO>
  void Io(IO& io) {
    static constexpr codec::ArrayBounds kNumbers{"WideLists.numbers", 0, 1, INT32_MAX};
    static constexpr codec::ArrayBounds kTexts{"WideLists.texts", 0, 1, INT32_MAX};
    io(codec::Bounded(numbers, kNumbers), codec::Bounded(texts, kTexts));
  }
};

// Plain fields on both sides of a text.
struct Mixed {
  uint8_t a = 0;
  int16_t b = 0;
  int32_t c = 0;
  std::string s;
  int16_t d = 0;
  float e = 0;
  template <class IO>
  void Io(IO& io) {
    io(a, b, c, s, d, e);
  }
};

}  // namespace

TEST(Codec, UnallocatedArrayIsTwoZeroBytes) {
  GrowArray<int32_t> a;
  Bytes fixture = {0x00, 0x00};
  ExpectRoundTrip(fixture, a);
  EXPECT_FALSE(a.allocated());
}

TEST(Codec, AllocatedEmptyTextElementIsLengthZero) {
  Bytes fixture;
  Put16(fixture, 1);  // one dimension
  Put32(fixture, 2);  // two elements
  Put32(fixture, 1);  // lower bound 1
  Put16(fixture, 0);  // ""
  Put16(fixture, 2);
  fixture.push_back('o');
  fixture.push_back('k');
  TextList t;
  ExpectRoundTrip(fixture, t);
  ASSERT_TRUE(t.items.allocated());
  EXPECT_EQ(t.items.lower(), 1);
  EXPECT_EQ(t.items[1], "");
  EXPECT_EQ(t.items[2], "ok");
}

TEST(Codec, DecimalFiveBillion) {
  // tag 14, scale 0, sign 0, hi 0, lo 705032704, mid 1
  Bytes fixture;
  Put16(fixture, 14);
  fixture.push_back(0);
  fixture.push_back(0);
  Put32(fixture, 0);
  Put32(fixture, 705032704);
  Put32(fixture, 1);
  Decimal d;
  ExpectRoundTrip(fixture, d);
  EXPECT_EQ(d.ToString(), "5000000000");
  EXPECT_TRUE(d.SameBits(Decimal::FromInt(5000000000LL)));
}

TEST(Codec, EmptyDecimalIsTagZeroOnly) {
  Decimal d;
  Bytes fixture = {0, 0};
  ExpectRoundTrip(fixture, d);
  EXPECT_TRUE(d.IsEmpty());
  EXPECT_EQ(d.Whole().ToString(), "0");
}

TEST(Codec, ByteTextLayout) {
  Bytes fixture;
  Put16(fixture, 1);
  Put32(fixture, 3);
  Put32(fixture, 1);
  for (char c : std::string("Axe")) fixture.push_back(uint8_t(c));
  fixture.push_back(3);
  ByteText t;
  ExpectRoundTrip(fixture, t);
  EXPECT_EQ(t.ToString(), "Axe");
  // A text never allocated: the 16-bit 0 and the length byte.
  ByteText never;
  EXPECT_EQ(codec::Encode(never), (Bytes{0, 0, 0}));
}

TEST(Codec, ItemAndTemplateSizes) {
  for (int n : {0, 1, 7}) {
    for (int m : {0, 12}) {
      ItemTemplate t;
      t.name = ByteText::FromString(std::string(size_t(n), 'n'));
      t.description = ByteText::FromString(std::string(size_t(m), 'd'));
      t.id = 3201;
      t.stats[15] = -7;
      t.variance[0] = 9;
      Bytes templ = codec::Encode(t);
      Bytes item = codec::Encode(static_cast<const Item&>(t));
      EXPECT_EQ(item.size(), size_t(107 + n + m));
      EXPECT_EQ(templ.size(), size_t(123 + n + m));
      ItemTemplate back;
      ExpectRoundTrip(templ, back);
      EXPECT_EQ(back.id, 3201);
      EXPECT_EQ(back.stats[15], -7);
      EXPECT_EQ(back.variance[0], 9);
    }
  }
}

TEST(Codec, ItemFieldOrderByHand) {
  // An item with no texts: the fields after the two texts, written by hand.
  Bytes fixture = {0, 0, 0, 0, 0, 0};                           // name, description: unallocated + length 0
  for (int j = 0; j < 6; ++j) Put16(fixture, j == 2 ? -1 : 0);  // jobFlags
  Put16(fixture, 12);                                           // reqLevel
  for (int j = 0; j < 4; ++j) Put16(fixture, j + 1);            // STR DEX INT LUK
  float q = 0.5f;
  uint8_t qb[4];
  std::memcpy(qb, &q, 4);
  fixture.insert(fixture.end(), qb, qb + 4);
  Put32(fixture, 1000);  // buyPrice
  Put32(fixture, 3);     // count
  Put32(fixture, 500);   // sellPrice
  Put16(fixture, 201);   // id
  Put16(fixture, 17);    // icon
  for (int j = 0; j < 16; ++j) Put16(fixture, j);
  for (int j = 0; j < 11; ++j) fixture.push_back(uint8_t(j + 1));  // type .. reserved
  Item it;
  ExpectRoundTrip(fixture, it);
  EXPECT_EQ(it.jobFlags[2], -1);
  EXPECT_EQ(it.reqLuk, 4);
  EXPECT_EQ(it.quality, 0.5f);
  EXPECT_EQ(it.id, 201);
  EXPECT_EQ(it.stats[9], 9);
  EXPECT_EQ(it.type, 1);
  EXPECT_EQ(it.reserved, 11);
}

TEST(Codec, DamagedInputIsRejected) {
  struct Case {
    const char* what;
    Bytes bytes;
  };
  Bytes twoDims, negative, huge, badTag, shortText;
  Put16(twoDims, 2);
  Put16(negative, 1);
  Put32(negative, -1);
  Put32(negative, 0);
  Put16(huge, 1);
  Put32(huge, 1000000);
  Put32(huge, 1);
  Put16(badTag, 1);
  Put32(badTag, 1);
  Put32(badTag, 0);
  Put16(badTag, 5);  // a decimal of tag 5
  Put16(shortText, 1);
  Put32(shortText, 1);
  Put32(shortText, 0);
  Put16(shortText, 40);  // a text of 40 bytes with 1 byte left
  shortText.push_back('x');
  for (const Case& c :
       {Case{"truncated", {1}}, Case{"two dimensions", twoDims}, Case{"negative count", negative},
        Case{"huge count", huge}, Case{"short text", shortText}}) {
    TextList t;
    codec::Reader r(c.bytes);
    r(t);
    EXPECT_FALSE(r.ok()) << c.what;
    EXPECT_NE(r.error().find("at byte"), std::string::npos) << c.what;
  }
  DecimalList d;
  codec::Reader r(badTag);
  r(d);
  EXPECT_FALSE(r.ok());
}

// A record cut short anywhere fails at the offset of the field that runs
// out, with every field before it read, however its plain fields are
// grouped.
TEST(Codec, ACutRecordFailsAtTheFieldThatRunsOut) {
  Mixed whole{7, -2, 100000, "abc", 9, 1.5f};
  const Bytes bytes = codec::Encode(whole);
  ASSERT_EQ(bytes.size(), 18u);
  // The cut lengths from which each field fails, and the offset it names.
  struct Case {
    size_t from;
    size_t failsAt;
    int fieldsRead;
  };
  const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {3, 3, 2}, {7, 7, 3}, {9, 9, 3}, {12, 12, 4}, {14, 14, 5}};
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    const Case* c = &cases[0];
    for (const Case& k : cases) {
      if (k.from <= cut) c = &k;
    }
    Mixed m;
    codec::Reader r(bytes.data(), cut);
    r(m);
    SCOPED_TRACE(::testing::Message() << "cut at " << cut);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find("at byte " + std::to_string(c->failsAt)), std::string::npos) << r.error();
    EXPECT_EQ(m.a, c->fieldsRead >= 1 ? 7 : 0);
    EXPECT_EQ(m.b, c->fieldsRead >= 2 ? -2 : 0);
    EXPECT_EQ(m.c, c->fieldsRead >= 3 ? 100000 : 0);
    EXPECT_EQ(m.d, c->fieldsRead >= 5 ? 9 : 0);
    EXPECT_EQ(m.e, 0);
  }
  Mixed m;
  ASSERT_TRUE(codec::Decode(bytes, m));
  EXPECT_EQ(m.s, "abc");
  EXPECT_EQ(m.e, 1.5f);
}

TEST(Decimal, Arithmetic) {
  Decimal a = Decimal::FromInt(1500), b = Decimal::FromDouble(0.25, 2);
  EXPECT_EQ((a + b).ToString(), "1500.25");
  EXPECT_EQ((b - a).ToString(), "-1499.75");
  EXPECT_EQ((a * 3).ToString(), "4500");
  EXPECT_EQ(Decimal::FromDouble(7.75, 2).Whole().ToString(), "7");
  EXPECT_EQ(Decimal::FromDouble(-7.75, 2).Whole().ToString(), "-7");
  EXPECT_TRUE(b < a);
  EXPECT_TRUE(Decimal() < b);
  EXPECT_EQ(Decimal::Compare(Decimal(), Decimal::FromInt(0)), 0);
  EXPECT_EQ(Decimal::FromInt(-5).ToInt64(), -5);
  // Large values give up fraction digits, not their size; only values past
  // 96 bits saturate.
  EXPECT_DOUBLE_EQ(Decimal::FromDouble(1e25, 4).ToDouble(), 1e25);
  EXPECT_DOUBLE_EQ(Decimal::FromDouble(-3e26, 4).ToDouble(), -3e26);
  EXPECT_EQ(Decimal::FromDouble(1e30, 4).ToString(), "79228162514264337593543950335");
}

// A count the bytes left could not encode is refused before anything is
// allocated for it, whatever the element: each element's smallest encoded
// size is what the bytes left are divided by.
TEST(Codec, CountsAreCheckedAgainstTheSmallestElement) {
  // An item whose two texts were never allocated: 107 bytes less the 2 x 8
  // of the texts' bounds.
  EXPECT_EQ(codec::MinEncodedSize<ByteText>(), 3u);
  EXPECT_EQ(codec::MinEncodedSize<Item>(), 91u);
  EXPECT_EQ(codec::MinEncodedSize<ItemTemplate>(), 107u);
  struct Case {
    bool texts;  // the list of byte texts, else the numbers
    int32_t count;
    bool ok;
  };
  // 39 bytes follow the header: 13 empty byte texts, or 9 numbers and the
  // other list's 2 bytes (41 bytes cannot hold 11 numbers).
  for (const Case& c :
       {Case{false, 9, true}, Case{false, 11, false}, Case{true, 13, true}, Case{true, 14, false}}) {
    Bytes b;
    if (c.texts) Put16(b, 0);
    Put16(b, 1);
    Put32(b, c.count);
    Put32(b, 1);
    b.resize(b.size() + 39, 0);
    if (!c.texts) Put16(b, 0);
    WideLists l;
    codec::Reader r(b);
    r(l);
    EXPECT_EQ(r.ok(), c.ok) << c.texts << " " << c.count << " " << r.error();
    if (!c.ok) {
      EXPECT_NE(r.error().find("more than the file can hold"), std::string::npos) << r.error();
    }
  }
}

// The writer refuses what its layout cannot hold instead of cutting it.
TEST(Codec, WriterRefusesValuesTooLongForTheirLayout) {
  TextList ok, tooLong;
  ok.items.Assign(1, {std::string(65535, 'a')});
  tooLong.items.Assign(1, {std::string(65536, 'a')});
  Bytes out;
  std::string error;
  EXPECT_TRUE(codec::Encode(ok, out, &error));
  EXPECT_EQ(out.size(), 2 + 8 + 2 + 65535u);
  out = {7};
  EXPECT_FALSE(codec::Encode(tooLong, out, &error));
  EXPECT_NE(error.find("65536 bytes"), std::string::npos) << error;
  EXPECT_EQ(out, Bytes{7});

  ByteText t;
  t.codes.Allocate(0, 3);  // a byte text starts at 1
  EXPECT_FALSE(codec::Encode(t, out, &error));
  EXPECT_NE(error.find("ByteText.codes"), std::string::npos) << error;
}

TEST(Codec, GrowArrayBoundsAtTheEdgesOf32Bits) {
  GrowArray<uint8_t> a;
  a.Allocate(INT32_MAX, INT32_MAX);
  EXPECT_EQ(a.count(), 1);
  EXPECT_EQ(a.upper(), INT32_MAX);
  EXPECT_TRUE(a.Has(INT32_MAX));
  EXPECT_FALSE(a.Has(INT32_MIN));
  a.Allocate(INT32_MIN, INT32_MIN + 1);
  EXPECT_EQ(a.count(), 2);
  EXPECT_EQ(a.Get(INT32_MAX), nullptr);
  a.Resize(INT32_MIN - 1LL + 1);
  EXPECT_EQ(a.count(), 1);
}

namespace {

// The same list as a growable array and as a small array.
template <class A>
struct OneList {
  uint8_t tag = 0;
  A list;
  int16_t after = 0;
  template <class IO>
  void Io(IO& io) {
    io(tag, list, after);
  }
};

Bytes ListBytes(int16_t dims, int32_t count, int32_t lower, int values) {
  Bytes b{9};
  Put16(b, dims);
  if (dims != 0) {
    Put32(b, count);
    Put32(b, lower);
  }
  for (int i = 0; i < values; ++i) Put16(b, 100 + i);
  Put16(b, -5);
  return b;
}

// A run of plain fields ending in arrays, with its fields once in one list
// and once each in a list of its own (read field by field).
struct RunThenArrays {
  uint8_t a = 0;
  int16_t b = 0;
  GrowArray<int16_t> list;
  int32_t c = 0;
  codec::SideArrays<codec::SmallArray<int16_t>> side;
  template <class IO>
  void Io(IO& io) {
    io(a, b, list, c, codec::Beside(side, 4));
  }
};
struct FieldByField : RunThenArrays {
  template <class IO>
  void Io(IO& io) {
    io(a);
    io(b);
    io(list);
    io(c);
    io(codec::Beside(side, 4));
  }
};

}  // namespace

// A small array reads and writes the bytes of a growable array, keeps its
// three states apart and stops the reader with the same message at the same
// byte, inline or on the heap.
TEST(Codec, SmallArrayReadsAsAGrowArray) {
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case cases[] = {
      {"never allocated", ListBytes(0, 0, 0, 0)},
      {"allocated, no elements", ListBytes(1, 0, 1, 0)},
      {"inline, from 0", ListBytes(1, 3, 0, 3)},
      {"the most kept inline", ListBytes(1, 8, 1, 8)},
      {"on the heap", ListBytes(1, 9, 1, 9)},
      {"two dimensions", ListBytes(2, 1, 1, 1)},
      {"negative count", ListBytes(1, -1, 1, 0)},
      {"lower bound 2", ListBytes(1, 1, 2, 1)},
      {"past the highest index", ListBytes(1, 2, 32767, 2)},
      {"more than the file holds", ListBytes(1, 40, 1, 3)},
      {"cut in the header", Bytes{9, 1, 0, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OneList<GrowArray<int16_t>> grow;
    OneList<codec::SmallArray<int16_t>> small;
    codec::Reader rg(c.bytes), rs(c.bytes);
    rg(grow);
    rs(small);
    ASSERT_EQ(rs.ok(), rg.ok());
    EXPECT_EQ(rs.error(), rg.error());
    EXPECT_EQ(rs.offset(), rg.offset());
    EXPECT_EQ(small.list.allocated(), grow.list.allocated());
    EXPECT_EQ(small.list.lower(), grow.list.lower());
    ASSERT_EQ(small.list.count(), grow.list.count());
    for (int32_t i = grow.list.lower(); i <= grow.list.upper(); ++i) EXPECT_EQ(small.list[i], grow.list[i]);
    if (rg.ok()) {
      EXPECT_EQ(small.after, -5);
      EXPECT_EQ(codec::Encode(small), c.bytes);
    }
  }

  // Copies own their elements; a move leaves an array never allocated.
  codec::SmallArray<int16_t> big;
  big.Allocate(1, 12);
  big[12] = 7;
  codec::SmallArray<int16_t> copy = big;
  copy[12] = 8;
  EXPECT_EQ(big[12], 7);
  codec::SmallArray<int16_t> moved = std::move(copy);
  EXPECT_EQ(moved[12], 8);
  EXPECT_FALSE(copy.allocated());  // the state a move leaves
  moved.Allocate(0, 1);
  EXPECT_EQ(moved[1], 0);
  EXPECT_EQ(moved.Get(2), nullptr);
}

// Arrays right after a run of plain fields are checked with the run; cut
// anywhere, the record fails where a field-by-field read does, with the same
// fields read.
TEST(Codec, ArraysAfterARunFailLikeFieldByField) {
  RunThenArrays whole;
  whole.a = 3;
  whole.b = -4;
  whole.list.Allocate(0, 1);
  whole.list[1] = 6;
  whole.c = 70000;
  whole.side.Put(4).Allocate(1, 2);
  whole.side.Put(4)[2] = 11;
  const Bytes bytes = codec::Encode(whole);
  Bytes unallocated{3, 0xfc, 0xff, 0, 0, 0x70, 0x11, 0x01, 0, 0, 0};
  for (const Bytes& full : {bytes, unallocated}) {
    for (size_t cut = 0; cut <= full.size(); ++cut) {
      SCOPED_TRACE(::testing::Message() << "cut at " << cut << " of " << full.size());
      RunThenArrays grouped;
      FieldByField single;
      codec::Reader rg(full.data(), cut), rs(full.data(), cut);
      rg(grouped);
      rs(single);
      ASSERT_EQ(rg.ok(), rs.ok());
      EXPECT_EQ(rg.ok(), cut == full.size());
      EXPECT_EQ(rg.error(), rs.error());
      EXPECT_EQ(rg.offset(), rs.offset());
      EXPECT_EQ(grouped.a, single.a);
      EXPECT_EQ(grouped.b, single.b);
      EXPECT_EQ(grouped.list.count(), single.list.count());
      EXPECT_EQ(grouped.c, single.c);
      EXPECT_EQ(grouped.side.Find(4) != nullptr, single.side.Find(4) != nullptr);
    }
  }
  RunThenArrays back;
  ASSERT_TRUE(codec::Decode(bytes, back));
  EXPECT_EQ(back.list[1], 6);
  EXPECT_EQ(back.c, 70000);
  ASSERT_NE(back.side.Find(4), nullptr);
  EXPECT_EQ((*back.side.Find(4))[2], 11);
  EXPECT_EQ(back.side.Find(3), nullptr);
  EXPECT_EQ(codec::Encode(back), bytes);
}

namespace {

// A record kept as its file bytes, in a record around it and in an array.
struct [[gnu::packed]] Point {
  static constexpr bool kFileImage = true;
  uint8_t kind = 0;
  int16_t x = 0;
  float weight = 0;
};
struct Shape {
  int16_t id = 0;
  Point anchor;
  GrowArray<Point> points;
  uint8_t last = 0;
  template <class IO>
  void Io(IO& io) {
    io(id, anchor, points, last);
  }
};

}  // namespace

// An image record is read and written as its bytes; cut anywhere, the reader
// fails at the first byte of the field (or image) that runs out and never
// past the cut.
TEST(Codec, ImageRecordsAreTheirBytes) {
  Shape s;
  s.id = 9;
  s.anchor = {2, -3, 1.5f};
  s.points.Allocate(1, 2);
  s.points[2] = {7, 300, -0.5f};
  s.last = 4;
  const Bytes bytes = codec::Encode(s);
  Bytes expected;
  Put16(expected, 9);
  const auto image = [&](const Point& p) {
    expected.push_back(p.kind);
    Put16(expected, p.x);
    uint32_t w = 0;
    std::memcpy(&w, &p.weight, 4);
    Put32(expected, static_cast<int32_t>(w));
  };
  image(s.anchor);
  Put16(expected, 1);
  Put32(expected, 2);
  Put32(expected, 1);
  image(Point{});
  image(s.points[2]);
  expected.push_back(4);
  ASSERT_EQ(bytes, expected);
  EXPECT_EQ(codec::MinEncodedSize<Shape>(), size_t(2 + 7 + 2 + 1));

  Shape back;
  ExpectRoundTrip(bytes, back);
  EXPECT_EQ(back.anchor.x, -3);
  EXPECT_EQ(back.points[2].x, 300);
  EXPECT_FLOAT_EQ(back.points[2].weight, -0.5f);

  // The offsets a cut fails at: the id, the anchor (as a whole), the array
  // header's three fields, the elements (checked against the bytes left, at
  // the array's first byte, before any is read) and the last byte.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    Shape m;
    codec::Reader r(bytes.data(), cut);
    r(m);
    ASSERT_FALSE(r.ok()) << cut;
    const size_t failsAt = cut < 2                  ? 0
                           : cut < 9                ? 2
                           : cut < 11               ? 9
                           : cut < 15               ? 11
                           : cut < 19               ? 15
                           : cut < bytes.size() - 1 ? 9
                                                    : bytes.size() - 1;
    EXPECT_NE(r.error().find("at byte " + std::to_string(failsAt)), std::string::npos)
        << cut << ": " << r.error();
  }
}

// The side table keeps its arrays in key order however they were added,
// whether it holds one (kept in place) or several; a move leaves it empty.
TEST(Codec, SideArraysKeepTheirKeysInOrder) {
  using Table = codec::SideArrays<codec::SmallArray<int16_t>>;
  const auto keys = [](const Table& t) {
    std::vector<int32_t> k;
    for (const auto& [key, array] : t) k.push_back(key);
    return k;
  };
  Table t;
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(t.Find(3), nullptr);
  t.Erase(3);  // nothing to erase
  t.Put(7).Allocate(0, 0);
  (*t.Find(7))[0] = 70;
  EXPECT_EQ(keys(t), (std::vector<int32_t>{7}));
  t.Put(2).Allocate(0, 1);
  t.Put(9).Allocate(1, 1);
  t.Put(7);  // already held: kept as it is
  EXPECT_EQ(keys(t), (std::vector<int32_t>{2, 7, 9}));
  EXPECT_EQ((*t.Find(7))[0], 70);
  EXPECT_EQ(t.Find(9)->lower(), 1);

  Table copy = t;
  t.Erase(7);
  EXPECT_EQ(keys(t), (std::vector<int32_t>{2, 9}));
  EXPECT_EQ(keys(copy), (std::vector<int32_t>{2, 7, 9}));
  t.Erase(2);
  t.Erase(9);
  EXPECT_TRUE(t.empty());
  t.Put(4).Allocate(0, 0);
  EXPECT_EQ(keys(t), (std::vector<int32_t>{4}));

  Table moved = std::move(copy);
  EXPECT_TRUE(copy.empty());  // the state a move leaves
  EXPECT_EQ(keys(moved), (std::vector<int32_t>{2, 7, 9}));
  EXPECT_EQ((*moved.Find(7))[0], 70);
  Table one;
  one.Put(5).Allocate(0, 2);
  Table other = std::move(one);
  EXPECT_TRUE(one.empty());
  EXPECT_EQ(keys(other), (std::vector<int32_t>{5}));
  EXPECT_EQ(other.Find(5)->count(), 3);
  one = other;
  other.Erase(5);
  EXPECT_EQ(keys(one), (std::vector<int32_t>{5}));
  EXPECT_TRUE(other.empty());
}

class AtomicWrite : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir.path() + name; }
  std::vector<std::string> Names() const {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) n.push_back(e.path().filename());
    std::sort(n.begin(), n.end());
    return n;
  }
  testing_support::TempDir dir;
};

// A link planted at the old fixed temporary name or at the file itself is
// never written through: its target keeps its bytes.
TEST_F(AtomicWrite, LinksAreNeverFollowed) {
  dir.Write("target", std::string("precious"));
  for (const std::string link : {"save.dat.tmp", "save.dat"}) {
    SCOPED_TRACE(link);
    std::filesystem::remove(Path(link));
    std::filesystem::create_symlink(Path("target"), Path(link));
    ASSERT_TRUE(codec::WriteFileAtomic(Path("save.dat"), {1, 2, 3}));
    EXPECT_EQ(dir.Read("target"), "precious");
    EXPECT_EQ(dir.Read("save.dat"), "\x01\x02\x03");
    EXPECT_FALSE(std::filesystem::is_symlink(Path("save.dat")));
  }
}

TEST_F(AtomicWrite, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  ASSERT_TRUE(codec::WriteFileAtomic(Path("save.dat"), {1, 2, 3}));
  std::string error;
  codec::failWritesForTesting = true;
  EXPECT_FALSE(codec::WriteFileAtomic(Path("save.dat"), {4, 5, 6, 7}, &error));
  codec::failWritesForTesting = false;
  EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
  std::filesystem::create_directory(Path("folder.dat"));
  EXPECT_FALSE(codec::WriteFileAtomic(Path("folder.dat"), {4}, &error));
  EXPECT_FALSE(codec::WriteFileAtomic(Path("missing/save.dat"), {4}, &error));
  EXPECT_NE(error.find("cannot create a file in " + Path("missing")), std::string::npos) << error;
  EXPECT_EQ(dir.Read("save.dat"), "\x01\x02\x03");
  EXPECT_EQ(Names(), (std::vector<std::string>{"folder.dat", "save.dat"}));
}

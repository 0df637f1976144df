// The record codec of every binary data file: packed little-endian fields,
// counted texts, growable arrays with their bounds, and 16-byte decimals.
//
// A record describes its fields once, in file order, with a member template
//   template <class IO> void Io(IO& io) { io(a, b, c); }
// and the same description drives both the Reader and the Writer, so the two
// can never disagree about a layout.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/decimal.h"

namespace codec {

// A growable array that keeps three states apart: never allocated, and
// allocated with a lower bound and a count (possibly zero elements). Elements
// are addressed by their own index, lower .. lower + count - 1.
template <class T>
class GrowArray {
 public:
  bool allocated() const { return allocated_; }
  int32_t lower() const { return lower_; }
  int32_t count() const { return static_cast<int32_t>(items_.size()); }
  int32_t upper() const { return static_cast<int32_t>(int64_t{lower_} + count() - 1); }
  bool empty() const { return items_.empty(); }

  // Allocates elements lower..upper, all default; an upper below lower gives
  // an allocated array of no elements.
  void Allocate(int32_t lower, int32_t upper) {
    allocated_ = true;
    lower_ = lower;
    // Built in place rather than copied from one default element.
    items_.clear();
    items_.resize(Span(lower, upper));
  }
  // Changes the upper bound and keeps the elements that stay in range.
  void Resize(int32_t upper) {
    if (!allocated_) {
      Allocate(lower_, upper);
      return;
    }
    items_.resize(Span(lower_, upper));
  }
  // Grows (never shrinks) so that index i exists, keeping the contents; an
  // array not yet allocated starts at `lowerIfNew`.
  void EnsureIndex(int32_t i, int32_t lowerIfNew = 1) {
    if (!allocated_) Allocate(lowerIfNew, lowerIfNew - 1);
    if (i < lower_) {
      items_.insert(items_.begin(), Span(i, lower_ - 1), T{});
      lower_ = i;
    } else if (i > upper()) {
      Resize(i);
    }
  }
  void Free() {
    allocated_ = false;
    lower_ = 0;
    items_.clear();
  }

  bool Has(int32_t i) const { return i >= lower_ && int64_t{i} - lower_ < count(); }
  // The element at index i, or nullptr when the index is outside the array:
  // the form to use whenever the index comes from data.
  T* Get(int32_t i) { return Has(i) ? &items_[Offset(i)] : nullptr; }
  const T* Get(int32_t i) const { return Has(i) ? &items_[Offset(i)] : nullptr; }
  // Checked access for indices the code itself guarantees.
  T& operator[](int32_t i) {
    if (!Has(i)) OutOfRange(i);
    return items_[Offset(i)];
  }
  const T& operator[](int32_t i) const {
    if (!Has(i)) OutOfRange(i);
    return items_[Offset(i)];
  }

  std::vector<T>& items() { return items_; }
  const std::vector<T>& items() const { return items_; }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // Internal: used by the Reader to install what it decoded.
  void Assign(int32_t lower, std::vector<T>&& items) {
    allocated_ = true;
    lower_ = lower;
    items_ = std::move(items);
  }

 private:
  // The number of elements lower..upper, worked out in 64 bits so that no
  // pair of 32-bit bounds overflows.
  size_t Offset(int32_t i) const { return static_cast<size_t>(int64_t{i} - lower_); }
  static size_t Span(int32_t lower, int32_t upper) {
    return upper >= lower ? static_cast<size_t>(int64_t{upper} - lower + 1) : 0;
  }
  [[noreturn]] void OutOfRange(int32_t i) const {
    std::fprintf(stderr, "GrowArray index %d outside %d..%d\n", i, lower_, upper());
    std::abort();
  }
  bool allocated_ = false;
  int32_t lower_ = 0;
  std::vector<T> items_;
};

// Copies n <= 16 bytes with fixed-width moves (a copy whose size is known
// only at run time would otherwise go through a slow string instruction).
[[gnu::always_inline]] inline void CopySmall(void* out, const void* in, size_t n) {
  auto* to = static_cast<uint8_t*>(out);
  auto* from = static_cast<const uint8_t*>(in);
  if (n >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else if (n >= 2) {
    std::memcpy(to, from, 2);
    std::memcpy(to + n - 2, from + n - 2, 2);
  } else if (n == 1) {
    to[0] = from[0];
  }
}

// A growable array of a few plain values (a drop list, a summon list) kept
// in its record: up to kInline elements in the array itself, more on the
// heap, so the lists most records hold cost no allocation of their own. It
// keeps the same three states as GrowArray and reads and writes the same
// bytes.
template <class T>
class SmallArray {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= 8, "a small array holds plain values");

 public:
  static constexpr int32_t kInline = static_cast<int32_t>(16 / sizeof(T));

  SmallArray() = default;
  SmallArray(const SmallArray& o) { CopyFrom(o); }
  SmallArray(SmallArray&& o) noexcept { TakeFrom(o); }
  SmallArray& operator=(const SmallArray& o) {
    if (this != &o) {
      Free();
      CopyFrom(o);
    }
    return *this;
  }
  SmallArray& operator=(SmallArray&& o) noexcept {
    if (this != &o) {
      Free();
      TakeFrom(o);
    }
    return *this;
  }
  ~SmallArray() { Free(); }

  bool allocated() const { return count_ >= 0; }
  int32_t lower() const { return lower_; }
  int32_t count() const { return count_ > 0 ? count_ : 0; }
  int32_t upper() const { return static_cast<int32_t>(int64_t{lower_} + count() - 1); }
  bool empty() const { return count() == 0; }

  // Allocates elements lower..upper, all zero; an upper below lower gives an
  // allocated array of no elements.
  void Allocate(int32_t lower, int32_t upper) {
    Free();
    const int64_t n = upper >= lower ? int64_t{upper} - lower + 1 : 0;
    if (n > INT32_MAX) std::abort();
    if (n > kInline) heap_ = new T[static_cast<size_t>(n)]();
    lower_ = lower;
    count_ = static_cast<int32_t>(n);
  }
  void Free() {
    if (count_ > kInline) delete[] heap_;
    std::memset(inline_, 0, sizeof inline_);
    lower_ = 0;
    count_ = -1;
  }
  // Allocates lower..lower + n - 1 (n at most kInline) holding the values
  // whose little-endian bytes are at `bytes`: the reader's way in for the
  // short lists most records hold.
  void AssignInline(int32_t lower, int32_t n, const uint8_t* bytes) {
    if (count_ > kInline) delete[] heap_;
    std::memset(inline_, 0, sizeof inline_);
    CopySmall(inline_, bytes, sizeof(T) * static_cast<size_t>(n));
    lower_ = lower;
    count_ = n;
  }

  bool Has(int32_t i) const { return i >= lower_ && int64_t{i} - lower_ < count(); }
  T* Get(int32_t i) { return Has(i) ? data() + (int64_t{i} - lower_) : nullptr; }
  const T* Get(int32_t i) const { return Has(i) ? data() + (int64_t{i} - lower_) : nullptr; }
  T& operator[](int32_t i) {
    if (!Has(i)) OutOfRange(i);
    return data()[int64_t{i} - lower_];
  }
  const T& operator[](int32_t i) const {
    if (!Has(i)) OutOfRange(i);
    return data()[int64_t{i} - lower_];
  }

  T* data() { return count_ > kInline ? heap_ : inline_; }
  const T* data() const { return count_ > kInline ? heap_ : inline_; }
  T* begin() { return data(); }
  T* end() { return data() + count(); }
  const T* begin() const { return data(); }
  const T* end() const { return data() + count(); }

 private:
  void CopyFrom(const SmallArray& o) {
    if (!o.allocated()) return;
    Allocate(o.lower_, o.upper());
    if (o.count_ > 0) std::memcpy(data(), o.data(), sizeof(T) * static_cast<size_t>(o.count_));
  }
  void TakeFrom(SmallArray& o) {
    std::memcpy(inline_, o.inline_, sizeof inline_);  // the inline values or the heap pointer
    lower_ = o.lower_;
    count_ = o.count_;
    std::memset(o.inline_, 0, sizeof o.inline_);
    o.lower_ = 0;
    o.count_ = -1;
  }
  [[noreturn]] void OutOfRange(int32_t i) const {
    std::fprintf(stderr, "SmallArray index %d outside %d..%d\n", i, lower_, upper());
    std::abort();
  }
  union {
    T inline_[kInline] = {};
    T* heap_;
  };
  int32_t lower_ = 0;
  int32_t count_ = -1;  // -1 never allocated
};

// The bounds a file's layout allows a growable array: the lower bound an
// allocated array must have (one of minLower..maxLower) and the highest index
// it may reach. The reader refuses an array outside them, naming it, so no
// decoded record holds an array that the game's code would index outside
// its range or grow without end.
struct ArrayBounds {
  const char* name;
  int32_t minLower;
  int32_t maxLower;
  int32_t maxUpper;
};

// Arrays whose record declares no bounds: a lower bound of 0 or 1 and 16-bit
// indices, the widest any table of the game uses.
inline constexpr ArrayBounds kDefaultBounds{"growable array", 0, 1, 32767};

// A growable array field together with its bounds, as a record's field list
// names it:
//   io(name, codec::Bounded(visited, kVisitedBounds), level);
template <class T>
struct BoundedArray {
  GrowArray<T>& array;
  ArrayBounds bounds;
};
template <class T>
BoundedArray<T> Bounded(GrowArray<T>& array, const ArrayBounds& bounds) {
  return {array, bounds};
}

// The growable arrays (GrowArray or SmallArray) of one record that most
// records leave unallocated (one per action slot, say), kept beside the
// record's fixed fields instead of in them: only the allocated ones, by key,
// in key order. A key not held is an array never allocated. The first one is
// kept in place, so a record with one such array (the usual case when it
// has any) costs no allocation; a second moves them all to the heap.
template <class A>
class SideArrays {
 public:
  using Entry = std::pair<int32_t, A>;

  SideArrays() = default;
  SideArrays(const SideArrays&) = default;
  SideArrays& operator=(const SideArrays&) = default;
  SideArrays(SideArrays&& o) noexcept
      : hasOne_(o.hasOne_), one_(std::move(o.one_)), more_(std::move(o.more_)) {
    o.Clear();
  }
  SideArrays& operator=(SideArrays&& o) noexcept {
    if (this != &o) {
      hasOne_ = o.hasOne_;
      one_ = std::move(o.one_);
      more_ = std::move(o.more_);
      o.Clear();
    }
    return *this;
  }

  bool empty() const { return size() == 0; }
  size_t size() const { return more_.empty() ? (hasOne_ ? 1 : 0) : more_.size(); }
  // The array of a key, or nullptr when it was never allocated.
  const A* Find(int32_t key) const {
    const Entry* it = Seek(key);
    return it != end() && it->first == key ? &it->second : nullptr;
  }
  A* Find(int32_t key) { return const_cast<A*>(std::as_const(*this).Find(key)); }
  // The array of a key, added (not yet allocated) when the key has none.
  A& Put(int32_t key) {
    if (A* a = Find(key)) return *a;
    if (empty()) {
      // one_ holds an array never allocated while unused.
      hasOne_ = true;
      one_.first = key;
      return one_.second;
    }
    if (more_.empty()) {
      more_.reserve(2);
      more_.push_back(std::move(one_));
      hasOne_ = false;
      one_ = Entry{};
    }
    auto it = more_.begin();
    while (it != more_.end() && it->first < key) ++it;
    return more_.insert(it, Entry{key, A{}})->second;
  }
  void Erase(int32_t key) {
    if (more_.empty()) {
      if (hasOne_ && one_.first == key) Clear();
      return;
    }
    auto it = more_.begin() + (Seek(key) - more_.data());
    if (it != more_.end() && it->first == key) more_.erase(it);
  }
  const Entry* begin() const { return more_.empty() ? &one_ : more_.data(); }
  const Entry* end() const { return begin() + size(); }

 private:
  const Entry* Seek(int32_t key) const {
    const Entry* it = begin();
    while (it != end() && it->first < key) ++it;
    return it;
  }
  void Clear() {
    hasOne_ = false;
    one_ = Entry{};
    more_.clear();
  }
  // When more_ holds any, it holds them all and one_ is unused.
  bool hasOne_ = false;
  Entry one_{};
  std::vector<Entry> more_;
};

// One array of a SideArrays table as a field of its record, in the record's
// field list where the array stands in the file:
//   io(kind, weight, codec::Beside(lists, slot), next);
// It reads and writes exactly as a growable array field of those bounds.
template <class A>
struct SideArray {
  SideArrays<A>& arrays;
  int32_t key;
  const ArrayBounds* bounds;  // lives as long as the field list that names it
};
template <class A>
SideArray<A> Beside(SideArrays<A>& arrays, int32_t key, const ArrayBounds& bounds = kDefaultBounds) {
  return {arrays, key, &bounds};
}

// Fields whose file form is their little-endian bytes in memory: plain
// numbers and fixed arrays of them.
template <class T>
inline constexpr bool kPlainNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
inline constexpr bool kLittleEndian = std::endian::native == std::endian::little;
// A record kept in memory exactly as the file holds it: packed, plain
// little-endian fields only, declared with
//   struct [[gnu::packed]] Node { static constexpr bool kFileImage = true; ... };
// It is read and written as its bytes, like a plain number, so an array of
// them is one copy and a run of fields may hold one.
template <class T>
concept FileImage = T::kFileImage && std::is_trivially_copyable_v<T> && alignof(T) == 1 && kLittleEndian;
template <class T>
struct PlainBytes : std::bool_constant<kPlainNumber<T> || FileImage<T>> {};
template <class T, size_t N>
struct PlainBytes<std::array<T, N>> : PlainBytes<T> {};
// The bytes of a plain field in a file.
template <class T>
inline constexpr size_t kPlainSize = sizeof(T);
template <class T, size_t N>
inline constexpr size_t kPlainSize<std::array<T, N>> = N * sizeof(T);

// The growable array fields: their first two bytes say whether they were
// ever allocated.
template <class T>
struct ArrayField : std::false_type {};
template <class T>
struct ArrayField<GrowArray<T>> : std::true_type {};
template <class T>
struct ArrayField<SmallArray<T>> : std::true_type {};
template <class T>
struct ArrayField<BoundedArray<T>> : std::true_type {};
template <class A>
struct ArrayField<SideArray<A>> : std::true_type {};

template <class A>
inline constexpr bool kSmallArray = false;
template <class T>
inline constexpr bool kSmallArray<SmallArray<T>> = true;
template <class A>
inline constexpr bool kSideSmallArray = false;
template <class T>
inline constexpr bool kSideSmallArray<SideArray<SmallArray<T>>> = true;

struct Reader;

// A record type: one with a member template Io that lists its fields.
template <class T>
concept Record = requires(T& t, Reader& r) {
  t.Io(r);
};

// The fewest bytes a value of type T can take in a file: what a count read
// from a file is checked against before anything is allocated for it.
template <class T>
size_t MinEncodedSize();

struct SizeProbe {
  size_t total = 0;
  template <class... Ts>
  void operator()(Ts&&... fields) {
    (Add(fields), ...);
  }
  // A record field is probed through its own field list, so a field list
  // may name a record that only refers to fields held elsewhere.
  template <class T>
  void Add(T& field) {
    if constexpr (Record<std::remove_cvref_t<T>>) {
      field.Io(*this);
    } else {
      total += MinEncodedSize<std::remove_cvref_t<T>>();
    }
  }
};

template <class T>
struct MinSizeOf {
  static size_t Get() {
    if constexpr (kPlainNumber<T> || FileImage<T>) {
      return sizeof(T);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Decimal>) {
      return 2;  // the length or the type tag
    } else {
      // A record: the sum of its fields, worked out once.
      static const size_t size = [] {
        T probe{};
        SizeProbe p;
        probe.Io(p);
        return p.total;
      }();
      return size;
    }
  }
};
template <class T, size_t N>
struct MinSizeOf<std::array<T, N>> {
  static size_t Get() { return N * MinEncodedSize<T>(); }
};
template <class T>
struct MinSizeOf<GrowArray<T>> {
  static size_t Get() { return 2; }  // the dimension count of an array never allocated
};
template <class T>
struct MinSizeOf<BoundedArray<T>> {
  static size_t Get() { return 2; }
};
template <class A>
struct MinSizeOf<SideArray<A>> {
  static size_t Get() { return 2; }
};
template <class T>
struct MinSizeOf<SmallArray<T>> {
  static size_t Get() { return 2; }
};

template <class T>
size_t MinEncodedSize() {
  return MinSizeOf<T>::Get();
}

// Reads records from a byte buffer. Every read is bounded: a field that runs
// past the end, a growable array of more than one dimension, a negative
// count, bounds outside those its record declares, a count larger than the
// bytes left could encode and an unknown decimal tag all stop the reader;
// after the first failure every further read does nothing and ok() stays
// false, with the reason and its byte offset in error().
struct Reader {
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  explicit Reader(const std::vector<uint8_t>& bytes) : data_(bytes.data()), size_(bytes.size()) {}

  bool ok() const { return ok_; }
  size_t offset() const { return pos_; }
  size_t remaining() const { return size_ - pos_; }
  const std::string& error() const { return error_; }
  void Fail(const std::string& what);

  // A run of plain fields is checked against the bytes left once and then
  // copied field by field from fixed offsets; a run the bytes left cannot
  // hold is read field by field, so the failure names the field's offset.
  // Inlined into each record's field list, so a record read in a loop (the
  // slots of a template) copies its fields from fixed offsets of its own.
  template <class... Ts>
  [[gnu::always_inline]] void operator()(Ts&&... fields) {
    if constexpr (std::endian::native == std::endian::little) {
      using L = FieldRuns<std::remove_cvref_t<Ts>...>;
      // The position is kept in a local across the list and stored back
      // only around the fields read out of line: the copies into the fields
      // could alias the reader's own members, and each run would then wait
      // for the last one's position to come back from memory.
      Cursor c{data_, size_, pos_, nullptr};
      ReadRuns<L>(std::index_sequence_for<Ts...>{}, c, fields...);
      pos_ = c.pos;
    } else {
      (Field(fields), ...);
    }
  }

  void Field(uint8_t& v) { Raw(&v, 1); }
  void Field(int8_t& v) { Raw(&v, 1); }
  void Field(int16_t& v) { Raw(&v, 2); }
  void Field(uint16_t& v) { Raw(&v, 2); }
  void Field(int32_t& v) { Raw(&v, 4); }
  void Field(uint32_t& v) { Raw(&v, 4); }
  void Field(float& v) { Raw(&v, 4); }
  void Field(std::string& s);
  void Field(Decimal& d);
  template <class T, size_t N>
  void Field(std::array<T, N>& a) {
    if constexpr (PlainBytes<T>::value && std::endian::native == std::endian::little) {
      Raw(a.data(), sizeof(T) * N);
    } else {
      for (auto& e : a) Field(e);
    }
  }
  template <class T>
  void Field(GrowArray<T>& a) {
    ReadArray(a, kDefaultBounds);
  }
  template <class T>
  void Field(BoundedArray<T>& b) {
    ReadArray(b.array, b.bounds);
  }
  template <class T>
  void Field(SmallArray<T>& a) {
    ReadArray(a, kDefaultBounds);
  }
  template <class A>
  [[gnu::always_inline]] void Field(SideArray<A>& s) {
    if (!TakeUnallocated(s)) ReadSideArray(s);
  }
  template <Record R>
  void Field(R& r) {
    if (ok_) r.Io(*this);
  }
  template <FileImage R>
  void Field(R& r) {
    Raw(&r, sizeof(R));
  }

  // Copies up to n image records that each stand before a growable array the
  // file marks as never allocated (two zero bytes), stopping at the first
  // whose array is allocated or when the bytes left run short; the number
  // copied. Clearing those arrays is the caller's part; the rest of the
  // records are read as usual, with every check.
  template <FileImage T>
  int32_t ImagesBeforeEmptyArrays(T* out, int32_t n) {
    if (!ok_) return 0;
    // The position is kept in locals: the copies could alias the reader's
    // own fields, which would then be loaded again after every one.
    constexpr size_t kStep = sizeof(T) + 2;
    const uint8_t* p = data_ + pos_;
    size_t left = size_ - pos_;
    int32_t i = 0;
    for (; i < n && left >= kStep && (p[sizeof(T)] | p[sizeof(T) + 1]) == 0; ++i) {
      std::memcpy(out + i, p, sizeof(T));
      p += kStep;
      left -= kStep;
    }
    pos_ = static_cast<size_t>(p - data_);
    return i;
  }

  // Checks a top-level count of records of type T against the bytes left;
  // 0 (and the reader stopped) when the file cannot hold that many.
  template <class T>
  int32_t Count(int64_t value, const char* what) {
    if (!ok_) return 0;
    if (value < 0) {
      Fail(std::string("negative ") + what);
      return 0;
    }
    if (!Holds<T>(value)) {
      Fail(std::string(what) + " " + std::to_string(value) + " larger than the file can hold");
      return 0;
    }
    return static_cast<int32_t>(value);
  }

  // Top-level counts (written alone before the records they count).
  uint8_t U8() {
    uint8_t v = 0;
    Field(v);
    return v;
  }
  int16_t I16() {
    int16_t v = 0;
    Field(v);
    return v;
  }
  int32_t I32() {
    int32_t v = 0;
    Field(v);
    return v;
  }

 private:
  // Field widths are known where Raw is called, so the common case (the
  // bytes are there) inlines to a plain copy; the rest goes out of line.
  [[gnu::always_inline]] void Raw(void* out, size_t n) {
    if (ok_ && n <= size_ - pos_) {
      std::memcpy(out, data_ + pos_, n);
      pos_ += n;
      return;
    }
    RawShort(out, n);
  }
  void RawShort(void* out, size_t n);

  // Where each field of a record's list stands in its run of plain fields:
  // whether it is plain, its offset in the run, and at a run's first field
  // the bytes of the whole run.
  template <class... Ts>
  struct FieldRuns {
    static constexpr size_t kCount = sizeof...(Ts);
    static constexpr std::array<bool, kCount> plain{PlainBytes<Ts>::value...};
    static constexpr std::array<size_t, kCount> size{(PlainBytes<Ts>::value ? kPlainSize<Ts> : 0)...};
    static constexpr std::array<size_t, kCount> offset = [] {
      std::array<size_t, kCount> at{};
      for (size_t i = 1; i < kCount; ++i) at[i] = plain[i - 1] ? at[i - 1] + size[i - 1] : 0;
      return at;
    }();
    static constexpr std::array<size_t, kCount> runBytes = [] {
      std::array<size_t, kCount> bytes{};
      for (size_t i = kCount; i-- > 0;) {
        bytes[i] = plain[i] ? size[i] + (i + 1 < kCount && plain[i + 1] ? bytes[i + 1] : 0) : 0;
      }
      return bytes;
    }();
    // An array right after a run: the run's check covers its first two
    // bytes too, so an array never allocated costs no check of its own.
    static constexpr std::array<bool, kCount> tail = [] {
      constexpr std::array<bool, kCount> array{ArrayField<Ts>::value...};
      std::array<bool, kCount> t{};
      for (size_t i = 1; i < kCount; ++i) t[i] = array[i] && plain[i - 1];
      return t;
    }();
    static constexpr std::array<size_t, kCount> checkBytes = [] {
      std::array<size_t, kCount> bytes{};
      for (size_t i = 0; i < kCount; ++i) {
        if (!plain[i]) continue;
        size_t end = i;
        while (end < kCount && plain[end]) ++end;
        bytes[i] = runBytes[i] + (end < kCount && tail[end] ? 2 : 0);
      }
      return bytes;
    }();
    // Where a tail array's two bytes stand in its run.
    static constexpr std::array<size_t, kCount> tailAt = [] {
      std::array<size_t, kCount> at{};
      for (size_t i = 1; i < kCount; ++i) at[i] = tail[i] ? offset[i - 1] + size[i - 1] : 0;
      return at;
    }();
  };

  // The reader's state while a field list is read: `run` is where the
  // current run's bytes start, or null when the run is read field by field.
  struct Cursor {
    const uint8_t* data;
    size_t size;
    size_t pos;
    const uint8_t* run;
  };

  template <class L, size_t... I, class... Ts>
  [[gnu::always_inline]] void ReadRuns(std::index_sequence<I...>, Cursor& c, Ts&... fields) {
    (ReadInRun<L, I>(fields, c), ...);
  }

  template <class L, size_t I, class T>
  [[gnu::always_inline]] void ReadInRun(T& f, Cursor& c) {
    if constexpr (L::plain[I]) {
      if constexpr (L::offset[I] == 0) {
        c.run = nullptr;
        if (ok_ && L::checkBytes[I] <= c.size - c.pos) [[likely]] {
          c.run = c.data + c.pos;
          c.pos += L::runBytes[I];
        }
      }
      if (c.run) [[likely]] {
        std::memcpy(&f, c.run + L::offset[I], L::size[I]);
        return;
      }
    } else if constexpr (L::tail[I]) {
      if (c.run) [[likely]] {
        int16_t dims = 0;
        std::memcpy(&dims, c.run + L::tailAt[I], 2);
        if (dims == 0) {
          c.pos += 2;
          Unallocated(f);
          return;
        }
        if constexpr (kSmallArray<T>) {
          if (InlineList(f, kDefaultBounds, c)) return;
        } else if constexpr (kSideSmallArray<T>) {
          // An entry added here and left unfilled is taken out again by the
          // checked reader below.
          if (f.arrays.empty() && InlineList(f.arrays.Put(f.key), *f.bounds, c)) return;
        }
      }
    }
    pos_ = c.pos;
    Field(f);
    c.pos = pos_;
  }

  // The common case of an allocated small array, read at the cursor: one
  // dimension, bounds its layout allows and elements that are all there and
  // stay inline. False, with nothing read or changed, for anything else,
  // which the reader then takes with the checks that name what is wrong.
  template <class T>
  [[gnu::always_inline]] static bool InlineList(SmallArray<T>& a, const ArrayBounds& bounds, Cursor& c) {
    if (c.size - c.pos < 10) return false;
    const uint8_t* p = c.data + c.pos;
    int16_t dims = 0;
    int32_t n = 0, low = 0;
    std::memcpy(&dims, p, 2);
    std::memcpy(&n, p + 2, 4);
    std::memcpy(&low, p + 6, 4);
    if (dims == 1 && n >= 0 && n <= SmallArray<T>::kInline && low >= bounds.minLower &&
        low <= bounds.maxLower && int64_t{low} + n - 1 <= bounds.maxUpper &&
        sizeof(T) * static_cast<size_t>(n) <= c.size - c.pos - 10) {
      a.AssignInline(low, n, p + 10);
      c.pos += 10 + sizeof(T) * static_cast<size_t>(n);
      return true;
    }
    return false;
  }

  // An array field the file marks as never allocated.
  template <class A>
  static void Unallocated(A& a) {
    if (a.allocated()) a.Free();  // (one never allocated has nothing to free)
  }
  template <class T>
  static void Unallocated(BoundedArray<T>& b) {
    Unallocated(b.array);
  }
  template <class A>
  static void Unallocated(SideArray<A>& s) {
    if (!s.arrays.empty()) [[unlikely]]
      s.arrays.Erase(s.key);
  }

  // True when the bytes left can hold n values of type T.
  template <class T>
  bool Holds(int64_t n) const {
    size_t least = MinEncodedSize<T>();
    return static_cast<uint64_t>(n) <= remaining() / (least ? least : 1);
  }

  // An array field the file marks as never allocated (two zero bytes) is
  // taken in place; false, with nothing read, for any other.
  template <class A>
  [[gnu::always_inline]] bool TakeUnallocated(A& a) {
    if (ok_ && remaining() >= 2) [[likely]] {
      int16_t dims = 0;
      std::memcpy(&dims, data_ + pos_, 2);
      if (dims == 0) {
        pos_ += 2;
        Unallocated(a);
        return true;
      }
    }
    return false;
  }

  // An array never allocated (most of them) is read in place; the rest out
  // of line.
  template <class A>
  [[gnu::always_inline]] void ReadArray(A& a, const ArrayBounds& bounds) {
    if (!TakeUnallocated(a)) ReadAllocatedArray(a, bounds);
  }

  // The header of an array that is not marked unallocated at a glance: its
  // element count, checked with its lower bound against the bounds and the
  // bytes left; -1 for an array never allocated, -2 when the reader stopped.
  template <class T>
  int32_t ReadArrayHeader(const ArrayBounds& bounds, int32_t& lower) {
    const size_t start = pos_;
    int16_t dims = 0;
    Field(dims);
    if (!ok_) return -2;
    if (dims == 0) return -1;
    auto fail = [&](const std::string& what) {
      FailAt(std::string(bounds.name) + ": " + what, start);
      return -2;
    };
    if (dims != 1) return fail("an array of " + std::to_string(dims) + " dimensions");
    int32_t count = 0;
    Field(count);
    Field(lower);
    if (!ok_) return -2;
    if (count < 0) return fail("negative element count");
    if (lower < bounds.minLower || lower > bounds.maxLower) {
      return fail("lower bound " + std::to_string(lower) + " outside " + std::to_string(bounds.minLower) +
                  ".." + std::to_string(bounds.maxLower));
    }
    if (int64_t{lower} + count - 1 > bounds.maxUpper) {
      return fail(std::to_string(count) + " elements from " + std::to_string(lower) +
                  " pass the highest index " + std::to_string(bounds.maxUpper));
    }
    // Nothing is allocated for more elements than the bytes left can hold.
    if (!Holds<T>(count)) return fail(std::to_string(count) + " elements, more than the file can hold");
    return count;
  }

  template <class T>
  [[gnu::noinline]] void ReadAllocatedArray(GrowArray<T>& a, const ArrayBounds& bounds) {
    int32_t lower = 0;
    const int32_t count = ReadArrayHeader<T>(bounds, lower);
    if (count == -1) a.Free();
    if (count < 0) return;
    std::vector<T> items;
    if constexpr (FileImage<T> && std::is_trivial_v<T>) {
      // Image records without initialisers are copied straight from the
      // bytes, not zeroed first (they have alignment 1).
      const size_t bytes = sizeof(T) * static_cast<size_t>(count);
      if (bytes > remaining()) return Fail("unexpected end of file");
      const T* from = reinterpret_cast<const T*>(data_ + pos_);
      items.assign(from, from + count);
      pos_ += bytes;
    } else if constexpr (PlainBytes<T>::value && kLittleEndian) {
      items.resize(static_cast<size_t>(count));
      if (count > 0) Raw(items.data(), sizeof(T) * items.size());
      if (!ok_) return;
    } else {
      items.reserve(static_cast<size_t>(count));
      for (int32_t i = 0; i < count; ++i) {
        Field(items.emplace_back());
        if (!ok_) return;
      }
    }
    a.Assign(lower, std::move(items));
  }

  // A small array's values go straight to their place; a failure leaves
  // the array as it was.
  template <class T>
  [[gnu::noinline]] void ReadAllocatedArray(SmallArray<T>& a, const ArrayBounds& bounds) {
    // The common case at once: one dimension, bounds its layout allows and
    // elements that are all there and stay inline. Anything else takes the
    // checks below, which name what is wrong.
    if constexpr (kLittleEndian) {
      Cursor c{data_, size_, pos_, nullptr};
      if (ok_ && InlineList(a, bounds, c)) {
        pos_ = c.pos;
        return;
      }
    }
    int32_t lower = 0;
    const int32_t count = ReadArrayHeader<T>(bounds, lower);
    if (count == -1) a.Free();
    if (count < 0) return;
    SmallArray<T> read;
    read.Allocate(lower, static_cast<int32_t>(int64_t{lower} + count - 1));
    if constexpr (std::endian::native == std::endian::little) {
      if (count > 0) Raw(read.data(), sizeof(T) * static_cast<size_t>(count));
    } else {
      for (T& v : read) Field(v);
    }
    if (ok_) a = std::move(read);
  }

  // A side array not marked unallocated at a glance is read into its
  // table's entry, added for it when the key has none. The array readers
  // change nothing when they fail, so a failure leaves the table as it was
  // (an entry added for the read is taken out again).
  template <class A>
  [[gnu::noinline]] void ReadSideArray(SideArray<A>& s) {
    A& a = s.arrays.Put(s.key);
    ReadAllocatedArray(a, *s.bounds);
    if (!a.allocated()) s.arrays.Erase(s.key);
  }

  void FailAt(const std::string& what, size_t offset);
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  bool ok_ = true;
  std::string error_;
};

// The constructor argument of a record that can be built for the reader to
// fill: such a record may leave fields the reader always writes (large
// fixed arrays) unset, which spares zeroing them first.
struct ForDecoding {
  explicit ForDecoding() = default;
};
inline constexpr ForDecoding kForDecoding{};

// Reads n records into elements 1..n of `out` (n checked first, with
// Reader::Count or against the bytes left); false, with `out` left as it
// was, when the bytes run out. Each record is built where it is read, so it
// is decoded while it is still in the cache.
template <class T>
bool ReadRecords(Reader& r, int32_t n, GrowArray<T>& out) {
  if (n < 0) {
    r.Fail("negative record count");
    return false;
  }
  std::vector<T> items;
  items.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    if constexpr (std::is_constructible_v<T, ForDecoding>) {
      r(items.emplace_back(kForDecoding));
    } else {
      r(items.emplace_back());
    }
    if (!r.ok()) return false;
  }
  out.Assign(1, std::move(items));
  return true;
}

// Appends records to a byte buffer by the same rules. A value its layout
// cannot hold (a text longer than 65,535 bytes, an array outside its declared
// bounds) is never cut: it stops the writer, ok() turns false and error()
// says which; the bytes are then not to be used.
struct Writer {
  std::vector<uint8_t> bytes;

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  void Fail(const std::string& what);

  // Runs of plain fields are gathered and appended at once.
  template <class... Ts>
  void operator()(Ts&&... fields) {
    if constexpr (std::endian::native == std::endian::little) {
      Run run(*this);
      (run.Put(fields), ...);
      run.Flush();
    } else {
      (Field(fields), ...);
    }
  }

  void Field(const uint8_t& v) { Raw(&v, 1); }
  void Field(const int8_t& v) { Raw(&v, 1); }
  void Field(const int16_t& v) { Raw(&v, 2); }
  void Field(const uint16_t& v) { Raw(&v, 2); }
  void Field(const int32_t& v) { Raw(&v, 4); }
  void Field(const uint32_t& v) { Raw(&v, 4); }
  void Field(const float& v) { Raw(&v, 4); }
  void Field(const std::string& s);
  void Field(const Decimal& d);
  template <class T, size_t N>
  void Field(const std::array<T, N>& a) {
    if constexpr (PlainBytes<T>::value && std::endian::native == std::endian::little) {
      // Plain little-endian values are already in file order.
      Raw(a.data(), sizeof(T) * N);
    } else {
      for (auto& e : a) Field(e);
    }
  }
  template <class T>
  void Field(const BoundedArray<T>& b) {
    WriteBounded(b.array, b.bounds);
  }
  template <class A>
  void Field(const SideArray<A>& s) {
    if (const A* a = std::as_const(s.arrays).Find(s.key)) {
      WriteBounded(*a, *s.bounds);
    } else {
      Field(int16_t{0});
    }
  }
  template <class T>
  void Field(const SmallArray<T>& a) {
    WriteArray(a);
  }
  template <class T>
  void Field(const GrowArray<T>& a) {
    WriteArray(a);
  }
  template <FileImage R>
  void Field(const R& r) {
    Raw(&r, sizeof(R));
  }
  template <Record R>
  void Field(const R& r) {
    // The field description takes non-const references; writing only reads them.
    const_cast<R&>(r).Io(*this);
  }

  void U8(uint8_t v) { Field(v); }
  void I16(int16_t v) { Field(v); }
  void I32(int32_t v) { Field(v); }

 private:
  // A growable array: not allocated, or allocated with its count, lower
  // bound and elements; plain elements go out in one copy on a
  // little-endian machine (both arrays keep them contiguous).
  template <class A>
  void WriteArray(const A& a) {
    using T = std::remove_cvref_t<decltype(*a.begin())>;
    if (!a.allocated()) {
      Field(int16_t{0});
      return;
    }
    Field(int16_t{1});
    Field(a.count());
    Field(a.lower());
    if constexpr (PlainBytes<T>::value && std::endian::native == std::endian::little) {
      if (a.count() > 0) Raw(&*a.begin(), sizeof(T) * static_cast<size_t>(a.count()));
    } else {
      for (const T& e : a) Field(e);
    }
  }

  struct Run {
    explicit Run(Writer& writer) : w(writer) {}
    Writer& w;
    uint8_t buf[256];  // filled before it is read
    size_t used = 0;
    template <class T>
    void Put(const T& f) {
      if constexpr (PlainBytes<T>::value && sizeof(T) <= sizeof(buf)) {
        if (used + sizeof(T) > sizeof(buf)) Flush();
        std::memcpy(buf + used, &f, sizeof(T));
        used += sizeof(T);
      } else {
        Flush();
        w.Field(f);
      }
    }
    void Flush() {
      if (used) w.Raw(buf, used);
      used = 0;
    }
  };

  bool ok_ = true;
  std::string error_;

  template <class A>
  void WriteBounded(const A& a, const ArrayBounds& bounds) {
    if (a.allocated() && (a.lower() < bounds.minLower || a.lower() > bounds.maxLower ||
                          (a.count() > 0 && a.upper() > bounds.maxUpper))) {
      return Fail(std::string(bounds.name) + ": elements " + std::to_string(a.lower()) + ".." +
                  std::to_string(a.upper()) + " outside the bounds its layout allows");
    }
    Field(a);
  }

  void Raw(const void* p, size_t n) {
    auto* b = static_cast<const uint8_t*>(p);
    if (bytes.capacity() - bytes.size() < n) bytes.reserve(2 * bytes.capacity() + n + 256);
    size_t at = bytes.size();
    bytes.resize(at + n);
    std::memcpy(bytes.data() + at, b, n);
  }
};

// Decodes one record from a whole buffer; false (and the reason) when the
// buffer is short or damaged. Bytes after the record are ignored.
template <class R>
bool Decode(const std::vector<uint8_t>& bytes, R& out, std::string* error = nullptr) {
  Reader r(bytes);
  R tmp{};
  r(tmp);
  if (!r.ok()) {
    if (error) *error = r.error();
    return false;
  }
  out = std::move(tmp);
  return true;
}

// Encodes one record; false (and the reason) when a value does not fit its
// layout, and `out` is then left as it was.
template <class R>
[[nodiscard]] bool Encode(const R& rec, std::vector<uint8_t>& out, std::string* error = nullptr) {
  Writer w;
  w(rec);
  if (!w.ok()) {
    if (error) *error = w.error();
    return false;
  }
  out = std::move(w.bytes);
  return true;
}
// The same for records that cannot fail to fit (tests, fixtures): empty when
// one does not.
template <class R>
std::vector<uint8_t> Encode(const R& rec) {
  std::vector<uint8_t> out;
  return Encode(rec, out) ? out : std::vector<uint8_t>{};
}

// Files.
bool ReadFile(const std::string& path, std::vector<uint8_t>& out);
// Writes the bytes to a new temporary file of a unique name in the same
// folder (created exclusively, so a link planted under any name is never
// followed), flushes it to the disk, renames it over `path` and flushes the
// folder, so a reader never sees a half-written file and a crash or a failed
// write leaves the old file whole and no temporary file behind. False, with
// the reason in `error`, when any step failed.
bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes,
                     std::string* error = nullptr);
// The same, running `beforeRename` once the temporary file is whole and just
// before it takes the place of `path` (backups are rotated there).
bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes,
                     const std::function<void()>& beforeRename, std::string* error = nullptr);
// Moves a damaged file to PATH.bad (or .bad2, .bad3, ... when earlier ones
// exist) so the next save cannot overwrite it; the new file name without its
// folder, or "" when the move failed.
std::string MoveAside(const std::string& path);

// Test hook: while set, WriteFileAtomic fails as a full disk would, after
// creating and removing its temporary file.
extern bool failWritesForTesting;

}  // namespace codec

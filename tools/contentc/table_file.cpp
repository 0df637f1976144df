// The table file compiler: `ui` and `editor` sections into UiTables,
// BitmapFont and EditorUiTables records.
#include "tools/contentc/table_file.h"

#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <type_traits>

namespace content {

namespace {

// Allocates a list from its section: lower .. the highest index or `upper`,
// every listed index filled by `parse`.
template <class T, class Parse>
void FillList(const Section& s, GrowArray<T>& list, Parse parse,
              std::vector<std::string_view> extraKeys = {}) {
  std::vector<std::string_view> keys = {"lower", "upper"};
  keys.insert(keys.end(), extraKeys.begin(), extraKeys.end());
  s.CheckKeys(keys, true);
  // The lower bound may only be 0 or 1 and is 0 when the key is missing.
  int32_t lower = 0;
  if (const Entry* e = s.Find("lower")) lower = static_cast<int32_t>(e->Int(0, 1));
  // Starting one below the lower bound makes a section with no indexes and no "upper" an empty
  // list, such as 0 .. -1. An explicit "upper" can only add slots at the end, since a higher
  // listed index still raises it below.
  int32_t upper = lower - 1;
  if (const Entry* e = s.Find("upper")) upper = static_cast<int32_t>(e->Int(lower - 1, 100000));
  // Remembers the indexes met so far, so that a repeated one is refused instead of silently
  // replacing the earlier entry.
  std::set<int32_t> seen;
  for (const Entry& e : s.entries) {
    if (!e.IsIndex()) continue;
    int32_t i = e.Index();
    if (i < lower)
      e.Fail("index " + std::to_string(i) + " is below the list's lower bound " + std::to_string(lower));
    if (!seen.insert(i).second) e.Fail("index " + std::to_string(i) + " is given twice");
    if (i > upper) upper = i;
  }
  // The bounds must be final before anything is stored, hence one pass to find them and a second
  // to parse. With lower 1, upper 5 and entries 2 and 7 the list runs 1 .. 7, and slots 1 and 3 to
  // 6 get no entry from the source.
  list.Allocate(lower, upper);
  for (const Entry& e : s.entries) {
    if (e.IsIndex()) list[e.Index()] = parse(e);
  }
}

// Checks a text and hands it back unchanged, so it can wrap a value in the middle of an
// expression. The default limit is the largest 16-bit number; a text of exactly `maxLength`
// characters still passes.
std::string Text(const std::string& s, const Entry& e, size_t maxLength = 65535) {
  CheckPrintable(s, e);
  if (s.size() > maxLength) e.Fail("a text of more than " + std::to_string(maxLength) + " characters");
  return s;
}

// The tighter limit of 255 is the largest number one byte can hold.
ByteText ByteTextOf(const Entry& e) {
  return ByteText::FromString(Text(e.value, e, 255));
}
std::string TextOf(const Entry& e) {
  return Text(e.value, e);
}

// Demands exactly `n` fields, so callers may index the result from 0 to n - 1 without further
// checks.
std::vector<std::string> Fields(const Entry& e, size_t n) {
  std::vector<std::string> f = e.Fields();
  if (f.size() != n)
    e.Fail("expected " + std::to_string(n) + " fields separated by \"|\", found " + std::to_string(f.size()));
  return f;
}

// The range is checked before the cast, so a number such as 40000 is reported against its entry
// and does not wrap to a negative value.
int16_t I16(const std::string& s, const Entry& e) {
  return static_cast<int16_t>(ParseInt(s, -32768, 32767, e));
}
uint8_t U8(const std::string& s, const Entry& e) {
  return static_cast<uint8_t>(ParseInt(s, 0, 255, e));
}

using ListBuilder = std::function<void(const Section&, TableFile&)>;

// The builder captures a pointer to member, not a list, because the builders are made once, before
// there is a TableFile. The list is picked out of `t.ui` when the builder runs.
template <class T>
ListBuilder ByteTexts(GrowArray<T> UiTables::*member) {
  return [member](const Section& s, TableFile& t) { FillList(s, t.ui.*member, ByteTextOf); };
}
template <class T>
ListBuilder Texts(GrowArray<T> UiTables::*member) {
  return [member](const Section& s, TableFile& t) { FillList(s, t.ui.*member, TextOf); };
}
// `lo` and `hi` have to lie within the range of T, because the cast to T comes after the check
// against them and would cut a larger value.
template <class T>
ListBuilder Numbers(GrowArray<T> UiTables::*member, int64_t lo, int64_t hi) {
  return [member, lo, hi](const Section& s, TableFile& t) {
    FillList(s, t.ui.*member, [lo, hi](const Entry& e) { return static_cast<T>(e.Int(lo, hi)); });
  };
}

// Counts the fields of a record's own field list (its Io).
struct FieldCount {
  // Adds up over several calls, so a record may pass its fields to the visitor in one call or in
  // many. The fields are only counted, never read, so they need not hold a value yet.
  size_t n = 0;
  template <class... T>
  void operator()(T&...) {
    n += sizeof...(T);
  }
};

// Reads a record's fields from the "|"-separated fields of one entry, in the
// order and with the types of the record's own field list: every record of
// the table file is read by this one routine.
class FieldText {
 public:
  // Keeps a reference to the entry for error messages, so the entry must outlive this object; the
  // fields are owned. The comma fold in the call operator runs left to right, which ties the first
  // field of the text to the first field of the record.
  FieldText(const Entry& e, std::vector<std::string> fields) : e_(e), fields_(std::move(fields)) {}
  template <class... T>
  void operator()(T&... v) {
    (Read(v), ...);
  }

 private:
  // Relies on RecordOf having matched the number of fields to the record; each Read takes exactly
  // one.
  const std::string& Next() { return fields_[next_++]; }
  void Read(std::string& v) { v = Text(Next(), e_); }
  void Read(float& v) { v = static_cast<float>(ParseNumber(Next(), e_)); }
  // Covers the integer types together and takes the limits from the type itself: an int16_t field
  // accepts -32768 .. 32767, a uint8_t field 0 .. 255. A field that is neither text, float nor
  // integer does not compile until it gets its own Read.
  template <class I>
  requires std::is_integral_v<I>
  void Read(I& v) {
    v = static_cast<I>(ParseInt(Next(), std::numeric_limits<I>::min(), std::numeric_limits<I>::max(), e_));
  }

  const Entry& e_;
  std::vector<std::string> fields_;
  size_t next_ = 0;
};

// Runs the record's field list twice, first to learn how many fields the entry must have and then
// to fill them. A field added to Io therefore changes the source format at once, and entries with
// the old number of fields are refused.
template <class T>
T RecordOf(const Entry& e) {
  T record;
  FieldCount count;
  record.Io(count);
  FieldText text(e, Fields(e, count.n));
  record.Io(text);
  return record;
}

template <class T>
ListBuilder Records(GrowArray<T> UiTables::*member) {
  return [member](const Section& s, TableFile& t) { FillList(s, t.ui.*member, RecordOf<T>); };
}

// The one list of valid `ui` names. BuildTableFile uses it both to refuse unknown sections and to
// demand each known one, so a new entry here makes its section mandatory in the sources.
const std::map<std::string, ListBuilder>& UiBuilders() {
  static const std::map<std::string, ListBuilder> builders = {
      {"kindNames", ByteTexts(&UiTables::kindNames)},
      {"speedNames", ByteTexts(&UiTables::speedNames)},
      {"skillBookLabels", ByteTexts(&UiTables::skillBookLabels)},
      {"skillBookLabels2", ByteTexts(&UiTables::skillBookLabels2)},
      {"categoryNames", ByteTexts(&UiTables::categoryNames)},
      {"requirementLabels", ByteTexts(&UiTables::requirementLabels)},
      {"statLabels", ByteTexts(&UiTables::statLabels)},
      {"itemLabels", ByteTexts(&UiTables::itemLabels)},
      {"characterLabels", ByteTexts(&UiTables::characterLabels)},
      {"deathMessages", ByteTexts(&UiTables::deathMessages)},
      {"genderNames", ByteTexts(&UiTables::genderNames)},
      {"hairColourNames", ByteTexts(&UiTables::hairColourNames)},
      {"faceVariantNames", ByteTexts(&UiTables::faceVariantNames)},
      {"bodyNames1", ByteTexts(&UiTables::bodyNames1)},
      {"bodyNames2", ByteTexts(&UiTables::bodyNames2)},
      {"jobNames", ByteTexts(&UiTables::jobNames)},
      {"expTable", Numbers(&UiTables::expTable, 0, INT32_MAX)},
      {"worldNames", Texts(&UiTables::worldNames)},
      {"regionNames", Texts(&UiTables::regionNames)},
      {"collectionStatNames", Texts(&UiTables::collectionStatNames)},
      {"miscLabels", Texts(&UiTables::miscLabels)},
      {"captionLabels", Texts(&UiTables::captionLabels)},
      {"moneyButtons", Records(&UiTables::moneyButtons)},
      {"imageHeader", Numbers(&UiTables::imageHeader, 0, 255)},
      {"iconPositions", Records(&UiTables::iconPositions)},
      {"shakeOffsets", Numbers(&UiTables::shakeOffsets, -32768, 32767)},
      {"keyCaps", Records(&UiTables::keyCaps)},
      {"slotLayout", Records(&UiTables::slotLayout)},
      {"atlasNames", Texts(&UiTables::atlasNames)},
      {"browserTabLabels", Texts(&UiTables::browserTabLabels)},
      // helpEntries needs the fonts; it is built separately below.
      {"helpEntries", nullptr},
      {"soundNames", Texts(&UiTables::soundNames)},
      {"musicNames", Texts(&UiTables::musicNames)},
      {"filterButtons", Records(&UiTables::filterButtons)},
  };
  return builders;
}

// These lists all hold plain strings, so a member pointer is enough and no builder is needed. As
// with the `ui` names, each entry is both permitted and required.
const std::map<std::string, GrowArray<std::string> EditorUiTables::*>& EditorLists() {
  static const std::map<std::string, GrowArray<std::string> EditorUiTables::*> lists = {
      {"jobs", &EditorUiTables::jobs},
      {"jobsToSet", &EditorUiTables::jobsToSet},
      {"genders", &EditorUiTables::genders},
      {"giveKinds", &EditorUiTables::giveKinds},
      {"colours", &EditorUiTables::colours},
      {"secondColours", &EditorUiTables::secondColours},
      {"visibility", &EditorUiTables::visibility},
      {"rewardDisplay", &EditorUiTables::rewardDisplay},
      {"repeat", &EditorUiTables::repeat},
      {"fade", &EditorUiTables::fade},
      {"generalLabels", &EditorUiTables::generalLabels},
      {"missionKinds", &EditorUiTables::missionKinds},
      {"spawn", &EditorUiTables::spawn},
      {"alignment", &EditorUiTables::alignment},
      {"giveHp", &EditorUiTables::giveHp},
      {"giveMp", &EditorUiTables::giveMp},
      {"gachaponAddModes", &EditorUiTables::gachaponAddModes},
      {"gachaponModes", &EditorUiTables::gachaponModes},
  };
  return lists;
}

// Splits at runs of white space and ignores it at both ends, so a blank line gives an empty
// vector.
std::vector<std::string> SplitWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// A line of a generated metrics file, as an Entry for error messages.
Entry LineEntry(const std::string& path, int line, const std::string& text) {
  Entry e;
  e.file = path;
  e.line = line;
  e.value = text;
  return e;
}

}  // namespace

int16_t HelpBodyHeight(const std::string& body, const BitmapFont& font21) {
  // An empty body takes no height at all, not even the margin.
  if (body.empty()) return 0;
  int lines = 1, width = 0;
  for (unsigned char c : body) {
    if (c == '@') {
      ++lines;
      width = 0;
      continue;
    }
    // The advances start at the space, character 32. Characters outside 32 .. 126 count as zero
    // wide.
    int advance = c >= 32 && c <= 126 ? font21.advances[c - 32] : 0;
    // A line of exactly 218 pixels still fits. At width 215 an advance of 6 would give 221, so a
    // new line starts and holds those 6 pixels. Breaks fall between characters, not words.
    if (width + advance > 218) {
      ++lines;
      width = 0;
    }
    width += advance;
  }
  // The text starts 20 pixels below the body's top; 10 pixels a line and a margin.
  return static_cast<int16_t>(24 + 10 * lines);
}

std::vector<BitmapFont> ReadFontMetrics(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw SourceError(path + ": cannot be read");
  // Sorted by font number, so the lines may come in any order in the file.
  std::map<int, BitmapFont> fonts;
  std::string text;
  int lineNo = 0;
  while (std::getline(in, text)) {
    ++lineNo;
    auto w = SplitWords(text);
    if (w.empty() || w[0][0] == '#') continue;
    Entry e = LineEntry(path, lineNo, text);
    // Five leading words and 95 advances, one for each character from 32 to 126. The check also
    // covers the fixed positions read below, up to w[99].
    if (w[0] != "font" || w.size() != 5 + 95)
      e.Fail("expected \"font N cellWidth cellHeight row\" and 95 advances");
    int n = static_cast<int>(ParseInt(w[1], 1, 255, e));
    BitmapFont f;
    f.cellWidth = I16(w[2], e);
    f.cellHeight = I16(w[3], e);
    f.row = I16(w[4], e);
    for (int i = 0; i < 95; ++i) f.advances[i] = U8(w[5 + i], e);
    if (!fonts.emplace(n, f).second) e.Fail("font " + w[1] + " is given twice");
  }
  std::vector<BitmapFont> out;
  // Walks the fonts in rising order and expects each to be one more than the number already
  // stored. With fonts 1, 2 and 4 the walk stops at 4 and reports font 3 missing. This guarantees
  // that font n sits at index n - 1.
  for (auto& [n, f] : fonts) {
    if (n != static_cast<int>(out.size()) + 1)
      throw SourceError(path + ": font " + std::to_string(out.size() + 1) + " is missing");
    out.push_back(f);
  }
  return out;
}

std::vector<IconCell> ReadIconCells(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw SourceError(path + ": cannot be read");
  std::vector<IconCell> out;
  std::set<int32_t> seen;
  std::string text;
  int lineNo = 0;
  while (std::getline(in, text)) {
    ++lineNo;
    auto w = SplitWords(text);
    if (w.empty() || w[0][0] == '#') continue;
    Entry e = LineEntry(path, lineNo, text);
    if (w[0] != "icon" || w.size() != 4) e.Fail("expected \"icon N x y\"");
    IconCell c;
    // Icon numbers start at 1. Unlike fonts they may have gaps, and the cells keep the order of
    // the file.
    c.icon = static_cast<int32_t>(ParseInt(w[1], 1, 32767, e));
    c.position = IconPosition{I16(w[2], e), I16(w[3], e)};
    if (!seen.insert(c.icon).second) e.Fail("icon " + w[1] + " is given twice");
    out.push_back(c);
  }
  return out;
}

TableFile BuildTableFile(const std::vector<Section>& sections, std::vector<BitmapFont> fonts,
                         const std::vector<IconCell>& icons) {
  TableFile t;
  // EncodeTableFile stores the count in one byte, so a larger number would be cut there.
  if (fonts.size() > 255) throw SourceError("more than 255 fonts");
  t.fonts = std::move(fonts);
  // The maps hold pointers into `sections`, which stay valid for the whole call.
  std::map<std::string, const Section*> ui, editor;
  for (const Section& s : sections) {
    // Any kind other than "ui" picks the editor map here, but the checks below refuse a foreign
    // kind before anything is inserted.
    auto& bucket = s.kind == "ui" ? ui : editor;
    if (s.kind == "ui" && !UiBuilders().count(s.name))
      s.Fail("[ui " + s.name + "] is not a list of the table file");
    if (s.kind == "editor" && !EditorLists().count(s.name))
      s.Fail("[editor " + s.name + "] is not an editor list");
    if (s.kind != "ui" && s.kind != "editor")
      s.Fail("a table source holds only [ui ...] and [editor ...] sections");
    if (!bucket.emplace(s.name, &s).second) s.Fail("[" + s.kind + " " + s.name + "] is given twice");
  }
  // Loops over the known names, not the sections found, so that a missing list is noticed. The
  // null builder of helpEntries is skipped, yet its section is still required, which is why
  // `ui.at` below can't miss.
  for (const auto& [name, build] : UiBuilders()) {
    auto it = ui.find(name);
    if (it == ui.end()) throw SourceError("the table file needs a [ui " + name + "] section");
    if (build) build(*it->second, t);
  }
  // Help entries measure their bodies with font 21 when the height is "auto".
  FillList(*ui.at("helpEntries"), t.ui.helpEntries, [&t](const Entry& e) {
    auto f = Fields(e, 3);
    HelpEntry h;
    h.title = Text(f[0], e);
    h.body = Text(f[1], e);
    if (f[2] == "auto") {
      // Font 21 is at index 20. The fonts were moved into `t` at the start, so they are ready by
      // now.
      if (t.fonts.size() < 21) e.Fail("an \"auto\" height needs font 21");
      h.height = HelpBodyHeight(h.body, t.fonts[20]);
    } else {
      h.height = I16(f[2], e);
    }
    return h;
  });
  // Icon cells come from the art tool's layout.
  for (const IconCell& c : icons) {
    // Runs after the `ui` sections are built, so a cell replaces a position given for the same
    // icon in the source. Icons beyond the list make it grow.
    if (!t.ui.iconPositions.Has(c.icon)) t.ui.iconPositions.EnsureIndex(c.icon, 0);
    t.ui.iconPositions[c.icon] = c.position;
  }
  for (const auto& [name, member] : EditorLists()) {
    auto it = editor.find(name);
    if (it == editor.end()) throw SourceError("the table file needs an [editor " + name + "] section");
    FillList(*it->second, t.editor.*member, TextOf);
  }
  return t;
}

std::vector<uint8_t> EncodeTableFile(const TableFile& file) {
  codec::Writer w;
  w(file.ui);
  // The cast loses nothing for a file from BuildTableFile, which allows at most 255 fonts.
  w.U8(static_cast<uint8_t>(file.fonts.size()));
  for (const BitmapFont& f : file.fonts) w(f);
  w(file.editor);
  // Every text was checked against its source line; a value the writer still
  // refuses is a fault of this compiler, never written cut.
  if (!w.ok()) throw SourceError("the table file cannot be written: " + w.error());
  return std::move(w.bytes);
}

}  // namespace content

// The book compiler: `[book N]` sections into the BookFile record.
#include "tools/contentc/book_file.h"

#include <array>
#include <map>
#include <string_view>

namespace content {

namespace {

// The position in this list is the byte stored in the book: LEFT is 0, MIDDLE 3, "40%" 9. Moving
// an entry would change the meaning of every line that uses it.
constexpr std::array<std::string_view, 13> kAlignments = {
    "LEFT", "CENTER", "RIGHT", "MIDDLE", "10%", "15%", "20%", "25%", "30%", "40%", "60%", "65%", "70%"};

// The name must match exactly, case included. Nothing is returned after the loop because Fail does
// not come back.
uint8_t Alignment(const std::string& name, const Entry& where) {
  for (size_t i = 0; i < kAlignments.size(); ++i) {
    if (kAlignments[i] == name) return static_cast<uint8_t>(i);
  }
  where.Fail("unknown alignment \"" + name + "\" (LEFT, CENTER, RIGHT, MIDDLE or a share such as 40%)");
}

// The width in pixels of one cell. Styles up to kLastFont14Style are measured with font 14 and
// later ones with font 1; fonts are numbered from 1 but the vector from 0, hence the - 1. When the
// metrics lack that font the cell counts as 0 wide.
int32_t Advance(const std::vector<BitmapFont>& fonts, const bookManager::Cell& c) {
  const size_t font = c.attribute <= bookManager::kLastFont14Style ? 14 : 1;
  if (fonts.size() < font) return 0;
  return fonts[font - 1].advances[c.glyph];
}

// The cells of one line's text, "{n}" switching the style.
std::vector<bookManager::Cell> Cells(const std::string& text, uint8_t style, const Entry& where) {
  std::vector<bookManager::Cell> out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      size_t end = text.find('}', i);
      if (end == std::string::npos) where.Fail("a \"{\" without its \"}\"");
      // A switch takes up no cell. In "{2}red{10} again" the letters of "red" get style 2 and the
      // rest style 10. `style` is a copy, so the next line starts again from its own STYLE field.
      style = static_cast<uint8_t>(
          ParseInt(text.substr(i + 1, end - i - 1), 0, bookManager::kLastFont1Style, where));
      i = end;
      continue;
    }
    // Glyphs are counted from the space: ' ' is 0 and 'A' (65) is 33. The subtraction relies on
    // the caller having run CheckPrintable on the text.
    out.push_back({static_cast<uint8_t>(text[i] - 32), style});
  }
  return out;
}

bookManager::Book BuildOne(const Section& s, const std::vector<BitmapFont>& fonts) {
  static const std::vector<std::string_view> kFields = {"format", "pageMode", "startX",     "startY",
                                                        "height", "width",    "secondPageX"};
  bookManager::Book b;
  std::map<int32_t, const Entry*> lines;
  std::map<int32_t, const Entry*> assets;
  // The first pass only sorts entries by kind and refuses unknown keys. The maps order lines and
  // assets by number, so their order in the source does not matter.
  for (const Entry& e : s.entries) {
    if (e.IsIndex()) {
      if (e.Index() < 1) e.Fail("lines are numbered from 1");
      lines[e.Index()] = &e;
    } else if (e.key.rfind("asset.", 0) == 0) {
      assets[static_cast<int32_t>(ParseInt(e.key.substr(6), 1, 255, e))] = &e;
    } else {
      bool known = false;
      for (std::string_view k : kFields) known = known || e.key == k;
      if (!known) e.Fail("unknown book field \"" + e.key + "\"");
    }
  }
  // An absent key leaves the default of the Book. The range is checked on the wide integer before
  // the cast, so each limit has to fit the field's type. These fields must be set before the lines
  // are built, since the line width check reads them.
  auto set = [&](std::string_view key, auto& field, int64_t lo, int64_t hi) {
    if (const Entry* e = s.Find(key))
      field = static_cast<std::remove_reference_t<decltype(field)>>(e->Int(lo, hi));
  };
  set("format", b.format, 0, 8);
  set("pageMode", b.pageMode, 0, 1);
  set("startX", b.startX, 0, 800);
  set("startY", b.startY, 0, 600);
  set("height", b.height, 15, 600);
  set("width", b.width, 1, 800);
  set("secondPageX", b.secondPageX, 0, 800);

  std::vector<bookManager::Cell> text;
  b.lines.Allocate(1, static_cast<int32_t>(lines.size()));
  int32_t expected = 1;
  for (const auto& [n, e] : lines) {
    if (n != expected) e->Fail("line " + std::to_string(expected) + " is missing");
    ++expected;
    std::vector<std::string> f = e->Fields();
    if (f.size() != 4) e->Fail("a line is ALIGNMENT | LEADING | STYLE | TEXT");
    CheckPrintable(f[3], *e);
    bookManager::BookLine line;
    line.alignment = Alignment(f[0], *e);
    line.leading = static_cast<uint8_t>(ParseInt(f[1], 0, 255, *e));
    const auto style = static_cast<uint8_t>(ParseInt(f[2], 0, bookManager::kLastFont1Style, *e));
    std::vector<bookManager::Cell> cells = Cells(f[3], style, *e);
    int32_t width = 0;
    for (const auto& c : cells) width += Advance(fonts, c);
    // The alignment's indent is taken off the book's width. With a width of 300 and an indent of
    // 60, a line of 240 px passes and one of 241 is refused.
    const int32_t room = b.width - bookManager::LineIndent(b, line.alignment);
    if (width > room)
      e->Fail("the line is " + std::to_string(width) + " px wide; the book's lines hold " +
              std::to_string(room));
    b.lines[n] = line;
    text.insert(text.end(), cells.begin(), cells.end());
    // Every line ends with a break cell, the last one too, and an empty line is just that cell.
    // Lines "AB" and "C" make 2 + 1 + 1 + 1 = 5 cells.
    text.push_back({0, bookManager::kLineBreak});
  }
  if (text.size() > 32767) s.Fail("the book's text is longer than 32767 cells");
  // One empty cell past the text, as the book editor keeps it.
  b.text.Allocate(0, static_cast<int32_t>(text.size()));
  for (size_t i = 0; i < text.size(); ++i) b.text[static_cast<int32_t>(i)] = text[i];
  // The length counts the break cells but not the extra empty cell; it is a 16-bit field, hence
  // the limit tested above.
  b.textLength = static_cast<int16_t>(text.size());

  b.assets.Allocate(1, static_cast<int32_t>(assets.size()));
  expected = 1;
  for (const auto& [n, e] : assets) {
    if (n != expected) e->Fail("asset." + std::to_string(expected) + " is missing");
    ++expected;
    std::vector<std::string> f = e->Fields();
    if (f.size() != 6) e->Fail("an asset is SOURCE X | SOURCE Y | WIDTH | HEIGHT | X | Y");
    std::array<int16_t, 6> v{};
    for (size_t i = 0; i < 6; ++i) v[i] = static_cast<int16_t>(ParseInt(f[i], 0, 4096, *e));
    b.assets[n] = {v[0], v[1], v[2], v[3], v[4], v[5]};
  }
  // Asset numbers were limited to 1 to 255, so the count fits in a byte.
  b.assetCount = static_cast<uint8_t>(assets.size());
  return b;
}

}  // namespace

bookManager::BookFile BuildBookFile(const std::vector<Section>& sections,
                                    const std::vector<BitmapFont>& fonts) {
  bookManager::BookFile file;
  std::map<int32_t, const Section*> books;
  for (const Section& s : sections) {
    if (s.kind != "book") s.Fail("a book source holds only [book N] sections");
    Entry where;
    where.file = s.file;
    where.line = s.line;
    const auto n = static_cast<int32_t>(ParseInt(s.name, 1, 255, where));
    if (!books.emplace(n, &s).second) s.Fail("book " + s.name + " is given twice");
  }
  file.books.Allocate(1, static_cast<int32_t>(books.size()));
  int32_t expected = 1;
  // Sections may come in any order and from several files; the map puts them in order, and the
  // counter refuses gaps as it does for lines.
  for (const auto& [n, s] : books) {
    if (n != expected) s->Fail("book " + std::to_string(expected) + " is missing");
    ++expected;
    file.books[n] = BuildOne(*s, fonts);
  }
  file.bookCount = static_cast<int16_t>(books.size());
  return file;
}

std::vector<uint8_t> EncodeBookFile(const bookManager::BookFile& file) {
  return codec::Encode(file);
}

}  // namespace content

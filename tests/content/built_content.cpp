// Loading the built content and reading the content sources for the tests.
#include "tests/content/built_content.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "base/codec.h"

namespace content_test {

namespace {

// The folders come from the environment when it names them, else from the
// build that made this program.
std::string Env(const char* name, const char* fallback) {
  // A variable that is set but empty still counts as set: the result is then "", not the fallback.
  const char* v = std::getenv(name);
  return v ? v : fallback;
}

// Blanks go first and one pair of quotes after them, so blanks inside the quotes survive. Dropping
// '\r' makes sources with CR LF endings read the same.
std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.pop_back();
  size_t b = s.find_first_not_of(" \t");
  // substr(npos) would throw, hence the separate case for a text with nothing left.
  s = b == std::string::npos ? "" : s.substr(b);
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

}  // namespace

std::string BuildDir() {
  return Env("VORLA_BUILD_DIR", VORLA_DEFAULT_BUILD_DIR);
}
std::string SourceDir() {
  return Env("VORLA_SOURCE_DIR", VORLA_DEFAULT_SOURCE_DIR);
}

BuiltTables LoadBuiltTables() {
  BuiltTables t;
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(codec::ReadFile(BuildDir() + "/data/ui/ui_editor.dat", bytes));
  codec::Reader r(bytes);
  r(t.ui);
  // One byte between the interface tables and the fonts gives the font count; the reads must keep
  // the order of the file.
  t.fonts.resize(r.U8());
  for (BitmapFont& f : t.fonts) r(f);
  r(t.editor);
  EXPECT_TRUE(r.ok()) << r.error();
  // Bytes left over mean that reader and file disagree on the layout, even when no single read
  // failed.
  EXPECT_EQ(r.remaining(), 0u);
  return t;
}

std::vector<ItemTemplate> LoadBuiltItems() {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(codec::ReadFile(BuildDir() + "/data/ui/ui_items.dat", bytes));
  codec::Reader r(bytes);
  // A negative count would become a huge size_t, so it is raised to 0; the checks below then
  // report the mismatch.
  std::vector<ItemTemplate> items(static_cast<size_t>(std::max(0, r.I32())));
  for (ItemTemplate& t : items) r(t);
  EXPECT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r.remaining(), 0u);
  return items;
}

std::string SourceValue(const std::string& file, const std::string& header, const std::string& key) {
  std::ifstream in(SourceDir() + "/content/" + file);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    std::string t = Trimmed(line);
    if (!t.empty() && t[0] == '[') {
      // Every header line sets this anew, so a key is matched only within the wanted section.
      inside = t == "[" + header + "]";
      continue;
    }
    size_t eq = t.find('=');
    if (!inside || t.empty() || t[0] == '#' || eq == std::string::npos) continue;
    if (Trimmed(t.substr(0, eq)) != key) continue;
    std::string value = t.substr(eq + 1), joined;
    // Records: trim and unquote each field, then join them in one form.
    size_t start = 0;
    // Runs one step past the end so that the last field is flushed by the same code as the others.
    for (size_t i = 0; i <= value.size(); ++i) {
      if (i < value.size() && value[i] != '|') continue;
      // start > 0 covers an empty first field: "|x" gives " | x", keeping the field's place.
      if (!joined.empty() || start > 0) joined += " | ";
      joined += Trimmed(value.substr(start, i - start));
      start = i + 1;
    }
    return joined;
  }
  ADD_FAILURE() << "no \"" << key << "\" in [" << header << "] of " << file;
  return "";
}

}  // namespace content_test

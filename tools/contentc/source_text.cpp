// Parser of the sectioned content text format.
#include "tools/contentc/source_text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace content {

namespace {

// Only spaces and tabs count as blanks. The result is a view into the caller's text, so it must
// not outlive that text.
std::string_view Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

// Drops one outer pair of quotes and trims nothing inside it, so quoted blanks survive. The size
// test keeps a lone quote, which is both front and back, from being cut.
std::string Unquote(std::string_view s) {
  s = Trim(s);
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return std::string(s);
}

std::string Where(const std::string& file, int line) {
  return file + ":" + std::to_string(line) + ": ";
}

}  // namespace

void Entry::Fail(const std::string& what) const {
  throw SourceError(Where(file, line) + what);
}

std::vector<std::string> Entry::Fields() const {
  // Split the raw value (before unquoting) so that a quoted field may hold "|".
  std::vector<std::string> out;
  std::string_view raw = this->raw;
  size_t start = 0;
  bool quoted = false;
  // The loop runs one step past the end so that the last field is pushed by the same branch as the
  // others. An empty value therefore gives one empty field, never an empty list.
  for (size_t i = 0; i <= raw.size(); ++i) {
    if (i < raw.size() && raw[i] == '"') {
      // A quote opens a field only at its start and closes it only at its end.
      std::string_view before = Trim(raw.substr(start, i - start));
      if (!quoted && before.empty())
        quoted = true;
      else if (quoted) {
        // Looking ahead lets quotes stand inside a quoted field: "a "b" c|d" | 7 gives the fields
        // a "b" c|d and 7, since only the quote after d is followed by blanks and a "|".
        size_t j = i + 1;
        while (j < raw.size() && (raw[j] == ' ' || raw[j] == '\t')) ++j;
        if (j == raw.size() || raw[j] == '|') quoted = false;
      }
      continue;
    }
    if (i == raw.size() || (raw[i] == '|' && !quoted)) {
      out.push_back(Unquote(raw.substr(start, i - start)));
      start = i + 1;
    }
  }
  return out;
}

int64_t ParseInt(const std::string& s, int64_t lo, int64_t hi, const Entry& where) {
  if (s.empty()) where.Fail("a number is missing");
  // strtoll sets errno on overflow but never clears it, so an older error would refuse a good
  // number. The test of *end refuses trailing characters, as in "12a".
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') where.Fail("\"" + s + "\" is not a whole number");
  if (v < lo || v > hi) where.Fail(s + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
  return v;
}

double ParseNumber(const std::string& s, const Entry& where) {
  if (s.empty()) where.Fail("a number is missing");
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // strtod also accepts words such as "inf" and "nan"; isfinite refuses them.
  if (errno != 0 || *end != '\0' || !std::isfinite(v)) where.Fail("\"" + s + "\" is not a number");
  return v;
}

void CheckPrintable(const std::string& s, const Entry& where) {
  for (unsigned char c : s) {
    if (c < 32 || c > 126) where.Fail("character code " + std::to_string(c) + " is outside 32..126");
  }
}

int64_t Entry::Int(int64_t lo, int64_t hi) const {
  return ParseInt(value, lo, hi, *this);
}
double Entry::Number() const {
  return ParseNumber(value, *this);
}

bool Entry::IsIndex() const {
  if (key.empty()) return false;
  // One leading minus is allowed, but "-" alone is no index.
  size_t i = key[0] == '-' ? 1 : 0;
  if (i == key.size()) return false;
  for (; i < key.size(); ++i) {
    if (key[i] < '0' || key[i] > '9') return false;
  }
  return true;
}

int32_t Entry::Index() const {
  if (!IsIndex()) Fail("\"" + key + "\" is not an index");
  return static_cast<int32_t>(ParseInt(key, -1000000, 1000000, *this));
}

void Section::Fail(const std::string& what) const {
  throw SourceError(Where(file, line) + what);
}

const Entry* Section::Find(std::string_view key) const {
  const Entry* found = nullptr;
  for (const Entry& e : entries) {
    // The search goes on after the first match so that a second one is reported, at its own line.
    if (e.key != key) continue;
    if (found) e.Fail("\"" + e.key + "\" is given twice");
    found = &e;
  }
  return found;
}

void Section::CheckKeys(const std::vector<std::string_view>& allowed, bool indicesAllowed) const {
  for (const Entry& e : entries) {
    if (indicesAllowed && e.IsIndex()) continue;
    bool ok = false;
    for (std::string_view a : allowed) ok = ok || e.key == a;
    if (!ok) e.Fail("unknown key \"" + e.key + "\" in [" + kind + (name.empty() ? "" : " " + name) + "]");
  }
}

std::vector<Section> ParseSource(const std::string& text, const std::string& fileName) {
  std::vector<Section> sections;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // ParseSourceFile reads in binary mode, so lines ending in CR LF still carry the CR here.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string_view line = Trim(raw);
    // "#" starts a comment only as the first character of a line; further on it is part of the
    // value.
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      if (line.back() != ']') throw SourceError(Where(fileName, lineNo) + "a section header ends with \"]\"");
      std::string_view inner = Trim(line.substr(1, line.size() - 2));
      // The kind ends at the first blank and the rest is the name, which may hold blanks itself:
      // "[page GUARD Q1]" has kind "page" and name "GUARD Q1".
      size_t space = inner.find_first_of(" \t");
      Section s;
      s.file = fileName;
      s.line = lineNo;
      s.kind = std::string(inner.substr(0, space));
      if (space != std::string_view::npos) s.name = std::string(Trim(inner.substr(space)));
      if (s.kind.empty()) throw SourceError(Where(fileName, lineNo) + "a section needs a kind");
      sections.push_back(std::move(s));
      continue;
    }
    // The first "=" splits the line, so a value may contain more of them.
    size_t eq = line.find('=');
    if (eq == std::string_view::npos)
      throw SourceError(Where(fileName, lineNo) + "expected \"key = value\" or a [section]");
    if (sections.empty()) throw SourceError(Where(fileName, lineNo) + "a value before the first [section]");
    Entry e;
    e.file = fileName;
    e.line = lineNo;
    e.key = std::string(Trim(line.substr(0, eq)));
    std::string_view value = Trim(line.substr(eq + 1));
    // Fields() needs the raw text: unquoting the whole of "a" | "b" would strip the first and the
    // last quote and leave a" | "b.
    e.raw = std::string(value);
    e.value = Unquote(value);
    if (e.key.empty()) e.Fail("a key is missing before \"=\"");
    sections.back().entries.push_back(std::move(e));
  }
  return sections;
}

std::vector<Section> ParseSourceFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw SourceError(path + ": cannot be read");
  std::ostringstream ss;
  ss << f.rdbuf();
  return ParseSource(ss.str(), path);
}

}  // namespace content

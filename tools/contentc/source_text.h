// The one text format of the content sources: sections of "key = value" lines.
//
//   # comment
//   [kind name]
//   key = value
//   3 = field | "field with  blanks" | 7
//
// Every reader of content/ uses this parser, so all sources share one syntax
// and one way of reporting errors (file and line).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// An error in a content source; the message starts with "file:line: ".
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Entry {
  std::string file;
  int line = 0;
  std::string key;
  std::string raw;    // the text after "=", blanks around it removed
  std::string value;  // the same with its outer quotes dropped

  // "file:line: " + what, thrown as a SourceError.
  [[noreturn]] void Fail(const std::string& what) const;
  // The value's fields split at "|", each trimmed and unquoted.
  std::vector<std::string> Fields() const;
  // The value as a whole number within [lo, hi].
  int64_t Int(int64_t lo, int64_t hi) const;
  double Number() const;
  // The key as an element index (a whole number), or false for an option word.
  bool IsIndex() const;
  int32_t Index() const;
};

struct Section {
  std::string file;
  int line = 0;
  std::string kind;
  std::string name;
  std::vector<Entry> entries;

  [[noreturn]] void Fail(const std::string& what) const;
  // The entry with this key, or nullptr; a key given twice is an error.
  const Entry* Find(std::string_view key) const;
  // Fails on any entry whose key is neither an index nor one of `allowed`.
  void CheckKeys(const std::vector<std::string_view>& allowed, bool indicesAllowed) const;
};

// Parses one source text. Lines before the first section are an error.
std::vector<Section> ParseSource(const std::string& text, const std::string& fileName);
// Reads and parses a file (SourceError when it cannot be read).
std::vector<Section> ParseSourceFile(const std::string& path);

// Field helpers shared by the compilers.
int64_t ParseInt(const std::string& s, int64_t lo, int64_t hi, const Entry& where);
double ParseNumber(const std::string& s, const Entry& where);
// Refuses characters outside 32..126, which the bitmap fonts cannot draw.
void CheckPrintable(const std::string& s, const Entry& where);

}  // namespace content

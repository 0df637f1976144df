// Reading the key caps from the table source, and the names on the caps.
#include "tools/art/keyboard.h"

#include <map>

#include "tools/contentc/source_text.h"

namespace art {

// Turns the key-cap table into cap positions and gives each virtual key its printed name.
// ReadKeyCaps keeps the order of the source, skips other sections and entries without an index,
// and takes the index as the key code. KeyCapLabel works from the code alone, so the two can be
// used separately.
std::vector<KeyCapPlace> ReadKeyCaps(const std::string& tableFile) {
  std::vector<KeyCapPlace> caps;
  for (const content::Section& s : content::ParseSourceFile(tableFile)) {
    if (s.kind != "ui" || s.name != "keyCaps") continue;
    for (const content::Entry& e : s.entries) {
      if (!e.IsIndex()) continue;
      std::vector<std::string> f = e.Fields();
      if (f.size() < 3) e.Fail("a key cap needs x | y | width");
      // The entry is passed along so that a bad number can be reported against it.
      auto number = [&](const std::string& text) { return int(content::ParseInt(text, 0, 10000, e)); };
      caps.push_back({e.Index(), number(f[0]), number(f[1]), number(f[2])});
    }
  }
  return caps;
}

std::string KeyCapLabel(int vk) {
  static const std::map<int, std::string> names = {
      {8, "BKSP"},  {9, "TAB"},   {11, "ALT"},  {13, "ENTER"}, {14, "CTRL"}, {15, "SHIFT"}, {16, "SHIFT"},
      {17, "CTRL"}, {18, "ALT"},  {20, "CAPS"}, {27, "ESC"},   {32, ""},     {33, "PGUP"},  {34, "PGDN"},
      {35, "END"},  {36, "HOME"}, {37, "<"},    {38, "^"},     {39, ">"},    {40, "v"},     {45, "INS"},
      {46, "DEL"},  {91, "WIN"},  {92, "WIN"},  {186, ";"},    {187, "="},   {188, ","},    {189, "-"},
      {190, "."},   {191, "/"},   {192, "`"},   {219, "["},    {220, "\\"},  {221, "]"},    {222, "'"}};
  if (auto it = names.find(vk); it != names.end()) return it->second;
  // Codes of digits and capital letters equal their ASCII values: 65 is "A".
  if ((vk >= 48 && vk <= 57) || (vk >= 65 && vk <= 90)) return std::string(1, char(vk));
  // 112 gives "F1" and 123 gives "F12".
  if (vk >= 112 && vk <= 123) return "F" + std::to_string(vk - 111);
  return std::to_string(vk);
}

}  // namespace art

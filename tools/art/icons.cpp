// Reading content/icons.txt and drawing the item icons.
#include "tools/art/icons.h"

#include <sstream>

namespace art {

// Turns the icon text into IconSpec records, one line at a time. ParseIcons stops at the first bad
// line with a numbered message, and the icons read before it stay in out. Str hands the caller's
// fallback back for an absent key, so no parameter is required.
std::string IconSpec::Str(const std::string& key, const std::string& fallback) const {
  auto it = params.find(key);
  return it == params.end() ? fallback : it->second;
}

bool ParseIcons(const std::string& text, std::vector<IconSpec>& out, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::string body = line, what;
    size_t bar = line.find('|');
    // The description is cut off first, so an "=" in it is never read as a parameter.
    if (bar != std::string::npos) {
      body = line.substr(0, bar);
      what = line.substr(bar + 1);
      size_t a = what.find_first_not_of(' ');
      what = a == std::string::npos ? "" : what.substr(a);
    }
    std::istringstream words(body);
    std::string kind;
    if (!(words >> kind) || kind[0] == '#') continue;
    IconSpec icon;
    if (kind != "icon" || !(words >> icon.number >> icon.shape)) {
      error = "line " + std::to_string(number) + ": expected icon NUMBER SHAPE [KEY=VALUE ...] | what it is";
      return false;
    }
    if (icon.number < 1 || icon.number > 32767) {
      error = "line " + std::to_string(number) + ": icon numbers run from 1 to 32767";
      return false;
    }
    for (std::string p; words >> p;) {
      // Splits at the first "=", so a value may itself contain one.
      size_t eq = p.find('=');
      if (eq == std::string::npos) {
        error = "line " + std::to_string(number) + ": \"" + p + "\" is not KEY=VALUE";
        return false;
      }
      // A repeated key keeps its last value.
      icon.params[p.substr(0, eq)] = p.substr(eq + 1);
    }
    icon.what = what;
    out.push_back(icon);
  }
  return true;
}

}  // namespace art

// Look-up of palette colours by name.
#include "tools/art/palette.h"

#include <stdexcept>

namespace art {

// Finds a palette colour by exact name, first match first; Colour wraps LookUpColour and throws
// where that returns false and leaves out untouched.
bool LookUpColour(const std::string& name, Rgba& out) {
  for (const NamedColour& c : kPalette) {
    if (name == c.name) {
      out = c.colour;
      return true;
    }
  }
  return false;
}

Rgba Colour(const std::string& name) {
  Rgba c;
  if (!LookUpColour(name, c)) throw std::runtime_error("unknown colour \"" + name + "\"");
  return c;
}

}  // namespace art

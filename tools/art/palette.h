// The one palette of the game's interface art: every picture the art
// generator draws takes its colours from here, by name.
#pragma once

#include <cstdint>
#include <string>

#include "tools/artkit/colour.h"

namespace art {

using artkit::kClear;
using artkit::Opaque;
using artkit::Rgba;

// Named colours, darkest to lightest within each family.
struct NamedColour {
  const char* name;
  Rgba colour;
};

constexpr NamedColour kPalette[] = {
    {"ink", Opaque(0x10131c)},     {"black", Opaque(0x1a1a1e)},   {"shade", Opaque(0x1c2233)},
    {"navy", Opaque(0x22346a)},    {"panel", Opaque(0x283252)},   {"panelhi", Opaque(0x3b4a78)},
    {"edge", Opaque(0x5d71a8)},    {"steel", Opaque(0x4c6592)},   {"steelhi", Opaque(0x7892c2)},
    {"grey", Opaque(0x858ca0)},    {"dim", Opaque(0xaab3c9)},     {"light", Opaque(0xe8ecf4)},
    {"white", Opaque(0xffffff)},   {"gold", Opaque(0xf2c75c)},    {"goldd", Opaque(0xa37c28)},
    {"yellow", Opaque(0xf6e35a)},  {"orange", Opaque(0xf39a3c)},  {"oranged", Opaque(0xa65a1a)},
    {"red", Opaque(0xe8564c)},     {"redd", Opaque(0x8e2a25)},    {"green", Opaque(0x72d66c)},
    {"greend", Opaque(0x2e7a36)},  {"blue", Opaque(0x72aaff)},    {"blued", Opaque(0x2c4f9c)},
    {"cyan", Opaque(0x6ee0e6)},    {"cyand", Opaque(0x1f7f86)},   {"violet", Opaque(0xb884ee)},
    {"violetd", Opaque(0x5c3196)}, {"pink", Opaque(0xf49dc3)},    {"brown", Opaque(0x5a3a22)},
    {"wood", Opaque(0xa8743e)},    {"woodhi", Opaque(0xd09a5a)},  {"cream", Opaque(0xf4e8c8)},
    {"link", Opaque(0x8cc4ff)},    {"skin", Opaque(0xf2cca6)},    {"skind", Opaque(0xc99872)},
    {"leaf", Opaque(0x4fae4a)},    {"stone", Opaque(0x8f8a84)},   {"stonehi", Opaque(0xbdb8b0)},
    {"silver", Opaque(0xc9d0dc)},  {"silverd", Opaque(0x6e7686)}, {"bar", Opaque(0x3a4368)},
};

// The colour of a palette name; unknown names are an error of the caller
// (LookUpColour returns false for them).
bool LookUpColour(const std::string& name, Rgba& out);
Rgba Colour(const std::string& name);

// Colour arithmetic for shading: mix towards another colour by t/255.
inline Rgba Mix(Rgba a, Rgba b, int t) {
  return artkit::MixSteps(a, b, t);
}

}  // namespace art

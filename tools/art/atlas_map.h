// The atlas map: the named rectangles of the atlas pictures, read from
// content/art/atlas_map.txt, and the checks that keep it sound (no two
// rectangles overlap unless the pair is listed as meant, every picture
// within the largest size a renderer must accept and mostly covered by its
// rectangles).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace art {

// The largest picture side the renderer must handle.
constexpr int kMaxPictureSide = 8192;
// The largest share of a picture's pixels that may lie outside every one of
// its rectangles: decoded, they cost memory like any other pixel. (The skill
// icons' row and the hit effects' columns, fixed by the game, leave atlas 6
// a little under this.)
constexpr double kMaxUnusedShare = 2.0 / 3.0;

struct Element {
  std::string atlas;  // "1".."8" or "title"
  int x = 0, y = 0, w = 0, h = 0;
  std::string name;
  std::string look;
  std::map<std::string, std::string> params;
  std::string from;  // who draws it, in the game's words
  int line = 0;

  int Int(const std::string& key, int fallback) const;
  std::string Str(const std::string& key, const std::string& fallback) const;
  bool Has(const std::string& key) const { return params.count(key) != 0; }
};

struct MeantOverlap {
  std::string a, b, reason;
  int line = 0;
};

struct AtlasMap {
  std::vector<Element> elements;
  std::vector<MeantOverlap> meant;

  const Element* Find(const std::string& name) const;
  std::vector<const Element*> InAtlas(const std::string& atlas) const;
  // The picture names in the order they first appear.
  std::vector<std::string> Atlases() const;
};

struct Size {
  int w = 0, h = 0;
};

// Parses the map text; false with a message naming the line on a bad line.
bool ParseAtlasMap(const std::string& text, AtlasMap& out, std::string& error);

// The size of a picture: the union of its rectangles.
Size PictureSize(const AtlasMap& map, const std::string& atlas);
// The share of a picture's pixels that no rectangle covers (0 .. 1).
double UnusedShare(const AtlasMap& map, const std::string& atlas);

bool Overlaps(const Element& a, const Element& b);

// Every fault of the map, one message each: duplicate names, empty
// rectangles, negative positions, pictures beyond the size limit or with
// more than the allowed share of unused pixels, overlaps
// not listed as meant, and meant lines that name unknown elements, pair two
// pictures or no longer overlap.
std::vector<std::string> FindProblems(const AtlasMap& map);

std::string ReadTextFile(const std::string& path);

}  // namespace art

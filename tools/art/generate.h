// The art build: reads the atlas map, the fonts and the icon list, draws
// every picture and writes the pictures, the font metrics, the icon
// positions and the key caps of the options keyboard.
#pragma once

#include <string>
#include <vector>

#include "tools/art/atlas_map.h"
#include "tools/art/canvas.h"
#include "tools/art/glyphs.h"
#include "tools/art/icons.h"

namespace art {

struct ArtSources {
  AtlasMap map;
  std::vector<FontSpec> fonts;
  std::vector<IconSpec> icons;
};

// Reads content/art/atlas_map.txt, content/art/fonts.txt and
// content/icons.txt under the content folder; throws with every fault found
// (a map problem, a look or icon shape nobody draws, a font row missing).
ArtSources LoadArtSources(const std::string& contentDir);

struct ArtResult {
  std::vector<std::pair<std::string, Canvas>> pictures;  // file name under data/ui, picture
  std::string fontMetrics;                                // text of the font-metrics file
  std::string iconPositions;                              // text of the icon-position file
  std::string keyCaps;                                    // text of the key-cap file
};

ArtResult DrawArt(const ArtSources& sources, const std::string& fontDir);

// The asset file name of a picture of the map: "atlas1.png" .. "atlas8.png",
// "ui_title.png".
std::string PictureFileName(const std::string& atlas);

}  // namespace art

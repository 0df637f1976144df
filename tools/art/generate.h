// The art build: reads the atlas map, the fonts, the icon list and the key
// caps, draws every picture and writes the pictures, the font metrics and
// the icon positions.
#pragma once

#include <string>
#include <vector>

#include "tools/art/atlas_map.h"
#include "tools/art/canvas.h"
#include "tools/art/glyphs.h"
#include "tools/art/icons.h"
#include "tools/art/keyboard.h"

namespace art {

struct ArtSources {
  AtlasMap map;
  std::vector<FontSpec> fonts;
  std::vector<IconSpec> icons;
  std::vector<KeyCapPlace> keyCaps;
};

// Reads content/art/atlas_map.txt, content/art/fonts.txt, content/icons.txt
// and the key caps of content/tables/keyboard.txt under the content folder;
// throws with every fault found (a map problem, a look or icon shape nobody
// draws, a font row missing, a key cap outside the keyboard picture).
ArtSources LoadArtSources(const std::string& contentDir);

struct ArtResult {
  std::vector<std::pair<std::string, Canvas>> pictures;  // file name under data/ui, picture
  std::string fontMetrics;                               // text of the font-metrics file
  std::string iconPositions;                             // text of the icon-position file
};

ArtResult DrawArt(const ArtSources& sources, const std::string& fontDir);

// The asset file name of a picture of the map: "atlas1.png" .. "atlas8.png",
// "ui_title.png".
std::string PictureFileName(const std::string& atlas);

}  // namespace art

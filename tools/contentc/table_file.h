// Builds the table file "ui\ui_editor.dat" from the content sources and the
// art tool's font metrics and icon layout.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/tables.h"
#include "tools/contentc/source_text.h"

namespace content {

struct TableFile {
  UiTables ui;
  std::vector<BitmapFont> fonts;  // fonts 1..n
  EditorUiTables editor;
};

struct IconCell {
  int32_t icon = 0;
  IconPosition position;
};

// "font N cellWidth cellHeight row adv0 .. adv94" lines; fonts numbered 1..n without gaps.
std::vector<BitmapFont> ReadFontMetrics(const std::string& path);
// "icon N x y" lines.
std::vector<IconCell> ReadIconCells(const std::string& path);

// The `ui` and `editor` sections of the sources, every list required once.
TableFile BuildTableFile(const std::vector<Section>& sections, std::vector<BitmapFont> fonts,
                         const std::vector<IconCell>& icons);
// The file's bytes: the UiTables, the 8-bit font count, the fonts, the EditorUiTables.
std::vector<uint8_t> EncodeTableFile(const TableFile& file);

// Height of a help tooltip's body for a text, measured with font 21 as the
// tooltip breaks it: "@" starts a line, and so does a character that would
// take the line past 218 pixels.
int16_t HelpBodyHeight(const std::string& body, const BitmapFont& font21);

}  // namespace content

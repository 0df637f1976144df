// Builds the book file "ui\ui_books.dat" from the `book` sections.
//
//   [book 1]                  <- the book number, 1.. without gaps
//   format = 1                <- background "ui\ui_book_1"
//   pageMode = 0              <- 1 one page, 0 two pages
//   startX = 60 ...           <- startY, height, width, secondPageX
//   asset.1 = 0 | 0 | 64 | 64 | 40 | 30   <- a decoration of atlas 3
//   1 = CENTER | 24 | 1 | THE OLD ALMANAC  <- line 1: alignment, leading, style, text
//   2 = LEFT | 18 | 10 | Plain text, then {2}red{10} again.
//
// Each numbered line is one line of the page and ends with a line break;
// "{n}" inside a text switches to style n. A line wider than the book's
// line width is refused, so every line keeps its own alignment and leading.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/tables.h"
#include "story/book_manager.h"
#include "tools/contentc/source_text.h"

namespace content {

bookManager::BookFile BuildBookFile(const std::vector<Section>& sections,
                                    const std::vector<BitmapFont>& fonts);
std::vector<uint8_t> EncodeBookFile(const bookManager::BookFile& file);

}  // namespace content

// The story compiler: the demo story compiles to the built story file, and
// decompiling and compiling again gives the same bytes; long texts are
// spread over pages that fit the dialogue box; faults name their line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "base/codec.h"
#include "editors/d2d_document_editor.h"
#include "items/item_manager.h"
#include "story/npc.h"
#include "tests/content/built_content.h"
#include "tests/support/temp_dir.h"
#include "tools/contentc/asset_check.h"
#include "tools/contentc/story_file.h"

namespace fs = std::filesystem;
using content_test::BuildDir;
using content_test::SourceDir;

namespace {

std::vector<content::Section> DemoSources() {
  // In name order, as the build hands them to the compiler (the NPCs are
  // numbered in the order of their sections).
  std::vector<fs::path> files;
  // directory_iterator gives no fixed order, so without the sort the NPC numbers, and with them
  // the compiled bytes, could change from one machine to another.
  for (const auto& e : fs::directory_iterator(SourceDir() + "/content/story")) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  std::vector<content::Section> all;
  for (const fs::path& f : files) {
    auto s = content::ParseSourceFile(f.string());
    all.insert(all.end(), s.begin(), s.end());
  }
  return all;
}

// The symbols are loaded from the built data on the first call and shared by every later one, so
// these tests need a finished content build.
const content::StorySymbols& Symbols() {
  static const content::StorySymbols s = content::LoadStorySymbols(BuildDir() + "/data/");
  return s;
}

// Returns the message of a SourceError, or an empty string when f finishes without one. Other
// exceptions pass through and fail the test.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const content::SourceError& e) {
    return e.what();
  }
  return "";
}

// A source with one NPC on the town map and the given entry lines.
std::string OneNpc(const std::string& entry) {
  return "[story]\nclasses = 1\n[quest Q]\nid = 3\n[npc ANN]\nmap = map\\Greenvale\\Brookhollow\nat = 10 | "
         "20\n"
         "[entry ANN Q]\n" +
         entry;
}

// The name test.txt has no file behind it; it is what error messages show before the line number.
content::CompiledStory Compile(const std::string& text) {
  return content::CompileStory(content::ParseSource(text, "test.txt"), Symbols());
}

}  // namespace

TEST(StoryCompiler, TheDemoStoryDecompilesAndCompilesToTheSameBytes) {
  content::CompiledStory story = content::CompileStory(DemoSources(), Symbols());
  // Encoding the fresh compile and comparing it with the file on disk also shows that the build
  // used the same sources in the same order.
  std::vector<uint8_t> bytes = content::EncodeStoryFile(story);
  std::vector<uint8_t> built, images;
  ASSERT_TRUE(codec::ReadFile(BuildDir() + "/data/ui/ui_story1.dat", built));
  ASSERT_TRUE(codec::ReadFile(BuildDir() + "/data/ui/ui_sd.dat", images));
  EXPECT_EQ(bytes, built);
  EXPECT_EQ(codec::Encode(story.images), images);

  // The images and classes are handed over separately from the story bytes, which is why the
  // second compile is compared on all three.
  std::string source = content::DecompileStory(bytes, &images, story.classes, Symbols());
  content::CompiledStory again =
      content::CompileStory(content::ParseSource(source, "decompiled.txt"), Symbols());
  EXPECT_EQ(content::EncodeStoryFile(again), bytes);
  EXPECT_EQ(codec::Encode(again.images), images);
  EXPECT_EQ(again.classes, story.classes);
}

TEST(StoryCompiler, TheDocumentEditorKeepsThePagesOfEveryDemoDocument) {
  content::CompiledStory story = content::CompileStory(DemoSources(), Symbols());
  // NPCs and their entries are numbered from 1 and upper() is itself a valid index. An array that
  // was never allocated is skipped before its bound is asked for.
  for (int32_t n = 1; story.npcs.allocated() && n <= story.npcs.upper(); ++n) {
    const Npc* rec = story.npcs.Get(n);
    if (!rec || rec->entryCount <= 0) continue;
    for (int32_t e = 1; e <= rec->entryCount; ++e) {
      const Entry* entry = rec->entries.Get(e);
      // Only dialogue entries with cells have pages to cut; the other kinds are passed over.
      if (!entry || entry->kind != EntryKind::Dialogue || !entry->document.cells.allocated()) continue;
      const Document& d = entry->document;
      Document edited = d;
      // The cursor is kept outside the document, so it is reset before each pagination. Otherwise
      // the place left by the previous document could carry into this one.
      d2d::ResetDocumentCursor();
      d2d::PaginateDocument(edited);
      // Comparing the encoded forms covers the whole record, not just the page bounds, so a stray
      // change to a cell shows up too.
      EXPECT_EQ(codec::Encode(edited), codec::Encode(d)) << rec->key << " entry " << e;
    }
  }
}

TEST(StoryCompiler, LongTextsBreakAtSpacesIntoPagesOfFiveLines) {
  std::string words;
  // The words run from word0 to word119. They must overflow one page, so that together with the
  // short page there are at least three.
  for (int i = 0; i < 120; ++i) words += "word" + std::to_string(i) + " ";
  auto story = Compile(OneNpc("[page ANN Q]\ntext = " + words + "\n[page ANN Q]\ntext = short\n"));
  const Document& d = story.npcs[1].entries[1].document;
  ASSERT_GE(d.PageCount(), 3);
  const BitmapFont& f = *itemManager::fonts.Get(19);
  // Stops before the last page, which is the short one and is checked separately below. With three
  // pages this visits 0 and 1.
  for (int32_t p = 0; p + 1 < d.PageCount(); ++p) {
    const Page& page = d.pages[p];
    // Each page opens with a line break, and every line break starts a line.
    EXPECT_EQ(d.cells[page.firstCell].attribute, CellAttr::LineBreak) << "page " << p;
    int32_t lines = 0, width = 0;
    for (int32_t i = page.firstCell; i <= page.lastCell; ++i) {
      const Cell& c = d.cells[i];
      if (c.attribute == CellAttr::LineBreak) {
        // No word is cut: a line ends before a space that became its break.
        const Cell* before = i > page.firstCell ? &d.cells[i - 1] : nullptr;
        // Two breaks in a row are an empty line, which has no last glyph to check. Glyph 0 is the
        // space, because glyphs are numbered from character 32.
        if (before && before->attribute != CellAttr::LineBreak) {
          EXPECT_NE(before->glyph, 0) << "page " << p << " cell " << i;
        }
        ++lines, width = 0;
        continue;
      }
      // The width is summed from the font's own advances and tested after each cell, so the
      // failure points at the first line that passes 787 pixels.
      width += f.advances[c.glyph];
      EXPECT_LE(width, 793 - 6) << "page " << p;
    }
    // Counts breaks, including the one that opens the page, so five breaks are five lines. The
    // page that ends the long text is held to this as well, however few words are left for it.
    EXPECT_EQ(lines, 5) << "page " << p;
  }
  // The short page after the long text keeps its own page.
  const Page& last = d.pages[d.PageCount() - 1];
  // The bounds are inclusive: one line break and the five letters of "short" are six cells, a
  // difference of 5.
  EXPECT_EQ(last.lastCell - last.firstCell, 5);
  // The document editor's pagination cuts the pages where they were written.
  Document edited = d;
  d2d::ResetDocumentCursor();
  // The return value is the index of the last page, one less than the count.
  EXPECT_EQ(d2d::PaginateDocument(edited), d.PageCount() - 1);
  for (int32_t p = 0; p < d.PageCount(); ++p) {
    EXPECT_EQ(edited.pages[p].firstCell, d.pages[p].firstCell) << "page " << p;
    EXPECT_EQ(edited.pages[p].lastCell, d.pages[p].lastCell) << "page " << p;
  }
}

TEST(StoryCompiler, FaultsNameTheLine) {
  struct Case {
    std::string entry, message;
  };
  const Case cases[] = {
      {"items = No Such Thing x 2\n", "test.txt:9: unknown item \"No Such Thing\""},
      {"followUp = NOBODY\n", "test.txt:9: unknown quest \"NOBODY\""},
      {"transfer = map\\Nowhere\n", "test.txt:9: unknown map"},
      {"warp = BOB\n", "test.txt:9: unknown NPC \"BOB\""},
      {"link.1 = kill | NOBODY | \"x\"\n", "test.txt:9: unknown mob \"NOBODY\""},
      {"command.1 = 1 | 1 | 0 | GOTO | \"GO\" | nowhere\n", "test.txt:9: no page is labelled \"nowhere\""},
      {"command.2 = 1 | 1 | 0 | EXIT | \"GO\" | 0\n", "test.txt:9: command.1 is missing"},
      {"colour = 3\n", "test.txt:9: unknown key \"colour\""},
      {"[page ANN Q]\ntext = ^x\n", "test.txt:10: \"^\" is followed by a style number"},
      {"conditions = has Spring Water\n", "test.txt:9: a condition is a number"},
      {"conditions = take Nothing Here\n", "test.txt:9: unknown item \"Nothing Here\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    std::string error = ErrorOf([&] { Compile(OneNpc(c.entry)); });
    // ErrorOf gives an empty string when the compile succeeds, so a fault that goes unnoticed
    // fails here too.
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(StoryCompiler, ConditionsAreNumbersOrNamedByWhatTheyAsk) {
  auto story =
      Compile(OneNpc("conditions = switch 5 | noswitch 6 | item Spring Water | noitem Spring Water | take "
                     "Spring Water | -12\n"));
  // The symbol table is keyed by upper-case names, while the source writes "Spring Water"; the
  // compiler has to match them regardless of case.
  const int16_t water = static_cast<int16_t>(Symbols().itemIds.at("SPRING WATER"));
  // A switch is its number and noswitch its negative; items are told apart by an offset on the id.
  // For an item with id 7, item gives 11007, noitem gives -10993 and take gives 21008. A bare
  // number such as -12 passes unchanged. The results are 16-bit, so take only fits ids up to
  // 11766.
  std::vector<int16_t> want = {5,
                               -6,
                               static_cast<int16_t>(water + 11000),
                               static_cast<int16_t>(water - 11000),
                               static_cast<int16_t>(water + 21001),
                               -12};
  EXPECT_EQ(story.npcs[1].entries[1].rules.conditions.items(), want);
}

TEST(StoryCompiler, MarkupBecomesTheCellsOfThePage) {
  auto story =
      Compile(OneNpc("link.1 = item | Spring Water | \"water\"\ncommand.1 = 1 | 1 | 0 | EXIT | \"OK\" | 0\n"
                     "[page ANN Q]\ntext = a^2b{1}\\n[1]<1>\\^\n"));
  const Document& d = story.npcs[1].entries[1].document;
  // A plain character is stored as its code less 32, so 'a' becomes 65. The ^2 gives its style to
  // the characters after it, across the line break, but markers and breaks carry their own
  // attribute. The link {1} and the option <1> store 17, which is '1' less 32, while the button
  // [1] stores the character code 49. An escaped \^ is an ordinary character.
  std::vector<Cell> want = {{0, CellAttr::LineBreak},
                            {'a' - 32, 0},
                            {'b' - 32, 2},
                            {17, CellAttr::Link},
                            {0, CellAttr::LineBreak},
                            {'1', CellAttr::CommandButton},
                            {'1' - 32, CellAttr::OptionMarker},
                            {'^' - 32, 2}};
  EXPECT_EQ(d.cells.items(), want);
  // Links are numbered from 1, as in link.1, and the item name has already been resolved to its
  // id.
  EXPECT_EQ(d.links[1].targetId, Symbols().itemIds.at("SPRING WATER"));
}

TEST(StoryCheck, FollowsEveryPictureSpriteAndMapTheStoryNames) {
  testing_support::TempDir dir;
  std::string data = dir.path() + "data";
  fs::create_directories(data + "/ui");
  for (const char* f : {"ui/ui_editor.dat", "ui/ui_items.dat"})
    fs::copy_file(BuildDir() + "/data/" + f, data + "/" + f);
  // The real worlds and maps are copied so that the map ANN stands on exists and only the names
  // planted below are missing.
  fs::copy(BuildDir() + "/data/world", data + "/world", fs::copy_options::recursive);
  fs::copy(BuildDir() + "/data/map", data + "/map", fs::copy_options::recursive);
  // Plants three picture problems: portrait 1 names a sheet that does not exist, scene.1 asks for
  // portrait 2, which is not defined, and scene.2 uses the player's portrait, whose picture is not
  // copied.
  auto story = Compile(
      "[story]\nclasses = 1\n[quest Q]\nid = 3\n[portrait 1]\nsheet = Nobody\n"
      "[npc ANN]\nmap = map\\Greenvale\\Brookhollow\nat = 10 | 20\n[entry ANN Q]\n[page ANN Q]\n"
      "scene.1 = SD | 2 | 0 | 0 | 0\nscene.2 = MC | 0\ntext = hi\n");
  // The sprite is set on the compiled record, after the compile and before the file is written, so
  // the checker meets it as stored data.
  story.npcs[1].look.hasSprite = -1;
  story.npcs[1].look.spriteName = "ANN";
  codec::WriteFileAtomic(data + "/ui/ui_story1.dat", content::EncodeStoryFile(story));
  codec::WriteFileAtomic(data + "/ui/ui_sd.dat", codec::Encode(story.images));
  // A seed file for a map that does not exist, naming an NPC the story lacks, gives two separate
  // problems.
  dir.Write("dev/npcmap/Greenvale/Nowhere.txt", "BOB,1,2\n");
  content::CheckOptions o;
  o.dataDir = data;
  o.devDir = dir.path() + "dev";
  content::CheckReport r;
  content::CheckStoryFiles(o, r);
  // The problems are joined into one text because the order and number of them do not matter, only
  // that each expected part occurs.
  std::string all;
  for (const std::string& p : r.problems) all += p + "\n";
  for (const char* want :
       {"portrait sheet 1 \"SD\\Nobody\" is missing", "NPC ANN: sprite sheet \"npc\\ANN\" is missing",
        "NPC ANN: chibidata", "no portrait 2", "the player's portrait \"SD\\MC\" is missing",
        "seed file Greenvale\\Nowhere: map", "seed BOB: chibidata"}) {
    EXPECT_NE(all.find(want), std::string::npos) << want << "\n" << all;
  }
}

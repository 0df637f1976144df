// The story compiler and decompiler. A source holds these sections:
//
//   [story]                 classes = 1 | 2        the class files to write
//   [quest NAME]            id = 12                quest ids are fixed here
//   [portrait N]            sheet = NAME, anchor = A
//   [event N]               picture = NAME
//   [npc NAME]              map, at = x | y, range, facing, sprite, display,
//                           copy = NPC, bubble.N = align | text
//   [entry NPC QUEST]       title, kind, rules, outcome, links, commands
//   [page NPC QUEST]        label, text, scene.K = KIND | value | params...
//
// Page text is one line of characters with a little markup: ^N switches the
// text style, [K] is the button of command key K, <K> its option marker,
// {N} link N, \n a line break, \xHH a raw character and \^ \[ \< \{ \\ the
// characters themselves. Long texts are broken at spaces and spread over as
// many pages as they need, measured with the fonts of the dialogue box.
#include "tools/contentc/story_file.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include "base/codec.h"
#include "base/random.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_loader.h"
#include "engine/table_files.h"
#include "items/item_manager.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"
#include "world/mob.h"
#include "world/world.h"

namespace content {

namespace {

// Paginate cuts pages by this number and BuildEntry fills pages up to it, so both must go on using
// the same constant.
constexpr int32_t kLinesPerPage = 5;

// The setting of an item page the source does not write: a shop shows only
// the pages written for it (setting 0), so the others get 1; a gachapon's
// settings are numbers of its rules, 0 unless written.
int32_t UnwrittenPageSetting(const ::Entry& e) {
  return e.kind == EntryKind::Shop ? 1 : 0;
}
// Text runs from its start x to this right edge. That leaves 793 - 6 = 787 px on a plain page and
// 793 - 200 = 593 px on a page whose scene has an MC command.
constexpr int32_t kTextRight = 793;
constexpr int32_t kPlainTextX = 6;
constexpr int32_t kPortraitTextX = 200;
constexpr int32_t kTextFont = d2d::FontNumber::PageText;
// Room kept for the character's name where a text says "$$".
constexpr const char* kNameRoom = "MMMMMMMMMMMM";

// Names are stored and looked up in upper case, which makes references in the sources
// case-insensitive. The cast to unsigned char is needed because toupper is undefined for negative
// values.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Tells a number from a name wherever a source may give either. "-5" counts as a number, "-" and
// the empty text do not. Since the lookups ask this first, a quest, item or mob whose name is all
// digits can't be reached by that name.
bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}

// ------------------------------------------------------------ names of codes

struct NamedCode {
  const char* name;
  int32_t code;
};

constexpr NamedCode kEntryKinds[] = {{"talk", EntryKind::Dialogue},
                                     {"shop", EntryKind::Shop},
                                     {"stash", EntryKind::Stash},
                                     {"gachapon", EntryKind::Gachapon}};
// The 0 of RUN only selects the default branch in BuildCommand, which then replaces it with a
// quest id. In a finished record any type of 0 or more is such an id, and CollectQuests and
// WriteCommand depend on that.
constexpr NamedCode kCommandTypes[] = {
    {"GOTO", CommandType::GoTo},   {"WARP", CommandType::Warp},       {"GIVE", CommandType::Give},
    {"JUMP", CommandType::Jump},   {"MISSION", CommandType::Mission}, {"REWARD", CommandType::Reward},
    {"TRANS", CommandType::Trans}, {"EXIT", CommandType::Exit},       {"RUN", 0}};
constexpr NamedCode kSceneKinds[] = {
    {"EFFECT", SceneKind::Effect}, {"OPACITY", SceneKind::Opacity}, {"TITLE", SceneKind::Title},
    {"SD", SceneKind::Sd},         {"EVT", SceneKind::Evt},         {"EVT2", SceneKind::Evt2},
    {"ANIM", SceneKind::Anim},     {"SD3", SceneKind::Sd3},         {"MC", SceneKind::Mc},
    {"MO", SceneKind::Mo},         {"SND", SceneKind::Snd},         {"BGM", SceneKind::Bgm},
    {"ANM2", SceneKind::Anm2}};
constexpr NamedCode kLinkTypes[] = {
    {"item", LinkType::Item}, {"monster", LinkType::Monster}, {"kill", LinkType::Kill}};
constexpr NamedCode kAlignments[] = {{"centre", 0}, {"left", 1}, {"right", 2}};
constexpr NamedCode kGiveKinds[] = {{"progress", 0}, {"visibility", 1}, {"switch", 2}};
constexpr NamedCode kGoalKinds[] = {{"kill", 0}, {"hold", 1}, {"pay", 2}, {"cond", 3}};
constexpr NamedCode kRewardKinds[] = {{"item", 0}, {"hpmp", 1},  {"skill", 2}, {"ap", 3},
                                      {"sp", 4},   {"tavos", 5}, {"exp", 6}};
constexpr NamedCode kRandomRewardTypes[] = {
    {"item", 0}, {"gold", 1}, {"exp", 2}, {"summon", 3}, {"empty", 4}};
constexpr NamedCode kJumpKinds[] = {{"progress", 0}, {"visibility", 1}};

// The comparison is exact. Callers whose table is in upper case pass the word through Upper first;
// the words of the lower-case tables must be written as they stand. Fail does not return, so no
// value is needed after the loop.
template <size_t N>
int32_t CodeOf(const NamedCode (&table)[N], const std::string& name, const Entry& where, const char* what) {
  for (const NamedCode& c : table) {
    if (name == c.name) return c.code;
  }
  where.Fail("unknown " + std::string(what) + " \"" + name + "\"");
}
// A code that is not in the table comes out as its number.
template <size_t N>
std::string NameOf(const NamedCode (&table)[N], int32_t code) {
  for (const NamedCode& c : table) {
    if (c.code == code) return c.name;
  }
  return std::to_string(code);
}

// ------------------------------------------------------------ compiling

struct PageSource {
  const Section* section = nullptr;
  std::string label;
};

// The [entry] section with its [page] sections in source order. The pointers lead into the section
// list given to the compiler, and both names are already in upper case.
struct EntrySource {
  const Section* section = nullptr;
  std::string npc, quest;
  std::vector<const Section*> pages;
};

// Works in two steps: Index collects the names, numbers and sections, then the Build methods turn
// sections into records. It keeps references to the section list and the symbols, so both must
// outlive it.
class Compiler {
 public:
  Compiler(const std::vector<Section>& sections, const StorySymbols& symbols)
      : all_(sections), sym_(symbols) {}

  CompiledStory Run() {
    // This has to run first: a section may name NPCs and quests that are defined further down, and
    // the Build methods only look names up.
    Index();
    CompiledStory out;
    out.classes = classes_;
    out.images = images_;
    // Element 0 is allocated but not filled, because NPC numbers start at 1 and 0 means no NPC.
    out.npcs.Allocate(0, static_cast<int32_t>(npcSections_.size()));
    out.npcCount = static_cast<int16_t>(npcSections_.size());
    for (size_t i = 0; i < npcSections_.size(); ++i) {
      out.npcs[static_cast<int32_t>(i + 1)] = BuildNpc(*npcSections_[i]);
    }
    for (const EntrySource& e : entries_) {
      // The lookup can't fail, since Index has refused entries of unknown NPCs.
      int32_t n = npcIndex_.at(e.npc);
      Npc& rec = out.npcs[n];
      // In a copy the count holds the negated number of another NPC, so counting entries on it
      // would change which NPC it points to.
      if (rec.entryCount < 0) e.section->Fail("a linked copy offers the entries of the NPC it copies");
      // The array grows by one for each [entry], and the count is raised only after the entry is
      // stored. An NPC's entries therefore keep their source order, numbered from 1.
      rec.entries.EnsureIndex(rec.entryCount + 1, 1);
      rec.entries[rec.entryCount + 1] = BuildEntry(e);
      ++rec.entryCount;
    }
    return out;
  }

 private:
  const std::vector<Section>& all_;
  const StorySymbols& sym_;
  std::vector<int32_t> classes_;
  std::map<std::string, int32_t> quests_;
  std::map<std::string, int32_t> npcIndex_;
  std::vector<const Section*> npcSections_;
  std::vector<EntrySource> entries_;
  d2d::SceneImageLists images_;

  // Goes through the sections once. A page must follow its [entry], as it is attached on the spot;
  // the NPC and quest names of entries are checked after the loop, when all definitions are known.
  void Index() {
    std::map<std::string, size_t> entryAt;
    for (const Section& s : all_) {
      if (s.kind == "story") {
        const Entry* c = s.Find("classes");
        if (!c) s.Fail("[story] needs \"classes\"");
        for (const std::string& f : c->Fields()) {
          classes_.push_back(static_cast<int32_t>(ParseInt(f, 0, 255, *c)));
        }
      } else if (s.kind == "quest") {
        const Entry* id = s.Find("id");
        if (!id) s.Fail("a quest needs an id");
        if (quests_.count(Upper(s.name))) s.Fail("quest " + s.name + " is defined twice");
        quests_[Upper(s.name)] = static_cast<int32_t>(id->Int(1, 32767));
      } else if (s.kind == "portrait") {
        // The number is the section's name, not an entry, so Where(s) supplies the line for an
        // error message.
        int32_t n = static_cast<int32_t>(ParseInt(s.name, 1, 32767, Where(s)));
        const Entry* sheet = s.Find("sheet");
        const Entry* anchor = s.Find("anchor");
        if (!sheet) s.Fail("a portrait needs a sheet");
        SetPortrait(n, sheet->value, anchor ? static_cast<int32_t>(anchor->Int(-32768, 32767)) : 0);
      } else if (s.kind == "event") {
        int32_t n = static_cast<int32_t>(ParseInt(s.name, 1, 32767, Where(s)));
        const Entry* pic = s.Find("picture");
        if (!pic) s.Fail("an event picture needs a picture");
        SetEvent(n, pic->value);
      } else if (s.kind == "npc") {
        std::string key = Upper(s.name);
        // Blanks separate the words of [entry NPC QUEST], so an NPC name containing one could
        // never be referred to.
        if (key.empty() || key.find_first_of(" \t") != std::string::npos)
          s.Fail("an NPC needs a name without blanks");
        if (npcIndex_.count(key)) s.Fail("NPC " + s.name + " is defined twice");
        npcSections_.push_back(&s);
        // Taken after the push, so the first NPC gets number 1, the same number that Run uses for
        // its record.
        npcIndex_[key] = static_cast<int32_t>(npcSections_.size());
      } else if (s.kind == "entry" || s.kind == "page") {
        std::istringstream in(s.name);
        std::string npcName, quest, extra;
        in >> npcName >> quest >> extra;
        if (quest.empty() || !extra.empty()) s.Fail("write [" + s.kind + " NPC QUEST]");
        std::string key = Upper(npcName) + " " + Upper(quest);
        if (s.kind == "entry") {
          if (entryAt.count(key)) s.Fail("entry " + s.name + " is defined twice");
          // An index is kept and not a pointer, because entries_ may move its elements while it
          // grows.
          entryAt[key] = entries_.size();
          entries_.push_back({&s, Upper(npcName), Upper(quest), {}});
        } else {
          auto it = entryAt.find(key);
          if (it == entryAt.end()) s.Fail("a page of " + s.name + " comes before its [entry]");
          entries_[it->second].pages.push_back(&s);
        }
      } else {
        s.Fail("unknown section kind \"" + s.kind + "\"");
      }
    }
    // No section can be blamed for what is absent, so this message carries no file and line.
    if (classes_.empty()) throw SourceError("the story sources need a [story] section with its classes");
    for (const EntrySource& e : entries_) {
      if (!npcIndex_.count(e.npc)) e.section->Fail("unknown NPC " + e.npc);
      Quest(e.quest, Where(*e.section));
    }
  }

  // An Entry with nothing but a position, for helpers that report errors through an Entry when a
  // section header is at fault.
  static Entry Where(const Section& s) {
    Entry e;
    e.file = s.file;
    e.line = s.line;
    return e;
  }

  // The count is the highest number seen, not how many portraits there are: numbers 1 and 5 give a
  // count of 5 with empty slots between. A number given again replaces the earlier portrait.
  void SetPortrait(int32_t n, const std::string& name, int32_t anchor) {
    if (n > images_.portraitCount) images_.portraitCount = static_cast<int16_t>(n);
    images_.portraits.EnsureIndex(n, 1);
    images_.portraits[n] = {name, static_cast<int16_t>(anchor)};
  }
  void SetEvent(int32_t n, const std::string& name) {
    if (n > images_.eventCount) images_.eventCount = static_cast<int16_t>(n);
    images_.events.EnsureIndex(n, 1);
    images_.events[n] = name;
  }

  int32_t Quest(const std::string& name, const Entry& where) const {
    if (AllDigits(name)) return static_cast<int32_t>(ParseInt(name, 0, 32767, where));
    auto it = quests_.find(Upper(name));
    if (it == quests_.end()) where.Fail("unknown quest \"" + name + "\"");
    return it->second;
  }
  // An empty name or "0" means no NPC and gives 0. Callers that need one must test for it, as
  // BuildNpc does for "copy".
  int32_t NpcRef(const std::string& name, const Entry& where) const {
    if (name.empty() || name == "0") return 0;
    auto it = npcIndex_.find(Upper(name));
    if (it == npcIndex_.end()) where.Fail("unknown NPC \"" + name + "\"");
    return it->second;
  }
  // Accepts nothing (0), an id or a name. Names are found only when a single item bears them,
  // because LoadStorySymbols drops shared ones; such items have to be given by id.
  int32_t Item(const std::string& name, const Entry& where) const {
    if (name.empty() || name == "0") return 0;
    if (AllDigits(name)) {
      int32_t id = static_cast<int32_t>(ParseInt(name, 0, 32767, where));
      if (!sym_.itemNames.count(id)) where.Fail("no item has id " + name);
      return id;
    }
    auto it = sym_.itemIds.find(Upper(name));
    if (it == sym_.itemIds.end())
      where.Fail("unknown item \"" + name + "\" (or one of several of that name)");
    return it->second;
  }
  // A mob by its key name (or its template id).
  int32_t Mob(const std::string& name, const Entry& where) const {
    if (AllDigits(name)) {
      int32_t id = static_cast<int32_t>(ParseInt(name, 0, 32767, where));
      if (!sym_.mobNames.count(id)) where.Fail("no mob has id " + name);
      return id;
    }
    auto it = sym_.mobIds.find(Upper(name));
    if (it == sym_.mobIds.end()) where.Fail("unknown mob \"" + name + "\"");
    return it->second;
  }
  Location Map(const std::string& path, const Entry& where) const {
    auto it = sym_.maps.find(Upper(path));
    if (it == sym_.maps.end()) where.Fail("unknown map \"" + path + "\"");
    return it->second;
  }
  // A condition code, as a number or by what it asks: "switch N" (on),
  // "noswitch N" (not exactly 1), "item NAME" (held or worn), "noitem NAME"
  // and "take NAME" (in the inventory, one taken when the entry completes).
  int32_t ConditionCode(const std::string& field, const Entry& where) const {
    size_t space = field.find(' ');
    if (space == std::string::npos) return static_cast<int32_t>(ParseInt(field, -32768, 32767, where));
    std::string kind = field.substr(0, space), rest = field.substr(space + 1);
    if (kind == "switch" || kind == "noswitch") {
      int32_t n = static_cast<int32_t>(ParseInt(rest, 1, 999, where));
      // The sign carries the question: "switch 12" gives 12 and "noswitch 12" gives -12.
      return kind == "switch" ? n : -n;
    }
    if (kind == "item" || kind == "noitem" || kind == "take") {
      int32_t id = Item(rest, where);
      if (id > 10000) where.Fail("a condition names items up to id 10000");
      // With ids up to 10000 the ranges stay apart: "item" gives 11000..21000, "take" 21001..31001
      // and "noitem" -11000..-1000, beside the switches at -999..999. Item 25 becomes 11025, 21026
      // or -10975. The largest code still fits the 16 bits it is stored in.
      return kind == "item" ? id + 11000 : kind == "noitem" ? id - 11000 : id + 21001;
    }
    where.Fail(
        "a condition is a number, \"switch N\", \"noswitch N\", \"item NAME\", \"noitem NAME\" or "
        "\"take NAME\"");
  }
  // Reads field i, counted from 0, while the message counts from 1. The bounds must lie within 32
  // bits, because the result is cast after the range check.
  static int32_t Int(const std::vector<std::string>& f, size_t i, int64_t lo, int64_t hi,
                     const Entry& where) {
    if (i >= f.size()) where.Fail("a value is missing (field " + std::to_string(i + 1) + ")");
    return static_cast<int32_t>(ParseInt(f[i], lo, hi, where));
  }
  // The result refers into f, so the field list must live as long as it is used.
  static const std::string& Field(const std::vector<std::string>& f, size_t i, const Entry& where) {
    if (i >= f.size()) where.Fail("a value is missing (field " + std::to_string(i + 1) + ")");
    return f[i];
  }

  // Keys of a section: exact names and numbered families ("bubble.1").
  static void CheckKeys(const Section& s, const std::vector<std::string>& exact,
                        const std::vector<std::string>& families) {
    // Any repeated key is refused here, so the Find calls that follow meet each key at most once.
    std::set<std::string> seen;
    for (const Entry& e : s.entries) {
      if (!seen.insert(e.key).second) e.Fail("\"" + e.key + "\" is given twice");
      bool ok = std::find(exact.begin(), exact.end(), e.key) != exact.end();
      for (const std::string& f : families) {
        // Only a family name, a dot and a whole number pass. Family hands the part after the dot
        // to stoi, so this check has to come before it.
        if (e.key.rfind(f + ".", 0) == 0 && AllDigits(e.key.substr(f.size() + 1))) ok = true;
      }
      if (!ok) e.Fail("unknown key \"" + e.key + "\" in [" + s.kind + " " + s.name + "]");
    }
  }
  // The entries of a numbered family in number order, checked to run 1..n
  // (or from `first`).
  static std::vector<const Entry*> Family(const Section& s, const std::string& family, int32_t first = 1) {
    // The map sorts by number and not by text, so "bubble.10" comes after "bubble.2" and the lines
    // may stand in any order in the source.
    std::map<int32_t, const Entry*> byNumber;
    for (const Entry& e : s.entries) {
      if (e.key.rfind(family + ".", 0) == 0) byNumber[std::stoi(e.key.substr(family.size() + 1))] = &e;
    }
    std::vector<const Entry*> out;
    int32_t expect = first;
    for (const auto& [n, e] : byNumber) {
      // With link.1 and link.3 the error is reported at link.3 and says that link.2 is missing. A
      // negative number, or 0 where the family starts at 1, fails here as well.
      if (n != expect) e->Fail(family + "." + std::to_string(expect) + " is missing before it");
      out.push_back(e);
      ++expect;
    }
    return out;
  }

  // Builds everything of an NPC except its entries, which Run adds afterwards. A map and a place
  // are required; the other keys may be left out.
  Npc BuildNpc(const Section& s) {
    CheckKeys(s, {"map", "at", "range", "facing", "sprite", "display", "copy"}, {"bubble"});
    Npc n;
    std::string name = s.name;
    n.key = Upper(name);
    const Entry* map = s.Find("map");
    const Entry* at = s.Find("at");
    if (!map || !at) s.Fail("an NPC needs a map and a place (at = x | y)");
    n.location = Map(map->value, *map);
    auto xy = at->Fields();
    int32_t x = Int(xy, 0, -32768, 32767, *at), y = Int(xy, 1, -32768, 32767, *at);
    int32_t range = 0, facing = 0;
    if (const Entry* r = s.Find("range")) range = static_cast<int32_t>(r->Int(0, 32767));
    if (const Entry* f = s.Find("facing")) facing = static_cast<int32_t>(f->Int(0, 255));
    NpcLook& l = n.look;
    std::string display =
        name.size() >= 2 && name[name.size() - 2] == '.' ? name.substr(0, name.size() - 2) : name;
    l.displayName = Upper(display);
    if (const Entry* d = s.Find("display")) l.displayName = Upper(d->value);
    if (const Entry* sp = s.Find("sprite")) {
      l.spriteName = sp->value;
      // The other code here only tests this for being non-zero.
      l.hasSprite = -1;
    }
    l.x = static_cast<float>(x);
    l.y = static_cast<float>(y);
    l.patrolRange = static_cast<int16_t>(range);
    l.facingRule = static_cast<uint8_t>(facing);
    // The range reaches equally far to both sides: x = 300 with range 50 gives 250..350.
    l.patrolLeft = static_cast<int16_t>(x - range);
    l.patrolRight = static_cast<int16_t>(x + range);
    std::vector<uint8_t> text;
    // The chibidata text is looked up by the NPC's name and fills further parts of the look. An
    // NPC without a sprite may do without it; one with a sprite may not.
    if (EngineLoader::LoadTextAsset("chibidata\\" + name, text, true) > 0) {
      npc::ParseChibidata(text, l);
    } else if (l.hasSprite != 0) {
      s.Fail("NPC " + name + " has a sprite but no chibidata text \"chibidata\\" + name + "\"");
    }
    if (const Entry* c = s.Find("copy")) {
      int32_t owner = NpcRef(c->value, *c);
      if (owner == 0) c->Fail("a copy names the NPC it copies");
      // The negated number marks a linked copy: a copy of NPC 7 stores -7. Run then refuses
      // entries for it, and WriteNpc turns the value back into a name.
      n.entryCount = static_cast<int16_t>(-owner);
    }
    auto bubbles = Family(s, "bubble");
    if (!bubbles.empty()) {
      n.bubbles.Allocate(1, static_cast<int32_t>(bubbles.size()));
      n.bubbleCount = static_cast<uint8_t>(bubbles.size());
      for (size_t i = 0; i < bubbles.size(); ++i) {
        const Entry& e = *bubbles[i];
        auto f = e.Fields();
        Bubble& b = n.bubbles[static_cast<int32_t>(i + 1)];
        b.alignment = static_cast<uint8_t>(CodeOf(kAlignments, Field(f, 0, e), e, "alignment"));
        // The last argument switches off the bracket markup, so "[", "{" and the option bracket
        // are ordinary characters in a balloon.
        std::vector<Cell> cells = ParseText(Field(f, 1, e), e, true);
        // Cell 0 is a zeroed cell the game never shows; the text is cells 1 on.
        b.text.Allocate(0, static_cast<int32_t>(cells.size()));
        for (size_t c = 0; c < cells.size(); ++c) b.text[static_cast<int32_t>(c + 1)] = cells[c];
        b.lineCount = static_cast<int16_t>(BubbleLines(cells));
      }
    }
    return n;
  }

  // Parses page or bubble text into cells.
  static std::vector<Cell> ParseText(const std::string& t, const Entry& where, bool bubble) {
    std::vector<Cell> cells;
    // The current style, kept until the next "^". Line breaks, links, buttons and markers carry
    // attributes of their own and leave it unchanged.
    uint8_t attr = 0;
    // Glyphs are numbered from the blank, so "A" (65) is stored as glyph 33. Codes below 32 have
    // no glyph and codes above 255 can't occur in a byte.
    auto plain = [&](int32_t code) {
      if (code < 32 || code > 255) where.Fail("a character outside the fonts");
      cells.push_back({static_cast<uint8_t>(code - 32), attr});
    };
    for (size_t i = 0; i < t.size(); ++i) {
      char c = t[i];
      // A backslash as the very last character has nothing to escape and is taken as itself.
      if (c == '\\' && i + 1 < t.size()) {
        char e = t[++i];
        if (e == 'n') {
          cells.push_back({0, CellAttr::LineBreak});
        } else if (e == 'x' && i + 2 < t.size()) {
          // Exactly two hex digits belong to the escape: "\x41" is code 65, the letter A. The
          // index then stands on the second digit and the loop steps past it.
          int32_t code = static_cast<int32_t>(std::stoi(t.substr(i + 1, 2), nullptr, 16));
          i += 2;
          plain(code);
        } else {
          plain(static_cast<unsigned char>(e));
        }
      } else if (c == '^') {
        size_t j = i + 1;
        while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) ++j;
        if (j == i + 1) where.Fail("\"^\" is followed by a style number");
        // All digits that follow belong to the style number, so a text digit directly after a
        // style must be written as \xHH. Text() does so when it writes a page back.
        int32_t v = std::stoi(t.substr(i + 1, j - i - 1));
        if (v > 255) where.Fail("a style above 255");
        attr = static_cast<uint8_t>(v);
        // One short of the next character, because the loop adds one.
        i = j - 1;
      } else if (!bubble && (c == '[' || c == '<' || c == '{')) {
        char close = c == '[' ? ']' : c == '<' ? '>' : '}';
        size_t j = t.find(close, i + 1);
        // An unclosed bracket and an empty pair are both refused.
        if (j == std::string::npos || j == i + 1) where.Fail(std::string("\"") + c + "\" is not closed");
        std::string inner = t.substr(i + 1, j - i - 1);
        i = j;
        if (c == '{') {
          int32_t n = static_cast<int32_t>(ParseInt(inner, 1, 9, where));
          // Link n is stored as glyph 16 + n, so {3} becomes 19. Text() recognises 17..25 and
          // subtracts 16 again.
          cells.push_back({static_cast<uint8_t>(16 + n), CellAttr::Link});
        } else {
          if (inner.size() != 1) where.Fail("a command key is one character");
          int32_t key = static_cast<unsigned char>(inner[0]);
          if (c == '[')
            cells.push_back({static_cast<uint8_t>(key), CellAttr::CommandButton});
          else
            cells.push_back({static_cast<uint8_t>(key - 32), CellAttr::OptionMarker});
        }
      } else {
        plain(static_cast<unsigned char>(c));
      }
    }
    return cells;
  }

  // The lines of a balloon as it is drawn: broken at line breaks and before
  // a glyph that would reach 87 px (font 1).
  static int32_t BubbleLines(const std::vector<Cell>& cells) {
    // Even an empty balloon counts as one line.
    int32_t lines = 1, width = 0;
    for (const Cell& c : cells) {
      if (c.attribute == CellAttr::LineBreak) {
        ++lines, width = 0;
        continue;
      }
      int32_t w = Advance(1, c.glyph);
      // At width 80 a glyph of 6 px still fits (86) and one of 7 px starts a new line (87). The
      // width > 0 test keeps a glyph at the start of a line from leaving an empty line before it.
      if (width + w >= 87 && width > 0) ++lines, width = 0;
      width += w;
    }
    return lines;
  }

  // Only glyphs 0..94, the codes 32..126, have an advance. Other glyphs, and a font that is not
  // loaded, measure 0.
  static int32_t Advance(int32_t font, int32_t glyph) {
    const BitmapFont* f = itemManager::fonts.Get(font);
    return f && glyph >= 0 && glyph < 95 ? f->advances[static_cast<size_t>(glyph)] : 0;
  }
  static int32_t Width(int32_t font, const std::string& s) {
    int32_t w = 0;
    for (unsigned char c : s) w += Advance(font, c - 32);
    return w;
  }

  // The width a cell takes in the dialogue box, as the scene player lays it
  // out, except that a plain "$$" pair (the character's name in the
  // dialogue) takes the room kept for a name.
  static int32_t CellWidth(const std::vector<Cell>& cells, size_t i, const Document& d) {
    // Cells with special attributes are left to PageCellWidth, which needs the document because
    // links and buttons are measured from its tables. This is why BuildEntry fills links and
    // captions before it lays out pages.
    const Cell& c = cells[i];
    switch (c.attribute) {
      case CellAttr::Icon:
      case CellAttr::SecondFace:
      case CellAttr::Link:
      case CellAttr::OptionMarker:
      case CellAttr::CommandButton:
      case CellAttr::LineBreak:
        break;
      default:
        if (c.glyph == 4 && i + 1 < cells.size() && cells[i + 1].glyph == 4 &&
            cells[i + 1].attribute == c.attribute)
          return Width(kTextFont, kNameRoom) / 2;
    }
    return d2d::PageCellWidth(d, c);
  }

  // Breaks the text into lines at spaces where a line would pass the right
  // edge, then into pages of five lines, each page opening with a line
  // break (which starts no line). A text that already fits stays as it is,
  // so a decompiled page compiles to itself.
  static std::vector<std::vector<Cell>> Paginate(std::vector<Cell> cells, int32_t startX, const Document& d) {
    int32_t limit = kTextRight - startX;
    std::vector<std::vector<Cell>> lines(1);
    int32_t pen = 0;
    int32_t lastSpace = -1;  // index into the current line
    for (size_t i = 0; i < cells.size(); ++i) {
      const Cell& c = cells[i];
      if (c.attribute == CellAttr::LineBreak) {
        // The break itself is not stored. Every line gets a break in front when the pages are put
        // together below.
        lines.emplace_back();
        pen = 0;
        lastSpace = -1;
        continue;
      }
      int32_t w = CellWidth(cells, i, d);
      // Cells without width never cause a break. A cell that ends exactly on the limit still fits.
      if (w > 0 && pen + w > limit) {
        std::vector<Cell>& line = lines.back();
        std::vector<Cell> rest;
        if (lastSpace >= 0) {
          // The word begun after the last space moves to the new line and the space itself is
          // dropped. If "go to" overflows at its next letter, lastSpace is 2: the old line becomes
          // "go" and the new one starts with "to". Without a space the line is simply cut at this
          // cell.
          rest.assign(line.begin() + lastSpace + 1, line.end());
          line.resize(static_cast<size_t>(lastSpace));
        }
        lines.push_back(rest);
        pen = 0;
        // The moved cells already take room on the new line, so the pen has to be measured again
        // before the current cell is added.
        for (size_t k = 0; k < rest.size(); ++k) pen += CellWidth(rest, k, d);
        lastSpace = -1;
      }
      // Glyph 0 is a blank only where the glyph stands for a character; links, buttons, markers
      // and icons use the number for something else, and no line may be cut at them.
      if (c.attribute < CellAttr::Link && c.attribute != CellAttr::Icon && c.glyph == 0) {
        lastSpace = static_cast<int32_t>(lines.back().size());
      }
      lines.back().push_back(c);
      pen += w;
    }
    std::vector<std::vector<Cell>> pages;
    // Seven lines give one page of five and one of two. There is at least one line even for an
    // empty text, so each [page] section yields at least one page.
    for (size_t l = 0; l < lines.size(); l += kLinesPerPage) {
      std::vector<Cell> page;
      for (size_t k = l; k < std::min(lines.size(), l + kLinesPerPage); ++k) {
        page.push_back({0, CellAttr::LineBreak});
        page.insert(page.end(), lines[k].begin(), lines[k].end());
      }
      pages.push_back(page);
    }
    return pages;
  }

  // The fields are the kind, a value and then the parameters, which are bytes. Only the kind is
  // required; a value left out keeps the default of the record.
  PageCommand BuildSceneCommand(const Entry& e) {
    auto f = e.Fields();
    PageCommand c;
    c.kind = static_cast<uint8_t>(CodeOf(kSceneKinds, Upper(Field(f, 0, e)), e, "scene command"));
    if (f.size() > 1) c.value = static_cast<int16_t>(ParseInt(f[1], -32768, 32767, e));
    if (c.kind == SceneKind::Title) {
      // A TITLE has a text as its third field instead of numbers. It is allocated even when none
      // is given, so element 0 can be read.
      c.texts.Allocate(0, 0);
      c.texts[0] = f.size() > 2 ? f[2] : std::string();
      return c;
    }
    if (f.size() > 2) {
      // The bound is the last index, counted from 0: five fields leave three parameters, 0..2.
      c.params.Allocate(0, static_cast<int32_t>(f.size()) - 3);
      for (size_t i = 2; i < f.size(); ++i)
        c.params[static_cast<int32_t>(i - 2)] = static_cast<uint8_t>(ParseInt(f[i], 0, 255, e));
    }
    return c;
  }

  // A page reference: a label of one of the entry's pages, or a number.
  static int32_t PageRef(const std::string& s, const std::map<std::string, int32_t>& labels,
                         const Entry& where) {
    // A number is used as written, so a label made only of digits can't be reached. Labels give
    // page numbers counted from 1.
    if (AllDigits(s)) return static_cast<int32_t>(ParseInt(s, 0, 255, where));
    auto it = labels.find(s);
    if (it == labels.end()) where.Fail("no page is labelled \"" + s + "\"");
    return it->second;
  }

  // The fields are key, style, caption colour, type and caption, then the arguments of the type.
  // The label map must be complete, since a command may lead to any page of the entry.
  Command BuildCommand(const Entry& e, const std::map<std::string, int32_t>& labels) {
    auto f = e.Fields();
    Command c;
    const std::string& key = Field(f, 0, e);
    if (key.size() != 1) e.Fail("a command key is one character");
    c.key = static_cast<uint8_t>(key[0]);
    c.style = static_cast<uint8_t>(Int(f, 1, 0, 255, e));
    c.captionColour = static_cast<uint8_t>(Int(f, 2, 0, 255, e));
    std::string type = Upper(Field(f, 3, e));
    c.type = static_cast<int16_t>(CodeOf(kCommandTypes, type, e, "command type"));
    c.caption = f.size() > 4 ? f[4] : std::string();
    // The arguments alone, so that each case below counts its own from 0. A line that ends early
    // gives an empty list, and Field or Int then reports the missing value.
    std::vector<std::string> a(f.size() > 5 ? f.begin() + 5 : f.end(), f.end());
    switch (c.type) {
      case CommandType::GoTo:
        c.value2 = static_cast<int16_t>(PageRef(Field(a, 0, e), labels, e));
        break;
      case CommandType::Warp:
        c.value = Int(a, 0, 0, INT32_MAX, e);
        c.value2 = static_cast<int16_t>(NpcRef(Field(a, 1, e), e));
        break;
      case CommandType::Give: {
        CommandArg g;
        g.kind = static_cast<uint8_t>(CodeOf(kGiveKinds, Field(a, 0, e), e, "GIVE kind"));
        // A switch needs only its signed number; progress and visibility name a quest and a value
        // for it.
        if (g.kind == 2) {
          g.amount = static_cast<int16_t>(Int(a, 1, -999, 999, e));
        } else {
          g.id = Quest(Field(a, 1, e), e);
          g.amount = static_cast<int16_t>(Int(a, 2, 0, 255, e));
        }
        c.args.Allocate(1, 1);
        c.args[1] = g;
        break;
      }
      case CommandType::Jump:
        if (a.empty() || a.size() > 6) e.Fail("a JUMP names 1 to 6 pages");
        c.jumpPages.Allocate(1, static_cast<int32_t>(a.size()));
        for (size_t i = 0; i < a.size(); ++i)
          c.jumpPages[static_cast<int32_t>(i + 1)] = static_cast<uint8_t>(PageRef(a[i], labels, e));
        c.jumpCount = static_cast<uint8_t>(a.size());
        break;
      case CommandType::Mission: {
        if (a.empty() || a.size() > 3) e.Fail("a MISSION has 1 to 3 goals");
        c.args.Allocate(1, static_cast<int32_t>(a.size()));
        for (size_t i = 0; i < a.size(); ++i) {
          // "kill MOB x N", "hold ITEM x N", "pay N", "cond A B"
          size_t space = a[i].find(' ');
          std::string kind = a[i].substr(0, space);
          std::string rest = space == std::string::npos ? std::string() : a[i].substr(space + 1);
          CommandArg& g = c.args[static_cast<int32_t>(i + 1)];
          g.kind = static_cast<uint8_t>(CodeOf(kGoalKinds, kind, e, "goal"));
          if (g.kind <= 1) {
            // The last " x " is the separator, so a name may contain one: "hold BOX x LID x 3"
            // asks for 3 of "BOX x LID".
            size_t x = rest.rfind(" x ");
            if (x == std::string::npos) e.Fail("write the goal as \"" + kind + " NAME x COUNT\"");
            std::string what = rest.substr(0, x);
            g.id = g.kind == 0 ? Mob(what, e) : Item(what, e);
            g.amount = static_cast<int16_t>(ParseInt(rest.substr(x + 3), 1, 32767, e));
          } else if (g.kind == 2) {
            // The sum goes into id, which takes the full range up to INT32_MAX, and amount is set
            // to 1.
            g.id = static_cast<int32_t>(ParseInt(rest, 1, INT32_MAX, e));
            g.amount = 1;
          } else {
            std::istringstream in(rest);
            std::string first, second;
            in >> first >> second;
            // The first number is kept as its low 16 bits: -5 becomes 65531. WriteCommand casts it
            // to int16_t and gets -5 back.
            g.id = static_cast<int32_t>(ParseInt(first, -32768, 32767, e)) & 0xffff;
            g.amount = static_cast<int16_t>(ParseInt(second, -32768, 32767, e));
          }
        }
        break;
      }
      case CommandType::Reward: {
        int32_t sub = CodeOf(kRewardKinds, Field(a, 0, e), e, "reward");
        // A REWARD has no destination, so the target fields carry its data: world holds the reward
        // kind, area and sub hold small numbers. They must not be read as a map here.
        c.target.world = static_cast<uint8_t>(sub);
        if (sub == 0)
          c.value = Item(Field(a, 1, e), e), c.value2 = static_cast<int16_t>(Int(a, 2, 1, 32767, e));
        if (sub == 1)
          c.target.area = static_cast<uint8_t>(Int(a, 1, 0, 255, e)),
          c.target.sub = static_cast<uint8_t>(Int(a, 2, 0, 255, e));
        if (sub == 2) c.value = Item(Field(a, 1, e), e);
        if (sub == 3) c.target.area = static_cast<uint8_t>(Int(a, 1, 0, 255, e));
        if (sub == 4)
          c.target.area = static_cast<uint8_t>(Int(a, 1, 0, 255, e)),
          c.target.sub = static_cast<uint8_t>(Int(a, 2, 1, 4, e));
        if (sub == 5 || sub == 6) c.value = Int(a, 1, 0, 32767, e);
        break;
      }
      case CommandType::Trans:
        c.value = Int(a, 0, 0, INT32_MAX, e);
        c.target = Map(Field(a, 1, e), e);
        break;
      case CommandType::Exit:
        c.value = Int(a, 0, 0, 7, e);
        if (a.size() > 1) c.value2 = static_cast<int16_t>(Int(a, 1, -32768, 32767, e));
        break;
      default:  // RUN
        // The quest id takes the place of the type, so the placeholder 0 from the table never
        // stays unless quest 0 is meant.
        c.type = static_cast<int16_t>(Quest(Field(a, 0, e), e));
        c.value = Int(a, 1, 0, 7, e);
        if (a.size() > 2) c.value2 = static_cast<int16_t>(Int(a, 2, 0, 1, e));
        break;
    }
    return c;
  }

  ::Entry BuildEntry(const EntrySource& src);
};

::Entry Compiler::BuildEntry(const EntrySource& src) {
  const Section& s = *src.section;
  CheckKeys(s,
            {"title",  "kind",     "subKind", "level",    "job",   "gender",    "visibility", "conditions",
             "action", "switches", "fade",    "followUp", "tavos", "skillBook", "points",     "jobChange",
             "hpTier", "mpTier",   "spawn",   "items",    "exp",   "transfer",  "warp",       "rewardWindow"},
            {"link", "command", "random", "questJump", "itemPage"});
  ::Entry e;
  e.questId = static_cast<int16_t>(Quest(src.quest, Where(s)));
  if (const Entry* t = s.Find("title")) e.title = t->value;
  // The kind is read this early because the item list and the item pages below are understood
  // according to it.
  if (const Entry* k = s.Find("kind"))
    e.kind = static_cast<uint8_t>(CodeOf(kEntryKinds, k->value, *k, "entry kind"));
  if (const Entry* k = s.Find("subKind")) e.subKind = static_cast<uint8_t>(k->Int(0, 255));
  if (const Entry* l = s.Find("level")) {
    auto f = l->Fields();
    // Both limits must be given; a single number fails on the missing second field.
    e.rules.minLevel = static_cast<uint8_t>(Int(f, 0, 0, 255, *l));
    e.rules.maxLevel = static_cast<uint8_t>(Int(f, 1, 0, 255, *l));
  }
  if (const Entry* j = s.Find("job")) e.rules.jobRule = static_cast<uint8_t>(j->Int(0, 255));
  if (const Entry* g = s.Find("gender")) e.rules.gender = static_cast<uint8_t>(g->Int(0, 2));
  if (const Entry* v = s.Find("visibility")) e.rules.initialVisibility = static_cast<uint8_t>(v->Int(0, 12));
  if (const Entry* c = s.Find("conditions")) {
    auto f = c->Fields();
    e.rules.conditions.Allocate(1, static_cast<int32_t>(f.size()));
    for (size_t i = 0; i < f.size(); ++i)
      e.rules.conditions[static_cast<int32_t>(i + 1)] = static_cast<int16_t>(ConditionCode(f[i], *c));
    e.rules.conditionCount = static_cast<uint8_t>(f.size());
  }
  EntryOutcome& o = e.outcome;
  if (const Entry* a = s.Find("action")) o.progressAction = static_cast<uint8_t>(a->Int(0, 7));
  if (const Entry* w = s.Find("switches")) {
    auto f = w->Fields();
    o.switchChange1 = static_cast<int16_t>(Int(f, 0, -999, 999, *w));
    if (f.size() > 1) o.switchChange2 = static_cast<int16_t>(Int(f, 1, -999, 999, *w));
  }
  if (const Entry* f = s.Find("fade")) o.fadeMode = static_cast<uint8_t>(f->Int(0, 3));
  if (const Entry* f = s.Find("followUp")) o.followUpQuest = static_cast<int16_t>(Quest(f->value, *f));
  if (const Entry* t = s.Find("tavos")) {
    auto f = t->Fields();
    o.tavosGiven = Int(f, 0, 0, INT32_MAX, *t);
    if (f.size() > 1) o.tavosTaken = Int(f, 1, 0, INT32_MAX, *t);
  }
  if (const Entry* b = s.Find("skillBook")) o.skillBookId = static_cast<int16_t>(Item(b->value, *b));
  if (const Entry* p = s.Find("points")) {
    auto f = p->Fields();
    o.apGiven = static_cast<uint8_t>(Int(f, 0, 0, 255, *p));
    if (f.size() > 1) o.spGiven = static_cast<uint8_t>(Int(f, 1, 0, 255, *p));
    if (f.size() > 2) o.spTier = static_cast<uint8_t>(Int(f, 2, 0, 4, *p));
  }
  if (const Entry* j = s.Find("jobChange")) o.jobChange = static_cast<uint8_t>(j->Int(0, 6));
  if (const Entry* h = s.Find("hpTier")) o.hpGainTier = static_cast<uint8_t>(h->Int(0, 3));
  if (const Entry* m = s.Find("mpTier")) o.mpGainTier = static_cast<uint8_t>(m->Int(0, 3));
  if (const Entry* sp = s.Find("spawn")) o.spawnChoice = static_cast<uint8_t>(sp->Int(0, 255));
  if (const Entry* it = s.Find("items")) {
    auto f = it->Fields();
    if (f.size() > 3) it->Fail("at most three items");
    for (size_t i = 0; i < f.size(); ++i) {
      size_t x = f[i].rfind(" x ");
      // The count is optional: "Potion x 3" gives 3 and "Potion" gives 1. The last " x "
      // separates, so the name itself may contain one.
      std::string name = x == std::string::npos ? f[i] : f[i].substr(0, x);
      int64_t count = x == std::string::npos ? 1 : ParseInt(f[i].substr(x + 3), 0, 255, *it);
      // In a gachapon the three values are numbers of the prize rule.
      o.itemIds[i] = static_cast<int16_t>(e.kind == EntryKind::Gachapon ? ParseInt(name, -32768, 32767, *it)
                                                                        : Item(name, *it));
      o.itemCounts[i] = static_cast<uint8_t>(count);
    }
  }
  if (const Entry* x = s.Find("exp")) o.expGiven = static_cast<int32_t>(x->Int(0, INT32_MAX));
  if (const Entry* t = s.Find("transfer")) o.transferTo = Map(t->value, *t);
  if (const Entry* w = s.Find("warp")) o.warpNpc = static_cast<int16_t>(NpcRef(w->value, *w));
  if (const Entry* r = s.Find("rewardWindow")) o.rewardWindowMode = static_cast<uint8_t>(r->Int(0, 255));
  auto randoms = Family(s, "random");
  if (randoms.size() > 30) s.Fail("at most 30 random rewards");
  if (!randoms.empty()) {
    o.randomRewards.Allocate(1, static_cast<int32_t>(randoms.size()));
    o.randomRewardCount = static_cast<uint8_t>(randoms.size());
    for (size_t i = 0; i < randoms.size(); ++i) {
      const Entry& r = *randoms[i];
      auto f = r.Fields();
      RandomReward& rr = o.randomRewards[static_cast<int32_t>(i + 1)];
      rr.type = static_cast<uint8_t>(CodeOf(kRandomRewardTypes, Field(f, 0, r), r, "random reward"));
      // Each type reads only what it needs: items and summons a name and a count, gold and exp a
      // sum. "empty" takes no further field.
      if (rr.type == 0)
        rr.value = Item(Field(f, 1, r), r), rr.count = static_cast<int16_t>(Int(f, 2, 1, 32767, r));
      if (rr.type == 1 || rr.type == 2) rr.value = Int(f, 1, 0, INT32_MAX, r);
      if (rr.type == 3)
        rr.value = Mob(Field(f, 1, r), r), rr.count = static_cast<int16_t>(Int(f, 2, 1, 32767, r));
    }
  }
  auto jumps = Family(s, "questJump");
  if (jumps.size() > 8) s.Fail("at most 8 quest jumps");
  if (!jumps.empty()) {
    o.questJumps.Allocate(1, static_cast<int32_t>(jumps.size()));
    o.questJumpCount = static_cast<uint8_t>(jumps.size());
    for (size_t i = 0; i < jumps.size(); ++i) {
      const Entry& j = *jumps[i];
      auto f = j.Fields();
      QuestJump& q = o.questJumps[static_cast<int32_t>(i + 1)];
      q.questId = static_cast<int16_t>(Quest(Field(f, 0, j), j));
      q.kind = static_cast<uint8_t>(CodeOf(kJumpKinds, Field(f, 1, j), j, "quest jump kind"));
      q.value = static_cast<uint8_t>(Int(f, 2, 0, 255, j));
    }
  }
  // Item pages are the one family numbered from 0.
  auto itemPages = Family(s, "itemPage", 0);
  // Shops and gachapons get all nine pages even when the source writes none. For other kinds the
  // array stays unallocated until a page is given, and WriteEntry tests for that.
  if (e.kind == EntryKind::Shop || e.kind == EntryKind::Gachapon || !itemPages.empty()) {
    e.itemPages.Allocate(0, 8);
    // Slot 0 of a page is its setting; slots 1..30 are the items.
    for (int32_t p = 0; p <= 8; ++p) e.itemPages[p].slots[0] = static_cast<int16_t>(UnwrittenPageSetting(e));
    for (const Entry* p : itemPages) {
      // Nine is the length of "itemPage.", so this is the number after it.
      int32_t n = std::stoi(p->key.substr(9));
      if (n > 8) p->Fail("item pages are 0..8");
      auto f = p->Fields();
      if (f.size() > 31) p->Fail("a page holds a setting and at most 30 items");
      ItemPage& page = e.itemPages[n];
      page.slots[0] = static_cast<int16_t>(Int(f, 0, -32768, 32767, *p));
      for (size_t i = 1; i < f.size(); ++i) page.slots[i] = static_cast<int16_t>(Item(f[i], *p));
    }
  }
  // Links and commands come before the pages: the page layout measures them.
  Document& d = e.document;
  auto links = Family(s, "link");
  // A link is written as {1}..{9} in the text, so a tenth could not be named.
  if (links.size() > 9) s.Fail("at most 9 links");
  if (!links.empty()) {
    d.links.Allocate(1, static_cast<int32_t>(links.size()));
    d.linkCount = static_cast<uint8_t>(links.size());
    int32_t kills = 0;
    for (size_t i = 0; i < links.size(); ++i) {
      const Entry& l = *links[i];
      auto f = l.Fields();
      LinkTarget& t = d.links[static_cast<int32_t>(i + 1)];
      t.type = static_cast<uint8_t>(CodeOf(kLinkTypes, Field(f, 0, l), l, "link type"));
      t.targetId =
          static_cast<int16_t>(t.type == LinkType::Item ? Item(Field(f, 1, l), l) : Mob(Field(f, 1, l), l));
      t.name = Field(f, 2, l);
      if (t.type == LinkType::Kill && ++kills > 1) l.Fail("at most one KILL link in an entry");
    }
  }
  // Page labels first: commands may name any page.
  std::map<std::string, int32_t> labels;
  std::vector<std::pair<const Section*, std::vector<std::vector<Cell>>>> laidOut;
  auto commands = Family(s, "command");
  if (commands.size() > 9) s.Fail("at most 9 commands");
  if (!commands.empty()) {
    d.commands.Allocate(1, static_cast<int32_t>(commands.size()));
    d.commandCount = static_cast<uint8_t>(commands.size());
  }
  // Captions are needed to measure buttons before the page numbers are
  // known; commands are built twice, first for their captions.
  for (size_t i = 0; i < commands.size(); ++i) {
    auto f = commands[i]->Fields();
    // Only key and caption are filled in this draft, and a bad key is passed over without a
    // message; BuildCommand reports it when it reads the same line again.
    Command c;
    c.key = f.empty() || f[0].empty() ? 0 : static_cast<uint8_t>(f[0][0]);
    c.caption = f.size() > 4 ? f[4] : std::string();
    d.commands[static_cast<int32_t>(i + 1)] = c;
  }
  int32_t pageNumber = 0;
  for (const Section* p : src.pages) {
    CheckKeys(*p, {"label", "text"}, {"scene"});
    std::vector<PageCommand> scene;
    for (const Entry* sc : Family(*p, "scene")) scene.push_back(BuildSceneCommand(*sc));
    if (scene.size() > 8) p->Fail("at most 8 scene commands on a page");
    // One MC command among the section's scene commands moves the text to the right, which narrows
    // the lines of every page made from it.
    bool portrait =
        std::any_of(scene.begin(), scene.end(), [](const PageCommand& c) { return c.kind == SceneKind::Mc; });
    const Entry* text = p->Find("text");
    std::vector<Cell> cells = text ? ParseText(text->value, *text, false) : std::vector<Cell>{};
    auto pages = Paginate(cells, portrait ? kPortraitTextX : kPlainTextX, d);
    if (const Entry* l = p->Find("label")) {
      // A section can grow into several pages, and its label means the first of them. If the first
      // section fills two pages, the label of the second section is page 3. That is why commands
      // wait until the layout is finished.
      if (labels.count(l->value)) l->Fail("label \"" + l->value + "\" is used twice");
      labels[l->value] = pageNumber + 1;
    }
    for (auto& cellsOfPage : pages) {
      // Starts empty with upper bound -1, so the first cell added gets index 0.
      if (!d.cells.allocated()) d.cells.Allocate(0, -1);
      // The page before is filled to its fifth line with line breaks, so
      // that the document editor's pagination (five lines a page) cuts the
      // pages where they are written; the last page needs none.
      if (pageNumber > 0) {
        Page& before = d.pages[pageNumber - 1];
        int32_t lines = 0;
        // Each line opens with a break, so the number of breaks is the number of lines. A page of
        // two lines gets three more breaks.
        for (int32_t i = before.firstCell; i <= before.lastCell; ++i)
          lines += d.cells[i].attribute == CellAttr::LineBreak ? 1 : 0;
        for (; lines < kLinesPerPage; ++lines) {
          d.cells.EnsureIndex(d.cells.upper() + 1, 0);
          d.cells[d.cells.upper()] = Cell{0, CellAttr::LineBreak};
        }
        // The added breaks must belong to the earlier page, and they must be appended before the
        // new page takes its first index, so that the cell ranges of the pages follow each other
        // without a gap.
        before.lastCell = static_cast<int16_t>(d.cells.upper());
      }
      // All pages share one cell array, and a page is only the range firstCell..lastCell in it.
      int32_t first = d.cells.upper() + 1;
      for (const Cell& c : cellsOfPage) {
        d.cells.EnsureIndex(d.cells.upper() + 1, 0);
        d.cells[d.cells.upper()] = c;
      }
      ++pageNumber;
      d.pages.EnsureIndex(pageNumber - 1, 0);
      Page& page = d.pages[pageNumber - 1];
      page.firstCell = static_cast<int16_t>(first);
      page.lastCell = static_cast<int16_t>(d.cells.upper());
      // Each page made from a section gets its own copy of the section's scene commands, so a long
      // text keeps its scene when the reader turns the page.
      if (!scene.empty()) {
        page.sceneCommands.Allocate(1, static_cast<int32_t>(scene.size()));
        for (size_t k = 0; k < scene.size(); ++k) page.sceneCommands[static_cast<int32_t>(k + 1)] = scene[k];
        page.sceneCommandCount = static_cast<uint8_t>(scene.size());
      }
    }
  }
  if (pageNumber == 0)
    d = [&] {
      // An entry without [page] sections takes the standard empty document and keeps only its
      // links and commands. WriteEntry recognises such a document and writes no page section for
      // it.
      Document fresh = Document::Fresh();
      fresh.links = d.links;
      fresh.linkCount = d.linkCount;
      fresh.commands = d.commands;
      fresh.commandCount = d.commandCount;
      return fresh;
    }();
  // The second pass replaces the drafts. The labels now cover all pages, so a command may also
  // jump to a page written after the one that shows it.
  for (size_t i = 0; i < commands.size(); ++i)
    d.commands[static_cast<int32_t>(i + 1)] = BuildCommand(*commands[i], labels);
  return e;
}

// ------------------------------------------------------------ decompiling

std::string Quote(const std::string& s) {
  return "\"" + s + "\"";
}

// Takes the story from the global npc tables, not from an argument, so a story must have been
// decoded into them before Run.
class Decompiler {
 public:
  Decompiler(const StorySymbols& symbols) : sym_(symbols) {}

  std::string Run(const std::vector<int32_t>& classes, const d2d::SceneImageLists* images) {
    std::ostringstream o;
    o << "# Decompiled story: compiling it gives the same story file.\n\n[story]\nclasses =";
    for (size_t i = 0; i < classes.size(); ++i) o << (i ? " | " : " ") << classes[i];
    o << "\n";
    // The picture lists are a separate file; without them the text has no portrait and event
    // sections. Empty slots are left out and stay empty on compiling, because the numbers are
    // written explicitly.
    if (images) {
      for (int32_t n = 1; n <= images->portraitCount; ++n) {
        const d2d::Portrait* p = images->portraits.Get(n);
        if (!p || p->name.empty()) continue;
        o << "\n[portrait " << n << "]\nsheet = " << p->name << "\nanchor = " << p->anchor << "\n";
      }
      for (int32_t n = 1; n <= images->eventCount; ++n) {
        const std::string* e = images->events.Get(n);
        if (!e || e->empty()) continue;
        o << "\n[event " << n << "]\npicture = " << *e << "\n";
      }
    }
    // The story file holds only quest ids, so each one used gets a made-up name such as Q12. The
    // set writes every id once and in rising order.
    std::set<int32_t> quests;
    for (int32_t n = 1; n <= npc::npcCount; ++n) {
      for (int32_t e = 1; e <= npc::EntryCountOf(n); ++e) CollectQuests(*npc::EntryOf(n, e), quests);
    }
    for (int32_t q : quests) o << "\n[quest Q" << q << "]\nid = " << q << "\n";
    for (int32_t n = 1; n <= npc::npcCount; ++n) WriteNpc(o, npc::npcs[n]);
    for (int32_t n = 1; n <= npc::npcCount; ++n) {
      // The entries of a copy belong to the NPC it copies and are written there; the compiler
      // refuses [entry] sections for a copy.
      if (npc::npcs[n].entryCount < 0) continue;
      for (int32_t e = 1; e <= npc::EntryCountOf(n); ++e) WriteEntry(o, npc::npcs[n], *npc::EntryOf(n, e));
    }
    return o.str();
  }

 private:
  const StorySymbols& sym_;

  // Has to find each place where the text will say "Q" and a number, because a name without a
  // [quest] section stops the compiler.
  static void CollectQuests(const ::Entry& e, std::set<int32_t>& q) {
    q.insert(e.questId);
    if (e.outcome.followUpQuest != 0) q.insert(e.outcome.followUpQuest);
    for (int32_t i = 1; i <= e.outcome.questJumpCount; ++i) q.insert(e.outcome.questJumps[i].questId);
    for (int32_t c = 1; c <= e.document.CommandCount(); ++c) {
      const Command& cmd = *e.document.CommandAt(c);
      // A type of 0 or more is the id of the quest that a RUN command starts.
      if (cmd.type >= 0) q.insert(cmd.type);
      // GIVE of kind 2 changes a switch and holds no quest id.
      if (cmd.type == CommandType::Give && cmd.args[1].kind != 2) q.insert(cmd.args[1].id);
    }
  }
  std::string Item(int32_t id) const {
    auto it = sym_.itemNames.find(id);
    // A name shared by several items is missing from itemIds and would not compile, so the id is
    // written in its place. The same goes for an id without an item, such as 0.
    if (it == sym_.itemNames.end() || !sym_.itemIds.count(Upper(it->second))) return std::to_string(id);
    return it->second;
  }
  std::string Mob(int32_t id) const {
    auto it = sym_.mobNames.find(id);
    return it == sym_.mobNames.end() ? std::to_string(id) : it->second;
  }
  std::string Map(const Location& l) const {
    auto it = sym_.mapPaths.find({l.world, l.area, l.sub});
    // No map path is "?", so compiling stops at this line until a real map is put there.
    return it == sym_.mapPaths.end() ? "?" : it->second;
  }
  static std::string NpcName(int32_t n) {
    const Npc* r = npc::NpcAt(n);
    // NpcRef reads "0" back as no NPC.
    return r ? r->key : std::string("0");
  }

  // The reverse of ParseText for the cells first..last, both included. Escapes or markup changed
  // in one of the two must be changed in the other.
  static std::string Text(const GrowArray<Cell>& cells, int32_t first, int32_t last, bool bubble) {
    std::string t;
    uint8_t attr = 0;
    // A range of one line break is an empty page, not a text with a break in it, and gives an
    // empty string.
    if (first == last) {
      const Cell* c = cells.Get(first);
      if (!c || c->attribute == CellAttr::LineBreak) return t;
    }
    for (int32_t i = first; i <= last; ++i) {
      const Cell* c = cells.Get(i);
      if (!c) break;
      switch (c->attribute) {
        case CellAttr::LineBreak:
          // These cases continue with the next cell and skip the style code below, so attr stays
          // the style of the last ordinary character, just as in ParseText.
          t += "\\n";
          continue;
        case CellAttr::CommandButton:
          // Balloons know no bracket markup, so there these attributes are written as ordinary
          // style numbers.
          if (!bubble) {
            t += "[" + std::string(1, static_cast<char>(c->glyph)) + "]";
            continue;
          }
          break;
        case CellAttr::OptionMarker:
          if (!bubble) {
            t += "<" + std::string(1, static_cast<char>(c->glyph + 32)) + ">";
            continue;
          }
          break;
        case CellAttr::Link:
          if (!bubble && c->glyph >= 17 && c->glyph <= 25) {
            t += "{" + std::to_string(c->glyph - 16) + "}";
            continue;
          }
          break;
        default:
          break;
      }
      bool styled = false;
      // A style is written only where it changes. Both directions start from style 0, and going
      // back to it is written as "^0".
      if (c->attribute != attr) {
        attr = c->attribute;
        t += "^" + std::to_string(attr);
        styled = true;
      }
      int32_t code = c->glyph + 32;
      // A digit right after a style number would read as part of it.
      bool digitNext = styled && code >= '0' && code <= '9';
      // Glyph 21 is the digit 5. Right after a change to style 2 it becomes "^2\x35", because
      // "^25" would be read as style 25.
      if (code > 126 || digitNext) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02X", code & 0xff);
        t += buf;
      } else if (code == '\\' || code == '^' || code == '[' || code == '<' || code == '{') {
        t += "\\" + std::string(1, static_cast<char>(code));
      } else {
        t += static_cast<char>(code);
      }
    }
    return t;
  }

  // Writes only what differs from the value the compiler uses when the key is absent; map and
  // place are always written because BuildNpc demands them.
  void WriteNpc(std::ostringstream& o, const Npc& n) const {
    o << "\n[npc " << n.key << "]\nmap = " << Map(n.location) << "\nat = " << static_cast<int32_t>(n.look.x)
      << " | " << static_cast<int32_t>(n.look.y) << "\n";
    if (n.look.patrolRange != 0) o << "range = " << n.look.patrolRange << "\n";
    if (n.look.facingRule != 0) o << "facing = " << int(n.look.facingRule) << "\n";
    if (n.look.hasSprite != 0) o << "sprite = " << n.look.spriteName << "\n";
    // The display name BuildNpc would derive from the key. Only a different one needs a "display"
    // line.
    std::string display =
        n.key.size() >= 2 && n.key[n.key.size() - 2] == '.' ? n.key.substr(0, n.key.size() - 2) : n.key;
    if (n.look.displayName != display) o << "display = " << Quote(n.look.displayName) << "\n";
    if (n.entryCount < 0) o << "copy = " << NpcName(-n.entryCount) << "\n";
    for (int32_t b = 1; b <= n.bubbleCount; ++b) {
      const Bubble* bub = n.bubbles.Get(b);
      if (!bub) continue;
      // The text starts at cell 1, since cell 0 is the zeroed one that BuildNpc puts in front.
      o << "bubble." << b << " = " << NameOf(kAlignments, bub->alignment) << " | "
        << Quote(Text(bub->text, 1, bub->text.upper(), true)) << "\n";
    }
  }

  void WriteEntry(std::ostringstream& o, const Npc& n, const ::Entry& e) const {
    o << "\n[entry " << n.key << " Q" << e.questId << "]\n";
    if (!e.title.empty()) o << "title = " << Quote(e.title) << "\n";
    if (e.kind != 0) o << "kind = " << NameOf(kEntryKinds, e.kind) << "\n";
    if (e.subKind != 0) o << "subKind = " << int(e.subKind) << "\n";
    const EntryRules& r = e.rules;
    // A key is left out when its value is the default, so a new record has to start with levels
    // 1..200 and job rule 7 for the text to compile back to the same entry.
    if (r.minLevel != 1 || r.maxLevel != 200)
      o << "level = " << int(r.minLevel) << " | " << int(r.maxLevel) << "\n";
    if (r.jobRule != 7) o << "job = " << int(r.jobRule) << "\n";
    if (r.gender != 0) o << "gender = " << int(r.gender) << "\n";
    if (r.initialVisibility != 0) o << "visibility = " << int(r.initialVisibility) << "\n";
    if (r.conditionCount > 0) {
      o << "conditions =";
      // Written as plain codes, which ConditionCode accepts in place of the worded forms.
      for (int32_t i = 1; i <= r.conditionCount; ++i) o << (i > 1 ? " | " : " ") << r.conditions[i];
      o << "\n";
    }
    const EntryOutcome& x = e.outcome;
    if (x.progressAction != 0) o << "action = " << int(x.progressAction) << "\n";
    if (x.switchChange1 != 0 || x.switchChange2 != 0)
      o << "switches = " << x.switchChange1 << " | " << x.switchChange2 << "\n";
    if (x.fadeMode != 0) o << "fade = " << int(x.fadeMode) << "\n";
    if (x.followUpQuest != 0) o << "followUp = Q" << x.followUpQuest << "\n";
    if (x.tavosGiven != 0 || x.tavosTaken != 0)
      o << "tavos = " << x.tavosGiven << " | " << x.tavosTaken << "\n";
    if (x.skillBookId != 0) o << "skillBook = " << Item(x.skillBookId) << "\n";
    if (x.apGiven || x.spGiven || x.spTier)
      o << "points = " << int(x.apGiven) << " | " << int(x.spGiven) << " | " << int(x.spTier) << "\n";
    if (x.jobChange) o << "jobChange = " << int(x.jobChange) << "\n";
    if (x.hpGainTier) o << "hpTier = " << int(x.hpGainTier) << "\n";
    if (x.mpGainTier) o << "mpTier = " << int(x.mpGainTier) << "\n";
    if (x.spawnChoice) o << "spawn = " << int(x.spawnChoice) << "\n";
    int32_t items = 0;
    // Finds the last slot in use, so that empty slots before it are written too and the positions
    // hold. Ids 5, 0, 7 give three fields, the middle one being "0 x 0", which compiles back to an
    // empty slot.
    for (int32_t i = 0; i < 3; ++i) items = x.itemIds[i] != 0 || x.itemCounts[i] != 0 ? i + 1 : items;
    if (items > 0) {
      o << "items =";
      for (int32_t i = 0; i < items; ++i) {
        // In a gachapon these are rule numbers, and looking them up as item ids would give
        // misleading names.
        std::string name = e.kind == EntryKind::Gachapon ? std::to_string(x.itemIds[i]) : Item(x.itemIds[i]);
        o << (i ? " | " : " ") << name << " x " << int(x.itemCounts[i]);
      }
      o << "\n";
    }
    if (x.expGiven) o << "exp = " << x.expGiven << "\n";
    if (x.transferTo.area != 0 || x.transferTo.world != 0 || x.transferTo.sub != 0)
      o << "transfer = " << Map(x.transferTo) << "\n";
    if (x.warpNpc) o << "warp = " << NpcName(x.warpNpc) << "\n";
    if (x.rewardWindowMode) o << "rewardWindow = " << int(x.rewardWindowMode) << "\n";
    for (int32_t i = 1; i <= x.randomRewardCount; ++i) {
      const RandomReward& rr = x.randomRewards[i];
      o << "random." << i << " = " << NameOf(kRandomRewardTypes, rr.type);
      if (rr.type == 0) o << " | " << Item(rr.value) << " | " << rr.count;
      if (rr.type == 1 || rr.type == 2) o << " | " << rr.value;
      if (rr.type == 3) o << " | " << Mob(rr.value) << " | " << rr.count;
      o << "\n";
    }
    for (int32_t i = 1; i <= x.questJumpCount; ++i) {
      const QuestJump& q = x.questJumps[i];
      o << "questJump." << i << " = Q" << q.questId << " | " << NameOf(kJumpKinds, q.kind) << " | "
        << int(q.value) << "\n";
    }
    if (e.itemPages.allocated()) {
      // The pages are written in a row up to the last one that differs from
      // an unwritten page.
      auto lastItem = [&](int32_t p) {
        int32_t last = 0;
        // The last used slot, not the number of items: an empty slot in the middle is written as 0
        // and keeps the later items in place.
        for (int32_t s = 1; s <= 30; ++s) last = e.itemPages[p].slots[static_cast<size_t>(s)] != 0 ? s : last;
        return last;
      };
      int32_t lastPage = -1;
      for (int32_t p = 0; p <= 8; ++p) {
        // Family allows no gap in the numbers, so pages up to the last changed one are all
        // written, even those that hold nothing but their setting.
        if (lastItem(p) != 0 || e.itemPages[p].slots[0] != UnwrittenPageSetting(e)) lastPage = p;
      }
      for (int32_t p = 0; p <= lastPage; ++p) {
        const ItemPage& page = e.itemPages[p];
        int32_t last = lastItem(p);
        o << "itemPage." << p << " = " << page.slots[0];
        for (int32_t s = 1; s <= last; ++s) o << " | " << Item(page.slots[static_cast<size_t>(s)]);
        o << "\n";
      }
    }
    const Document& d = e.document;
    for (int32_t i = 1; i <= d.LinkCount(); ++i) {
      const LinkTarget& l = d.links[i];
      o << "link." << i << " = " << NameOf(kLinkTypes, l.type) << " | "
        << (l.type == LinkType::Item ? Item(l.targetId) : Mob(l.targetId)) << " | " << Quote(l.name) << "\n";
    }
    for (int32_t i = 1; i <= d.CommandCount(); ++i) WriteCommand(o, i, *d.CommandAt(i));
    // A document of one empty page written by nobody (a fresh one) has no page sections.
    bool fresh = d.PageCount() == 1 && d.PageIsEmpty(0) && d.cells.count() == 1 &&
                 !d.pages[0].sceneCommands.allocated();
    if (fresh) return;
    for (int32_t p = 0; p < d.PageCount(); ++p) {
      const Page& page = d.pages[p];
      // Each stored page becomes a section of its own without a label. Page numbers stay the same,
      // so commands can refer to pages by number.
      o << "\n[page " << n.key << " Q" << e.questId << "]\n";
      for (int32_t k = 1; k <= page.sceneCommandCount; ++k) {
        const PageCommand& c = page.sceneCommands[k];
        o << "scene." << k << " = " << NameOf(kSceneKinds, c.kind) << " | " << c.value;
        if (c.kind == SceneKind::Title) {
          o << " | " << Quote(c.Text(0));
        } else if (c.params.allocated()) {
          for (uint8_t v : c.params) o << " | " << int(v);
        }
        o << "\n";
      }
      // The leading line break and the line breaks that fill a page to its
      // fifth line are the compiler's own.
      int32_t first = page.firstCell, last = page.lastCell;
      auto isBreak = [&](int32_t i) {
        const Cell* c = d.cells.Get(i);
        return c && c->attribute == CellAttr::LineBreak;
      };
      // A page of a single break is kept as it is, since Text turns that into an empty string.
      if (first < last && isBreak(first)) ++first;
      // Only a page with another one after it was filled up. On the last page trailing breaks
      // belong to the text and must stay. A middle page of the lines a and b, stored with five
      // breaks, comes out as a\nb.
      if (p + 1 < d.PageCount()) {
        while (last >= first && isBreak(last)) --last;
      }
      o << "text = " << Quote(first > last ? std::string() : Text(d.cells, first, last, false)) << "\n";
    }
  }

  // Writes the fields in the order BuildCommand reads them; each case must match the case of the
  // same type there.
  void WriteCommand(std::ostringstream& o, int32_t i, const Command& c) const {
    o << "command." << i << " = " << static_cast<char>(c.key) << " | " << int(c.style) << " | "
      << int(c.captionColour) << " | " << (c.type >= 0 ? "RUN" : NameOf(kCommandTypes, c.type)) << " | "
      << Quote(c.caption);
    switch (c.type) {
      case CommandType::GoTo:
        o << " | " << c.value2;
        break;
      case CommandType::Warp:
        o << " | " << c.value << " | " << NpcName(c.value2);
        break;
      case CommandType::Give: {
        // A GIVE holds its single argument at index 1, where BuildCommand puts it.
        const CommandArg& g = c.args[1];
        o << " | " << NameOf(kGiveKinds, g.kind);
        if (g.kind == 2)
          o << " | " << g.amount;
        else
          o << " | Q" << g.id << " | " << g.amount;
        break;
      }
      case CommandType::Jump:
        for (int32_t j = 1; j <= c.jumpCount; ++j) o << " | " << int(c.jumpPages[j]);
        break;
      case CommandType::Mission:
        for (const CommandArg& g : c.args) {
          o << " | " << NameOf(kGoalKinds, g.kind) << " ";
          if (g.kind == 0) o << Mob(g.id) << " x " << g.amount;
          if (g.kind == 1) o << Item(g.id) << " x " << g.amount;
          if (g.kind == 2) o << g.id;
          // The cast gives back the sign that BuildCommand masked off when it stored the low 16
          // bits.
          if (g.kind == 3) o << static_cast<int16_t>(g.id) << " " << g.amount;
        }
        break;
      case CommandType::Reward: {
        // In a REWARD the world field is the reward kind, and area and sub are its numbers.
        int32_t sub = c.target.world;
        o << " | " << NameOf(kRewardKinds, sub);
        if (sub == 0) o << " | " << Item(c.value) << " | " << c.value2;
        if (sub == 1 || sub == 4) o << " | " << int(c.target.area) << " | " << int(c.target.sub);
        if (sub == 2) o << " | " << Item(c.value);
        if (sub == 3) o << " | " << int(c.target.area);
        if (sub == 5 || sub == 6) o << " | " << c.value;
        break;
      }
      case CommandType::Trans:
        o << " | " << c.value << " | " << Map(c.target);
        break;
      case CommandType::Exit:
        o << " | " << c.value << " | " << c.value2;
        break;
      default:
        // The type is the quest id here, and CollectQuests has made sure that its Q name is
        // defined.
        o << " | Q" << c.type << " | " << c.value << " | " << c.value2;
        break;
    }
    o << "\n";
  }
};

}  // namespace

// Besides filling the symbols this loads the game's item, mob and world tables into their globals.
// The compiler needs that state as well: it reads texts through the engine loader and measures
// with the fonts of itemManager.
StorySymbols LoadStorySymbols(const std::string& dataFolder) {
  StorySymbols s;
  s.dataFolder = dataFolder;
  // Set before the loaders are called, so that they read from this folder.
  core::dataFolder = dataFolder;
  itemManager::LoadTables();
  std::map<std::string, int> seen;
  for (const ItemTemplate& t : itemManager::itemTemplates) {
    if (t.id == 0) continue;
    std::string name = t.name.ToString();
    s.itemNames[t.id] = name;
    // Only the first item of a name is entered, and a second one removes it again. The counter
    // goes on rising, so a third can't bring the name back. The result holds just the names that
    // mean one item, while itemNames keeps every id.
    if (++seen[Upper(name)] == 1)
      s.itemIds[Upper(name)] = t.id;
    else
      s.itemIds.erase(Upper(name));
  }
  mob::LoadMobAndFootholdData();
  for (int32_t id = 1; id <= mob::templateCount; ++id) {
    const mob::MobTemplate* t = mob::Template(id);
    if (!t || t->name.empty()) continue;
    s.mobNames[id] = t->name;
    // emplace leaves an existing key alone, so of several mobs with one name the lowest id is
    // found by it.
    s.mobIds.emplace(Upper(t->name), id);
  }
  world::LoadWorlds();
  for (int32_t w = 0; w <= world::worlds.upper(); ++w) {
    const world::World& wd = world::worlds[w];
    // Worlds and sub-maps count from 0 and areas from 1. Both upper bounds are included, so an
    // area with subCount 2 has the maps 0, 1 and 2.
    for (int32_t a = 1; a <= wd.areaCount; ++a) {
      const world::Area* area = wd.areas.Get(a);
      if (!area) continue;
      for (int32_t sub = 0; sub <= area->subCount; ++sub) {
        Location l{static_cast<uint8_t>(w), static_cast<uint8_t>(a), static_cast<uint8_t>(sub)};
        std::string path = "map\\" + world::WorldName(w) + "\\" + world::GetLocationName(l);
        s.maps[Upper(path)] = l;
        s.mapPaths[{w, a, sub}] = path;
      }
    }
  }
  return s;
}

CompiledStory CompileStory(const std::vector<Section>& sections, const StorySymbols& symbols) {
  // Levitation starts at a random phase; the build takes phase 0 so that
  // two builds give the same bytes.
  core::ScriptedRandom fixed;
  fixed.SetFallback(0);
  // The engine holds a pointer to this local object, so it must be taken out again before the
  // function is left, on the normal way and on an error alike.
  core::SetRandomSource(&fixed);
  try {
    // Run has to finish while the fixed source is in place; any random number drawn in building an
    // NPC's look comes from it.
    CompiledStory s = Compiler(sections, symbols).Run();
    core::SetRandomSource(nullptr);
    return s;
  } catch (...) {
    // Compile errors are exceptions, so without this a faulty source would leave the engine
    // pointing at a destroyed object. The error itself is passed on unchanged.
    core::SetRandomSource(nullptr);
    throw;
  }
}

// The game's encoder works on the global npc tables, so the compiled story replaces whatever they
// held. The story extras are cleared too, or those of an earlier decoded story would still be in
// the globals when the new one is encoded.
std::vector<uint8_t> EncodeStoryFile(const CompiledStory& story) {
  npc::npcs = story.npcs;
  npc::npcCount = story.npcCount;
  npc::storyExtras.Free();
  npc::storyExtraCount = 0;
  return npc::EncodeStory();
}

std::string DecompileStory(const std::vector<uint8_t>& storyBytes, const std::vector<uint8_t>* imageBytes,
                           const std::vector<int32_t>& classes, const StorySymbols& symbols) {
  std::string error;
  if (!npc::DecodeStory(storyBytes, &error)) throw SourceError("the story file is damaged: " + error);
  d2d::SceneImageLists images;
  if (imageBytes) {
    codec::Reader r(*imageBytes);
    r(images);
    if (!r.ok()) throw SourceError("the picture lists are damaged: " + r.error());
  }
  // A null pointer, not an empty list, tells Run that no picture file was given.
  return Decompiler(symbols).Run(classes, imageBytes ? &images : nullptr);
}

}  // namespace content

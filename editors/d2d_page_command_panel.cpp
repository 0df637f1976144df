// The page-command panel of the dialogue document editor: adding, deleting,
// reordering and editing the scene commands of the current page.
#include "editors/d2d_page_command_panel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/random.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "items/item_manager.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"

namespace d2d {

namespace {

namespace Ctl = PageCommandControl;

constexpr int32_t kLabelLook = 5, kLabelColour = 6;
constexpr int32_t kButtonLook = 0, kDeleteLook = 9;
constexpr int32_t kBoxBrush = 0;
constexpr int32_t kKindCount = 13;
constexpr int32_t kRowWidth = 256, kRowHeight = 15;
constexpr int32_t kByteBoxWidth = 16, kValueBoxWidth = 25, kTitleBoxWidth = 215;
// Cell 11 of widgetState is shared with the surrounding panel: its low byte is the panel mode and
// the byte above it the marked row, so a write here must keep the other bits.
constexpr int32_t kPanelModeCell = 11;
constexpr int32_t kHelpAnim = 18, kHelpAnm2 = 17;
constexpr int32_t kOpacityLevels = 51;  // 0 none, then five bands of ten
constexpr int32_t kSoundCount = 17, kMusicCount = 10;

// The add panel: each kind's label and the x of its "+", by row.
struct AddButton {
  const char* label;
  int32_t y, labelX, plusX;
};
// Entry k - 1 belongs to kind k. The order must follow the kind numbers, because the "+" ids,
// PageCommandKindName and the tables indexed by kind all count on it.
constexpr std::array<AddButton, kKindCount> kAddButtons{{
    {"EFFECT", 437, 68, 105},
    {"OPACITY", 437, 124, 170},
    {"TITLE", 437, 189, 220},
    {"SD", 437, 239, 258},
    {"EVT", 422, 68, 93},
    {"EVT2", 422, 112, 143},
    {"ANIM", 422, 162, 191},
    {"SD3", 422, 210, 235},
    {"MC", 407, 68, 88},
    {"MO", 407, 107, 126},
    {"SND", 407, 145, 170},
    {"BGM", 407, 189, 215},
    {"ANM2", 407, 234, 266},
}};

// How many parameters a new command of each kind gets, and the one (if
// any) that starts at 66, the portraits' centred x.
struct KindStart {
  int32_t params;
  // An index into the new parameters, or -1 for none; it must stay below params, since
  // NewPageCommand writes it without a check.
  int32_t centredParam;
};
constexpr std::array<KindStart, kKindCount + 1> kStarts{{
    {0, -1},  // no kind 0
    {2, -1},  // EFFECT
    {0, -1},  // OPACITY
    {0, -1},  // TITLE
    {3, 2},   // SD
    {2, -1},  // EVT
    {3, -1},  // EVT2
    {5, -1},  // ANIM
    {4, 3},   // SD3
    {3, -1},  // MC
    {6, -1},  // MO
    {0, -1},  // SND
    {0, -1},  // BGM
    {7, -1},  // ANM2
}};

// The lengths of these name tables must agree with the limits in RunPageCommandControl: a value
// cycled past its table would show as an empty button.
const char* const kShakes[] = {"-", "SCREEN", "SD/EVT"};
const char* const kMoveOuts[] = {"-", "LEFT", "RIGHT", "UP", "DOWN"};
const char* const kTitleSlots[] = {"T", "Q", "B"};
const char* const kPlayModes[] = {"LP", "HD", "OE"};
const char* const kSwitches[] = {"-", "0", "1"};
const char* const kBands[] = {"BLACK:", "RED:", "GREEN:", "BLUE:", "GRAY:"};

template <size_t N>
std::string NameOf(const char* const (&names)[N], int32_t i) {
  // A value read from a damaged file can lie outside the table; it gives an empty name instead of
  // a read past the end.
  return i >= 0 && static_cast<size_t>(i) < N ? names[i] : "";
}
std::string ListName(const GrowArray<std::string>& list, int32_t i) {
  const std::string* s = list.Get(i);
  return s ? *s : std::string();
}

int32_t RowX(int32_t slot) {
  // Slots 1 to 4 fill the left column and later ones the right. Slot 2 is at 288, 428 and slot 6
  // beside it at 544, 428.
  return slot <= 4 ? 288 : 544;
}
int32_t RowY(int32_t slot) {
  return slot <= 4 ? 398 + 15 * slot : 338 + 15 * slot;
}
// The row beside `slot` in the other column.
int32_t Beside(int32_t slot) {
  return slot <= 4 ? slot + 4 : slot - 4;
}
bool MouseInRow(int32_t slot) {
  int32_t x = RowX(slot), y = RowY(slot);
  // The top edge counts and the bottom one does not, so rows stacked 15 apart never both claim the
  // mouse.
  return core::mouseX > x && core::mouseX < x + kRowWidth && core::mouseY >= y &&
         core::mouseY < y + kRowHeight;
}
// The band a marked row keeps its mark in: it reaches over the move buttons
// that stand in the other column.
bool MouseInBand(int32_t slot) {
  int32_t y = RowY(slot);
  int32_t left = slot <= 4 ? 289 : 523, right = slot <= 4 ? 565 : 799;
  return core::mouseX >= left && core::mouseX <= right && core::mouseY >= y && core::mouseY < y + kRowHeight;
}

// Parameter i of a command, written so that a short array (from an older
// or damaged file) grows to hold it instead of being indexed past its end.
void SetParam(PageCommand& c, int32_t i, int32_t v) {
  // An equal value is skipped only when the element exists; a missing one is still created. The
  // value is stored as a byte, so callers must keep it within 0..255.
  if (c.params.Has(i) && c.params[i] == v) return;
  c.params.EnsureIndex(i, 0);
  c.params[i] = static_cast<uint8_t>(v);
}

// One frame of the panel's drawing: what the mouse is over.
struct PanelFrame {
  // The id of the last button found under the mouse, 0 for none; when two overlap, the one drawn
  // later wins.
  int32_t hovered = 0;
  int32_t help = 0;

  void Label(const std::string& text, int32_t x, int32_t y, int32_t helpId = 0) {
    // A label never sets hovered, so a press on it runs no control; at most it asks for a tooltip.
    if (DrawButton(text, x, y, 0, kLabelLook, kLabelColour, false) && helpId != 0) help = helpId;
  }
  void Button(const std::string& text, int32_t x, int32_t y, int32_t id, int32_t look = kButtonLook) {
    // Drawing only reports the id. DrawPanelAndDispatch latches it on the press and passes it to
    // RunPageCommandControl on the release.
    if (DrawButton(text, x, y, 0, look, 0, false)) hovered = id;
  }
  // A byte box for parameter i, 0..maximum.
  static void ParamBox(PageCommand& c, int32_t i, int32_t x, int32_t y, int32_t maximum) {
    int32_t v = c.Param(i);
    DrawNumberBox(v, x, y, kByteBoxWidth, 2, 0, maximum);
    // The box edits a copy, and only a change is written back, so merely drawing a command does
    // not grow a short parameter array.
    if (v != c.Param(i)) SetParam(c, i, v);
  }
  // The 16-bit box for the picture number, 1..count.
  static void ValueBox(PageCommand& c, int32_t x, int32_t y, int32_t count) {
    DrawNumberBox(c.value, x, y, kValueBoxWidth, 4, 1, std::max(count, 0));
  }
};

// Each kind's labels and byte boxes (parameter, x offset, largest value),
// and which picture list its value box numbers (none for kinds without).
struct LabelAt {
  const char* text;
  int32_t dx;
  int32_t help;
};
struct BoxAt {
  // A dx of 0 marks an unused entry, which DrawControls skips; a real box therefore needs an
  // offset other than 0.
  int32_t param, dx, maximum;
};
enum class Pictures { None, Portraits, Events };
struct KindLayout {
  Pictures pictures;
  std::array<LabelAt, 5> labels;
  std::array<BoxAt, 4> boxes;
};
constexpr int32_t kValueBoxX = 34;
constexpr LabelAt kId{"ID", 15, 0};
// Indexed by kind, with entry 0 empty. Boxes are listed in screen order, not parameter order: ANIM
// shows parameters 0, 4, 1 and 2, and leaves 3 to its play mode button.
const std::array<KindLayout, kKindCount + 1> kLayouts{{
    {},
    {Pictures::None, {{{"SHAKE", 15, 0}, {"MOVEOUT", 103, 0}}}, {}},
    {Pictures::None, {{{"OPACITY", 15, 0}}}, {}},
    {},
    {Pictures::Portraits,
     {{kId, {"BODY", 68, 0}, {"FACE", 127, 0}, {"X", 185, 0}}},
     {{{0, 102, 20}, {1, 160, 20}, {2, 200, 100}}}},
    {Pictures::Events, {{kId, {"ROW", 68, 0}, {"COLUMN", 123, 0}}}, {{{0, 98, 20}, {1, 168, 20}}}},
    {Pictures::Events,
     {{kId, {"ROW", 68, 0}, {"L1", 123, 0}, {"L2", 166, 0}}},
     {{{0, 98, 20}, {1, 141, 20}, {2, 186, 20}}}},
    {Pictures::Events,
     {{kId, {"R,S,E", 68, kHelpAnim}, {"SPE", 182, 0}}},
     {{{0, 104, 20}, {4, 129, 20}, {1, 154, 20}, {2, 209, 99}}}},
    {Pictures::Portraits,
     {{kId, {"L1", 68, 0}, {"L2", 111, 0}, {"L3", 156, 0}, {"X", 201, 0}}},
     {{{0, 86, 20}, {1, 131, 20}, {2, 176, 20}, {3, 216, 100}}}},
    {Pictures::None,
     {{{"MC-BODY", 15, 0}, {"FACE", 93, 0}, {"MARK", 151, 0}}},
     {{{0, 68, 20}, {1, 126, 20}, {2, 185, 20}}}},
    {Pictures::None, {{{"MAP-OP", 15, 0}}}, {}},
    {Pictures::None, {{{"SOUND", 15, 0}}}, {}},
    {Pictures::None, {{{"BGM", 15, 0}}}, {}},
    {Pictures::Events,
     {{kId, {"RCSXW", 68, kHelpAnm2}}},
     {{{0, 110, 20}, {1, 135, 100}, {2, 160, 99}, {4, 185, 100}}}},
}};

int32_t PictureCount(Pictures p) {
  return p == Pictures::Portraits ? sceneImages.portraitCount
         : p == Pictures::Events  ? sceneImages.eventCount
                                  : 0;
}

// The controls of command `slot` after its "*", at row x `x` and y `y`.
void DrawControls(PanelFrame& f, PageCommand& c, int32_t slot, int32_t x, int32_t y) {
  // A kind outside the table has no layout. Its row keeps just the "*", so the command can still
  // be deleted.
  if (c.kind < 1 || c.kind > kKindCount) return;
  // Older commands hold three or four parameters; the start frame and the
  // play mode need all five.
  if (c.kind == SceneKind::Anim && c.params.allocated() && c.params.count() >= 3 && c.params.count() <= 4) {
    c.params.EnsureIndex(4, 0);
  }
  const KindLayout& layout = kLayouts[c.kind];
  for (const LabelAt& l : layout.labels) {
    if (l.text) f.Label(l.text, x + l.dx, y, l.help);
  }
  // Only kinds with a picture list use value as a picture number; others may use it for their
  // cycle button.
  if (layout.pictures != Pictures::None)
    PanelFrame::ValueBox(c, x + kValueBoxX, y, PictureCount(layout.pictures));
  for (const BoxAt& b : layout.boxes) {
    if (b.dx != 0) PanelFrame::ParamBox(c, b.param, x + b.dx, y, b.maximum);
  }

  // Row packs the slot and the action into one id, which RunPageCommandControl takes apart again
  // by dividing by 100.
  const int32_t cycleValue = Ctl::Row(slot, Ctl::CycleValue);
  auto cycleParam = [&](int32_t i) { return Ctl::Row(slot, Ctl::CycleParam + i); };
  switch (c.kind) {
    case SceneKind::Effect:
      f.Button(NameOf(kShakes, c.value), x + 56, y, cycleValue);
      f.Button(NameOf(kMoveOuts, c.Param(0)), x + 157, y, cycleParam(0));
      // Parameter 1 is shown only while a move-out is chosen; hiding the box leaves its stored
      // value as it was.
      if (c.Param(0) != 0) PanelFrame::ParamBox(c, 1, x + 194, y, 99);
      break;
    case SceneKind::Opacity:
      // Level 0 has nothing below it, so it gets no "-" button; clicking "NO" steps the value
      // through CycleValue.
      if (c.value == 0) {
        f.Button("NO", x + 65, y, cycleValue);
      } else {
        f.Button("-", x + 65, y, Ctl::Row(slot, Ctl::LowerValue));
        f.Button(OpacityLabel(c.value), x + 82, y, cycleValue);
      }
      break;
    case SceneKind::Title: {
      // The input box edits a copy. The command's text array is touched only when the text
      // differs, and is grown first because a command may hold none.
      std::string text = c.Text(0);
      int32_t unused = 0;
      DrawInputBox(text, x + 15, y, kTitleBoxWidth, 99, unused, 0, 0, kTitleBoxWidth);
      if (text != c.Text(0)) {
        c.texts.EnsureIndex(0, 0);
        c.texts[0] = text;
      }
      f.Button(NameOf(kTitleSlots, c.value), x + 239, y, cycleValue);
      break;
    }
    case SceneKind::Mo:
      // Six switches, A to F, one parameter each and 29 pixels apart: F's label is at x + 209 and
      // its button at x + 222.
      for (int32_t i = 0; i < 6; ++i) {
        f.Label(std::string(1, static_cast<char>('A' + i)), x + 64 + 29 * i, y);
        f.Button(NameOf(kSwitches, c.Param(i)), x + 77 + 29 * i, y, cycleParam(i));
      }
      break;
    case SceneKind::Snd:
      f.Button(ListName(itemManager::uiTables.soundNames, c.value), x + 56, y, cycleValue);
      break;
    case SceneKind::Bgm:
      f.Button(ListName(itemManager::uiTables.musicNames, c.value), x + 45, y, cycleValue);
      break;
    case SceneKind::Anm2: {
      // The width is spread over two byte parameters, so it is edited as one number and split
      // again only when it changed.
      int32_t width = Anm2FrameWidth(c);
      DrawNumberBox(width, x + 210, y, kValueBoxWidth, 4, 0, 510);
      if (width != Anm2FrameWidth(c)) SetAnm2FrameWidth(c, width);
      f.Button(NameOf(kPlayModes, c.Param(3)), x + 234, y, cycleParam(3));
      break;
    }
    case SceneKind::Anim:
      f.Button(NameOf(kPlayModes, c.Param(3)), x + 234, y, cycleParam(3));
      break;
    default:
      break;
  }
}

// The move buttons of the marked row.
void DrawMoveButtons(PanelFrame& f, int32_t slot, int32_t count) {
  int32_t y = RowY(slot);
  // Compared with the full count, so slot 4 still offers "h" when a slot 5 exists; that move
  // carries the command to the top of the right column.
  bool later = slot < count;
  if (slot <= 4) {
    if (slot >= 2) f.Button("g", 543, y, Ctl::Row(slot, Ctl::MoveUp));
    if (later) f.Button("h", slot == 1 ? 543 : 554, y, Ctl::Row(slot, Ctl::MoveDown));
  } else if (later) {
    // A slot in the right column always has one before it, so "g" needs no test here.
    f.Button("g", 522, y, Ctl::Row(slot, Ctl::MoveUp));
    f.Button("h", 533, y, Ctl::Row(slot, Ctl::MoveDown));
  } else {
    f.Button("g", 533, y, Ctl::Row(slot, Ctl::MoveUp));
  }
}

}  // namespace

std::string PageCommandKindName(int32_t kind) {
  return kind >= 1 && kind <= kKindCount ? kAddButtons[static_cast<size_t>(kind - 1)].label : "";
}

PageCommand NewPageCommand(int32_t kind) {
  PageCommand c;
  if (kind < 1 || kind > kKindCount) return c;
  c.kind = static_cast<uint8_t>(kind);
  const KindStart& s = kStarts[static_cast<size_t>(kind)];
  // Kinds without parameters leave the array unallocated. SD gets indices 0 to 2, of which index 2
  // then becomes 66.
  if (s.params > 0) c.params.Allocate(0, s.params - 1);
  if (s.centredParam >= 0) c.params[s.centredParam] = 66;
  if (kind == SceneKind::Title) {
    c.texts.Allocate(0, 0);
    c.texts[0] = "$$";
    // Value 2 selects the last entry of kTitleSlots, shown as "B".
    c.value = 2;
  }
  return c;
}

bool AddPageCommand(Page& page, int32_t kind) {
  int32_t n = page.CommandCount();
  if (n >= kMaxPageCommands || kind < 1 || kind > kKindCount) return false;
  // The array ends at the new command, so that it and the count agree.
  if (page.sceneCommands.allocated()) {
    page.sceneCommands.Resize(n + 1);
  } else {
    // Commands are numbered from 1, so the first one allocates the range 1 to 1.
    page.sceneCommands.Allocate(1, n + 1);
  }
  page.sceneCommands[n + 1] = NewPageCommand(kind);
  page.sceneCommandCount = static_cast<uint8_t>(n + 1);
  return true;
}

void DeletePageCommand(Page& page, int32_t slot) {
  int32_t n = page.CommandCount();
  if (slot < 1 || slot > n) return;
  auto& items = page.sceneCommands.items();
  // The underlying vector counts from 0, so the lower bound is taken off: with lower bound 1, slot
  // 3 is element 2.
  items.erase(items.begin() + (slot - page.sceneCommands.lower()));
  // Besides fitting the bound to the new count, this drops elements a file may have stored beyond
  // the count.
  page.sceneCommands.Resize(n - 1);
  page.sceneCommandCount = static_cast<uint8_t>(n - 1);
  // An emptied array is freed, so the next AddPageCommand allocates it afresh from 1.
  if (n - 1 == 0) page.sceneCommands.Free();
}

void SwapPageCommands(Page& page, int32_t slot) {
  // Exchanges slot with the one after it. Moving up passes slot - 1, so moving the first command
  // up arrives as 0 and is refused here, as is moving the last one down.
  if (slot < 1 || slot + 1 > page.CommandCount()) return;
  std::swap(page.sceneCommands[slot], page.sceneCommands[slot + 1]);
}

std::string OpacityLabel(int32_t level) {
  if (level <= 0) return "NO";
  // Taking 1 off first keeps each band's tenth level in that band: level 10 is "BLACK:100%", level
  // 11 "RED:10%" and level 23 "GREEN:30%".
  int32_t band = (level - 1) / 10;
  return NameOf(kBands, band) + std::to_string((level - 10 * band) * 10) + "%";
}

int32_t Anm2FrameWidth(const PageCommand& c) {
  return c.Param(5) + c.Param(6);
}

void SetAnm2FrameWidth(PageCommand& c, int32_t width) {
  // Two bytes hold at most 255 + 255 = 510. The first fills up before the second starts: 300 is
  // stored as 255 and 45, and 200 as 200 and 0.
  width = std::clamp(width, 0, 510);
  SetParam(c, 5, std::min(width, 255));
  SetParam(c, 6, width < 256 ? 0 : width - 255);
}

int32_t MarkedCommandRow() {
  return (widgetState[kPanelModeCell].whole >> 8) & 0xFF;
}

void SetMarkedCommandRow(int32_t row) {
  int32_t& cell = widgetState[kPanelModeCell].whole;
  // Only the second byte is replaced: mode 1 with row 3 marked gives 0x0301.
  cell = (cell & ~0xFF00) | ((row & 0xFF) << 8);
}

int32_t DrawPageCommandPanel(Document& doc, int32_t page) {
  PanelFrame f;
  // A page without a record gives null; count is then 0, so no row is drawn and p is not
  // dereferenced below.
  Page* p = doc.pages.Get(page);
  int32_t count = p ? p->CommandCount() : 0;
  if (p && count < kMaxPageCommands) {
    core::engine->FillRectangle(68, 407, 285, 452, kBoxBrush, 0);
    for (int32_t k = 1; k <= kKindCount; ++k) {
      const AddButton& a = kAddButtons[static_cast<size_t>(k - 1)];
      f.Label(a.label, a.labelX, a.y);
      f.Button("+", a.plusX, a.y, Ctl::Add + k);
    }
  }
  f.Button("R", 267, 422, Ctl::Reset);
  core::engine->FillRectangle(288, 413, 800, 473, kBoxBrush, 0);

  // The count comes from the page record and could exceed the limit; rows past the limit have no
  // place on the panel.
  const int32_t shown = std::min(count, kMaxPageCommands);
  int32_t marked = MarkedCommandRow();
  // The old mark is kept as long as the mouse stays in its band, before other rows are looked at.
  // With slot 2 marked and the mouse at x 555 on its "h", slot 6 would otherwise take the mark and
  // the button would vanish.
  if (marked > shown || (marked != 0 && !MouseInBand(marked))) marked = 0;
  for (int32_t k = 1; marked == 0 && k <= shown; ++k) {
    if (MouseInRow(k)) marked = k;
  }
  SetMarkedCommandRow(marked);

  for (int32_t k = 1; k <= shown; ++k) {
    // The marked row's move buttons stand where the row beside it would be.
    if (marked != 0 && k == Beside(marked)) continue;
    int32_t x = RowX(k), y = RowY(k);
    f.Button("*", x, y, Ctl::Row(k, Ctl::Delete), kDeleteLook);
    DrawControls(f, p->sceneCommands[k], k, x, y);
  }
  // Drawn after the rows, so that a move button under the mouse overrides whatever control a row
  // reported there.
  if (marked != 0) DrawMoveButtons(f, marked, count);

  if (f.help != 0) {
    helpIndex = f.help;
    DrawHelpTooltip();
  }
  return f.hovered;
}

void RunPageCommandControl(Document& doc, int32_t page, int32_t control) {
  Page* p = doc.pages.Get(page);
  if (!p) return;
  // The add ids lie below the first slot's range, where the division further down would give slot
  // 0, so they are handled first.
  if (control > Ctl::Add && control <= Ctl::Add + kKindCount) {
    AddPageCommand(*p, control - Ctl::Add);
    return;
  }
  if (control == Ctl::Reset) {
    ResetSceneLayers();
    return;
  }
  // An id of Ctl::Add + 203 means slot 2, action 3.
  const int32_t slot = (control - Ctl::Add) / 100, what = (control - Ctl::Add) % 100;
  if (slot < 1 || slot > p->CommandCount()) return;
  // This reference must not be used after a delete or a swap, which is why those cases return at
  // once.
  PageCommand& c = p->sceneCommands[slot];
  switch (what) {
    case Ctl::Delete:
      DeletePageCommand(*p, slot);
      return;
    case Ctl::MoveUp:
      SwapPageCommands(*p, slot - 1);
      return;
    case Ctl::MoveDown:
      SwapPageCommands(*p, slot);
      return;
    case Ctl::LowerValue:
      // Stepping down stops at 0, which is "NO".
      AddAndClamp(c.value, -1, 0, kOpacityLevels - 1);
      return;
    case Ctl::CycleValue: {
      // The number of values each kind's value can take, by kind; 0 marks kinds whose value is a
      // picture number or is not cycled.
      const int32_t limits[kKindCount + 1] = {0, 3, kOpacityLevels, 3,           0, 0, 0, 0, 0,
                                              0, 0, kSoundCount,    kMusicCount, 0};
      int32_t limit = c.kind <= kKindCount ? limits[c.kind] : 0;
      if (limit > 0) npc::CycleValue(c.value, limit);
      return;
    }
    default:
      break;
  }
  const int32_t i = what - Ctl::CycleParam;
  // The limits match the name tables: five move-outs, three play modes, three switch states. Any
  // other action, including one that makes i negative, gets 0 and changes nothing.
  int32_t limit = c.kind == SceneKind::Effect && i == 0                                ? 5
                  : (c.kind == SceneKind::Anim || c.kind == SceneKind::Anm2) && i == 3 ? 3
                  : c.kind == SceneKind::Mo && i >= 0 && i < 6                         ? 3
                                                                                       : 0;
  if (limit == 0) return;
  // Cycled in a wider copy and stored through SetParam, which also creates the parameter when the
  // array is too short.
  int32_t v = c.Param(i);
  npc::CycleValue(v, limit);
  SetParam(c, i, v);
}

}  // namespace d2d

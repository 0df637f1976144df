// The NPC editor's panel: the frame shared by the developer panels, the page
// model with its control groups, the pages that deal with whole NPCs (the
// NPC list, an NPC, MORE, the link target, the create pages, the catalog
// browser and the bubbles), and the press-then-release dispatch.
#include <algorithm>
#include <cmath>

#include "base/round.h"
#include "editors/d2d_document_files.h"
#include "editors/npc_editor_controls.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "items/item_manager.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"
#include "world/map.h"

namespace npc {

using namespace editor;

namespace {

// Draws one page of the NPC editor per frame and turns a press and release on a control into a
// change of the records or of the page. DrawNpcEditor clears the hover state, lets PageLook vet
// the page and its record, sets the shared group and top, and then runs the page's drawer. The
// mouse handlers latch editorHovered, and DispatchEditorControl splits the control number into a
// page group and a local id for that group's handler. Handlers and drawers meet only through
// shared variables such as editorPage, editorNpc, editorSelection and editorSprite, whose meaning
// changes with the page.
constexpr int32_t kPanelAtlas = 7;
constexpr int32_t kTitleFont = 17;
// The low 20 bits hold a local id plus one, so local ids may run up to 1048574; the highest range,
// from 400000, fits below that.
constexpr int32_t kGroupShift = 20;

// Local ids of the NPC pages beyond the fixed buttons 0..10 and 500: the
// entry buttons, their reorder buttons and the users of the shown sprite,
// each in a range of its own so that no entry count reaches another.
constexpr int32_t kOpenEntry = 100000, kEarlier = 200000, kLater = 300000, kWarpUser = 400000;
// The NPC list's buttons of NPCs (0 and 999 are its fixed buttons).
constexpr int32_t kListNpc = 1000;
// Grid page buttons (ids 11..19 choose pages 1..9) and rows.
constexpr int32_t kGridPage = 10, kGridRow = 100;
// The keyboard focus of the balloon text on the bubble pages.
constexpr int32_t kBalloonFocus = 999;

// Returns a reference without a check. The drawers may use it because PageLook refuses their pages
// when the edited NPC does not exist.
Npc& Edited() {
  return npcs[editorNpc];
}

std::string NameOr(const std::string& name, const char* unnamed, int32_t n) {
  return name.empty() ? unnamed + std::to_string(n) : name;
}

// Rounds up to rows of four: 4 entries give 1.49 and so 1 row, 5 entries give 1.74 and so 2 rows.
int32_t EntryRows(int32_t entries) {
  return entries <= 0 ? 0 : RoundHalfEven(entries / 4.0 + 0.49);
}

// The catalog sprite the pages show, nullptr for slot 0 or out of range.
const CatalogSprite* ShownSprite() {
  if (editorSprite < 1 || editorSprite > spriteCatalogCount) return nullptr;
  return &spriteCatalog[static_cast<size_t>(editorSprite)];
}

void FocusCleared() {
  core::textFieldId = 0;
}

// The pages' shared geometry: the height, title and docking of a page.
struct PanelLook {
  int32_t height = 0;
  std::string title;
  bool mayDock = true;
};

// Returns false for an unknown page or one whose NPC or entry is missing. DrawNpcEditor then stops
// before any drawer runs, so the drawers rely on this check.
bool PageLook(int32_t page, PanelLook& look) {
  const Npc* n = NpcAt(editorNpc);
  const std::string name = n ? n->look.displayName : std::string();
  const Entry* e = EditedEntry();
  switch (page) {
    case 0:
      // The height 53 holds a single row. Placement p sits in row p / 4, so 9 placements reach row
      // 2 and add 40.
      look = {53 + 20 * (placementCount / 4), "EDITOR - NPC LIST"};
      return true;
    case 1:
      // Entry buttons start one row below the fixed buttons, so each row of four adds a full 20.
      look = {53 + 20 * EntryRows(EntryCountOf(editorNpc)), name};
      return n != nullptr;
    case -1:
      look = {53, name};
      return n != nullptr;
    case 2: {
      const CatalogSprite* s = ShownSprite();
      look = {53 + 20 * (s ? s->userCount : 0), name};
      return n != nullptr;
    }
    case 91:
      look = {600, "SHOW NPC"};
      return n != nullptr;
    case 3:
      look = {53, "CREATE NEW NPC"};
      return true;
    case 4:
      look = {600, "CREATE NEW NPC"};
      return true;
    case 999:
      look = {600, "SHOW NPC"};
      return true;
    case 98:
    case 99:
      look = {262, name + "(BUBBLES)"};
      return n != nullptr;
    case 5:
    case 6:
    case 7:
    case 8: {
      static constexpr int32_t kHeights[] = {412, 392, 212, 392};
      // The heights are indexed from page 5. The title is built before e is tested, which is why
      // it needs its own null check. Page 5 refuses docking and so stays at the top of the frame.
      look = {kHeights[page - 5], name + " - " + (e ? e->title : std::string()), page != 5};
      return e != nullptr;
    }
    default:
      return false;
  }
}

// ------------------------------------------------------------ shared pieces

void DrawPreview(const CatalogSprite& s) {
  core::engine->LoadAndRender("npc\\" + s.name, 12, top + 25, 0, 0, s.frameWidth, s.frameHeight, 1);
}

// Users of the shown sprite as warp buttons, from row `firstRow`.
void DrawSpriteUsers(int32_t firstRow) {
  const CatalogSprite* s = ShownSprite();
  if (!s) return;
  for (int32_t k = 1; k <= s->userCount; ++k) {
    // A user without a stored map name still gets a button, because the click looks the user up in
    // s->users and not by this name.
    const std::string* map = s->userMaps.Get(k);
    Button(map ? *map : "?", 12, firstRow + 20 * k, 7, kWarpUser + k);
  }
}

// The PAGE buttons of an 81-cell grid and the range of items it shows.
void DrawGridPages(int32_t items) {
  // Rounds up, so 81 items give one page, 82 give two and none gives no buttons.
  const int32_t pages = (items + 80) / 81;
  for (int32_t n = pages; n >= 1; --n) {
    // The last page stands at x 743 and each earlier one 50 further left. Local ids are reserved
    // for pages 1 to 9, so a later page gets -1, which no handler here acts on.
    Button("PAGE " + std::to_string(n), 743 - 50 * (pages - n), 0, 1, n <= 9 ? kGridPage + n : -1);
  }
}

// Draws items first..last of the grid page; `cell` draws item i at (x, row).
template <class Cell>
void DrawGrid(int32_t items, Cell cell) {
  DrawGridPages(items);
  // A page chosen on a longer grid falls back to the first page here.
  if (editorGridPage * 81 >= items) editorGridPage = 0;
  // Items count from 1: grid page 0 shows 1 to 81, grid page 1 shows 82 to 162.
  const int32_t first = editorGridPage * 81 + 1;
  for (int32_t i = first; i <= items && i < first + 81; ++i) {
    const int32_t k = i - first;
    // Cells fill three columns of 27 from the top down. Cell 0 is at (204, 25), cell 27 starts the
    // second column at (396, 25) and cell 80 ends the third at (588, 545).
    cell(i, 204 + 192 * (k / 27), 5 + 20 * (k % 27 + 1));
  }
}

// The label id decides whether NAME: is a control. On the NPC pages id 5 opens the bubbles, while
// -1 leaves the label without an action.
void DrawNameField(int32_t labelX, int32_t labelId, std::string& name, int32_t fieldX) {
  Button("NAME:", labelX, 0, 2, labelId);
  TextField(name, fieldX, 0, 218, 1);
}

// ------------------------------------------------------------ pages

void DrawNpcList() {
  Button("NEW NPC", 12, 0, 3, 0);
  Button("SHOW", 70, 0, 0, 999);
  for (int32_t p = 1; p <= placementCount; ++p) {
    const int32_t n = placements[static_cast<size_t>(p)].npcIndex;
    const Npc* rec = NpcAt(n);
    // A placement without a valid NPC leaves its cell empty; the later ones keep their places
    // because the position comes from p.
    if (!rec) continue;
    if (Button(NameOr(rec->look.displayName, "UNNAMED #", p), 12 + 192 * (p % 4), 20 * (p / 4), 1,
               kListNpc + n)) {
      // The button's id carries the NPC and not the placement. For an NPC placed twice, this is
      // where the chosen placement is recorded, and EditedPlacement later prefers it.
      editorPlacement = p;
    }
  }
}

// Row 0 of pages 1 and -1.
void DrawNpcRow(bool linked) {
  Npc& n = Edited();
  NpcLook& l = n.look;
  const bool sprite = l.hasSprite != 0;
  Button("bGO BACK", 12, 0, 3, 0);
  DrawNameField(76, linked ? -1 : 5, l.displayName, 113);
  if (linked) {
    Button("LINK", 346, 0, 0, 1);
    // A linked NPC keeps its target as a negative entryCount, so -12 is shown as 12.
    Label(std::to_string(std::abs(n.entryCount)), 377, 0, 27);
  } else {
    Button("NEW QUEST", 346, 0, 0, 1);
  }
  static const char* const kMirror[] = {"MIRROR: BOTH", "MIRROR: NO", "MIRROR: YES"};
  if (sprite) {
    // The test keeps facingRule inside the three captions; a larger value draws no button.
    if (l.facingRule <= 2) Button(kMirror[l.facingRule], 417, 0, 2, 2);
    Button("WALK: " + std::to_string(l.patrolRange), 492, 0, 2, -1);
    // These two controls lower and raise the walk range by 10 through ids 3 and 4.
    Button("b", 555, 0, 1, 3);
    Button("a", 570, 0, 1, 4);
  } else {
    const std::string size = "RECTANGLE: " + std::to_string(l.hitWidth) + "*" + std::to_string(l.frameHeight);
    if (linked)
      Label(size, 788, 0, 0, true);
    else
      Label(size, 417, 0);
  }
  if (linked) Button(sprite ? "DELETE NPC" : "DELETE RECTANGLE", sprite ? 685 : 419, 0, 9, 8);
  Button("BUBBLES", 590, 0, 0, 5);
  if (!linked) {
    Button("MORE", 753, 0, 1, 6);
    Label("ID:" + std::to_string(editorNpc), 643, 0);
  } else if (sprite) {
    // FIND has the same id as MORE, so both open page 2 and look up the NPC's sprite there.
    Button("FIND", 758, 0, 1, 6);
  }
}

void DrawEntryButtons() {
  Npc& n = Edited();
  // The loop runs to EntryCountOf and not to entryCount, which is negative for a linked NPC and
  // may exceed the array.
  const int32_t count = EntryCountOf(editorNpc);
  for (int32_t e = 1; e <= count; ++e) {
    // Four entries per row below the fixed buttons: entry 5 lands at x 12, row 40.
    const int32_t x = 12 + 192 * ((e - 1) % 4), row = 20 + 20 * ((e - 1) / 4);
    const std::string text = NameOr(n.entries[e].title, "UNNAMED #", e);
    Button(text, x, row, 6, kOpenEntry + e);
    const bool over = core::mouseX >= x && core::mouseX <= x + 202 && core::mouseY >= top + row &&
                      core::mouseY < top + row + 20;
    // The reorder buttons are drawn just for the entry under the mouse, and just when there is a
    // second entry to swap with.
    if (!over || count < 2) continue;
    const int32_t rx = x + d2d::MeasureButtonText(text) + 10;
    if (e > 1) Button("g", rx, row, 2, kEarlier + e, 2);
    // The first entry has no earlier button, so its later button takes that place instead of
    // leaving a gap.
    if (e < count) Button("h", e > 1 ? rx + 11 : rx, row, 2, kLater + e, 2);
  }
}

void DrawMorePage() {
  Npc& n = Edited();
  const bool sprite = n.look.hasSprite != 0;
  Button("bGO BACK", 12, 0, 3, 0);
  DrawNameField(76, 5, n.look.displayName, 113);
  // Id 7 returns to the NPC's own page, linked or not, while id 0 above goes all the way back to
  // the NPC list.
  Button("GO BACK", 734, 0, 1, 7);
  Button(sprite ? "DELETE NPC" : "DELETE RECTANGLE", 346, 0, 9, 8);
  Button("IMPORT", sprite ? 419 : 452, 0, 0, 9);
  Button("EXPORT", sprite ? 467 : 500, 0, 0, 10);
  if (sprite) Button("UPDATE NPC", 540, 0, 9, 500);
  // Relies on FindEditorNpcSprite having set editorSprite when the page was opened; PageLook sizes
  // the panel from the same sprite's user count.
  DrawSpriteUsers(0);
}

void DrawLinkPage() {
  Npc& n = Edited();
  // The list is rebuilt when it is empty or its length no longer matches npcCount. Names are read
  // from the records at each draw, so a rename needs no rebuild.
  if (editorNpcListCount == 0 || editorNpcListCount != npcCount) BuildEditorNpcList();
  Button("CANCEL", 12, 0, 3, 7);
  DrawNameField(76, -1, n.look.displayName, 113);
  Label("LINK", 346, 0);
  Label(std::to_string(std::abs(n.entryCount)), 377, 0, 27);
  DrawGrid(editorNpcListCount, [](int32_t row, int32_t x, int32_t r) {
    const Npc* rec = NpcAt(editorNpcList[static_cast<size_t>(row)].npc);
    // On this page editorSprite holds a row of editorNpcList and not a catalog slot, which is why
    // the code below checks it against editorNpcListCount.
    if (Button(rec ? rec->look.displayName : std::string(), x, r, 0, kGridRow + row)) editorSprite = row;
  });
  if (editorSprite < 1 || editorSprite > editorNpcListCount) return;
  const EditorNpcRow& row = editorNpcList[static_cast<size_t>(editorSprite)];
  const Npc* shown = NpcAt(row.npc);
  if (!shown) return;
  int32_t h = shown->look.frameHeight;
  // A row without a usable catalog sprite is previewed as a filled rectangle of the NPC's own
  // size, and h keeps that height for the labels.
  if (row.sprite == 0 || row.sprite > spriteCatalogCount) {
    core::engine->FillRectangle(12, top + 25, 12 + shown->look.hitWidth, top + 25 + shown->look.frameHeight,
                                4, 0);
  } else {
    const CatalogSprite& s = spriteCatalog[static_cast<size_t>(row.sprite)];
    DrawPreview(s);
    h = s.frameHeight;
  }
  // The text hangs below the preview: with h at 60 the id is at 90 and the first entry title at
  // 110.
  Label("ID:" + std::to_string(row.npc), 12, h + 30);
  for (int32_t e = 1; e <= EntryCountOf(row.npc); ++e) Label(shown->entries[e].title, 12, h + 30 + 20 * e);
}

void DrawCatalogGrid(bool choose) {
  DrawGrid(spriteCatalogCount, [choose](int32_t i, int32_t x, int32_t r) {
    const CatalogSprite& s = spriteCatalog[static_cast<size_t>(i)];
    // Every cell shares id 3 when choosing. The id cannot tell which sprite was meant, so
    // editorSprite records it here and CreatePageControl reads it on release.
    if (Button(s.name, x, r, s.useFlag, choose ? 3 : -1)) editorSprite = i;
  });
  if (const CatalogSprite* s = ShownSprite()) {
    DrawPreview(*s);
    DrawSpriteUsers(s->frameHeight + 10);
  }
}

void DrawCreatePage(bool catalog) {
  Button("CANCEL", 12, 0, 3, 0);
  Button("NAME:", 64, 0, 2, -1);
  TextField(editorNewName, 101, 0, 218, 1);
  Button(catalog ? "HIDE CHIBI" : "SHOW CHIBI", 334, 0, 0, 2);
  // On the create pages editorSelection is the chosen catalog slot; 0 stands for a plain
  // rectangle.
  const bool chosen = editorSelection >= 1 && editorSelection <= spriteCatalogCount;
  const int32_t x = catalog ? 402 : 408;
  if (chosen)
    Button(catalog ? editorNewName : spriteCatalog[static_cast<size_t>(editorSelection)].name, x, 0, 6, 4);
  else
    Button("RECTANGLE", x, 0, 1, -1);
  // The catalog view ends here, so creating is offered on page 3 and not on page 4.
  if (catalog) {
    DrawCatalogGrid(true);
    return;
  }
  // Without a name both create buttons get id -1, so a click on them reaches no case in
  // CreatePageControl.
  const bool named = !editorNewName.empty();
  Button("CREATE LINKED NPC", 632, 0, named ? 3 : 4, named ? 6 : -1);
  Button("CREATE", 744, 0, named ? 3 : 4, named ? 5 : -1);
}

void DrawCatalogBrowser() {
  Button("CANCEL", 12, 0, 3, 0);
  DrawCatalogGrid(false);
}

void DrawBubblePages() {
  Npc& n = Edited();
  Button("bGO BACK", 12, 0, 3, 0);
  DrawNameField(76, 5, n.look.displayName, 113);
  Label("ADD BUBBLE", 346, 0);
  // Trusts neither number alone: the count is cut to what the array holds, and an unallocated
  // array counts as empty.
  const int32_t count = std::min<int32_t>(n.bubbleCount, n.bubbles.allocated() ? n.bubbles.upper() : 0);
  // The limit of ten matches the ids 11 to 20 that BubblePageControl accepts for choosing a
  // bubble.
  if (count < 10) Button("+", 417, 0, 0, 1);
  for (int32_t b = 1; b <= count; ++b) Button(n.bubbles[b].name, 12, 20 * b + 5, 0, 10 + b);
  Bubble* b = n.bubbles.Get(editorSelection);
  // editorSelection is a bubble's index here. With none chosen, or an index past the end, just the
  // list is shown.
  if (editorSelection < 1 || editorSelection > count || !b) return;
  Label("NAME", 250, 20);
  TextField(b->name, 286, 20, 218, 1);
  Button("DELETE", 516, 20, 9, 2);
  Label("ALIGNMENT", 250, 40);
  ListButton(Alignments, b->alignment, 312, 40, 3);
  // The balloon text takes the keys while the mouse rests over it.
  if (core::textFieldId == 0 || core::textFieldId == kBalloonFocus) {
    // The area has a left edge and a top and bottom but no right edge. A name field that holds the
    // focus has a different id, so the outer test leaves it alone.
    const bool over = core::mouseX > 250 && core::mouseY > top + 60 && core::mouseY < top + 230;
    core::textFieldId = over ? kBalloonFocus : 0;
  }
  if (core::textFieldId == kBalloonFocus)
    d2d::DrawBalloonEditor(*b, 296, top + 77 + 15 * b->lineCount);
  else
    d2d::DrawSpeechBubble(*b, 296, top + 77 + 15 * b->lineCount);
}

// ------------------------------------------------------------ dispatch

void BackToNpcList() {
  editorPage = 0;
  editorNpc = 0;
  FocusCleared();
}

// Serves pages 1 and 2, and the fixed buttons of page -1 through LinkPageControl. Since those
// pages share ids, some cases look at editorPage or at the sign of entryCount.
void NpcPageControl(int32_t id) {
  Npc* n = EditedNpc();
  if (!n) return;
  switch (id) {
    case 0:
      BackToNpcList();
      return;
    case 1:
      // Id 1 is LINK on a linked NPC's page and NEW QUEST on the other.
      if (editorPage == -1)
        editorPage = 91;
      else
        NewEntry();
      return;
    case 2: {
      // Steps 0, 1, 2 and back to 0; a value above 2 also returns to 0. The placement's facing is
      // then set up again, since it depends on the rule.
      n->look.facingRule = n->look.facingRule >= 2 ? 0 : static_cast<uint8_t>(n->look.facingRule + 1);
      if (int32_t p = EditedPlacement()) InitPlacementFacing(placements[static_cast<size_t>(p)]);
      return;
    }
    case 3:
      AdjustWalkRange(-10);
      return;
    case 4:
      AdjustWalkRange(10);
      return;
    case 5:
      // Two page numbers show the same bubbles, so that going back can tell a linked NPC (98 to
      // -1) from an unlinked one (99 to 1).
      editorPage = editorPage == -1 ? 98 : 99;
      // editorSelection may still hold an entry's index, which would otherwise pick a bubble.
      editorSelection = 0;
      FocusCleared();
      core::lastKey = 0;
      return;
    case 6:
      editorPage = 2;
      FindEditorNpcSprite();
      return;
    case 7:
      editorPage = n->entryCount < 0 ? -1 : 1;
      return;
    case 8:
      DeleteEditorNpc();
      return;
    case 9:
      d2d::ImportNpc(*n);
      return;
    case 10:
      d2d::ExportNpc(*n);
      return;
    case 500:
      RedefineEditorNpc();
      return;
    default:
      break;
  }
  // The ranges are told apart by their bases: 100003 opens entry 3, 200003 moves it earlier and
  // 300003 moves it later. The bounds are exclusive because entries count from 1.
  if (id > kOpenEntry && id < kEarlier) {
    OpenEditorEntry(id - kOpenEntry);
  } else if (id > kEarlier && id < kLater) {
    MoveEntryEarlier(id - kEarlier);
  } else if (id > kLater && id < kWarpUser) {
    MoveEntryLater(id - kLater);
  } else if (const CatalogSprite* s = ShownSprite(); s && id > kWarpUser) {
    if (const int16_t* user = s->users.Get(id - kWarpUser)) WarpToNpc(*user);
  }
}

void LinkPageControl(int32_t id) {
  // Pages -1 and 91 share this group. Ids up to 8 belong to the NPC row on page -1, but on page 91
  // id 7 is CANCEL and must be handled below.
  if (editorPage == -1 && id <= 8) {
    NpcPageControl(id);
    return;
  }
  Npc* n = EditedNpc();
  if (!n) return;
  if (id == 7) {
    editorPage = -1;
  } else if (id > kGridPage && id <= kGridPage + 9) {
    editorGridPage = id - kGridPage - 1;
  } else if (id > kGridRow && id - kGridRow <= editorNpcListCount) {
    const int32_t target = editorNpcList[static_cast<size_t>(id - kGridRow)].npc;
    // The link is stored as the negated target in entryCount, so choosing NPC 12 writes -12. The
    // placement's owner is changed along with it to keep the two in step.
    n->entryCount = static_cast<int16_t>(-target);
    if (int32_t p = EditedPlacement())
      placements[static_cast<size_t>(p)].ownerNpc = static_cast<int16_t>(target);
  }
}

void CreatePageControl(int32_t id) {
  const bool chosen = editorSelection >= 1 && editorSelection <= spriteCatalogCount;
  switch (id) {
    case 0:
      editorPage = 0;
      FocusCleared();
      return;
    case 2:
      editorPage = editorPage == 3 ? 4 : 3;
      return;
    case 3:
      if (const CatalogSprite* s = ShownSprite()) {
        // The previewed sprite becomes the chosen one, and its name replaces whatever had been
        // typed. Page 3 follows, where the create buttons are.
        editorSelection = editorSprite;
        editorNewName = s->name;
        editorPage = 3;
        FocusCleared();
      }
      return;
    case 4:
      // Clicking the chosen sprite's button drops it, which brings back RECTANGLE.
      editorSelection = 0;
      return;
    case 5:
    case 6:
      if (chosen)
        CreateSpriteNpc(id == 6 ? -1 : 0);
      else
        CreateRectangleNpc(id == 6 ? -1 : 0);
      return;
    default:
      break;
  }
  if (id > kGridPage && id <= kGridPage + 9) {
    editorGridPage = id - kGridPage - 1;
  } else if (const CatalogSprite* s = ShownSprite(); s && id > kWarpUser) {
    if (const int16_t* user = s->users.Get(id - kWarpUser)) WarpToNpc(*user);
  }
}

void BubblePageControl(int32_t id) {
  Npc* n = EditedNpc();
  if (!n) return;
  Bubble* b = n->bubbles.Get(editorSelection);
  switch (id) {
    case 0:
      editorPage = editorPage == 98 ? -1 : 1;
      // The bubble's index must not stay behind, since the entry functions read the same variable
      // as an entry's index.
      editorSelection = 0;
      return;
    case 1:
      AddBubble();
      return;
    case 2:
      DeleteBubble(editorSelection);
      // The later bubbles have moved down, so the old index would now select a neighbour.
      editorSelection = 0;
      return;
    case 3:
      if (b) CycleValue(b->alignment, 3);
      return;
    default:
      if (id >= 11 && id <= 20) editorSelection = id - 10;
      return;
  }
}

void NpcListControl(int32_t id) {
  if (id == 0) {
    editorPage = 3;
    // The create page starts with no sprite chosen, which means a rectangle, and with an empty
    // name.
    editorSprite = 0;
    editorSelection = 0;
    editorNewName.clear();
    FocusCleared();
  } else if (id == 999) {
    editorPage = 999;
  } else if (const Npc* n = NpcAt(id - kListNpc); n && id > kListNpc) {
    // NPC n has id 1000 + n, so 1001 opens NPC 1; id 1000 itself is refused because NPCs count
    // from 1.
    editorNpc = id - kListNpc;
    editorPage = n->entryCount < 0 ? -1 : 1;
  }
}

}  // namespace

// ------------------------------------------------------------ groups and ids

EditorGroup GroupOfPage(int32_t page) {
  // Pages of one group share a handler and its local ids. A new page must be added here as well as
  // in PageLook and DrawNpcEditor, or its controls are dropped.
  switch (page) {
    case 0:
      return EditorGroup::NpcList;
    case 1:
    case 2:
      return EditorGroup::NpcPages;
    case 3:
    case 4:
    case 999:
      return EditorGroup::Create;
    case 5:
    case 6:
    case 7:
    case 8:
      return EditorGroup::Entry;
    case -1:
    case 91:
      return EditorGroup::Link;
    case 98:
    case 99:
      return EditorGroup::Bubbles;
    default:
      return EditorGroup::None;
  }
}

// The added one lets local id -1 survive the round trip as low bits of zero. For a group numbered
// 2, local id 5 becomes 2097152 + 6 = 2097158, which decodes to 2 and 5 again.
int32_t EditorControl(EditorGroup g, int32_t local) {
  return (static_cast<int32_t>(g) << kGroupShift) + local + 1;
}

EditorGroup GroupOfControl(int32_t control) {
  return control <= 0 ? EditorGroup::None : static_cast<EditorGroup>(control >> kGroupShift);
}

int32_t LocalOfControl(int32_t control) {
  return (control & ((1 << kGroupShift) - 1)) - 1;
}

// ------------------------------------------------------------ the panel

int32_t DrawEditorPanel(int32_t height, const std::string& title, bool mayDock) {
  // The panel sits at the bottom of the frame until the camera reaches its lowest position; then
  // it moves to the top.
  const int32_t panelTop = mayDock && core::cameraY != core::cameraMaxY ? core::kFrameHeight - height : 0;
  // Three columns: 0..329 from source x 0, 330..469 from 260, 470..799 from 330.
  auto strip = [](int32_t y, int32_t sy, int32_t h) {
    if (h <= 0) return;
    core::engine->Render(kPanelAtlas, 0, y, 0, sy, 330, h, 1);
    core::engine->Render(kPanelAtlas, 330, y, 260, sy, 140, h, 1);
    core::engine->Render(kPanelAtlas, 470, y, 330, sy, 330, h, 1);
  };
  strip(panelTop, 0, 25);
  d2d::DrawTextCentered(kTitleFont, title, 400, panelTop + 8);
  // The title strip takes 25 and the bottom edge 15. At height 600 the body is 560, drawn as one
  // strip of 400 and one of 160, because the source strip is 400 tall.
  const int32_t body = height - 40;
  int32_t y = panelTop + 25;
  for (int32_t b = body; b >= 400; b -= 400, y += 400) strip(y, 25, 400);
  strip(y, 25, body % 400);
  strip(y + body % 400, 490, 15);
  // Returns the y of row 0, which becomes top, the base for the page's previews and mouse tests.
  return panelTop + 25;
}

void DrawNpcEditor() {
  // Cleared before each draw so that a control that has gone, or one the mouse has left, cannot be
  // pressed.
  editorHovered = 0;
  hoveredEntry = -1;
  tooltipItem = 0;
  mobShown = false;
  map::combatTimer = editorPage > 4 ? 1.0f : 0.0f;
  PanelLook look;
  if (!PageLook(editorPage, look)) return;
  group = GroupOfPage(editorPage);
  top = DrawEditorPanel(look.height, look.title, look.mayDock);
  switch (editorPage) {
    case 0:
      DrawNpcList();
      break;
    case 1:
      DrawNpcRow(false);
      DrawEntryButtons();
      break;
    case -1:
      DrawNpcRow(true);
      break;
    case 2:
      DrawMorePage();
      break;
    case 91:
      DrawLinkPage();
      break;
    case 3:
    case 4:
      DrawCreatePage(editorPage == 4);
      break;
    case 999:
      DrawCatalogBrowser();
      break;
    case 98:
    case 99:
      DrawBubblePages();
      break;
    default:
      // Just pages 5 to 8 get here, and PageLook has already found their entry, so the pointer is
      // not null.
      DrawEntryPage(Edited(), *EditedEntry());
      break;
  }
  // Drawn after the page so that the tooltip and the mob panel lie on top of its controls.
  if (tooltipItem > 0) itemManager::DrawItemTemplateTooltip(static_cast<int16_t>(tooltipItem), 0, 0, 0);
  if (mobShown && editorDrag.shownMob > 0) d2d::DrawMobInfoPanel(editorDrag.shownMob);
}

int32_t NpcEditorMouseDown() {
  // The latch is a local, but the press lives on in editorPressed until NpcEditorMouseUp builds
  // its own latch over the same two variables.
  d2d::ControlLatch<int32_t> latch{editorHovered, editorPressed};
  latch.Press();
  return editorHovered;
}

void NpcEditorMouseUp() {
  d2d::ControlLatch<int32_t> latch{editorHovered, editorPressed};
  if (int32_t control = latch.Release()) DispatchEditorControl(control);
}

void DispatchEditorControl(int32_t control) {
  const EditorGroup g = GroupOfControl(control);
  // A control of another page group (the page changed under it) does nothing.
  if (g == EditorGroup::None || g != GroupOfPage(editorPage)) return;
  const int32_t id = LocalOfControl(control);
  switch (g) {
    case EditorGroup::NpcList:
      NpcListControl(id);
      break;
    case EditorGroup::NpcPages:
      NpcPageControl(id);
      break;
    case EditorGroup::Create:
      CreatePageControl(id);
      break;
    case EditorGroup::Entry:
      DispatchEntryControl(id);
      break;
    case EditorGroup::Link:
      LinkPageControl(id);
      break;
    case EditorGroup::Bubbles:
      BubblePageControl(id);
      break;
    case EditorGroup::None:
    // GroupOfPage returns neither of these groups for a page that passes the test above; the cases
    // just complete the switch.
    case EditorGroup::CharacterPanel:
      break;
  }
}

}  // namespace npc

// Module npc, the figure-puzzle map: figures made from the map's "PLAYER"
// markers idle, rest and look at the mouse; the player drags them onto the
// rope and barrel spots, and the puzzle is solved when every target spot
// holds a figure.
#include <algorithm>

#include "base/round.h"
#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"

namespace npc {

// Element 0 is a placeholder, so figures run from 1 to figureCount and index 0 can mean "none".
// The spots list is built the same way; a count must grow with each push_back.
std::vector<PuzzleFigure> figures(1);
int32_t figureCount = 0;
std::vector<PuzzleSpot> spots(1);
int32_t spotCount = 0;
int32_t puzzleQuest = 0;
// A position in figures, not a figure's number; 0 when nothing is dragged. While a drag lasts it
// equals figureCount, because PickUp moves the figure to the end.
int32_t draggedFigure = 0;

namespace {

// Only eight sheets exist and no two figures share one.
constexpr int32_t kMostFigures = kAvatarSheetCount;
constexpr uint8_t kSolvedProgress = 2;
constexpr uint8_t kDraggedBaseRow = 0;
constexpr uint8_t kRestingRow = 4;
constexpr uint8_t kRefusedRow = 5;
constexpr uint8_t kHoveredRow = 6;

// Takes a position, which changes when BringFigureToFront swaps figures. The spots therefore refer
// to a figure by its number, which stays fixed, and IndexOfNumber turns that back into a position.
PuzzleFigure& Figure(int32_t i) {
  return figures[static_cast<size_t>(i)];
}
PuzzleSpot& Spot(int32_t i) {
  return spots[static_cast<size_t>(i)];
}

bool Contains(const PuzzleSpot& s, int32_t x, int32_t y) {
  return x >= s.left && x <= s.right && y >= s.top && y <= s.bottom;
}

// The index of the first spot containing the point, 0 when none.
int32_t SpotAt(int32_t x, int32_t y) {
  // Edges count as inside, so two touching spots share a line; there the spot added first wins.
  for (int32_t i = 1; i <= spotCount; ++i) {
    if (Contains(Spot(i), x, y)) return i;
  }
  return 0;
}

// Whether figure `number` may stand on the spot: it is free (or already
// its own), and a home spot takes only its own figure.
bool OpenTo(const PuzzleSpot& s, int32_t number) {
  if (s.homeOf != 0 && s.homeOf != number) return false;
  return s.occupant == 0 || s.occupant == number;
}

// Frees every spot figure `number` occupies except `keep`.
void FreeSpotsOf(int32_t number, int32_t keep) {
  // Spots start at 1, so passing 0 as keep frees all of them.
  for (int32_t i = 1; i <= spotCount; ++i) {
    if (i != keep && Spot(i).occupant == number) Spot(i).occupant = 0;
  }
}

int32_t IndexOfNumber(int32_t number) {
  for (int32_t i = 1; i <= figureCount; ++i) {
    if (Figure(i).number == number) return i;
  }
  return 0;
}

float NewIdleTime() {
  return static_cast<float>(2000 + core::RandomInt(2000));
}

// A rest or a hover that has run out: back to idling, eyes front.
void BackToIdle(PuzzleFigure& f) {
  f.state = FigureState::Idle;
  // Resting and hovering leave the row at 4 or 6, so it has to be set back before the idle
  // blinking goes on.
  f.row = 0;
  f.stateTimer = NewIdleTime();
}

void PickUp(int32_t i, bool clearRow) {
  PuzzleFigure& f = Figure(i);
  f.state = FigureState::Dragged;
  // The distance from the figure's corner to the mouse, in map coordinates. Drag subtracts it
  // again, so the figure does not jump when grabbed: mouse 300, camera 100 and x 350 give 50, and
  // Drag gets 350 back.
  f.grabX = RoundHalfEven(static_cast<float>(core::mouseX + core::cameraX) - f.x);
  f.grabY = RoundHalfEven(static_cast<float>(core::mouseY + core::cameraY) - f.y);
  if (clearRow) f.row = 0;
  // This swaps the contents of the two positions, so afterwards f refers to whichever figure was
  // last. All changes to the picked figure must be made before it. It also frees the spots the
  // figure held.
  BringFigureToFront(i);
  draggedFigure = figureCount;
}

// A dragged figure follows the mouse; it shows what the spot under its foot
// would do with it, and is dropped there when the button is let go.
void Drag(PuzzleFigure& f) {
  f.x = static_cast<float>(core::cameraX + core::mouseX - f.grabX);
  f.y = static_cast<float>(core::mouseY + core::cameraY - f.grabY);
  // The tested point is the left edge of the body, past the frame's margin, at the height of the
  // feet; the mouse position itself is not tested.
  const int32_t px = RoundHalfEven(f.x + f.leftMargin);
  const int32_t py = RoundHalfEven(f.y + f.frameHeight - f.footOffset);
  const int32_t at = SpotAt(px, py);
  const int32_t kind = at ? Spot(at).kind : 0;
  const bool open = at && OpenTo(Spot(at), f.number);
  // Over a ladder none of the branches below applies, so the figure keeps the frame it had; let go
  // there, it returns home.
  if (core::mouseHeld) {
    if (at == 0) {
      f.column = 7;
      // Rows above 2 come from the refused or hovered look over a spot just left.
      if (f.row > 2) f.row = 0;
      StepBlinkFrame(f.blinkTimer, f.row);
    } else if (kind == SpotKind::Rope) {
      if (open) {
        StepRopeFrame(f, kDraggedBaseRow);
      } else {
        f.row = kRefusedRow;
        f.column = 7;
      }
    } else if (kind == SpotKind::Barrel) {
      if (open) {
        f.row = kHoveredRow;
        StepWalkFrame(f.animTimer, f.column);
      } else {
        f.row = kRefusedRow;
        f.column = 7;
      }
    }
    return;
  }
  f.column = 7;
  if (open && kind == SpotKind::Rope) {
    f.state = FigureState::OnRope;
    f.column = 8;
    // Uses the same point that was tested above. The figure stays on the rope exactly where it was
    // let go; no position is corrected.
    PlaceFigure(f.number, px, py);
  } else if (open && kind == SpotKind::Barrel) {
    // This state makes UpdateFigure call SinkIntoBarrel on the following steps, which lowers the
    // figure to the bottom of the spot.
    f.state = FigureState::InBarrel;
    f.row = 0;
    PlaceFigure(f.number, px, py);
  } else {
    ReturnFigureHome(f.number);
  }
  draggedFigure = 0;
}

void UpdateFigure(int32_t i) {
  PuzzleFigure& f = Figure(i);
  const bool hovered = IsMouseOverFigure(f);
  switch (f.state) {
    case FigureState::Idle:
      StepBreathFrame(f.animTimer, f.column);
      StepBlinkFrame(f.blinkTimer, f.row);
      f.stateTimer -= core::stepBase;
      if (f.stateTimer < 0) {
        f.state = FigureState::Resting;
        f.stateTimer = static_cast<float>(250 + core::RandomInt(250));
      }
      // Tested after the timer, so hovering wins when a rest would begin in the same step. Nothing
      // reacts to the mouse this way while another figure is dragged.
      if (hovered && draggedFigure == 0) f.state = FigureState::Hovered;
      break;
    case FigureState::Resting:
      StepBreathFrame(f.animTimer, f.column);
      f.row = kRestingRow;
      f.stateTimer -= core::stepBase;
      if (f.stateTimer < 0) BackToIdle(f);
      if (hovered && draggedFigure == 0) f.state = FigureState::Hovered;
      break;
    case FigureState::Hovered:
      StepBreathFrame(f.animTimer, f.column);
      f.row = kHoveredRow;
      // Renewed on every hovered step, so the count starts at 50 once the mouse is gone. Leaving
      // runs it down with the hovered row still showing, then returns to idle.
      f.stateTimer = 50;
      if (hovered && core::mouseHeld && draggedFigure == 0) {
        PickUp(i, true);
      } else if (!hovered) {
        f.state = FigureState::Leaving;
      }
      break;
    case FigureState::Leaving:
      StepBreathFrame(f.animTimer, f.column);
      f.stateTimer -= core::stepBase;
      if (f.stateTimer < 0) BackToIdle(f);
      if (hovered) f.state = FigureState::Hovered;
      break;
    case FigureState::Dragged:
      Drag(f);
      break;
    case FigureState::OnRope:
      // A figure on a rope is grabbed directly, without the hovered state, and keeps its rope row
      // because clearRow is false.
      if (hovered && draggedFigure == 0 && core::mouseHeld) PickUp(i, false);
      break;
    case FigureState::InBarrel:
      StepBreathFrame(f.animTimer, f.column);
      StepBlinkFrame(f.blinkTimer, f.row);
      SinkIntoBarrel(f);
      break;
    default:
      break;
  }
}

// Chooses as many target spots as there are figures among the free rope and
// barrel spots, each with chance 1/2 on every walk; fewer when the map has
// fewer such spots.
void ChooseTargets() {
  int32_t needed = figureCount;
  // Walks the spots again until enough are marked. A marked spot is no longer a candidate, so with
  // three figures and two suitable spots both get marked, and the next walk finds no candidate and
  // returns.
  while (needed > 0) {
    bool candidate = false;
    for (int32_t i = 1; i <= spotCount && needed > 0; ++i) {
      PuzzleSpot& s = Spot(i);
      if (s.occupant != 0 || s.target != 0 || (s.kind != SpotKind::Rope && s.kind != SpotKind::Barrel) ||
          s.homeOf != 0)
        continue;
      candidate = true;
      if (core::RandomInt(2) == 0) {
        s.target = -1;
        --needed;
      }
    }
    if (!candidate) return;
  }
}

}  // namespace

void AddSpot(int32_t x, int32_t y, int32_t width, int32_t height, int32_t figure, int32_t kind,
             int32_t anchorX, int32_t anchorY) {
  PuzzleSpot s;
  // The point given is the bottom right corner: x 200 and width 50 cover 150 to 200. A figure
  // number other than 0 makes the spot that figure's home and occupies it at once; 0 makes a free
  // spot open to all.
  s.left = x - width;
  s.right = x;
  s.top = y - height;
  s.bottom = y;
  s.kind = kind;
  s.occupant = figure;
  s.homeOf = figure;
  s.width = width;
  s.anchorX = anchorX;
  s.anchorY = anchorY;
  spots.push_back(s);
  ++spotCount;
}

void AddFigure(int32_t x, int32_t y, int32_t width, int32_t height) {
  // Also what lets the loop below end: with all sheets in use it would draw forever.
  if (figureCount >= kMostFigures) return;
  int32_t sheet = 0;
  for (;;) {
    sheet = core::RandomInt(kAvatarSheetCount);
    bool used = false;
    for (int32_t i = 1; i <= figureCount; ++i) used = used || Figure(i).sheet == sheet;
    if (!used) break;
  }
  PuzzleFigure f;
  AvatarSheet m;
  f.image = LoadAvatarSheet(sheet, false, m);
  f.sheet = static_cast<int16_t>(sheet);
  f.sheetWidth = m.sheetWidth;
  f.sheetHeight = m.sheetHeight;
  f.frameWidth = m.frameWidth;
  f.frameHeight = m.frameHeight;
  f.footOffset = m.footOffset;
  f.leftMargin = m.leftMargin;
  f.rightMargin = m.rightMargin;
  // Centres the body, not the frame, on x. With a frame of 100, margins 20 and 30 and x 200, the
  // body is 50 wide and f.x is 200 - 20 - 25 = 155, so the body covers 175 to 225. The next line
  // puts the feet on y.
  f.x = static_cast<float>(x - m.leftMargin) - (m.frameWidth - m.leftMargin - m.rightMargin) * 0.5f;
  f.y = static_cast<float>(m.footOffset + y - m.frameHeight);
  f.animTimer = static_cast<float>(core::RandomInt(200));
  f.number = static_cast<int16_t>(figureCount + 1);
  f.stateTimer = NewIdleTime();
  figures.push_back(f);
  ++figureCount;
  // The home is a barrel spot reserved for this figure. Its anchor keeps the starting point, from
  // which ReturnFigureHome computes the same position again.
  AddSpot(x, y, width, height, f.number, SpotKind::Barrel, x, y);
}

void SetupFigurePuzzle() {
  for (int32_t i = 1; i <= placementCount; ++i) {
    const Npc* n = NpcAt(placements[static_cast<size_t>(i)].npcIndex);
    if (!n) continue;
    const NpcLook& k = n->look;
    const int32_t x = RoundHalfEven(k.x), y = RoundHalfEven(k.y);
    if (k.displayName == "PLAYER") {
      AddFigure(x, y, k.hitWidth, k.frameHeight);
    } else if (k.displayName == "LADDER" || k.displayName == "ROPE" || k.displayName == "BARREL") {
      const int32_t kind = k.displayName == "LADDER" ? SpotKind::Ladder
                           : k.displayName == "ROPE" ? SpotKind::Rope
                                                     : SpotKind::Barrel;
      // The anchor can stay 0 because it is read just for home spots.
      AddSpot(x, y, k.hitWidth, k.frameHeight, 0, kind, 0, 0);
    } else {
      const int32_t owner = placements[static_cast<size_t>(i)].npcIndex;
      for (int32_t e = 1; e <= EntryCountOf(owner); ++e) {
        const Entry* entry = EntryOf(owner, e);
        if (entry && entry->title == "CONTROL") {
          puzzleQuest = entry->questId;
          // Leaves the entry loop alone; the walk over the placements goes on, so a later
          // "CONTROL" entry of another NPC would replace the quest.
          break;
        }
      }
    }
  }
  if (QuestState* q = login::Current().questStates.Get(puzzleQuest)) q->progress = 0;
  // Has to follow the whole walk, since it needs the final figure count and all spots.
  ChooseTargets();
}

void UpdateFigurePuzzle() {
  for (int32_t i = 1; i <= figureCount; ++i) {
    UpdateFigure(i);
    // Fetched after the update because a pick-up may have swapped another figure into position i.
    // The picked figure is then last, so it is updated and drawn at the end of this same pass, in
    // front of the others.
    const PuzzleFigure& f = Figure(i);
    core::engine->Render(f.image, RoundHalfEven(f.x - static_cast<float>(core::cameraX)),
                         RoundHalfEven(f.y - static_cast<float>(core::cameraY)), f.frameWidth * f.column,
                         f.frameHeight * f.row, f.frameWidth, f.frameHeight, 1);
  }
}

void CheckPuzzleSolved() {
  if (core::mapBaseScreen != Screen::PuzzleMap) return;
  const Entry* e = EntryOf(map::hoveredNpc, hoveredEntry);
  if (!e || e->questId != puzzleQuest) return;
  QuestState* q = login::Current().questStates.Get(puzzleQuest);
  if (!q || q->progress == kSolvedProgress) return;
  int32_t filled = 0;
  for (int32_t i = 1; i <= spotCount; ++i) {
    // Any figure on a target counts, whichever it is. Picking a figure up frees its spot, so one
    // still being dragged does not count.
    if (Spot(i).target == -1 && Spot(i).occupant != 0) ++filled;
  }
  if (filled == figureCount) q->progress = kSolvedProgress;
}

bool IsMouseOverFigure(const PuzzleFigure& f) {
  const float mx = static_cast<float>(core::mouseX), my = static_cast<float>(core::mouseY);
  // Works in screen coordinates, hence the camera is subtracted. The side margins and the strip
  // below the feet do not react to the mouse.
  const float left = f.x - static_cast<float>(core::cameraX), top = f.y - static_cast<float>(core::cameraY);
  return mx > left + f.leftMargin && mx < left + f.frameWidth - f.rightMargin && my > top &&
         my < top + f.frameHeight - f.footOffset;
}

void FindSpotAt(int32_t x, int32_t y, int32_t& occupant, int32_t& kind) {
  const int32_t at = SpotAt(x, y);
  occupant = at ? Spot(at).occupant : 0;
  kind = at ? Spot(at).kind : 0;
}

void PlaceFigure(int32_t figure, int32_t x, int32_t y) {
  for (int32_t i = 1; i <= spotCount; ++i) {
    PuzzleSpot& s = Spot(i);
    // One pass both claims and releases: overlapping spots that contain the point and are open are
    // all taken, and any other spot the figure held is freed. If nothing fits, the figure ends up
    // on no spot.
    const bool takes = Contains(s, x, y) && s.kind != SpotKind::Ladder && OpenTo(s, figure);
    if (takes) {
      s.occupant = figure;
    } else if (s.occupant == figure) {
      s.occupant = 0;
    }
  }
}

void ReturnFigureHome(int32_t figure) {
  int32_t home = 0;
  for (int32_t i = 1; i <= spotCount && home == 0; ++i) {
    if (Spot(i).homeOf == figure) home = i;
  }
  // Done before the early return, so a figure without a home still gives up its spots.
  FreeSpotsOf(figure, home);
  const int32_t at = IndexOfNumber(figure);
  if (home == 0 || at == 0) return;
  PuzzleSpot& s = Spot(home);
  s.occupant = figure;
  PuzzleFigure& f = Figure(at);
  f.x = static_cast<float>(s.anchorX - f.leftMargin) - (f.frameWidth - f.leftMargin - f.rightMargin) * 0.5f;
  f.y = static_cast<float>(s.anchorY + f.footOffset - f.frameHeight);
  f.state = FigureState::Leaving;
}

void BringFigureToFront(int32_t i) {
  if (i < 1 || i > figureCount) return;
  // Whole figures change places, so any position or reference held by a caller may now mean
  // another figure. For the last figure the swap changes nothing, but its spots are still freed.
  std::swap(Figure(i), Figure(figureCount));
  FreeSpotsOf(Figure(figureCount).number, 0);
}

void StepRopeFrame(PuzzleFigure& f, uint8_t baseRow) {
  f.column = 8;
  f.animTimer += core::stepBase;
  // The timer runs through 0 to 199: below 100 the base row shows, from 100 on the row after it.
  if (f.animTimer > 199) f.animTimer = 0;
  f.row = static_cast<uint8_t>(baseRow + (f.animTimer >= 100 ? 1 : 0));
}

void SinkIntoBarrel(PuzzleFigure& f) {
  int32_t at = 0;
  for (int32_t i = 1; i <= spotCount && at == 0; ++i) {
    if (Spot(i).occupant == f.number) at = i;
  }
  if (at == 0) {
    // Without a spot there is no bottom to sink to, and the figure would otherwise stay in this
    // state.
    f.state = FigureState::Idle;
    return;
  }
  const float bottom = static_cast<float>(Spot(at).bottom);
  // Sinks two pixels a call, then sets the exact height to remove any overshoot: feet at 297 over
  // a bottom of 300 go to 299, 301 and then 300.
  if (bottom > f.y + f.frameHeight - f.footOffset) {
    f.y += 2;
  } else {
    f.y = bottom + f.footOffset - f.frameHeight;
    // The state timer still holds the 50 left from the hover before the drag, so the first rest
    // comes much sooner than after NewIdleTime.
    f.state = FigureState::Idle;
  }
}

}  // namespace npc

// The foothold and spawn editor of module mob: the node graph of the current
// map's spawn record, drawn over the map and edited in place with the mouse.
#include <cstdlib>
#include <string>

#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"
#include "world/mob.h"

namespace mob {

// Edits the node graph of the current spawn record: nodes name each other by index, and chains are
// followed from their head through the next links. On each frame DrawFootholdEditor first runs a
// node operation left armed when the button came up, then lets the chosen tool hit-test, drag or
// arm a new one, and draws the chains and the panel. Panel buttons go through footholdPending and
// footholdLatched, so a press and its release must meet the same command. Edits change the record
// in memory, and ApplyFootholds saves them.
int16_t hoveredNode = 0, hoveredSegment = 0, mobAssignNode = 0, footholdTool = 0;
// A pending or latched value of -1 means no command; a clipboard of 0 means nothing was copied.
int16_t footholdPending = -1, footholdLatched = -1, footholdClipboard = 0;

namespace {

// A panel button sends 100 + tool, while using tools 1 to 5 on the map arms command tool + 1:
// AddDot is chosen by 101 and inserts through 2.
enum Tool : int16_t { Move = 0, AddDot = 1, DelDot = 2, AddNew = 3, AddNext = 4, Mode = 5, MobTool = 7 };

constexpr int32_t kRow = 25;
int32_t shownMob = 0;  // the last mob id whose card was shown

SpawnRecord* Current() {
  return spawnRecords.Get(currentSpawnRecord);
}

// Indexes start at 1 and 0 stands for no link, so a link can be passed in unchecked: 0 or a number
// past nodeCount gives null.
FootholdNode* Node(SpawnRecord& rec, int32_t i) {
  return i >= 1 && i <= rec.nodeCount ? rec.nodes.Get(i) : nullptr;
}

// A slot is free when these fields are all zero; there is no separate flag, so clearing a node is
// what releases it.
bool IsFree(const FootholdNode& n) {
  return n.type == 0 && n.mob == 0 && n.x == 0 && n.y == 0 && n.prev == 0 && n.next == 0 && n.alt == 0;
}

bool StartsChain(const FootholdNode& n) {
  return n.type == NodeType::Start || n.type == NodeType::Wall || n.type == NodeType::Rope;
}

// Walks every chain: f(first) once per chain, then g(from, to) per segment,
// until a link is 0, leaves the array or an END node is reached. Each walk
// takes at most nodeCount steps, so a cycle in the links cannot hang it.
template <class First, class Segment>
void WalkChains(SpawnRecord& rec, First first, Segment segment) {
  for (int32_t i = 1; i <= rec.nodeCount; ++i) {
    FootholdNode* s = Node(rec, i);
    if (!s || !StartsChain(*s)) continue;
    first(i, *s);
    int32_t at = i;
    for (int32_t steps = 0; steps < rec.nodeCount; ++steps) {
      FootholdNode* from = Node(rec, at);
      FootholdNode* to = from ? Node(rec, from->next) : nullptr;
      if (!to) break;
      segment(at, *from, *to);
      at = from->next;
      // Tested after the segment call, so the segment that leads into the END node is still
      // visited.
      if (to->type == NodeType::End) break;
    }
  }
}

void ClearHover() {
  hoveredNode = 0;
  hoveredSegment = 0;
}

const char* TypeName(uint8_t type) {
  static const char* const names[] = {"-", "START", "END", "WALL", "ROPE", "ENDORGO", "STARTORGO"};
  return type < 7 ? names[type] : "";
}

// The old mobs are unloaded first, so the ones placed from the edited nodes do not join them.
void Respawn() {
  UnloadMapMobs();
  SpawnMapMobs(currentSpawnRecord);
}

// A button that arms its command while hovered.
void CommandButton(const std::string& text, int32_t x, int32_t look, int16_t command) {
  // The panel is drawn after the tool has run, so a hovered button replaces a node operation armed
  // in the same frame.
  if (d2d::DrawButton(text, x, kRow, 0, look, 0, false)) footholdPending = command;
}

void Label(const std::string& text, int32_t x) {
  d2d::DrawButton(text, x, kRow, 0, 5, 6, false);
}

void DrawNode(const FootholdNode& n, int32_t index) {
  core::engine->Rectangle(n.x - core::cameraX - 2, n.y - core::cameraY - 2, 4, 4,
                          index == hoveredNode ? 9 : 3, 4);
}

void DrawSegment(const FootholdNode& a, const FootholdNode& b, int32_t first) {
  core::engine->Stripe(a.x - core::cameraX, a.y - core::cameraY, b.x - core::cameraX, b.y - core::cameraY,
                       first == hoveredSegment ? 9 : 3, 1);
}

void DrawPanel() {
  npc::DrawEditorPanel(53, "FOOTHOLD", false);
  struct ToolButton {
    const char* text;
    int32_t x;
    int16_t tool;
  };
  static constexpr ToolButton tools[] = {
      {"MOVE", 12, Move},         {"ADD DOT", 50, AddDot}, {"DEL DOT", 103, DelDot}, {"ADD NEW", 155, AddNew},
      {"ADD NEXT", 212, AddNext}, {"MODE", 271, Mode},     {"MOB", 369, MobTool}};
  for (const ToolButton& b : tools) {
    // The chosen tool's button gets look 0, the others 4.
    CommandButton(b.text, b.x, footholdTool == b.tool ? 0 : 4, static_cast<int16_t>(100 + b.tool));
  }
  SpawnRecord* rec = Current();
  if (const FootholdNode* h = rec ? Node(*rec, hoveredNode) : nullptr) Label(TypeName(h->type), 307);
  Label("ID", 400);
  CommandButton("ERASE", 500, 4, 108);
  CommandButton("COPY", 660, 3, 197);
  // PASTE is offered only when another record was copied; PasteFootholds points the clipboard at
  // the current record, which hides it again.
  if (footholdClipboard != 0 && footholdClipboard != currentSpawnRecord) CommandButton("PASTE", 700, 3, 198);
  CommandButton("UPDATE", 744, 0, 199);

  FootholdNode* assigned = rec && currentSpawnRecord > 0 ? Node(*rec, mobAssignNode) : nullptr;
  if (!assigned) return;
  std::string unused;
  int32_t id = assigned->mob;
  const bool over = d2d::DrawInputBox(unused, 421, kRow, 35, 4, id, 0, templateCount, 237);
  // The number is held in 32 bits and clamped to 0..templateCount before it is narrowed. This
  // happens on each draw while a node is assigned, not just after an edit.
  if (id < 0) id = 0;
  if (id > templateCount) id = templateCount;
  assigned->mob = static_cast<int16_t>(id);
  if (over && assigned->mob > 0) {
    shownMob = assigned->mob;
    d2d::DrawMobInfoPanel(shownMob);
  }
}

}  // namespace

// Node indexes mean something only within one record, so they are dropped here. The clipboard
// stays, which lets a copy be pasted into another record.
void ResetFootholdEditor() {
  ClearHover();
  mobAssignNode = 0;
  footholdTool = Move;
}

void HitTestFootholdNodes() {
  SpawnRecord* rec = Current();
  if (!rec) return;
  int16_t found = 0;
  for (int32_t i = 1; i <= rec->nodeCount; ++i) {
    const FootholdNode* n = Node(*rec, i);
    if (!n || IsFree(*n)) continue;
    const int32_t sx = n->x - core::cameraX, sy = n->y - core::cameraY;
    // With the mouse at x 100, a node is hit from screen x 97 to 104, and likewise for y. The loop
    // goes on after a hit, so of overlapping nodes the highest index wins.
    if (sx > core::mouseX - 4 && sx < core::mouseX + 5 && sy > core::mouseY - 4 && sy < core::mouseY + 5)
      found = static_cast<int16_t>(i);
  }
  hoveredNode = found;
}

void HitTestFootholdChain() {
  hoveredSegment = 0;
  SpawnRecord* rec = Current();
  if (!rec) return;
  WalkChains(
      *rec, [](int32_t, FootholdNode&) {},
      [](int32_t first, FootholdNode& s, FootholdNode& n) {
        const int32_t sx = s.x - core::cameraX, nx = n.x - core::cameraX;
        // A segment is hit only when it runs from left to right; with its next node further left,
        // no mouse position passes this test.
        if (core::mouseX < sx || core::mouseX > nx) return;
        // A vertical segment has no slope to walk along.
        if (sx == nx && s.y != n.y) return;
        const double slope = s.y == n.y ? 0.0 : static_cast<double>(n.y - s.y) / (nx - sx);
        double y = s.y - core::cameraY;
        // Steps along the line one pixel at a time. From (0,100) to (40,120) the slope is 0.5, so
        // x 10 gives y 105, and a mouse at (12,104) is within 3 pixels both ways.
        for (int32_t x = sx; x <= nx; ++x, y += slope) {
          if (std::abs(x - core::mouseX) < 3 && std::abs(y - core::mouseY) < 3) {
            hoveredSegment = static_cast<int16_t>(first);
            return;
          }
        }
      });
}

// Reuses the lowest free slot before growing the array, and returns 0 when there is no record or
// no room. The slot still counts as free until the caller fills it, so fill it before allocating
// again.
int16_t AllocFootholdNode() {
  SpawnRecord* rec = Current();
  if (!rec) return 0;
  for (int32_t i = 1; i <= rec->nodeCount; ++i) {
    const FootholdNode* n = Node(*rec, i);
    if (n && IsFree(*n)) return static_cast<int16_t>(i);
  }
  // Links are 16-bit indexes, so the count may not pass INT16_MAX.
  if (rec->nodeCount >= INT16_MAX) return 0;
  rec->nodeCount = static_cast<int16_t>(rec->nodeCount + 1);
  rec->nodes.EnsureIndex(rec->nodeCount);
  rec->nodes[rec->nodeCount] = FootholdNode{};
  return rec->nodeCount;
}

void InsertFootholdNode() {
  SpawnRecord* rec = Current();
  if (!rec) return;
  // A segment is known by the index of its first node, so the new node goes between that node and
  // its next.
  const int16_t s = hoveredSegment;
  FootholdNode* sp = Node(*rec, s);
  if (!sp || !Node(*rec, sp->next)) return;
  const int16_t n = sp->next;
  const int16_t b = AllocFootholdNode();
  if (b == 0) return;
  // These references are taken after the allocation, which may have grown the array.
  FootholdNode& sn = rec->nodes[s];
  FootholdNode& nn = rec->nodes[n];
  FootholdNode& bn = rec->nodes[b];
  bn = FootholdNode{};
  bn.prev = s;
  bn.next = n;
  bn.x = static_cast<int16_t>(core::mouseX + core::cameraX);
  if (sn.y == nn.y) {
    bn.y = sn.y;
  } else {
    int32_t t = std::abs(sn.x - nn.x);
    if (t == 0) t = 1;
    const int32_t e = std::abs(sn.x - core::cameraX - core::mouseX);
    // Keeps the new dot on the line at the mouse's x. Between (100,200) and (140,220) with the
    // mouse at world x 110, t is 40 and e is 10, giving y 205.
    bn.y = RoundHalfEven16(sn.y + static_cast<double>(nn.y - sn.y) / t * e);
  }
  nn.prev = b;
  sn.next = b;
}

void DeleteFootholdNode() {
  SpawnRecord* rec = Current();
  if (!rec) return;
  const int16_t h = hoveredNode;
  FootholdNode* hn = Node(*rec, h);
  if (!hn) return;
  FootholdNode* p = Node(*rec, hn->prev);
  FootholdNode* n = Node(*rec, hn->next);
  // An inner node is cut out by joining its neighbours, whose types stay as they were.
  if (p && n) {
    p->next = hn->next;
    n->prev = hn->prev;
  } else if (p) {
    p->next = 0;
    // The node before becomes the tail. If it has no predecessor it is a lone dot and must be
    // START, or WalkChains would no longer find it.
    p->type = p->prev != 0 ? NodeType::End : NodeType::Start;
  } else if (n) {
    n->prev = 0;
    // The rest of the chain needs a new head, since WalkChains begins only at START, WALL or ROPE.
    n->type = NodeType::Start;
  }
  *hn = FootholdNode{};
  // No link may keep naming the freed slot: a later node placed there would
  // be joined to chains it was never part of.
  for (int32_t i = 1; i <= rec->nodeCount; ++i) {
    FootholdNode* o = Node(*rec, i);
    if (!o) continue;
    if (o->prev == h) o->prev = 0;
    if (o->next == h) o->next = 0;
    if (o->alt == h) o->alt = 0;
  }
  // Deleting and starting a chain go back to MOVE; inserting and appending leave their tool chosen
  // for the next click.
  footholdTool = Move;
}

void AddFootholdChain() {
  const int16_t b = AllocFootholdNode();
  if (b != 0) {
    // A nonzero index means the allocation found a record, so Current() is not null here.
    FootholdNode& bn = Current()->nodes[b];
    bn = FootholdNode{};
    bn.type = NodeType::Start;
    bn.x = static_cast<int16_t>(core::mouseX + core::cameraX);
    bn.y = static_cast<int16_t>(core::mouseY + core::cameraY);
  }
  footholdTool = Move;
}

void AppendFootholdNode() {
  SpawnRecord* rec = Current();
  if (!rec || !Node(*rec, hoveredNode)) return;
  int32_t last = hoveredNode;
  // Any node of a chain may be clicked: the walk follows next to the tail, with nodeCount steps at
  // most in case the links form a ring.
  for (int32_t steps = 0; steps < rec->nodeCount; ++steps) {
    const FootholdNode* l = Node(*rec, last);
    if (!Node(*rec, l->next)) break;
    last = l->next;
  }
  const int16_t b = AllocFootholdNode();
  if (b == 0) return;
  FootholdNode& ln = rec->nodes[last];
  FootholdNode& bn = rec->nodes[b];
  bn = FootholdNode{};
  bn.type = NodeType::End;
  bn.x = static_cast<int16_t>(ln.x + 20);
  bn.y = ln.y;
  bn.prev = static_cast<int16_t>(last);
  // An END left in the middle would stop WalkChains before the new node. A tail of another type,
  // such as a lone START, keeps it.
  if (ln.type == NodeType::End) ln.type = NodeType::Plain;
  ln.next = b;
}

void CycleFootholdNodeType() {
  SpawnRecord* rec = Current();
  FootholdNode* h = rec ? Node(*rec, hoveredNode) : nullptr;
  if (!h) return;
  // There are two separate rings, one for inner nodes and one for heads, so a chain head stays a
  // head whichever type is picked.
  switch (h->type) {
    case NodeType::Plain:
      h->type = NodeType::EndOrGo;
      break;
    case NodeType::EndOrGo:
      h->type = NodeType::StartOrGo;
      break;
    case NodeType::StartOrGo:
      h->type = NodeType::Plain;
      break;
    case NodeType::Start:
      h->type = NodeType::Wall;
      break;
    case NodeType::Wall:
      h->type = NodeType::Rope;
      break;
    case NodeType::Rope:
      h->type = NodeType::Start;
      break;
    default:
      break;  // END, forks and merges keep their type
  }
}

void EraseFootholds() {
  SpawnRecord* rec = Current();
  if (!rec) return;
  for (FootholdNode& n : rec->nodes) n = FootholdNode{};
  // With the count at 0, Node gives null for each index still held in the editor's state.
  rec->nodeCount = 0;
  Respawn();
}

void PasteFootholds() {
  SpawnRecord* rec = Current();
  const SpawnRecord* from = spawnRecords.Get(footholdClipboard);
  if (!rec || !from || from == rec) return;
  // Links are indexes within the array, so they still fit once the whole array and its count are
  // taken over together.
  rec->nodes = from->nodes;
  rec->nodeCount = from->nodeCount;
  footholdClipboard = currentSpawnRecord;
  // The live mobs stood on the old nodes; they are placed again on the new.
  Respawn();
}

void ApplyFootholds() {
  Respawn();
  footholdsDirty = true;
  SaveFootholdData();
}

void RunFootholdCommand(int32_t command) {
  switch (command) {
    case 2:
      InsertFootholdNode();
      break;
    case 3:
      DeleteFootholdNode();
      break;
    case 4:
      AddFootholdChain();
      break;
    case 5:
      AppendFootholdNode();
      break;
    case 6:
      CycleFootholdNodeType();
      break;
    case 108:
      EraseFootholds();
      break;
    case 197:
      footholdClipboard = currentSpawnRecord;
      break;
    case 198:
      PasteFootholds();
      break;
    case 199:
      ApplyFootholds();
      break;
    default:
      if (command >= 100 && command <= 107) footholdTool = static_cast<int16_t>(command - 100);
      break;
  }
  // The mouse-up handler may run a command before the next draw sees the button released. Adding a
  // chain needs no hovered node, so without this reset the draw would add a second one. Command 6
  // stays pending, but its callers clear the hover, so a repeat finds no node.
  if (command >= 2 && command <= 5) footholdPending = -1;
}

void DrawFootholdEditor() {
  const bool held = core::mouseHeld;
  // A node operation armed while the button was held runs once it is released.
  if (!held && footholdPending >= 2 && footholdPending <= 6) {
    footholdLatched = footholdPending;
    RunFootholdCommand(footholdPending);
    ClearHover();
  }
  footholdPending = -1;
  SpawnRecord* rec = Current();
  switch (footholdTool) {
    case Move:
      // No hit test runs during a drag, so the node stays held even when the mouse moves faster
      // than its hit box.
      if (FootholdNode* n = held && rec ? Node(*rec, hoveredNode) : nullptr) {
        n->x = static_cast<int16_t>(core::mouseX + core::cameraX);
        n->y = static_cast<int16_t>(core::mouseY + core::cameraY);
      } else {
        HitTestFootholdNodes();
      }
      break;
    case AddDot:
      // While the button is held over a segment the hit test rests, keeping the index unchanged
      // until the release inserts the dot.
      if (held && hoveredSegment != 0) {
        footholdPending = 2;
      } else {
        HitTestFootholdChain();
      }
      break;
    case AddNew:
      if (held && hoveredNode == 0 && hoveredSegment == 0) footholdPending = 4;
      break;
    case DelDot:
    case AddNext:
    case Mode:
      if (held && hoveredNode != 0) {
        footholdPending = footholdTool == DelDot ? 3 : footholdTool == AddNext ? 5 : 6;
      } else {
        HitTestFootholdNodes();
      }
      break;
    case MobTool:
      // Picks the node at once, without waiting for the release; the panel then shows its mob
      // field.
      if (held && hoveredNode != 0) mobAssignNode = hoveredNode;
      HitTestFootholdNodes();
      break;
    default:
      break;
  }
  if (rec) {
    WalkChains(
        *rec, [](int32_t i, FootholdNode& n) { DrawNode(n, i); },
        [](int32_t first, FootholdNode& from, FootholdNode& to) {
          DrawSegment(from, to, first);
          // The first callback draws the head and this one each following node, after its line so
          // that the dot lies on top.
          DrawNode(to, from.next);
        });
  }
  DrawPanel();
}

void FootholdEditorMouseDown() {
  if (footholdPending != -1) footholdLatched = footholdPending;
}

void FootholdEditorMouseUp() {
  // Runs a command only if the control armed now is the one latched, so moving off a button before
  // releasing cancels it.
  if (footholdPending == -1 || footholdPending != footholdLatched) return;
  RunFootholdCommand(footholdPending);
  ClearHover();
}

}  // namespace mob

// NPCs on the current map: defining an NPC from its chibidata text and
// sprite sheet, the developer seed file of a map, the placements of the map
// with their animation, walking and bobbing, the hover test, the name tag
// with the entry menu, and the idle speech bubbles.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/round.h"
#include "base/text_lines.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "items/inventory.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"
#include "world/world.h"

namespace npc {

// Slot 0 is a filler, so indexes run from 1 to placementCount and 0 can mean no placement.
std::vector<Placement> placements(1);
int32_t placementCount = 0;
// hoveredEntry is a menu row from 1 up, 0 for the NPC itself, or -1 when TalkToNpc found nothing
// to start.
int32_t lastHoveredPlacement = 0, tagPlacement = 0, hoveredEntry = 0;
// Set to 2 on each hover and counted down while the tag is drawn, so the menu stays reachable
// after the mouse leaves the sprite.
float tagTimer = 0;
int32_t editorPage = 0, editorNpc = 0;

namespace {

constexpr int32_t kSlotCount = 9;
// Chibidata lines: a keyword, then at most seven values; the first "="
// ends the keyword, a later one is an ordinary character.
constexpr textlines::Rules kChibiRules{textlines::Equals::EndsKeyword, 7};
constexpr int32_t kCursorCross = 2;
constexpr int32_t kNameTagRow = 155;  // the name tag glyphs of font 13
constexpr int32_t kMenuRowHeight = 17;

// The keywords of the animation lines, in the order of their kinds 1..9,
// and Keep.
constexpr const char* kAnimKeywords[] = {"Stand", "Hold", "Talk",  "Loop", "Move",
                                         "Once",  "YoYo", "Short", "Blink"};

float Reciprocal(double v) {
  return v != 0 ? static_cast<float>(1.0 / v) : 0.0f;
}

// Line order matters: Size must precede the animation lines, whose rows are scaled by the frame
// height, and Speed must precede lines that rely on the default speed. nextSlot hands out the
// slots in file order.
struct ChibiParser {
  NpcLook& look;
  float defaultSpeed = 0;
  int32_t nextSlot = 0;

  // Field 0 is the keyword, field i (1..7) value i - 1.
  void Line(const textlines::Line& line) {
    auto num = [&](int32_t i) { return line.Number(i - 1); };
    auto whole = [&](int32_t i) { return static_cast<int32_t>(std::trunc(num(i))); };
    const std::string& key = line.keyword;
    if (key == "Size") {
      look.frameWidth = static_cast<int16_t>(whole(1));
      look.frameHeight = static_cast<int16_t>(whole(2));
      int32_t left = static_cast<int32_t>(num(3));
      int32_t hit = static_cast<int32_t>(num(5));
      // Without a hit width, the hit box runs from the left margin to the frame's right edge.
      // Width 60 with left 10 gives 50, half 25, anchorX 35 and anchorXMirrored 25, the same point
      // seen in the flipped frame.
      if (hit == 0) hit = look.frameWidth - left;
      look.hitWidth = static_cast<int16_t>(hit);
      look.hitHalfWidth = static_cast<int16_t>(RoundHalfEven(hit * 0.5));
      look.anchorXMirrored = static_cast<int16_t>(look.frameWidth - left - look.hitHalfWidth);
      look.anchorX = static_cast<int16_t>(left + look.hitHalfWidth);
      int32_t f6 = static_cast<int32_t>(num(6));
      // Without a sixth value the anchor is the bottom of the frame; with one, it is the fourth
      // and sixth values added.
      look.anchorY = static_cast<int16_t>(f6 == 0 ? look.frameHeight : static_cast<int32_t>(num(4)) + f6);
    } else if (key == "Speed") {
      // A speed of 0 would divide by zero: it gives no movement instead.
      look.walkSpeed = Reciprocal(num(2));
      defaultSpeed = Reciprocal(num(1));
    } else if (key == "Levitate") {
      look.levitation.active = -1;
      look.levitation.amplitude = static_cast<float>(num(1));
      // A random phase makes floating NPCs start at different points of their bob.
      look.levitation.phase = static_cast<float>(core::RandomInt(360));
      look.levitation.phaseStep = num(2) != 0 ? Reciprocal(num(2)) : defaultSpeed;
    } else {
      int32_t kind = 0;
      if (key == "Keep") kind = AnimKind::Keep;
      for (int32_t k = 0; k < 9; ++k) {
        if (key == kAnimKeywords[k]) kind = k + 1;
      }
      // A tenth animation line finds no slot and is ignored.
      if (kind == 0 || nextSlot >= kSlotCount) return;
      AnimationSlot& s = look.animations[static_cast<size_t>(nextSlot++)];
      s.kind = static_cast<uint8_t>(kind);
      // The file gives a row number, the slot keeps pixels: row 2 at a frame height of 80 becomes
      // 160.
      s.rowY = static_cast<int16_t>(whole(1) * look.frameHeight);
      s.frames = static_cast<uint8_t>(num(2));
      s.halfFrames = static_cast<float>(num(2) * 0.5);
      s.weight = static_cast<uint8_t>(num(3));
      s.nextRule = static_cast<int16_t>(num(4));
      s.speed = num(5) != 0 ? Reciprocal(num(5)) : defaultSpeed;
      // 0 is allowed and makes ChoosePlacementAnimation draw a random duration.
      s.duration = static_cast<uint8_t>(num(7));
    }
  }
};

Npc* PlacementNpc(const Placement& p) {
  return NpcAt(p.npcIndex);
}

// The region of a location, through the world tables.
int16_t RegionOf(const Location& l) {
  return world::GetLocationRegion(l);
}

// Draws one sprite frame of a placement.
void DrawFrame(const Npc& n, const Placement& p, float frame, int32_t rowY) {
  const NpcLook& l = n.look;
  int32_t x = static_cast<int32_t>(std::trunc(l.x)) - core::cameraX;
  // The bob offset is added for drawing, so the image floats while the stored position keeps
  // still.
  int32_t y = static_cast<int32_t>(std::trunc(l.y + p.bobOffset)) - core::cameraY - l.anchorY;
  if (p.mirrored == 0) {
    // Frame counters run from -0.4 to the frame count minus 0.6, so rounding gives each frame
    // about an equal share: with four frames, -0.4 rounds to 0 and 3.4 to 3.
    core::engine->Render(p.image, x - l.anchorX, y, RoundHalfEven(frame) * l.frameWidth, rowY, l.frameWidth,
                         l.frameHeight, 1);
  } else {
    // In the flipped sheet the frames run from right to left. With a sheet 240 wide and frames of
    // 60, frame 0 is read at 240 - 60 = 180.
    core::engine->Render(p.imageMirrored, x - l.anchorXMirrored, y,
                         p.sheetWidth - RoundHalfEven(frame + 1) * l.frameWidth, rowY, l.frameWidth,
                         l.frameHeight, 1);
  }
}

}  // namespace

void AnimateSpritePlacement(const Npc& n, Placement& p) {
  // Kind 0 means the last animation has ended and another must be picked before drawing.
  if (p.animKind == 0) ChoosePlacementAnimation(p);
  // The Keep row is a second layer with its own frame counter. It is drawn first and so lies
  // behind the main animation.
  if (p.keepActive != 0) {
    p.keepFrame += p.keepStep;
    if (p.keepFrame > p.keepLastFrame) p.keepFrame = -0.4f;
    DrawFrame(n, p, p.keepFrame, p.keepRowY);
  }
  DrawFrame(n, p, p.frame, p.rowY);
  AdvancePlacementAnimation(p);
  p.duration -= core::stepBase;
  // An expired duration is not enough: the switch waits until the frame is back at its start, so a
  // cycle is not cut off in the middle.
  if (p.duration < 1 && p.frame <= 0) {
    p.animKind = 0;
    if (p.turnAtEnd != 0) p.mirrored = p.mirrored == 0 ? -1 : 0;
  }
}

namespace {

void UpdatePlacements(bool hoverTest) {
  bool namedHovered = false;
  // Cleared before the loop so that a placement left by the mouse does not stay hovered.
  if (hoverTest) map::hoveredNpc = 0;
  for (int32_t i = 1; i <= placementCount; ++i) {
    Placement& p = placements[static_cast<size_t>(i)];
    Npc* n = PlacementNpc(p);
    if (!n || p.visible == 0) continue;
    NpcLook& l = n->look;
    if (l.hasSprite != 0) AnimateSpritePlacement(*n, p);
    if (!hoverTest) continue;
    float x = l.x - static_cast<float>(core::cameraX);
    float y = l.y + p.bobOffset - static_cast<float>(core::cameraY);
    float mx = static_cast<float>(core::mouseX), my = static_cast<float>(core::mouseY);
    // The box is centred on the anchor horizontally and covers the full frame height. Where boxes
    // overlap, the later placement overwrites the earlier one, matching the order of drawing.
    if (mx > x - l.hitHalfWidth && mx < x + l.hitHalfWidth && my > y - l.anchorY &&
        my < y + l.frameHeight - l.anchorY) {
      // Clicks go to the owner, which can be another NPC than the one whose look is drawn.
      map::hoveredNpc = p.ownerNpc;
      if (l.hasSprite == 0) core::cursorState = kCursorCross;
      lastHoveredPlacement = i;
      if (!l.displayName.empty()) {
        tagPlacement = i;
        tagTimer = 2;
        namedHovered = true;
      }
    }
  }
  if (namedHovered) {
    // The alpha sinks step by step towards 0.7 while a named NPC is hovered, and is then held
    // there.
    if (d2d::fadeAlpha > 0.71f)
      d2d::fadeAlpha -= core::step0_01;
    else
      d2d::fadeAlpha = 0.7f;
  }
  if (d2d::fadeAlpha < 1) d2d::fadeActive = true;
}

}  // namespace

void ParseChibidata(const std::vector<uint8_t>& text, NpcLook& look) {
  ChibiParser parser{look};
  textlines::ForEachLine(std::span<const uint8_t>(text), kChibiRules,
                         [&](const textlines::Line& line) { parser.Line(line); });
}

// Slashes, colons, spaces and ".." are refused, as is an empty name.
bool IsPlainNpcKey(const std::string& key) {
  return !key.empty() && key.find("..") == std::string::npos &&
         std::all_of(key.begin(), key.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
         });
}

// An index of 0 asks for a new record; any other index redefines that record in place without
// clearing its remaining fields. Returns the index used, or 0 when the given one has no record.
int32_t DefineNpc(const std::string& name, int32_t x, int32_t y, int32_t range, int32_t facing,
                  int32_t index) {
  if (index == 0) {
    // The first free slot, else a new one at the end.
    for (int32_t n = 1; n <= npcCount; ++n) {
      // An empty key marks a slot as free.
      if (npcs[n].key.empty()) {
        index = n;
        break;
      }
    }
    if (index == 0) {
      if (!npcs.allocated()) npcs.Allocate(0, 0);
      index = npcCount + 1;
      npcs.EnsureIndex(index, 0);
      npcCount = static_cast<int16_t>(index);
    }
    // Clears what a reused slot still held, such as entries and bubbles of its former NPC.
    npcs[index] = Npc{};
  }
  Npc* rec = NpcAt(index);
  if (!rec) return 0;
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  rec->key = upper;
  // A dot followed by one last character is a variant mark and is not shown: "GUARD.2" is
  // displayed as "GUARD".
  std::string display =
      name.size() >= 2 && name[name.size() - 2] == '.' ? name.substr(0, name.size() - 2) : name;
  for (char& c : display) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  rec->look.displayName = display;
  // The name becomes part of file names: only a plain name may name files.
  bool plainName = IsPlainNpcKey(name);
  if (!plainName) {
    rec->look.hasSprite = 0;
  } else if (EngineLoader::AssetExists("npc\\" + name + ".png")) {
    rec->look.hasSprite = -1;
    rec->look.spriteName = name;
  } else if (EngineLoader::FileExists(core::dataFolder + "npc\\" + display + ".png")) {
    rec->look.hasSprite = -1;
    rec->look.spriteName = display;
  } else {
    rec->look.hasSprite = 0;
  }
  // A new NPC belongs to the map the character stands on at this moment.
  rec->location = login::Current().location;
  rec->look.x = static_cast<float>(x);
  rec->look.y = static_cast<float>(y);
  rec->look.patrolRange = static_cast<int16_t>(range);
  rec->look.facingRule = static_cast<uint8_t>(facing);
  // The Move animation turns at these limits: x 300 with range 50 walks between 250 and 350.
  rec->look.patrolLeft = static_cast<int16_t>(x - range);
  rec->look.patrolRight = static_cast<int16_t>(x + range);
  std::vector<uint8_t> text;
  // For a name that is not plain the text stays empty, and parsing it changes nothing.
  if (plainName) EngineLoader::LoadTextAsset("chibidata\\" + name, text, false);
  ParseChibidata(text, rec->look);
  return index;
}

// True only when at least one NPC was added; EnterMapNpcs uses this to decide on a second round.
bool ImportMapNpcSeeds() {
  if (core::mapPath.empty()) return false;
  std::string path = EngineLoader::ResolvePath(core::devFolder + "npc" + core::mapPath + ".txt");
  if (path.empty()) return false;
  std::vector<uint8_t> bytes;
  if (!EngineLoader::ReadWholeFile(path, bytes)) return false;
  // A last line without its line end counts too.
  if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes.push_back('\n');
  bool defined = false;
  // Declared outside the line handler on purpose of carrying over: a line without range or facing
  // takes the values of the last line that gave them.
  int32_t range = 0, facing = 0;
  textlines::ForEachLine(std::span<const uint8_t>(bytes), textlines::kMapRules,
                         [&](const textlines::Line& f) {
                           // name, x, y[, range[, facing]]
                           if (f.valueCount < 2 || f.keyword.empty()) return;
                           // Keys are stored in upper case, so the name must be converted before
                           // the comparison below can match.
                           std::string name = f.keyword;
                           for (char& c : name)
                             c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                           int32_t x = RoundHalfEven(f.Number(0));
                           int32_t y = RoundHalfEven(f.Number(1));
                           if (f.valueCount > 2) range = RoundHalfEven(f.Number(2));
                           if (f.valueCount > 3) facing = RoundHalfEven(f.Number(3));
                           const Location here = login::Current().location;
                           // A name already present on this map is skipped, including one added by
                           // an earlier line, so importing again creates no doubles.
                           for (int32_t n = 1; n <= npcCount; ++n) {
                             if (npcs[n].key == name && npcs[n].location == here) return;
                           }
                           DefineNpc(name, x, y, range, facing, 0);
                           defined = true;
                         });
  // Marks the story data as changed, only when something was added.
  if (defined) storyDirty = true;
  return defined;
}

void LoadMapNpcs() {
  // The old placements are dropped without removing their images from the engine; UnloadMapNpcs
  // does that and has to run first when images are loaded.
  placements.assign(1, Placement{});
  placementCount = 0;
  const Location here = login::Current().location;
  for (int32_t n = 1; n <= npcCount; ++n) {
    Npc& rec = npcs[n];
    // Free slots and NPCs of other maps get no placement.
    if (rec.key.empty() || !(rec.location == here)) continue;
    Placement p;
    p.npcIndex = static_cast<int16_t>(n);
    p.ownerNpc = static_cast<int16_t>(OwnerOf(n));
    p.visible = -1;
    if (rec.look.hasSprite != 0) {
      LoadPlacementSprite(rec, p);
      StartKeepAnimation(rec, p);
    }
    placements.push_back(p);
    ++placementCount;
  }
}

void EnterMapNpcs() {
  // The second round is needed only after an import, to place the NPCs just defined. Two rounds
  // are the limit, so a seed file that yields no placement cannot loop.
  for (int32_t round = 0; round < 2; ++round) {
    editorPage = 0;
    editorNpc = 0;
    hoveredEntry = 0;
    LoadMapNpcs();
    ClearSpecialMaps();
    IndexNpcsBySprite();
    if (placementCount > 0) {
      // In the editor the NPCs are refreshed without starting any entry by themselves.
      if (core::screen == Screen::NpcEditor)
        RefreshMapNpcs();
      else
        RefreshMapNpcsAndAutoStart(-1);
      break;
    }
    // A map with no NPCs takes its developer seeds once.
    if (!ImportMapNpcSeeds()) break;
  }
  if (core::mapBaseScreen == Screen::PuzzleMap) SetupFigurePuzzle();
  if (core::mapBaseScreen == Screen::JumpQuestMap) SetupJumpQuest();
}

void UnloadMapNpcs() {
  for (int32_t i = 1; i <= placementCount; ++i) {
    const Placement& p = placements[static_cast<size_t>(i)];
    // An image number of 0 or less stands for none, as with an NPC without a sprite.
    if (p.image > 0) core::engine->Remove(p.image);
    if (p.imageMirrored > 0) core::engine->Remove(p.imageMirrored);
  }
  placements.assign(1, Placement{});
  placementCount = 0;
  // These are indexes into the list just emptied and would otherwise point at placements of the
  // next map.
  tagPlacement = 0;
  lastHoveredPlacement = 0;
  panelItemId = 0;
  panelNpc = 0;
}

void LoadPlacementSprite(const Npc& n, Placement& p) {
  int32_t w = 0, h = 0;
  p.image = core::engine->LoadImage("npc\\" + n.look.spriteName, 0, 0, w, h);
  // Kept because DrawFrame counts the flipped frames from the right edge of the sheet.
  p.sheetWidth = w;
  p.imageMirrored = core::engine->LoadImage("npc\\" + n.look.spriteName, 1, 0, w, h);
  InitPlacementFacing(p);
}

void InitPlacementFacing(Placement& p) {
  const Npc* n = PlacementNpc(p);
  if (!n) return;
  switch (n->look.facingRule) {
    // Rule 0 picks a side at random, 1 is unflipped, 2 is flipped. Any other value keeps the
    // placement as it is.
    case 0:
      p.mirrored = core::RandomInt(2) == 0 ? 0 : -1;
      break;
    case 1:
      p.mirrored = 0;
      break;
    case 2:
      p.mirrored = -1;
      break;
    default:
      break;
  }
}

void StartKeepAnimation(const Npc& n, Placement& p) {
  for (const AnimationSlot& s : n.look.animations) {
    if (s.kind != AnimKind::Keep) continue;
    p.keepActive = -1;
    p.keepFrame = -0.4f;
    // The step is fixed here once, using the stepBase of this moment, and is not recomputed later.
    p.keepStep = core::stepBase * s.speed;
    p.keepRowY = s.rowY;
    p.keepLastFrame = s.frames - 0.6f;
  }
}

int32_t GetKeepFrameRow(int32_t n) {
  const Npc* rec = NpcAt(n);
  if (!rec) return -1;
  for (const AnimationSlot& s : rec->look.animations) {
    if (s.kind == AnimKind::Keep) return s.rowY;
  }
  // -1 tells the caller there is no Keep row, since 0 is a valid row.
  return -1;
}

void ChoosePlacementAnimation(Placement& p) {
  const Npc* n = PlacementNpc(p);
  if (!n) return;
  const auto& slots = n->look.animations;
  int32_t slot = 0;
  // A negative rule offers two slots through its first and last digit: -25 leads to slot 2 or slot
  // 5, which are indexes 1 and 4.
  if (p.nextRule < 0) {
    std::string digits = std::to_string(-static_cast<int32_t>(p.nextRule));
    char d = core::RandomInt(2) == 0 ? digits.back() : digits.front();
    slot = d - '0' - 1;
  } else if (p.nextRule == 0) {
    // Weighted pick: with weights 60, 30 and 10, a draw of 35 falls in the first slot and 70 in
    // the second (70 - 60 - 30 is below 0). If the weights add up to less than the draw, the ninth
    // slot is used.
    int32_t r = core::RandomInt(101);
    slot = kSlotCount - 1;
    for (int32_t s = 0; s < kSlotCount; ++s) {
      r -= slots[static_cast<size_t>(s)].weight;
      if (r <= 0) {
        slot = s;
        break;
      }
    }
  } else {
    // A positive rule names its slot counted from 1.
    slot = p.nextRule - 1;
  }
  // A digit 0 or a rule past the nine slots stays within them.
  slot = std::clamp(slot, 0, kSlotCount - 1);
  const AnimationSlot& s = slots[static_cast<size_t>(slot)];
  // An unused slot has kind 0, so the next frame chooses again.
  p.animKind = s.kind;
  // Replaced only after the slot was chosen: this rule governs the choice that follows the new
  // animation.
  p.nextRule = s.nextRule;
  p.lastFrame = s.frames - 0.6f;
  p.halfFrames = s.halfFrames;
  p.rowY = s.rowY;
  p.frame = -0.4f;
  p.duration = s.duration;
  // The field has two uses: the distance per frame for Move, and a countdown for the pause of
  // Blink.
  p.walkStep = 0;
  p.turnAtEnd = 0;
  auto randomDuration = [&](int32_t base, int32_t spread) {
    // A duration given in the chibidata is kept; only 0 is replaced.
    if (p.duration == 0) p.duration = static_cast<float>(base + core::RandomInt(spread));
  };
  switch (s.kind) {
    case AnimKind::Stand:
      randomDuration(200, 800);
      p.frameStep = core::stepBase * s.speed;
      // Only NPCs with a free facing turn, and on about one in five stands. The turn itself
      // happens when the animation ends.
      if (n->look.facingRule == 0 && core::RandomInt(5) == 0) p.turnAtEnd = -1;
      break;
    case AnimKind::Talk:
      randomDuration(300, 600);
      p.frameStep = core::step1_5 * s.speed;
      break;
    case AnimKind::Move:
      randomDuration(200, 800);
      p.frameStep = core::stepBase * s.speed;
      // The walking speed is varied anew at each start of a walk.
      p.walkStep = mob::JitterSpeed5(n->look.walkSpeed) * core::stepBase;
      break;
    case AnimKind::Short:
      randomDuration(100, 400);
      p.frameStep = core::stepBase * s.speed;
      break;
    case AnimKind::Blink:
      randomDuration(200, 800);
      p.frameStep = core::stepBase * s.speed;
      p.walkStep = static_cast<float>(50 + core::RandomInt(100));
      break;
    case AnimKind::Hold:
    case AnimKind::Loop:
    case AnimKind::Once:
    case AnimKind::YoYo:
      randomDuration(300, 600);
      p.frameStep = core::stepBase * s.speed;
      break;
    default:
      break;
  }
}

void AdvancePlacementAnimation(Placement& p) {
  Npc* n = PlacementNpc(p);
  if (!n) return;
  NpcLook& l = n->look;
  // Shared by the looping kinds: past the last frame the counter returns to -0.4, which still
  // rounds to frame 0.
  auto wrap = [&] {
    p.frame += p.frameStep;
    if (p.frame > p.lastFrame) p.frame = -0.4f;
  };
  switch (p.animKind) {
    case AnimKind::Hold:
      // Runs to the last frame and stays there. Once the time is up the counter is set back,
      // because AnimateSpritePlacement ends an animation only at a frame of 0 or less.
      if (p.frame < p.lastFrame) p.frame = std::min(p.frame + p.frameStep, p.lastFrame);
      if (p.duration < 1) p.frame = -0.4f;
      break;
    case AnimKind::Talk:
      wrap();
      // In the second half of the row there is a one in eight chance per call to jump back to
      // frame 1, which makes the talking irregular. Near the end this stops, so the cycle can
      // finish.
      if (p.frame > p.halfFrames && p.duration > 10 && core::RandomInt(8) == 0) p.frame = 0.6f;
      break;
    case AnimKind::Move:
      wrap();
      // Flipped means walking right. The step changes the NPC's own x, and crossing a patrol limit
      // only flips the direction, so the position may lie slightly past it for a moment.
      if (p.mirrored == -1) {
        l.x += p.walkStep;
        if (l.x > l.patrolRight) p.mirrored = 0;
      } else {
        l.x -= p.walkStep;
        if (l.x < l.patrolLeft) p.mirrored = -1;
      }
      break;
    case AnimKind::Once:
      p.frame += p.frameStep;
      // Ends after one run, whatever duration is left.
      if (p.frame > p.lastFrame) p.animKind = 0;
      break;
    case AnimKind::YoYo:
      // Plays forward, waits on the last frame until fewer than 100 units of duration remain, then
      // plays backward. The flag is cleared at the end so that the next run starts forward.
      if (p.yoyoBack == 0) {
        if (p.frame < p.lastFrame) {
          p.frame += p.frameStep;
        } else if (p.duration < 100) {
          p.yoyoBack = -1;
        }
      } else if (p.frame > 0) {
        p.frame -= p.frameStep;
      }
      if (p.duration < 1) {
        p.frame = -0.4f;
        p.yoyoBack = 0;
      }
      break;
    case AnimKind::Blink:
      if (p.frame < p.lastFrame) {
        // After the last frame is reached, walkStep counts the pause down; then the row restarts
        // with a new random pause.
        p.frame += p.frameStep;
      } else if (p.walkStep >= 1) {
        p.walkStep -= core::stepBase;
      } else {
        p.frame = -0.4f;
        p.walkStep = static_cast<float>(50 + core::RandomInt(100));
      }
      if (p.duration < 1) p.frame = -0.4f;
      break;
    case AnimKind::Stand:
    case AnimKind::Loop:
    case AnimKind::Short:
      wrap();
      break;
    default:
      break;
  }
  if (l.levitation.active != 0) {
    // The bob moves the drawing only; the stored y stays the rest position.
    p.bobOffset += static_cast<float>(std::sin(l.levitation.phase * 0.01745329251) * l.levitation.amplitude);
    l.levitation.phase += l.levitation.phaseStep;
    if (l.levitation.phase > 359) l.levitation.phase = 0;
  }
}

void UpdateMapNpcs() {
  UpdatePlacements(true);
}

void UpdateMapNpcsPassive() {
  // Animates and draws, but leaves hover, name tag and fade untouched.
  UpdatePlacements(false);
}

void DrawEntryMenu() {
  if (tagPlacement <= 0 || tagPlacement > placementCount) return;
  // Reset on each drawn frame and set again by the row under the mouse. This also lifts the -1
  // left by TalkToNpc.
  hoveredEntry = 0;
  const Placement& p = placements[static_cast<size_t>(tagPlacement)];
  const Npc* n = PlacementNpc(p);
  if (!n) {
    tagPlacement = 0;
    return;
  }
  const NpcLook& l = n->look;
  int32_t cx = static_cast<int32_t>(std::trunc(l.x)) - core::cameraX;
  int32_t baseY = static_cast<int32_t>(std::trunc(l.y + p.bobOffset)) - core::cameraY;
  int32_t tagY = baseY + l.frameHeight - l.anchorY + 5;
  // Under the combat lock only the tag is drawn; without rows no entry can be hovered.
  if (map::MapEvent.combatLock) {
    d2d::DrawNameTag("z" + l.displayName, cx, tagY, kNameTagRow);
  } else {
    d2d::DrawNameTag(l.displayName, cx, tagY, kNameTagRow);
    // The rows are counted before drawing because the menu's height decides where it goes.
    int32_t rows = 0;
    for (int32_t e = 1; e <= EntryCountOf(p.ownerNpc); ++e) {
      if (EntryOf(p.ownerNpc, e)->availability == 1) ++rows;
    }
    int32_t y = baseY + l.frameHeight + 24 - l.anchorY;
    // A menu that would leave the screen moves up: with a frame height of 600, y 580 and three
    // rows, 580 + 51 is too far, so it starts at 580 - 51 - 19 = 510.
    if (y + kMenuRowHeight * rows > core::kFrameHeight) y = y - kMenuRowHeight * rows - 19;
    const Character& ch = login::Current();
    for (int32_t e = 1; e <= EntryCountOf(p.ownerNpc); ++e) {
      const Entry* entry = EntryOf(p.ownerNpc, e);
      if (entry->availability != 1) continue;
      const QuestState* q = ch.questStates.Get(entry->questId);
      if (d2d::DrawEntryTag(entry->title, cx, y, q ? q->visibility : 0)) {
        // Keeps the tag alive while the mouse is on the menu, outside the sprite's hit box.
        tagTimer = 2;
        hoveredEntry = e;
        // UpdatePlacements clears the hovered NPC when the mouse is off the sprite, and TalkToNpc
        // needs both NPC and entry.
        map::hoveredNpc = p.ownerNpc;
      }
      y += kMenuRowHeight;
    }
  }
  tagTimer -= core::step0_01;
  if (tagTimer < 0) tagPlacement = 0;
}

void DrawIdleBubbles() {
  for (int32_t i = 1; i <= placementCount; ++i) {
    Placement& p = placements[static_cast<size_t>(i)];
    const Npc* n = PlacementNpc(p);
    if (!n) continue;
    // The stored count is limited by the bubbles really held.
    int32_t count = std::min<int32_t>(n->bubbleCount, n->bubbles.allocated() ? n->bubbles.upper() : 0);
    if (count <= 0) continue;
    p.bubbleTimer -= core::step0_01;
    if (p.bubbleTimer < 0) {
      // 0 means silence, so with three bubbles one draw in four shows none. The choice then holds
      // until the timer runs out again.
      p.bubbleShown = static_cast<uint8_t>(core::RandomInt(count + 1));
      p.bubbleTimer = static_cast<float>(10 + core::RandomInt(10));
    }
    if (p.bubbleShown == 0) continue;
    const Bubble* b = n->bubbles.Get(p.bubbleShown);
    if (!b) continue;
    d2d::DrawSpeechBubble(
        *b, static_cast<int32_t>(std::trunc(n->look.x)) - core::cameraX,
        static_cast<int32_t>(std::trunc(n->look.y + p.bobOffset)) - core::cameraY - n->look.anchorY - 5);
  }
}

int16_t GetNpcRegion(int32_t n) {
  const Npc* rec = NpcAt(n);
  // An index without a record gives region 0.
  return rec ? RegionOf(rec->location) : 0;
}

}  // namespace npc

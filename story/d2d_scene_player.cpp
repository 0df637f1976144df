// The dialogue scene player: the eight picture layers a page's scene commands
// set up (portraits, event cells, animations, move-outs), the tint, the
// dialogue box with its name tab, and the page text revealed by the
// typewriter with links, option markers and command buttons.
#include <algorithm>
#include <cmath>

#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
#include "items/item_manager.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"
#include "world/world.h"

namespace d2d {

// Layers are used from 1 to 8 and entry 0 stays idle, so a layer number equals the number of the
// page command that set it up. Contents outlive a page change: PrepareScenePage only clears
// `visible`, and the old picture then fades in DrawSceneLayers.
std::array<SceneLayer, 9> sceneLayers{};
// The page the layers were last prepared for. PlayScenePage prepares again only when the page
// asked for differs, so -1 forces a fresh start.
int32_t scenePage = -1;
std::string sceneTitle, sceneSubtitle;
int32_t sceneTint = 0;
// Also serves as a flag: the value 200 means the page has a player portrait, which makes
// DrawDialogueBox leave out the name tab and lets DrawPlayerPortraitLayer draw.
int32_t textStartX = 6;
// Noted by DrawSceneLayers when it meets a player portrait and read afterwards by
// DrawPlayerPortraitLayer, so the two must run in that order.
int32_t mcLayer = 0;
// Index into the document's cells, not a count within the page. The typewriter in DrawPageText
// only moves it forward; line view sets it straight to the page's last cell.
int32_t revealedCell = 0;
bool hideDialogueBox = false;
// Added to both x and y of every layer cut. The dialogue box and the text ignore it, so only the
// pictures shake.
int32_t shakeOffset = 0;

namespace {

constexpr int32_t kInterfaceAtlas = 2;
constexpr int32_t kFontAtlas = 5;
constexpr int32_t kLayerCount = 8;
constexpr int32_t kCutWidth = core::kFrameWidth;
constexpr int32_t kCutHeight = core::kFrameHeight;
constexpr int32_t kPlayerPortraitTextX = 200;
constexpr int32_t kPlainTextX = 6;
constexpr int32_t kTextTop = 480;
constexpr int32_t kLineHeight = 23;
constexpr int32_t kTextRight = 793;
// Limit for the top of a line, not its bottom. With lines at 480, 503, 526, 549 and 572 five fit;
// the next would start at 595 and ends the drawing.
constexpr int32_t kTextBottom = 580;
constexpr int32_t kTextFont = FontNumber::PageText;
constexpr int32_t kSecondFaceFont = FontNumber::PageTextSecond;
constexpr int32_t kCaptionFont = FontNumber::Outlined;
constexpr int32_t kTabFont = FontNumber::NameTab;

// Grows while the continue mark is shown and wraps after 359. The sine is taken at twice this
// angle, so one round gives two full waves and the wrap causes no visible jump.
float continuePhase = 0;

const BitmapFont* Font(int32_t f) {
  return itemManager::fonts.Get(f);
}
int32_t Advance(int32_t font, int32_t glyph) {
  const BitmapFont* f = Font(font);
  // Glyphs are character codes less 32, so 0..94 covers the printable range. A missing font or a
  // glyph outside it gives 0, and DrawPageText skips cells of zero width.
  return f && glyph >= 0 && glyph < 95 ? f->advances[static_cast<size_t>(glyph)] : 0;
}
int32_t TextWidth(int32_t font, const std::string& s) {
  int32_t w = 0;
  // The unsigned type keeps bytes above 127 from turning negative. Unprintable bytes count as
  // nothing here because the drawing loops skip them too; the two must agree or underlines and
  // boxes no longer fit their text.
  for (unsigned char c : s) w += c >= 32 && c <= 126 ? Advance(font, c - 32) : 0;
  return w;
}

void Cut(int32_t image, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
         float opacity = 1) {
  core::engine->Render(image, x, y, sx, sy, sw, sh, opacity);
}

void LayerCut(int32_t k, int32_t x, int32_t y, int32_t sx, int32_t sy, float opacity) {
  core::engine->RenderLayer(k, x, y, sx, sy, kCutWidth, kCutHeight, opacity);
}

// The picture file of a portrait or event number; empty when the number
// names nothing (numbers above the list act as 0).
std::string PortraitFile(int32_t n, int32_t& anchor) {
  // The anchor is set even when nothing is found. An empty result makes ApplySceneCommand leave
  // the layer untouched, so its former picture goes on fading out.
  const Portrait* p = PortraitAt(n);
  anchor = p ? p->anchor : 0;
  return p && !p->name.empty() ? "SD\\" + p->name : std::string();
}
std::string EventFile(int32_t n) {
  const std::string* e = EventPictureAt(n);
  return e && !e->empty() ? "EVENT\\" + *e : std::string();
}

// Opacity is left alone on purpose of continuity: a layer still on screen carries on from its
// present opacity with the new picture, while one that has faded out rises again from 0.
void Show(int32_t k, const std::string& file) {
  core::engine->LoadLayer(k, file);
  sceneLayers[static_cast<size_t>(k)].visible = true;
}

// Translates one page command into layer state. The meaning of a, b, c and d depends on the kind
// stored beside them, so each case here must match the case of DrawLayerKind that reads it. Kinds
// that call neither Show nor the move-out leave the layer hidden.
void ApplySceneCommand(int32_t k, const PageCommand& c) {
  SceneLayer& L = sceneLayers[static_cast<size_t>(k)];
  auto p = [&](int32_t i) { return c.Param(i); };
  switch (c.kind) {
    case SceneKind::Effect:
      map::MapEvent.shakeMode = c.value;
      map::MapEvent.shakeStep = 0;
      // A move-out loads no picture: it takes the one the previous page left in this layer and
      // makes it visible again. The old kind has to be saved in `movedKind` before it is
      // overwritten, since DrawSceneLayers still needs it to draw the picture.
      if (p(0) >= 1 && p(0) <= 4) {
        L.visible = true;
        L.movedKind = L.kind;
        L.kind = 100 + p(0);
        L.offsetX = L.offsetY = 0;
        L.speed = static_cast<float>(p(1));
      }
      break;
    case SceneKind::Opacity:
      SetSceneTint(c.value);
      break;
    case SceneKind::Title:
      // Value 0 starts a new title and drops the subtitle, 1 changes only the subtitle, and 2
      // changes the title but keeps the subtitle. These replace the texts PrepareScenePage has
      // just copied in.
      if (c.value == 0) {
        sceneTitle = c.Text(0);
        sceneSubtitle.clear();
      } else if (c.value == 1) {
        sceneSubtitle = c.Text(0);
      } else if (c.value == 2) {
        sceneTitle = c.Text(0);
      }
      break;
    case SceneKind::Sd:
    case SceneKind::Sd3: {
      int32_t anchor = 0;
      std::string file = PortraitFile(c.value, anchor);
      if (file.empty()) break;
      Show(k, file);
      if (c.kind == SceneKind::Sd) {
        L.a = p(0) * kCutWidth;
        L.b = p(1) * kCutWidth;
        // The position is given in steps of 8 pixels and shifted left by the portrait's own
        // anchor: parameter 30 with anchor 100 gives 240 - 100 = 140.
        L.c = p(2) * 8 - anchor;
        L.kind = LayerKind::Portrait;
      } else {
        L.a = p(0) * kCutWidth;
        L.b = p(1) * kCutWidth;
        L.c = p(2) * kCutWidth;
        L.d = p(3) * 8 - anchor;
        L.kind = LayerKind::Portrait3;
      }
      break;
    }
    case SceneKind::Evt:
    case SceneKind::Evt2:
    case SceneKind::Anim:
    case SceneKind::Anm2: {
      std::string file = EventFile(c.value);
      if (file.empty()) break;
      Show(k, file);
      if (c.kind == SceneKind::Evt) {
        // For event pictures the first parameter is the row and the second the column, the reverse
        // of the order in which a and b hold them.
        L.a = p(1) * kCutWidth;
        L.b = p(0) * kCutHeight;
        L.kind = LayerKind::EventCell;
      } else if (c.kind == SceneKind::Evt2) {
        L.a = p(1) * kCutWidth;
        L.b = p(0) * kCutHeight;
        L.c = p(2) * kCutWidth;
        // The second cell comes from the row directly below the first: row 1 gives kCutHeight for
        // b and 2 * kCutHeight for d.
        L.d = p(0) * kCutHeight + kCutHeight;
        L.kind = LayerKind::EventCells2;
      } else if (c.kind == SceneKind::Anim) {
        // Parameter 3 selects loop (0), hold (1) or once (2 and above). This relies on the three
        // cell kinds having consecutive numbers, as the strip kinds below must too.
        L.kind = LayerKind::CellLoop + std::min(p(3), 2);
        L.a = p(0) * kCutHeight;
        L.b = p(1);
        // The start cell is also where the loop returns to, so c and the initial phase come from
        // the same parameter.
        L.c = p(4);
        L.phase = static_cast<float>(p(4));
        L.speed = p(2) * core::step0_001;
      } else {
        L.kind = LayerKind::StripLoop + std::min(p(3), 2);
        L.a = p(0) * kCutHeight;
        L.c = p(1);
        L.speed = p(2) * core::step0_001;
        // Here b is the width of one strip frame and d the left edge of frame 0. With parameter 4
        // at 2 and a width of 100, frame 3 starts at 3 * 100 + 16 = 316.
        L.b = p(5) + p(6);
        L.d = p(4) * 8;
        L.phase = 0;
      }
      break;
    }
    case SceneKind::Mc:
      Show(k, "SD\\MC");
      L.a = p(0) * kCutWidth;
      L.b = p(1) * kCutWidth;
      L.c = p(2) * kCutWidth;
      L.kind = LayerKind::PlayerPortrait;
      break;
    case SceneKind::Mo:
      for (int32_t j = 1; j <= 6; ++j) {
        // Zero means "leave this switch alone", so the stored value is one less than the
        // parameter: 1 writes 0 and 2 writes 1. Parameters 0..5 go to switches 1..6.
        if (p(j - 1) != 0) map::MapEvent.switches[static_cast<size_t>(j)] = p(j - 1) - 1;
      }
      break;
    case SceneKind::Snd:
      core::audio->PlaySound(c.value);
      break;
    case SceneKind::Bgm:
      core::audio->vncontrol(c.value);
      break;
    default:
      break;
  }
}

// Draws a layer of kind `kind` (1..11) at the offsets, stepping its
// animation when `step` is set.
void DrawLayerKind(int32_t k, SceneLayer& L, int32_t kind, int32_t ox, int32_t oy, bool step) {
  int32_t s = shakeOffset;
  float o = L.opacity;
  switch (kind) {
    case LayerKind::Portrait:
      // The cuts share one position and are laid over each other in order, so the part from row
      // 600 covers the part from row 0.
      LayerCut(k, L.c + s + ox, s + oy, L.a, 0, o);
      LayerCut(k, L.c + s + ox, s + oy, L.b, 600, o);
      break;
    case LayerKind::Portrait3:
      LayerCut(k, L.d + s + ox, s + oy, L.a, 0, o);
      LayerCut(k, L.d + s + ox, s + oy, L.b, 600, o);
      LayerCut(k, L.d + s + ox, s + oy, L.c, 1200, o);
      break;
    case LayerKind::EventCell:
      LayerCut(k, s + ox, s + oy, L.a, L.b, o);
      break;
    case LayerKind::EventCells2:
      LayerCut(k, s + ox, s + oy, L.a, L.b, o);
      LayerCut(k, s + ox, s + oy, L.c, L.d, o);
      break;
    case LayerKind::CellLoop:
    case LayerKind::CellHold:
    case LayerKind::CellOnce: {
      if (step) {
        if (kind == LayerKind::CellLoop) {
          // The end cell itself is not shown in a loop: with c = 2 and b = 5 the cells run 2, 3, 4
          // and then 2 again.
          L.phase += L.speed;
          if (L.phase >= L.b) L.phase = static_cast<float>(L.c);
        } else if (kind == LayerKind::CellHold) {
          // The minimum stops the phase exactly on b, so unlike the loop this kind reaches the end
          // cell and stays on it.
          if (L.phase < L.b) L.phase = std::min(L.phase + L.speed, static_cast<float>(L.b));
        } else {
          // Once the phase has passed the end nothing is drawn, though the layer keeps its kind
          // until a later page fades or replaces it.
          if (L.phase > L.b) return;
          L.phase += L.speed;
        }
      } else if (kind == LayerKind::CellOnce && L.phase > L.b) {
        // A finished one-time animation must stay gone while it is being moved out, when the phase
        // is not stepped.
        return;
      }
      // Ten cells lie side by side, and the following ones continue 600 lower. Phase 12.7 is cell
      // 12, cut from x = 1600 and y = L.a + 600.
      int32_t f = static_cast<int32_t>(std::trunc(L.phase));
      if (f < 10)
        LayerCut(k, s + ox, s + oy, 800 * f, L.a, o);
      else
        LayerCut(k, s + ox, s + oy, 800 * (f - 10), L.a + 600, o);
      break;
    }
    case LayerKind::StripLoop:
    case LayerKind::StripHold:
    case LayerKind::StripOnce: {
      if (step) {
        if (kind == LayerKind::StripLoop) {
          L.phase += L.speed;
          // Strips restart at frame 0, so a loop shows frames 0..c-1, while the hold below ends on
          // frame c.
          if (L.phase >= L.c) L.phase = 0;
        } else if (kind == LayerKind::StripHold) {
          if (L.phase < L.c) L.phase = std::min(L.phase + L.speed, static_cast<float>(L.c));
        } else {
          if (L.phase > L.c) return;
          L.phase += L.speed;
        }
      } else if (kind == LayerKind::StripOnce && L.phase > L.c) {
        return;
      }
      int32_t f = static_cast<int32_t>(std::trunc(L.phase));
      core::engine->RenderLayer(k, s + ox, s + oy, f * L.b + L.d, L.a, L.b, kCutHeight, o);
      break;
    }
    default:
      break;
  }
}

// The glyphs of the current character's upper-case name, drawn from a row
// with a font's advances; returns the width.
int32_t DrawNameGlyphs(int32_t x, int32_t y, int32_t sx, int32_t cellW, int32_t cellH, int32_t row,
                       int32_t font, bool draw) {
  // With `draw` false this only measures, which lets callers wrap or centre the name before
  // drawing it. The glyph list counts from 1 and a missing entry ends the name early.
  const NameGlyphs& n = login::Current().nameGlyphs;
  int32_t w = 0;
  for (int32_t i = 1; i <= n.length; ++i) {
    const uint8_t* g = n.upperGlyphs.Get(i);
    if (!g) break;
    if (draw) Cut(kFontAtlas, x + w, y, sx * *g, row, cellW, cellH);
    w += Advance(font, *g);
  }
  return w;
}

// The name tab text: "a" switches to the subtitle row, "b" back; the first
// "$$" is the character's name. Returns the width; draws when asked.
int32_t TabText(const std::string& t1, const std::string& t2, int32_t x, bool draw) {
  // The title and subtitle go through the same lambda, so the row and `nameDone` carry over from
  // one to the other. Measuring and drawing take the same path and therefore return the same
  // width.
  int32_t w = 0, row = 521;
  bool nameDone = false;
  auto run = [&](const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(s[i]);
      if (!nameDone && c == '$' && i + 1 < s.size() && s[i + 1] == '$') {
        w += DrawNameGlyphs(x + w, 459, 13, 13, 11, 877, kTabFont, draw);
        nameDone = true;
        // Steps over the second dollar sign. After the first name any further "$$" is treated as
        // ordinary characters.
        ++i;
        continue;
      }
      // The switching letter is not swallowed: it goes on to be drawn from the new row and takes
      // up its advance.
      if (c == 'a') row = 510;
      if (c == 'b') row = 521;
      if (c < 32 || c > 126) continue;
      if (draw) Cut(kFontAtlas, x + w, 459, 13 * (c - 32), row, 13, 11);
      w += Advance(kTabFont, c - 32);
    }
  };
  run(t1);
  if (!t2.empty()) {
    run(" (a");
    run(t2);
    run("b)");
  }
  return w;
}

const Command* CommandWithKey(const Document& doc, int32_t key) {
  for (int32_t n = 1; n <= doc.CommandCount(); ++n) {
    const Command* c = doc.CommandAt(n);
    if (c && c->key == key) return c;
  }
  return nullptr;
}
// Finds the command by address rather than key, so `c` must point into this same document. Numbers
// count from 1, leaving 0 for "not found".
int32_t CommandNumber(const Document& doc, const Command* c) {
  for (int32_t n = 1; n <= doc.CommandCount(); ++n) {
    if (doc.CommandAt(n) == c) return n;
  }
  return 0;
}

bool Inside(int32_t x, int32_t y, int32_t w, int32_t h) {
  // Both edges are excluded: a box at x = 100 with width 21 is hit from 101 to 120.
  return x < core::mouseX && core::mouseX < x + w && y < core::mouseY && core::mouseY < y + h;
}

// The tooltip the frame's hovered control asks for, drawn after the text.
struct PendingTooltip {
  int32_t kind = 0;  // 0 none, 1 reward form, 2 item, 3 mob
  int32_t icon = 0;
  // Not owned. It points at a command's caption or at one of the constants below, which have to
  // outlive the drawing of the tooltip at the end of DrawPageText.
  const std::string* caption = nullptr;
  // `amount` holds the item or mob number for kinds 2 and 3, and the figure shown in the form for
  // kind 1.
  int32_t amount = 0, second = 0;
};

const std::string kFree = "Free";
// RewardTooltip picks these by position, so the order must not change; the four skill captions
// have to stay together at 2..5.
const std::string kRewardCaptions[] = {"TAVOS",
                                       "ABILITY POINTS",
                                       "SKILL POINTS (Basic)",
                                       "SKILL POINTS (Advanced)",
                                       "SKILL POINTS (Expert)",
                                       "SKILL POINTS (Master)",
                                       "HIT POINTS",
                                       "MANA POINTS",
                                       "EXPERIENCE",
                                       "HIT/MANA POINTS"};

void RewardTooltip(const Command& c, PendingTooltip& t) {
  // A reward command reuses its target fields: `world` selects the kind of reward, and `area` and
  // `sub` carry its figures.
  int32_t sub = c.target.world, first = c.target.area, second = c.target.sub;
  t.kind = 1;
  switch (sub) {
    case 0:
      t.kind = 2;
      t.amount = c.value;
      break;
    case 1:
      if (first != 0 && second != 0) {
        t.caption = &kRewardCaptions[9], t.icon = '.', t.amount = first, t.second = second;
      } else if (first != 0) {
        t.caption = &kRewardCaptions[6], t.icon = '/', t.amount = first;
      } else {
        t.caption = &kRewardCaptions[7], t.icon = '/', t.amount = second;
      }
      break;
    case 2:
      t.kind = 2;
      t.amount = c.value;
      break;
    case 3:
      t.caption = &kRewardCaptions[1], t.icon = '/', t.amount = first;
      break;
    case 4:
      // The skill tier is held to 1..4 before it is used as an index: tier 3 gives entry 4, the
      // expert caption, and a tier of 0 falls back to basic.
      t.caption = &kRewardCaptions[1 + std::clamp(second, 1, 4)], t.icon = '/', t.amount = first;
      break;
    case 5:
      t.caption = &kRewardCaptions[0], t.icon = '0', t.amount = static_cast<int16_t>(c.value);
      break;
    case 6:
      t.caption = &kRewardCaptions[8], t.icon = '/', t.amount = static_cast<int16_t>(c.value);
      break;
    default:
      // Takes back the kind set above, so an unknown reward shows no tooltip.
      t.kind = 0;
      break;
  }
}

}  // namespace

// ------------------------------------------------------------ page cells

const LinkTarget* LinkOfCell(const Document& doc, const Cell& cell) {
  // Link cells number their links from glyph 17: glyph 17 is link 1, glyph 18 link 2. Anything
  // outside the document's links gives null, and the cell is then treated as a single glyph.
  int32_t n = cell.glyph - 16;
  return n >= 1 && n <= doc.LinkCount() ? doc.links.Get(n) : nullptr;
}

const Command* CommandOfCell(const Document& doc, const Cell& cell) {
  // A marker stores its key as a glyph, 32 below the character code, whereas a button stores the
  // key itself. Marker glyph 17 therefore looks for key 49, the character '1'.
  if (cell.attribute == CellAttr::OptionMarker) return CommandWithKey(doc, cell.glyph + 32);
  if (cell.attribute == CellAttr::CommandButton) return CommandWithKey(doc, cell.glyph);
  return nullptr;
}

// One cell can stand for a whole link name or button caption. DrawPageText uses this width for
// wrapping, hover tests and the pen, so it must change together with DrawPageCellLook.
int32_t PageCellWidth(const Document& doc, const Cell& cell) {
  switch (cell.attribute) {
    case CellAttr::LineBreak:
      return 0;
    case CellAttr::Icon:
    case CellAttr::OptionMarker:
      return 21;
    case CellAttr::SecondFace:
      return Advance(kSecondFaceFont, cell.glyph);
    case CellAttr::Link: {
      const LinkTarget* link = LinkOfCell(doc, cell);
      return link ? TextWidth(kTextFont, link->name) : Advance(kTextFont, cell.glyph);
    }
    case CellAttr::CommandButton: {
      const Command* cmd = CommandOfCell(doc, cell);
      return cmd ? 6 + TextWidth(kCaptionFont, cmd->caption) : 21;
    }
    default:
      return Advance(kTextFont, cell.glyph);
  }
}

void DrawCommandButtonLook(const Command& cmd, int32_t number, int32_t x, int32_t y, int32_t width, bool done,
                           bool hoverLook, bool held) {
  if (cmd.style == 0) return;
  int32_t boxRow = 764 + 21 * cmd.style;
  int32_t captionRow = 275 + 15 * cmd.captionColour;
  if (done) boxRow = 911, captionRow = 290;
  int32_t sx = hoverLook && held ? 400 : 0;
  Cut(kInterfaceAtlas, x, y, sx, boxRow, 5, 21);
  // The right part is cut so that it always ends at sx + 400, keeping the button's right border
  // whole at any width. For width 100 the cut starts at sx + 305 and is 95 wide.
  Cut(kInterfaceAtlas, x + 5, y, sx + 405 - width, boxRow, width - 5, 21);
  // Commands numbered above 9, or not found, keep their box but get no caption.
  if (number < 1 || number > 9) return;
  int32_t outlineRow = hoverLook && !held ? 493 : 476;
  int32_t pen = x + 3;
  for (unsigned char c : cmd.caption) {
    if (c < 32 || c > 126) continue;
    // The outline cell is two pixels taller and is drawn first, one pixel up and left, so the
    // coloured caption lands inside it.
    Cut(kFontAtlas, pen - 1, y + 3, 10 * (c - 32), outlineRow, 10, 17);
    Cut(kFontAtlas, pen, y + 4, 10 * (c - 32), captionRow, 10, 15);
    pen += Advance(kCaptionFont, c - 32);
  }
}

void DrawPageCellLook(const Document& doc, const Cell& cell, int32_t x, int32_t y, int32_t width) {
  int32_t g = cell.glyph;
  switch (cell.attribute) {
    case CellAttr::LineBreak:
      return;
    case CellAttr::Icon:
      Cut(kFontAtlas, x, y, 21 * g, 727, 21, 21);
      return;
    case CellAttr::SecondFace:
      Cut(kFontAtlas, x, y, 21 * g, 748, 21, 21);
      return;
    case CellAttr::OptionMarker:
      // A marker without a command draws nothing, yet PageCellWidth still reserves its 21 pixels.
      if (CommandOfCell(doc, cell)) Cut(kFontAtlas, x, y, 21 * g, 727, 21, 21);
      return;
    case CellAttr::CommandButton: {
      const Command* cmd = CommandOfCell(doc, cell);
      if (!cmd) {
        Cut(kInterfaceAtlas, x, y, 0, 764, 21, 21);
      } else {
        DrawCommandButtonLook(*cmd, CommandNumber(doc, cmd), x, y, width, false, false, false);
      }
      return;
    }
    case CellAttr::Link: {
      const LinkTarget* link = LinkOfCell(doc, cell);
      if (!link) {
        Cut(kFontAtlas, x, y, 21 * g, 769, 21, 21);
        return;
      }
      int32_t pen = x;
      for (unsigned char c : link->name) {
        if (c < 32 || c > 126) continue;
        Cut(kFontAtlas, pen, y, 21 * (c - 32), 769, 21, 21);
        pen += Advance(kTextFont, c - 32);
      }
      Cut(kFontAtlas, x - 2, y + 15, 1236, 534, 2, 4);
      // The underline is a 2-pixel start plus a piece cut to end at source x 1995 whatever the
      // width. Together they run from x - 2 to x + width + 2.
      Cut(kFontAtlas, x, y + 15, 1993 - width, 534, width + 2, 4);
      return;
    }
    default:
      Cut(kFontAtlas, x, y, 21 * g, 538 + 21 * cell.attribute, 21, 21);
      return;
  }
}

// ------------------------------------------------------------ scene

void ResetSceneLayers() {
  // Clearing the page number along with the layers makes the next PlayScenePage set everything up
  // again. Layers vanish at once here, without the usual fade.
  scenePage = -1;
  sceneTint = 0;
  shakeOffset = 0;
  core::engine->Remove(0);
  for (SceneLayer& L : sceneLayers) L = SceneLayer{};
}

void SetSceneTint(int32_t level) {
  sceneTint = level;
  if (level <= 0 || level > 50) return;
  struct Band {
    float r, g, b;
  };
  static constexpr Band kBands[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.9f, 0.9f, 0.9f}};
  // Levels come in five bands of ten, each rising in strength from 0.1 to 1.0. Level 23 gives band
  // 22 / 10 = 2, green, at 0.1 * (2 + 1) = 0.3; level 10 is still band 0 at full strength.
  const Band& band = kBands[(level - 1) / 10];
  core::engine->Brush(0, band.r, band.g, band.b, 0.1f * static_cast<float>((level - 1) % 10 + 1));
}

// Neither PrepareScenePage nor PlayScenePage calls this. It has to be run for the page separately,
// or the text position, the name tab and the player portrait follow the page it was last run for.
void SetPageTextStart(const Document& doc, int32_t page) {
  textStartX = kPlainTextX;
  const Page* p = doc.PageAt(page);
  if (!p) return;
  int32_t n = p->CommandCount();
  for (int32_t k = 1; k <= n; ++k) {
    if (p->sceneCommands[k].kind == SceneKind::Mc) textStartX = kPlayerPortraitTextX;
  }
}

void PrepareScenePage(const Document& doc, int32_t page, const std::string& title,
                      const std::string& subtitle, bool playSounds) {
  scenePage = page;
  sceneTint = 0;
  sceneTitle = title;
  sceneSubtitle = subtitle;
  const Page* p = doc.PageAt(page);
  int32_t n = p ? p->CommandCount() : 0;
  for (int32_t k = 1; k <= kLayerCount; ++k) {
    // Hiding comes before the command is applied, so that only a command which shows something
    // brings its layer back. Layers past the page's last command fade out as well.
    sceneLayers[static_cast<size_t>(k)].visible = false;
    if (k > n) continue;
    const PageCommand& c = p->sceneCommands[k];
    // Allows a page to be set up silently, without starting its sound or music.
    if (!playSounds && (c.kind == SceneKind::Snd || c.kind == SceneKind::Bgm)) continue;
    ApplySceneCommand(k, c);
  }
}

void DrawPlayerPortraitLayer() {
  if (textStartX != kPlayerPortraitTextX || mcLayer < 1 || mcLayer > kLayerCount) return;
  SceneLayer& L = sceneLayers[static_cast<size_t>(mcLayer)];
  int32_t s = shakeOffset;
  LayerCut(mcLayer, s, s, L.a, 0, L.opacity);
  LayerCut(mcLayer, s, s, L.b, 600, L.opacity);
  LayerCut(mcLayer, s, s, L.c, 1200, L.opacity);
}

void PlayScenePage(const Document& doc, int32_t page, const std::string& title, const std::string& subtitle,
                   int32_t hideBox) {
  if (page != scenePage) PrepareScenePage(doc, page, title, subtitle, true);
  DrawSceneLayers();
  // The player portrait is drawn last so that it stands in front of the dialogue box, while all
  // other layers lie behind it.
  if (hideBox == 0) DrawDialogueBox(sceneTitle, sceneSubtitle, 521);
  DrawPlayerPortraitLayer();
}

void DrawSceneLayers() {
  // The tint is filled before the layers, so it colours what lies behind the pictures and not the
  // pictures themselves.
  if (sceneTint > 0) core::engine->FillRectangle(0, 0, kCutWidth, kCutHeight, 0, 0);
  for (int32_t k = 1; k <= kLayerCount; ++k) {
    SceneLayer& L = sceneLayers[static_cast<size_t>(k)];
    if (L.kind < 1) continue;
    if (!L.visible) {
      // A tenth per call makes a full fade about ten calls long. The kind is cleared only at the
      // end, because the layer has to stay drawable until then.
      L.opacity = std::max(0.0f, L.opacity - 0.1f);
      if (L.opacity <= 0) {
        L.kind = 0;
        continue;
      }
    } else {
      L.opacity = std::min(1.0f, L.opacity + 0.1f);
    }
    if (L.kind == LayerKind::PlayerPortrait) {
      // Only noted, not drawn; its opacity has already been stepped above, ready for
      // DrawPlayerPortraitLayer.
      mcLayer = k;
    } else if (L.kind >= LayerKind::MoveLeft && L.kind <= LayerKind::MoveDown) {
      float sp = L.speed;
      if (L.kind == LayerKind::MoveLeft) L.offsetX -= RoundHalfEven(sp);
      if (L.kind == LayerKind::MoveRight) L.offsetX += RoundHalfEven(sp);
      if (L.kind == LayerKind::MoveUp) L.offsetY -= RoundHalfEven(sp);
      if (L.kind == LayerKind::MoveDown) L.offsetY += RoundHalfEven(sp);
      if (L.movedKind != LayerKind::PlayerPortrait)
        DrawLayerKind(k, L, L.movedKind, L.offsetX, L.offsetY, false);
      // Ends the move once the picture is well off the frame. At speed 40 sideways, 40 calls reach
      // exactly 1600, and the 41st, at 1640, frees the layer.
      if (std::abs(L.offsetX) > 1600 || std::abs(L.offsetY) > 600) L.kind = 0;
    } else {
      DrawLayerKind(k, L, L.kind, 0, 0, true);
    }
  }
}

void DrawDialogueBox(const std::string& title, const std::string& subtitle, int32_t) {
  Cut(kInterfaceAtlas, 0, 473, 0, 637, 800, 127);
  Cut(kInterfaceAtlas, 767, 460, 428, 292, 25, 14);
  if (textStartX == kPlayerPortraitTextX || title.empty()) return;
  // A first pass without drawing, since the tab's background must fit the text and be painted
  // before it.
  int32_t w = TabText(title, subtitle, 0, false);
  Cut(kInterfaceAtlas, 0, 451, 320, 410, 13, 23);
  int32_t textX;
  if (w > 15) {
    Cut(kInterfaceAtlas, 13, 451, 702 - w, 410, w, 23);
    textX = 6;
  } else {
    Cut(kInterfaceAtlas, 13, 451, 689, 410, 13, 23);
    // Short names get a tab of fixed size, 26 pixels wide, with the text centred on x = 13: a
    // width of 10 starts at 8 and ends at 18.
    textX = 13 - RoundHalfEven(w / 2.0);
  }
  TabText(title, subtitle, textX, true);
}

void DrawPageNumber(int32_t number) {
  // Glyph g of the small digit cells: the digits are glyphs 16..25.
  auto glyph = [](int32_t g, int32_t x) {
    Cut(kFontAtlas, x - 1, 464, 9 * g, 145, 6, 9);
    Cut(kFontAtlas, x, 465, 9 * g + 1, 157, 4, 7);
  };
  auto digit = [&](int32_t d, int32_t x) { glyph(16 + d, x); };
  if (number < 0) {
    // Negative numbers select a symbol glyph instead of digits: -2 becomes glyph 49, which
    // DrawPageText uses for the blinking mark of line view. Very low values are held at glyph 0.
    glyph(std::max(0, 51 + number), 778);
    return;
  }
  char buf[12];
  int32_t n = std::snprintf(buf, sizeof buf, "%d", number);
  int32_t total = 0;
  // The width is summed first to centre the number on x = 780, with 3 pixels for a '1' and 5 for
  // other digits. "12" is 8 wide and starts at 776.
  for (int32_t i = 0; i < n; ++i) total += buf[i] == '1' ? 3 : 5;
  int32_t x = static_cast<int32_t>(std::trunc(780 - total / 2.0));
  for (int32_t i = 0; i < n; ++i) {
    digit(buf[i] - '0', x);
    x += buf[i] == '1' ? 3 : 5;
  }
}

int32_t DrawPageText(const Document& doc, const QuestState& quest, int32_t lineViewPage) {
  // Both the line-view page and the quest's progress count from 1, while PageAt takes an index
  // from 0.
  int32_t pageIndex = lineViewPage > 0 ? lineViewPage - 1 : quest.progress - 1;
  const Page* page = doc.PageAt(pageIndex);
  if (!page) return 0;
  bool fullyShown = false;
  if (lineViewPage > 0) {
    revealedCell = page->lastCell;
    DrawPageNumber(core::blink ? -2 : lineViewPage);
  } else {
    DrawPageNumber(quest.progress);
    if (revealedCell < page->lastCell) {
      // At least one cell per call, so a saved speed of 0 cannot stall the text.
      int32_t speed = std::max<int32_t>(1, login::sharedSave.textSpeed);
      revealedCell = std::min<int32_t>(page->lastCell, revealedCell + speed);
    } else {
      // Set only on the call after the last cell appeared: with the last cell at 50, 48 revealed
      // and speed 3, this call stops at 50 and the next one shows the continue mark.
      fullyShown = true;
    }
  }
  int32_t result = 0;
  PendingTooltip tip;
  int32_t x = textStartX, y = kTextTop;
  bool held = core::mouseHeld;
  for (int32_t i = page->firstCell; i <= revealedCell; ++i) {
    const Cell* cell = doc.cells.Get(i);
    if (!cell) break;
    int32_t g = cell->glyph, attr = cell->attribute;
    if (attr == CellAttr::LineBreak) {
      // A line break as the page's first cell is ignored, so the text does not begin with an empty
      // line.
      if (i != page->firstCell) {
        x = textStartX;
        y += kLineHeight;
      }
      if (y > kTextBottom) break;
      continue;
    }
    const LinkTarget* link = attr == CellAttr::Link ? LinkOfCell(doc, *cell) : nullptr;
    const Command* cmd = CommandOfCell(doc, *cell);
    bool isName = false;
    int32_t width = PageCellWidth(doc, *cell);
    if (attr != CellAttr::Icon && attr != CellAttr::OptionMarker && attr != CellAttr::SecondFace &&
        attr != CellAttr::Link && attr != CellAttr::CommandButton) {
      const Cell* next = doc.cells.Get(i + 1);
      // Glyph 4 is '$', and two alike in a row stand for the character's name. Both must be
      // revealed; until the second one is, the first is drawn as a plain cell.
      isName = g == 4 && next && next->glyph == 4 && next->attribute == attr && i + 1 <= revealedCell;
      if (isName) width = DrawNameGlyphs(0, 0, 21, 21, 21, 0, kTextFont, false);
    }
    if (width > 0 && x + width > kTextRight) {
      // A cell wraps as a whole, so a link name, a button or the character's name is never split
      // across two lines.
      x = textStartX;
      y += kLineHeight;
    }
    if (y > kTextBottom) break;
    if (width == 0) continue;
    if (attr == CellAttr::Icon || attr == CellAttr::SecondFace) {
      DrawPageCellLook(doc, *cell, x, y, width);
    } else if (attr == CellAttr::Link) {
      DrawPageCellLook(doc, *cell, x, y, width);
      if (link) {
        if (Inside(x, y, width, 21)) {
          tip.kind = link->type == LinkType::Item ? 2 : 3;
          tip.amount = link->targetId;
        }
      }
    } else if (attr == CellAttr::OptionMarker) {
      if (cmd) {
        if (Inside(x, y, 21, 21)) {
          // The result is the number of the command under the mouse, and it stays 0 when there is
          // none. Whether the button is held affects only the look.
          result = CommandNumber(doc, cmd);
          Cut(kInterfaceAtlas, x - 2, y - 2, 775, 100, 25, 25, held ? 0.4f : 0.7f);
          tip.kind = 1;
          tip.icon = 0;
          tip.caption = cmd->value == 0 ? &kFree : &cmd->caption;
          tip.amount = cmd->value;
        }
        Cut(kFontAtlas, x, y, 21 * g, 727, 21, 21, held && result == CommandNumber(doc, cmd) ? 0.7f : 1.0f);
      }
    } else if (attr == CellAttr::CommandButton) {
      if (!cmd) {
        DrawPageCellLook(doc, *cell, x, y, width);
      } else {
        int32_t number = CommandNumber(doc, cmd);
        bool mission = cmd->type == CommandType::Mission;
        bool hovered = Inside(x, y, width, 21);
        bool clickable = true;
        if (hovered && mission) {
          DrawObjectiveTooltip(cmd->caption, cmd->args, quest.tracker);
          // A mission button reacts as a command only while the tracker is negative; otherwise
          // hovering shows the objective but returns no number. A tracker above 0 gives the
          // finished look further down.
          clickable = quest.tracker < 0;
        }
        bool hoverLook = hovered && clickable;
        if (hoverLook) {
          result = number;
          if (cmd->type == CommandType::Warp || cmd->type == CommandType::Trans) {
            int32_t region = cmd->type == CommandType::Warp ? npc::GetNpcRegion(cmd->value2)
                                                            : world::GetLocationRegion(cmd->target);
            tip.kind = 1;
            // Region 0 means none was found for the destination, and the command's own key is
            // shown as the icon in its place.
            tip.icon = region != 0 ? region : cmd->key;
            tip.caption = &cmd->caption;
            tip.amount = cmd->value;
          } else if (cmd->type == CommandType::Reward) {
            RewardTooltip(*cmd, tip);
          }
        }
        DrawCommandButtonLook(*cmd, number, x, y, width, mission && quest.tracker > 0, hoverLook, held);
      }
    } else {
      int32_t row = 538 + 21 * attr;
      if (isName) {
        DrawNameGlyphs(x, y, 21, 21, 21, row, kTextFont, true);
        // The name used up two cells, so the second '$' has to be stepped over.
        ++i;
      } else {
        DrawPageCellLook(doc, *cell, x, y, width);
      }
    }
    x += width;
  }
  if (fullyShown) {
    continuePhase += core::step1_5;
    if (continuePhase > 359) continuePhase = 0;
    Cut(kInterfaceAtlas, 772, 575 + RoundHalfEven(std::sin(continuePhase * 3.14159265358979 / 90)), 775, 150,
        25, 28);
  }
  // Tooltips wait until all cells are drawn, otherwise later text would cover them. Only one is
  // kept, so a later hovered cell replaces an earlier one.
  if (tip.kind == 1 && tip.caption) {
    DrawRewardTooltip(tip.icon, *tip.caption, tip.amount, 167, tip.second);
  } else if (tip.kind == 2) {
    DrawItemTooltipById(tip.amount);
  } else if (tip.kind == 3) {
    DrawMobInfoPanel(tip.amount);
  }
  return result;
}

}  // namespace d2d

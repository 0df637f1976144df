// The chibi sheets of the demo: bodies (twelve tones, two outfits, three
// breaths), faces (six eye colours, nine expressions, three eye frames) and
// hair (sixteen styles per gender in eight colours, front and back layers),
// and the hair tables that tell the game where each piece lies.
#include "chibi_art.h"

#include <cmath>
#include <functional>

#include "world/chibi_manager.h"

namespace art {

namespace {

using Mask = std::function<bool(float x, float y)>;

// Paints the sprite sheets cell by cell and builds the tables that locate hair and face pieces in
// them. Bodies and faces are drawn as Canvas shapes from an origin moved to their cell. Hair is
// instead a yes or no question for each pixel: FrontMask and BackMask answer it from a HairStyle,
// and PaintMask adds colour, rim and shine. BuildHairTables repeats the row order and the StyleFor
// lookup of PaintHairSheet, so a change to the grid or the style lists must keep the two in step.
constexpr Rgb kSkins[12] = {
    {255, 224, 200}, {246, 196, 186}, {232, 196, 150}, {214, 168, 112}, {190, 160, 110}, {170, 120, 80},
    {130, 88, 60},   {96, 64, 46},    {208, 218, 240}, {176, 206, 170}, {180, 160, 210}, {150, 165, 185},
};
// The order is the row order of the face sheet, which BuildHairTables reaches through the face id.
constexpr Rgb kEyes[kFaceRows] = {
    {110, 70, 40}, {60, 110, 200}, {60, 150, 80}, {200, 140, 40}, {140, 80, 180}, {110, 120, 130},
};
// The order is the column order within a hair block, once for the front cells and once more for
// the back cells.
constexpr Rgb kHairColours[8] = {
    {62, 56, 74},  {128, 74, 42},  {232, 192, 84}, {176, 170, 164},
    {192, 44, 56}, {64, 124, 222}, {94, 146, 62},  {242, 242, 248},
};
constexpr Rgb kWhite = {255, 255, 255};
constexpr Rgb kMouth = {200, 70, 80};
constexpr Rgb kBlush = {244, 150, 160};

bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
  float dx = (x - cx) / rx, dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1.0f;
}

// Paints the pixels of a cell that the mask holds, with an ink rim around
// them and a lighter streak where `shine` holds.
void PaintMask(Canvas& c, int32_t x0, int32_t y0, int32_t w, int32_t h, const Mask& inside, Rgb fill,
               const Mask& shine) {
  // Asks the mask at the pixel's centre, in cell coordinates. Anything beyond the cell counts as
  // empty, so hair cut off by the border does not look up neighbours there.
  auto in = [&](int32_t i, int32_t j) {
    return i >= 0 && j >= 0 && i < w && j < h &&
           inside(static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f);
  };
  // Very bright fills get a darker streak, since a lighter one would hardly show. Of the hair
  // colours only the last one, with a sum of 732, exceeds the limit.
  const Rgb light = fill.r + fill.g + fill.b > 600 ? Shade(fill, 0.88f) : Shade(fill, 1.3f);
  for (int32_t j = 0; j < h; ++j) {
    for (int32_t i = 0; i < w; ++i) {
      if (in(i, j)) {
        // The mask may be empty, meaning no streak; it has to be tested first because calling an
        // empty std::function throws.
        bool lit = shine && shine(static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f);
        c.Pixel(x0 + i, y0 + j, lit ? light : fill);
      } else if (in(i - 1, j) || in(i + 1, j) || in(i, j - 1) || in(i, j + 1)) {
        // The rim lies outside the mask and only beside, above or below its pixels, so corners
        // stay unfilled. It is painted only within the cell and cannot spill into the next one.
        c.Pixel(x0 + i, y0 + j, kInk);
      }
    }
  }
}

// ------------------------------------------------------------------ bodies

void PaintBody(Canvas& c, int32_t x0, int32_t y0, Rgb skin, bool female, int32_t frame) {
  // From here on coordinates are relative to the cell. Shapes are painted from back to front, and
  // the origin is put back at the end for the next user of the canvas.
  c.Origin(x0, y0);
  // Frame 2 lifts the top of the torso from y 36 to 34 and the arms by 1, while legs and head stay
  // in place.
  const float b = static_cast<float>(frame);  // the shoulders rise with the breath
  const Rgb cloth = female ? Rgb{172, 82, 134} : Rgb{70, 112, 172};
  // Legs and shoes.
  if (female) {
    c.OutlinedRoundRect(14, 53, 4, 8, 1, skin);
    c.OutlinedRoundRect(21, 53, 4, 8, 1, skin);
    // The shoes start at y 59 and cover the ends of the legs, which reach down to 60.
    c.OutlinedRoundRect(12, 59, 7, 5, 2, Rgb{196, 54, 70});
    c.OutlinedRoundRect(20, 59, 7, 5, 2, Rgb{196, 54, 70});
  } else {
    c.OutlinedRoundRect(13, 52, 6, 9, 1, Rgb{72, 66, 92});
    c.OutlinedRoundRect(20, 52, 6, 9, 1, Rgb{72, 66, 92});
    c.OutlinedRoundRect(11, 59, 8, 5, 2, Rgb{118, 78, 48});
    c.OutlinedRoundRect(20, 59, 8, 5, 2, Rgb{118, 78, 48});
  }
  // Arms behind the torso's edge, hands below.
  for (float ax : {8.0f, 31.0f}) {
    // Painted before the torso, which then hides the inner edge of each arm.
    c.OutlinedEllipse(ax, 45.0f - b * 0.5f, 3.2f, 6.5f, Shade(cloth, 0.85f));
    c.OutlinedEllipse(ax, 51.5f - b * 0.5f, 2.6f, 2.6f, skin);
  }
  // Torso: a tunic with a belt, or a dress that flares.
  if (female) {
    // Only the two upper corners move with the breath; the hem stays at 57 and covers the tops of
    // the legs.
    c.OutlinedPolygon({11, 36 - b, 28, 36 - b, 33, 57, 6, 57}, cloth);
    c.Rect(12, 44, 15, 2, Shade(cloth, 1.25f));
  } else {
    c.OutlinedPolygon({10, 36 - b, 29, 36 - b, 30, 54, 9, 54}, cloth);
    c.Rect(10, 47, 20, 3, Rgb{118, 78, 48});
    c.Rect(18, 47, 3, 3, Rgb{232, 192, 84});
  }
  // Neck, ears and head.
  c.Rect(16, 33, 7, 5, skin);
  // The ears come before the head, whose outline runs through their centres and hides the inner
  // halves.
  c.OutlinedEllipse(4.5f, 23, 2.5f, 3.5f, skin);
  c.OutlinedEllipse(34.5f, 23, 2.5f, 3.5f, skin);
  c.OutlinedEllipse(19.5f, 21, 15.0f, 14.5f, skin);
  c.Origin(0, 0);
}

// ------------------------------------------------------------------ faces

// One eye at (x, y) of the face cell: frame 0 open, 1 shut, 2 half shut.
void PaintEye(Canvas& c, float x, float y, Rgb iris, int32_t frame, int32_t variant, bool female, bool left) {
  const float big = variant == 1 ? 0.6f : 0.0f;
  // Moves the iris one pixel down for variant 4 and one up for variant 8; the dark shape around it
  // follows by half.
  const float look = variant == 4 ? 1.0f : (variant == 8 ? -1.0f : 0.0f);
  const bool sleepy = variant == 2;
  // A sleepy eye already has its lid half down when open, so its half-shut frame is drawn fully
  // shut to keep the blink visible.
  if (frame == 1 || (sleepy && frame == 2)) {
    c.Line(x - 2.5f, y + 1, x + 2.5f, y + 1, 1, kInk);
    c.Pixel(static_cast<int32_t>(x - 3), static_cast<int32_t>(y), kInk);
    c.Pixel(static_cast<int32_t>(x + 2), static_cast<int32_t>(y), kInk);
    return;
  }
  // Ink first, then the iris on top, which leaves a dark ring.
  c.Ellipse(x, y + look * 0.5f, 2.4f + big, 3.2f + big, kInk);
  c.Ellipse(x, y + look, 1.5f + big, 2.2f + big, iris);
  c.Pixel(static_cast<int32_t>(x - 1), static_cast<int32_t>(y - 1 + look), kWhite);
  if (variant == 1 || variant == 8)
    c.Pixel(static_cast<int32_t>(x + 1), static_cast<int32_t>(y + 1 + look), kWhite);
  if (frame == 2 || sleepy) {
    // The lid comes down over the upper half.
    int32_t lidTo = static_cast<int32_t>(y) + (frame == 2 && sleepy ? 2 : 0);
    // The covered part is erased to transparent, not painted in a skin colour, because a face cell
    // is shared by all skin tones. For y 7 this clears rows 2 to 6, and the lid line follows in
    // row 7.
    for (int32_t j = static_cast<int32_t>(y) - 5; j < lidTo; ++j) {
      for (int32_t i = static_cast<int32_t>(x) - 4; i <= static_cast<int32_t>(x) + 4; ++i) c.Erase(i, j);
    }
    c.Line(x - 2.5f, static_cast<float>(lidTo) + 0.5f, x + 2.5f, static_cast<float>(lidTo) + 0.5f, 1, kInk);
  }
  if (female && frame != 1) {
    // The lash points outwards, to the left on the left eye and to the right on the other. It is
    // drawn after the lid so that the erasing does not remove it.
    float ox = left ? x - 3 : x + 3;
    c.Line(ox, y - 2, ox + (left ? -1.5f : 1.5f), y - 3.5f, 1, kInk);
  }
}

void PaintFace(Canvas& c, int32_t x0, int32_t y0, Rgb iris, bool female, int32_t variant, int32_t frame) {
  c.Origin(x0, y0);
  // The eyes sit 6 to either side of x 19.5, the centre used for the mouths here and for the head
  // in PaintBody.
  const float ly = 7, lx = 13.5f, rx = 25.5f;
  PaintEye(c, lx, ly, iris, frame, variant, female, true);
  PaintEye(c, rx, ly, iris, frame, variant, female, false);
  const Rgb lips = female ? kMouth : kInk;
  // Variants 0 and 8 both reach the default; they differ only in the eyes.
  switch (variant) {
    case 1:  // bright: an open smile
      c.Ellipse(19.5f, 12.5f, 2.5f, 1.8f, kInk);
      c.Ellipse(19.5f, 12.8f, 1.6f, 1.0f, kMouth);
      break;
    case 2:  // sleepy: a small round mouth
      c.Circle(19.5f, 12.5f, 1.2f, lips);
      break;
    case 3:  // stern: brows and a flat mouth
      c.Line(10, 1.5f, 16, 3.5f, 1, kInk);
      c.Line(29, 1.5f, 23, 3.5f, 1, kInk);
      c.Line(17, 12.5f, 22, 12.5f, 1, lips);
      break;
    case 4:  // shy: blushing cheeks
      c.Ellipse(8.5f, 11.5f, 2.5f, 1.2f, kBlush);
      c.Ellipse(30.5f, 11.5f, 2.5f, 1.2f, kBlush);
      c.Line(18, 12.5f, 21, 12.5f, 1, lips);
      break;
    case 5:  // proud: raised brows and a smirk
      c.Line(10, 1, 16, 0.5f, 1, kInk);
      c.Line(23, 0.5f, 29, 1, 1, kInk);
      c.Line(17, 13, 22, 11.5f, 1, lips);
      break;
    case 6:  // cheerful: a wide grin
      c.Polygon({14.5f, 11, 24.5f, 11, 22.5f, 14.5f, 16.5f, 14.5f}, kInk);
      c.Polygon({15.5f, 11.8f, 23.5f, 11.8f, 22, 13.8f, 17, 13.8f}, kMouth);
      c.Rect(16, 12, 7, 1, kWhite);
      break;
    case 7:  // curious: one brow up, a round mouth
      c.Line(23, 0.5f, 29, 1.5f, 1, kInk);
      c.Circle(19.5f, 12.5f, 1.6f, kInk);
      c.Pixel(19, 12, kMouth);
      break;
    default:  // calm and dreamy: a gentle smile
      c.Pixel(16, 11, lips);
      c.Line(17, 12.5f, 22, 12.5f, 1, lips);
      c.Pixel(23, 11, lips);
      break;
  }
  c.Origin(0, 0);
}

// ------------------------------------------------------------------ hair

enum Fringe { kStraight, kSwoop, kSpiky, kBowl, kParted, kCurly, kHigh, kWavy };
enum Back { kNone, kNape, kShoulder, kLong, kPonytail, kTwin, kBraid };
enum Extra { kPlain, kSpikes, kBun, kTuft };

// FrontMask reads every field but back, and BackMask reads only back, so a style is changed in the
// tables below without touching the drawing code.
struct HairStyle {
  Fringe fringe;
  int32_t side;  // how far down the sides reach (cell rows)
  int32_t top;   // volume above the head
  Back back;
  Extra extra;
};

// Styles 0..7 stand in the first block of their gender (hair ids 1..127),
// 8..15 in the second (ids 128..255).
constexpr HairStyle kMaleStyles[16] = {
    {kStraight, 28, 2, kNone, kPlain},   {kSpiky, 26, 4, kNone, kSpikes},
    {kSwoop, 28, 2, kNone, kPlain},      {kBowl, 30, 1, kNone, kPlain},
    {kCurly, 28, 3, kNone, kPlain},      {kStraight, 27, 2, kNone, kTuft},
    {kHigh, 25, 5, kNone, kPlain},       {kWavy, 29, 2, kNone, kPlain},
    {kStraight, 31, 2, kNape, kPlain},   {kSwoop, 31, 2, kPonytail, kPlain},
    {kParted, 34, 2, kShoulder, kPlain}, {kSpiky, 30, 4, kNape, kSpikes},
    {kStraight, 30, 2, kNape, kBun},     {kWavy, 34, 3, kLong, kPlain},
    {kBowl, 32, 1, kBraid, kPlain},      {kCurly, 32, 3, kShoulder, kPlain},
};
// The position in the list decides the hair id: index 0 to 7 is the row in the first block, and 8
// to 15 the row in the second. Reordering entries changes which hair an id shows.
constexpr HairStyle kFemaleStyles[16] = {
    {kStraight, 36, 2, kLong, kPlain},  {kParted, 36, 2, kLong, kPlain},
    {kSwoop, 34, 2, kPonytail, kPlain}, {kStraight, 32, 2, kTwin, kPlain},
    {kBowl, 34, 1, kShoulder, kPlain},  {kWavy, 36, 3, kLong, kPlain},
    {kCurly, 34, 3, kShoulder, kPlain}, {kStraight, 30, 2, kNone, kBun},
    {kParted, 34, 2, kTwin, kPlain},    {kSwoop, 36, 2, kLong, kPlain},
    {kStraight, 31, 2, kBraid, kPlain}, {kSpiky, 30, 4, kNape, kSpikes},
    {kWavy, 34, 3, kPonytail, kPlain},  {kBowl, 30, 1, kNone, kPlain},
    {kCurly, 36, 3, kLong, kPlain},     {kParted, 32, 2, kNape, kBun},
};

// The head in hair-cell coordinates (the cell sits at figure (-5, -4)).
constexpr float kHeadX = 24.5f, kHeadY = 25.0f;

// Returns the y down to which hair covers the forehead at column x; smaller values leave more of
// it bare. kParted gives 15 at the centre and 18.6 ten columns away, kSwoop falls from 15.5 at x 9
// to 20.3 at x 39, and kSpiky zigzags between 18.5 and 20.5 every five columns.
float FringeLine(Fringe f, float x) {
  const float d = x - kHeadX;
  switch (f) {
    case kSwoop:
      return 15.5f + (x - 9) * 0.16f;
    case kSpiky:
      return 18.5f + 2.0f * std::fabs(std::fmod(x, 5.0f) - 2.5f) / 2.5f;
    case kBowl:
      return 21.0f;
    case kParted:
      return 15.0f + std::fabs(d) * 0.36f;
    case kCurly:
      return 18.0f + 1.5f * std::sin(x * 0.9f);
    case kHigh:
      return 14.5f;
    case kWavy:
      return 18.5f + 1.5f * std::sin(x * 0.55f);
    default:
      return 19.5f;
  }
}

bool FrontMask(const HairStyle& s, float x, float y) {
  const float top = static_cast<float>(s.top);
  const bool upper = y < kHeadY;
  // Only the half above the centre grows with the volume, so a higher crown does not widen the
  // hair or push it down. A top of 5 reaches up to y 3.
  const float ry = upper ? 17.0f + top : 17.5f;
  if (InEllipse(x, y, kHeadX, kHeadY, 17.5f, ry)) {
    if (y < FringeLine(s.fringe, x)) return true;
    // The side strands leave the columns from 13.5 to 35.5 free for the face.
    if ((x < 13.5f || x > 35.5f) && y < static_cast<float>(s.side)) return true;
  }
  if (s.fringe == kCurly) {
    // Seven small circles along the crown, with the angle measured from straight up; the limit of
    // 1.21 allows for rounding in the float steps. A pixel within a circle is decided right there,
    // before any extra is looked at, which has no effect on the styles listed because their curly
    // entries are all kPlain.
    for (float a = -1.2f; a <= 1.21f; a += 0.4f) {
      if (InEllipse(x, y, kHeadX + 15.0f * std::sin(a), kHeadY - (15.0f + top * 0.5f) * std::cos(a), 4.0f,
                    4.0f))
        return y < FringeLine(s.fringe, x) + 2;
    }
  }
  switch (s.extra) {
    case kSpikes:
      // Triangles with tips at y 2 and bases at y 11. They stand 6 apart and are 6 wide at the
      // base, so neighbours just meet.
      for (float sx : {14.0f, 20.0f, 26.0f, 32.0f}) {
        float t = (y - 2.0f) / 9.0f;  // 0 at the tip, 1 at the base
        if (t >= 0 && t <= 1 && std::fabs(x - sx) <= 3.0f * t) return true;
      }
      break;
    case kBun:
      // The bun spans y 1 to 12, and the crown of a style with top 2 begins at 6, so the two join.
      if (InEllipse(x, y, kHeadX, 6.5f, 6.0f, 5.5f)) return true;
      break;
    case kTuft:
      // A lock with a straight left edge; its width grows from 2 at the top to 6.8 at y 10.
      if (y >= 2 && y <= 10 && x >= 25 && x <= 25 + (y - 2) * 0.6f + 2) return true;
      break;
    default:
      break;
  }
  return false;
}

bool BackMask(const HairStyle& s, float x, float y) {
  if (s.back == kNone) return false;
  // The base that every back shape contains. The others add length or strands to it, so a change
  // here alters all of them.
  const bool nape =
      InEllipse(x, y, kHeadX, kHeadY + 1, 18.5f, 17.0f) || (x >= 8 && x <= 41 && y >= 26 && y <= 40);
  switch (s.back) {
    case kNape:
      return nape;
    case kShoulder:
      // The ellipse centred on the lower edge of the rectangle rounds off the ends of the hair;
      // kLong does the same further down.
      return nape || (x >= 6 && x <= 43 && y >= 26 && y <= 44) || InEllipse(x, y, kHeadX, 44, 18.5f, 4.5f);
    case kLong:
      return nape || (x >= 5 && x <= 44 && y >= 26 && y <= 51) || InEllipse(x, y, kHeadX, 51, 19.5f, 4.0f);
    case kPonytail:
      return nape || InEllipse(x, y, 41, 38, 5.5f, 13.0f);
    case kTwin:
      return nape || InEllipse(x, y, 6.5f, 41, 5.0f, 12.0f) || InEllipse(x, y, 42.5f, 41, 5.0f, 12.0f);
    case kBraid:
      if (nape) return true;
      // Four beads at 38, 42.5, 47 and 51.5. Each is 5.2 high, so they overlap slightly and form
      // one strand.
      for (float by = 38; by <= 52; by += 4.5f) {
        if (InEllipse(x, y, 40.5f, by, 3.2f, 2.6f)) return true;
      }
      return false;
    default:
      return false;
  }
}

bool Shine(float x, float y) {
  // A streak across the crown.
  float d = (x - 18) * 0.5f + (y - 12);
  return d > -1.2f && d < 0.6f && y < 20 && x > 12 && x < 30;
}

const HairStyle& StyleFor(bool female, int32_t half, int32_t row) {
  // Half 1 with row 3 is style 11. The row must stay within 0 to 7, or the lookup would run into
  // the other half or past the list.
  return (female ? kFemaleStyles : kMaleStyles)[half * 8 + row];
}

}  // namespace

void PaintBodySheet(Canvas& c) {
  for (int32_t tone = 0; tone < 12; ++tone) {
    for (int32_t g = 0; g < 2; ++g) {
      for (int32_t f = 0; f < 3; ++f) {
        PaintBody(c, g * chibiManager::kBodyGenderColumn + f * chibiManager::kBodyWidth,
                  tone * chibiManager::kBodyHeight, kSkins[tone], g == 1, f);
      }
    }
  }
}

void PaintFaceSheet(Canvas& c) {
  for (int32_t row = 0; row < kFaceRows; ++row) {
    for (int32_t g = 0; g < 2; ++g) {
      for (int32_t v = 0; v < 9; ++v) {
        for (int32_t f = 0; f < 3; ++f) {
          // Three eye frames lie side by side for each expression: expression 4 with frame 2 is
          // column 14 of its gender's part.
          int32_t x = g * chibiManager::kFemaleFaceStart + (v * 3 + f) * kFaceCellW;
          // Brows near the top edge and enlarged eyes could reach into the neighbouring cells
          // without this. The clip takes sheet coordinates, so it is unaffected by the origin
          // PaintFace sets.
          c.Clip(x, row * kFaceCellH, kFaceCellW, kFaceCellH);
          PaintFace(c, x, row * kFaceCellH, kEyes[row], g == 1, v, f);
        }
      }
    }
  }
  // Otherwise the last cell's clip would block later painting elsewhere on this canvas.
  c.NoClip();
}

void PaintHairSheet(Canvas& c) {
  for (int32_t g = 0; g < 2; ++g) {
    for (int32_t half = 0; half < 2; ++half) {
      const int32_t block = chibiManager::kHairBlocks[g][half];
      for (int32_t row = 0; row < kHairRows; ++row) {
        const HairStyle& s = StyleFor(g == 1, half, row);
        for (int32_t colour = 0; colour < 8; ++colour) {
          const int32_t y = row * kHairCellH;
          const Rgb fill = kHairColours[colour];
          // Front cells take columns 0 to 7 of a block, and the back cell of the same colour
          // follows eight columns later.
          PaintMask(
              c, block + colour * kHairCellW, y, kHairCellW, kHairCellH,
              [&s](float x, float yy) { return FrontMask(s, x, yy); }, fill, Shine);
          // The back is darker, to set it off from the front, and the empty mask leaves out the
          // streak. Styles without back hair yield a blank cell.
          PaintMask(
              c, block + (colour + 8) * kHairCellW, y, kHairCellW, kHairCellH,
              [&s](float x, float yy) { return BackMask(s, x, yy); }, Shade(fill, 0.85f), Mask());
        }
      }
    }
  }
}

HairTables BuildHairTables() {
  HairTables t;
  // Front and back share one position because both masks are drawn around the same head centre in
  // cells of equal size.
  constexpr uint8_t kLayerX = 31 + kHairOffsetX, kLayerY = 37 + kHairOffsetY;
  for (int32_t g = 0; g < 2; ++g) {
    auto& hair = g == 0 ? t.maleHair : t.femaleHair;
    hair.Allocate(0, 255);
    for (int32_t id = 0; id <= 255; ++id) {
      const int32_t half = id >= 128 ? 1 : 0;
      // Ids 1 and 128 each begin a block at row 0, and id 0 shows the same style as id 1. Higher
      // ids repeat the rows, so every id has a picture.
      const int32_t row = half == 1 ? (id - 128) % kHairRows : (id == 0 ? 0 : (id - 1) % kHairRows);
      const HairStyle& s = StyleFor(g == 1, half, row);
      HairPart& p = hair[id];
      // Only the row is stored, since the column depends on the colour and on the layer.
      p.srcY = static_cast<int16_t>(row * kHairCellH);
      p.width = kHairCellW;
      p.height = kHairCellH;
      // The value 255 marks a style whose back cell is blank, so kLayerX itself must never become
      // 255.
      p.backX = s.back == kNone ? 255 : kLayerX;
      p.backY = kLayerY;
      p.frontX = kLayerX;
      p.frontY = kLayerY;
    }
    auto& faces = g == 0 ? t.maleFaces : t.femaleFaces;
    faces.Allocate(1, 153);
    for (int32_t id = 1; id <= 153; ++id) {
      FacePart& f = faces[id];
      // Face ids run through the eye colours in turn: with six rows, ids 1, 7 and 13 all use row
      // 0.
      f.srcY = static_cast<int16_t>(((id - 1) % kFaceRows) * kFaceCellH);
      f.width = kFaceCellW;
      f.height = kFaceCellH;
      f.x = {0, 0, 0};
      f.y = {kFaceOffsetY, kFaceOffsetY, kFaceOffsetY};
    }
  }
  return t;
}

}  // namespace art

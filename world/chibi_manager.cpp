// The chibi figures: the hair tables file, the three sheets, the breathing
// and blinking animation, and the drawing of a figure from its pieces.
#include "world/chibi_manager.h"

#include "base/random.h"
#include "base/round.h"
#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"

namespace chibiManager {

HairTables hairTables;
bool hairTablesDirty = false;
int32_t hairSheet = 0;
int32_t bodySheet = 0;
int32_t faceSheet = 0;
std::array<ChibiFigureState, kFigureCount> figureStates{};

uint8_t editHairId = 0;
uint8_t editFaceId = 0;
uint8_t editFaceLayer = 0;
uint8_t editHairColour = 0;
uint8_t editHairGender = 0;
uint8_t editHairLayer = 0;
bool hairHasNoBack = false;
uint8_t editFaceGender = 0;
int16_t hoveredButton = 0;
int16_t pressedButton = 0;

namespace {

// The hair tables file in the data folder; an existing file is found without
// regard to case, a new one is written under this name.
std::string HairFilePath() {
  return core::dataFolder + "ui/ui_hair.dat";
}

ChibiFigureState* Figure(int32_t figure) {
  if (figure < 0 || figure >= kFigureCount) return nullptr;
  return &figureStates[static_cast<size_t>(figure)];
}

void Piece(int32_t slot, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
           float opacity) {
  if (slot == 0) return;
  core::engine->Render(slot, x, y, sx, sy, sw, sh, opacity);
}

// The hair block of a gender and hair id.
int32_t HairBlock(bool female, int32_t hairId) {
  return kHairBlocks[female ? 1 : 0][hairId >= 128 ? 1 : 0];
}

// The back layer of a hair style: cell colour + 8 of its block.
void DrawBackHair(const HairPart& h, bool female, int32_t hairId, int32_t colour, int32_t x, int32_t y) {
  int32_t sx = HairBlock(female, hairId) + (colour + 8) * h.width;
  Piece(hairSheet, x + h.backX - 31, y + h.backY - 37, sx, h.srcY, h.width, h.height, 1.0f);
}

// The front layer: cell colour of its block.
void DrawFrontHair(const HairPart& h, bool female, int32_t hairId, int32_t colour, int32_t x, int32_t y) {
  int32_t sx = HairBlock(female, hairId) + colour * h.width;
  Piece(hairSheet, x + h.frontX - 31, y + h.frontY - 37, sx, h.srcY, h.width, h.height, 1.0f);
}

void DrawBody(bool female, int32_t bodyRow, uint8_t breathFrame, int32_t x, int32_t y, float opacity) {
  int32_t sx = (female ? kBodyGenderColumn : 0) + breathFrame * kBodyWidth;
  Piece(bodySheet, x, y, sx, bodyRow * kBodyHeight, kBodyWidth, kBodyHeight, opacity);
}

// Face variant v takes three cells, one per eye frame; the frame's offset
// into them is a byte product, as the sheets were laid out for.
void DrawFace(const FacePart& f, bool female, int32_t variant, int32_t frame, int32_t x, int32_t y) {
  int32_t sx = (female ? kFemaleFaceStart : 0) + variant * 3 * f.width + ((f.width * frame) & 0xFF);
  size_t i = static_cast<size_t>(frame);
  Piece(faceSheet, x + f.x[i], y + f.y[i], sx, f.srcY, f.width, f.height, 1.0f);
}

// The table entries of a look; nullptr when the id lies outside its table
// (that piece is then not drawn).
const HairPart* HairOf(bool female, int32_t hairId) {
  return (female ? hairTables.femaleHair : hairTables.maleHair).Get(hairId);
}
const FacePart* FaceOf(bool female, int32_t faceId) {
  return (female ? hairTables.femaleFaces : hairTables.maleFaces).Get(faceId);
}

}  // namespace

void AnimateFigure(int32_t figure) {
  ChibiFigureState* s = Figure(figure);
  if (s == nullptr) return;
  const float k = core::stepBase;
  s->breathTime += k;
  if (s->breathTime > 199) s->breathTime = 0;
  if (s->blinkTimer > 0) {
    s->blinkTimer -= k;
  } else {
    s->blinkTimer = static_cast<float>(core::RandomInt(800) + 400) * k;
  }
  int32_t b = Truncate(s->blinkTimer);
  if (b >= 0 && b <= 8) {
    s->eyeFrame = 0;
  } else if (b >= 9 && b <= 16) {
    s->eyeFrame = 1;
  } else if (b >= 17 && b <= 24) {
    s->eyeFrame = 2;
  }
  int32_t t = Truncate(s->breathTime);
  if (t < 50) {
    s->breathFrame = 0;
  } else if (t < 100 || t >= 150) {
    s->breathFrame = 1;
  } else {
    s->breathFrame = 2;
  }
}

void LoadChibiData() {
  const std::string path = HairFilePath();
  if (EngineLoader::FileExists(path)) {
    hairTables = HairTables{};
    std::vector<uint8_t> bytes;
    std::string error;
    HairTables read;
    if (!EngineLoader::ReadWholeFile(path, bytes)) {
      core::Warn(path + ": cannot be read");
    } else if (!codec::Decode(bytes, read, &error)) {
      core::Warn(path + ": " + error);
    } else {
      hairTables = std::move(read);
    }
  }
  LoadChibiSheets();
  for (auto& s : figureStates) s.breathTime = static_cast<float>(core::RandomInt(200));
  editHairId = 1;
  editFaceId = 1;
}

void LoadChibiSheets() {
  int32_t w = 0, h = 0;
  hairSheet = core::engine->LoadImage("map\\login\\ui_hair", 0, 0, w, h);
  bodySheet = core::engine->LoadImage("map\\login\\ui_body", 0, 0, w, h);
  faceSheet = core::engine->LoadImage("map\\login\\ui_face", 0, 0, w, h);
}

void DrawChibi(int32_t figure, int32_t x, int32_t y, const Appearance& look) {
  AnimateFigure(figure);
  const ChibiFigureState* s = Figure(figure);
  if (s == nullptr) return;
  const bool female = look.gender != 1;
  const HairPart* hair = look.hair != 0 ? HairOf(female, look.hair) : nullptr;
  if (hair != nullptr && hair->backX != 255) DrawBackHair(*hair, female, look.hair, look.hairColour, x, y);
  DrawBody(female, look.body, s->breathFrame, x, y, 1.0f);
  if (const FacePart* face = FaceOf(female, look.face)) {
    DrawFace(*face, female, look.faceVariant, s->eyeFrame, x, y);
  }
  if (hair != nullptr) DrawFrontHair(*hair, female, look.hair, look.hairColour, x, y);
}

void DrawChibiParts(int32_t figure, int32_t x, int32_t y, int32_t female, int32_t bodyRow, int32_t faceId,
                    int32_t hairId, int32_t colour, float opacity) {
  AnimateFigure(figure);
  const ChibiFigureState* s = Figure(figure);
  if (s == nullptr) return;
  const bool isFemale = female != 0;
  const HairPart* hair = hairId > 0 ? HairOf(isFemale, hairId) : nullptr;
  // The manager shows one hair layer alone through the body's opacity:
  // 0.99 hides the back layer, anything up to 0.9 hides the front layer.
  if (hair != nullptr && opacity != 0.99f && hair->backX != 255) {
    DrawBackHair(*hair, isFemale, hairId, colour, x, y);
  }
  DrawBody(isFemale, bodyRow, s->breathFrame, x, y, opacity);
  if (const FacePart* face = FaceOf(isFemale, faceId)) {
    int32_t frame = editFaceLayer >= 1 && editFaceLayer <= 3 ? editFaceLayer - 1 : s->eyeFrame;
    DrawFace(*face, isFemale, 0, frame, x, y);
  }
  if (hair != nullptr && opacity > 0.9f) DrawFrontHair(*hair, isFemale, hairId, colour, x, y);
}

void ReleaseChibiData() {
  if (hairTablesDirty) {
    const std::string path = HairFilePath();
    const std::string target = EngineLoader::PathForWriting(path);
    std::vector<uint8_t> bytes;
    std::string why = "the name is refused";
    if (target.empty() || !codec::Encode(hairTables, bytes, &why) ||
        !codec::WriteFileAtomic(target, bytes, &why)) {
      // Only the chibi manager changes the tables, and they are dropped
      // next: its user is told rather than finding the offsets gone.
      core::CriticalMessage(
          "ui\\ui_hair.dat could not be written, so the chibi manager's changes are lost: " + why);
    }
    hairTablesDirty = false;
  }
  hairTables.maleHair.Free();
  hairTables.femaleHair.Free();
  hairTables.maleFaces.Free();
  hairTables.femaleFaces.Free();
  for (int32_t* slot : {&hairSheet, &bodySheet, &faceSheet}) {
    if (*slot != 0) core::engine->Remove(*slot);
    *slot = 0;
  }
}

// Every variable of the module back to its value at start.
void Reset() {
  hairTables = {};
  hairTablesDirty = false;
  hairSheet = 0;
  bodySheet = 0;
  faceSheet = 0;
  figureStates = {};
  editHairId = 0;
  editFaceId = 0;
  editFaceLayer = 0;
  editHairColour = 0;
  editHairGender = 0;
  editHairLayer = 0;
  hairHasNoBack = false;
  editFaceGender = 0;
  hoveredButton = 0;
  pressedButton = 0;
}

}  // namespace chibiManager

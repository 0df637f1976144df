// Module chibiManager: the small animated figures of the title screen, cut
// from three picture sheets by the hair tables of "ui\ui_hair.dat".
#pragma once

#include <array>
#include <cstdint>

#include "base/codec.h"
#include "world/character.h"

// Where one hair style lies in the hair sheet and where its layers sit on
// the figure (offsets are stored plus 31 in x and plus 37 in y).
struct HairPart {
  int16_t srcY = 0;
  uint8_t width = 0;
  uint8_t height = 0;
  uint8_t backX = 0;  // 255: the style has no back layer
  uint8_t backY = 0;
  uint8_t frontX = 0;
  uint8_t frontY = 0;
  template <class IO>
  void Io(IO& io) {
    io(srcY, width, height, backX, backY, frontX, frontY);
  }
};

// Where one face lies in the face sheet and the offset of each of its three
// eye frames from the figure.
struct FacePart {
  int16_t srcY = 0;
  uint8_t width = 0;
  uint8_t height = 0;
  std::array<uint8_t, 3> x{};
  std::array<uint8_t, 3> y{};
  template <class IO>
  void Io(IO& io) {
    io(srcY, width, height, x, y);
  }
};

// The whole of "ui\ui_hair.dat", indexed by hair id and face id.
struct HairTables {
  codec::GrowArray<HairPart> maleHair;
  codec::GrowArray<HairPart> femaleHair;
  codec::GrowArray<FacePart> maleFaces;
  codec::GrowArray<FacePart> femaleFaces;
  template <class IO>
  void Io(IO& io) {
    // Hair and face ids are bytes.
    static constexpr codec::ArrayBounds kMaleHair{"HairTables.maleHair", 0, 1, 255};
    static constexpr codec::ArrayBounds kFemaleHair{"HairTables.femaleHair", 0, 1, 255};
    static constexpr codec::ArrayBounds kMaleFaces{"HairTables.maleFaces", 0, 1, 255};
    static constexpr codec::ArrayBounds kFemaleFaces{"HairTables.femaleFaces", 0, 1, 255};
    io(codec::Bounded(maleHair, kMaleHair), codec::Bounded(femaleHair, kFemaleHair),
       codec::Bounded(maleFaces, kMaleFaces), codec::Bounded(femaleFaces, kFemaleFaces));
  }
};

// The animation of one figure: breathing in three frames, blinking in three.
struct ChibiFigureState {
  uint8_t eyeFrame = 0;
  uint8_t breathFrame = 0;
  float breathTime = 0;  // 0..199
  float blinkTimer = 0;
};

namespace chibiManager {

// Figures: 0 the creation preview, 1..6 the title screen's slots, 7 and 8 the
// previews of the chibi manager.
constexpr int kFigureCount = 9;

// Cells of the sheets.
constexpr int kBodyWidth = 39;
constexpr int kBodyHeight = 64;
constexpr int kBodyGenderColumn = 117;  // three breath frames per gender
constexpr int kFemaleFaceStart = 1053;
// Hair blocks by gender and the half of the hair ids (0..127, 128..255).
constexpr int kHairBlocks[2][2] = {{0, 960}, {1920, 3220}};

extern HairTables hairTables;
extern bool hairTablesDirty;
extern int32_t hairSheet;
extern int32_t bodySheet;
extern int32_t faceSheet;
extern std::array<ChibiFigureState, kFigureCount> figureStates;

// The chibi manager's edit state that the drawing and the loading touch.
extern uint8_t editHairId;
extern uint8_t editFaceId;
extern uint8_t editFaceLayer;  // 0 all frames (animated), 1..3 frame 0..2
// The rest of the manager's edit state, kept while the program runs.
extern uint8_t editHairColour;  // 0..7
extern uint8_t editHairGender;  // 0 male, 1 female
extern uint8_t editHairLayer;   // 0 back, 1 front, 2 both
extern bool hairHasNoBack;
extern uint8_t editFaceGender;  // 0 male, 1 female
// The manager's button under the mouse this frame and the one latched by
// the press (0 none for both).
extern int16_t hoveredButton, pressedButton;

void LoadChibiData();
void LoadChibiSheets();
void DrawChibi(int32_t figure, int32_t x, int32_t y, const Appearance& look);
void DrawChibiParts(int32_t figure, int32_t x, int32_t y, int32_t female, int32_t bodyRow, int32_t faceId,
                    int32_t hairId, int32_t colour, float opacity);
void ReleaseChibiData();

// One animation step of a figure (both drawing routines start with it).
void AnimateFigure(int32_t figure);

// The chibi manager window: the hair and face previews and the buttons
// that nudge their offsets; a release over the pressed button acts with the
// step 1, or 10 for the right button (code 2).
void DrawChibiManager();
void ChibiManagerMouseDown();
void ChibiManagerMouseUp(int32_t code);
// Offsets of the current face (one frame 0..2) or hair (the layer chosen),
// axis 0 x and 1 y, kept within 0..100; ids outside the tables change nothing.
void StepFaceOffset(int32_t delta, int32_t frame, int32_t axis);
void StepFaceLayers(int32_t delta, int32_t axis);
void StepHairOffset(int32_t delta, int32_t axis);

// Every variable of the module back to its value at start.
void Reset();

}  // namespace chibiManager

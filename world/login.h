// Module login: the save file (the six character slots, the shared record of
// stash and settings, reading and writing "ui\ui_char.dat") and the title
// screen (the classes of the title map, the three panels the camera moves
// between, creating, deleting and starting characters).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/codec.h"
#include "engine/d2d.h"
#include "world/character.h"
#include "world/title_art.h"

// One selectable class, from a "Login" line of the title map.
struct TitleClass {
  std::string name;       // empty: no class at this index
  uint8_t fixedLook = 0;  // 1: the class has the look below and no starting equipment
  Appearance look;
  Location start;
};

namespace login {

// Element 0 is the blank record that resets a slot, 1..6 the saved slots,
// 7 the scratch copy of the title screen's clone button.
extern std::array<Character, 8> characters;
// The index of the character in play.
extern int32_t currentCharacter;
extern SharedSave sharedSave;
// What the title screen tells the player about the save file: that a damaged
// one was moved aside (naming the kept file) or that the last save failed;
// empty when all is well.
extern std::string saveNotice;

// The character in play (element 0 when the index is outside 0..7).
Character& Current();
// True when the character in play has less money than the price (the look
// of the coin beside a price that cannot be paid).
bool CannotPay(int64_t price);

// Reads the save file; a missing file gives the defaults, a damaged one is
// moved aside whole and the defaults are used.
void LoadCharacters();
// Writes slots 1..6 and the shared record; false when the write failed, which
// the player is told on screen (a map notice and the title screen's line).
bool SaveCharacters();

// The save file's bytes for the records in memory, and the decoding of such
// bytes (false, with the reason and offset, when they are short or damaged).
// EncodeSave is empty, with the reason in `error`, when a record cannot be
// written (a text or an array too long for its layout).
std::vector<uint8_t> EncodeSave(const std::array<Character, 8>& slots, const SharedSave& shared,
                                std::string* error = nullptr);
bool DecodeSave(const std::vector<uint8_t>& bytes, std::array<Character, 8>& slots, SharedSave& shared,
                std::string* error);
// The path of the save file in the data folder.
std::string SavePath();

// ------------------------------------------------------------ title screen

// Camera rests of the three panels.
constexpr int32_t kCreationRest = 0;
constexpr int32_t kSlotRest = 583;
constexpr int32_t kTitleRest = 1725;

// Look ranges of the creation panel.
constexpr int32_t kFaceMin = 1, kFaceMax = 153;
constexpr int32_t kFaceVariantMax = 8;
constexpr int32_t kHairMax = 255;
constexpr int32_t kHairColourMax = 7;
constexpr int32_t kBodyMax = 11;
constexpr size_t kNameLimit = 12;

// Element ids of the creation panel's arrows: their row's y.
namespace Arrow {
enum : int32_t {
  ClassMinus = 239,
  ClassPlus = 240,
  GenderMinus = 257,
  GenderPlus = 258,
  FaceMinus = 275,
  FacePlus = 276,
  VariantMinus = 277,
  VariantPlus = 278,
  HairMinus = 293,
  HairPlus = 294,
  ColourMinus = 295,
  ColourPlus = 296,
  BodyMinus = 311,
  BodyPlus = 312,
};
}

extern codec::GrowArray<TitleClass> classes;  // classMin..classMax
extern int32_t classMin;
extern int32_t classMax;
// The slot being created: 1..6, 0 when no slot is free, -1 when a free slot
// is to be looked for.
extern int32_t creationSlot;
// The image slots of "map\login\Login (ui)" and "map\login\Login (effect)".
extern std::array<int32_t, 2> titleImages;
extern int32_t hoverId;
extern int32_t pressedId;
// The title screen's press-then-release latch over hoverId and pressedId.
inline d2d::ControlLatch<int32_t> titleLatch{hoverId, pressedId};
extern bool scrollUp;
extern bool scrollDown;
extern float blinkTimer;
// 0: the glow frame behind the selected figure; 1: the bob of its marker.
extern std::array<float, 2> markerPhases;

// Set-up and release with the title map.
void EnterTitleScreen();
void LeaveTitleScreen();
void AddClass(int32_t index, const std::string& name, uint8_t fixedLook, uint8_t worldIndex, uint8_t area,
              uint8_t sub, uint8_t gender, uint8_t faceVariant, uint8_t face, uint8_t hairColour,
              uint8_t hair, uint8_t body);
void SetDefaultClass();

// Per frame.
void DrawTitleScreen();
void DrawTitleScreenPassive();
void DrawLinkCaptions();
// One frame of the panel camera (while scrollUp or scrollDown is set).
void MoveTitleCamera();
// The camera's speed factor at y for the direction of travel (0: stop).
int32_t CameraSpeed(int32_t y, bool movingUp);

// Input.
void TitleMouseDown(int32_t button);
void TitleMouseUp(int32_t button);

// Characters.
void FindFreeSlot();
void StepClass(int32_t step);
// Would StepClass(step) find a named class (the class arrow is not at its limit)?
bool CanStepClass(int32_t step);
void CreateCharacter();
void DeleteCharacter();
// The default look of a class without a fixed look.
Appearance DefaultLook();

// Entering the game.
void StartGame();
void PrepareCharacter();
void EnterGame();
bool IsCurrentLocation(uint8_t worldIndex, uint8_t area, uint8_t sub);

// ------------------------------------------------------------ title screen drawing helpers

// The title screen's fonts (the metrics are data of the table file).
constexpr int32_t kLabelFont = 12;
constexpr int32_t kRowFont = 14;
constexpr int32_t kCardFont = 6;
constexpr int32_t kCaptionFont = 14;
// The name tag's text row under the slot figures.
constexpr int32_t kNameTagRow = 155;
// The focus id of the creation panel's name field.
constexpr int32_t kNameFieldId = 520 + 100 * 187;

// Draws cell c of image slot `image` at panel position (x, panelY): the
// screen shows the panel from the camera's y down.
void DrawPanelCell(int32_t image, const titleArt::Cell& c, int32_t x, int32_t panelY, float opacity = 1.0f);
// Is the mouse within x0..x1 and y0..y1 of the panel (inclusive)?
bool MouseInPanel(int32_t x0, int32_t x1, int32_t y0, int32_t y1);
// Is the mouse within x0..x1 and y0..y1 of the screen (inclusive)?
bool MouseInScreen(int32_t x0, int32_t x1, int32_t y0, int32_t y1);

// Draws a button at panel position (x, y). An enabled button with an id
// answers the mouse over its own cell, or over the hover rectangle given
// (x0 < 0: its cell): it then shows its hovered look (pressed while a mouse
// button is held), becomes login::hoverId and the result is true. A button
// without an id (0) is drawn in its normal look.
struct HoverRect {
  int32_t x0 = -1, x1 = -1, y0 = -1, y1 = -1;
};
bool DrawPanelButton(const titleArt::ButtonCells& b, int32_t x, int32_t y, bool enabled, int32_t id,
                     HoverRect hover = {});

// The blinking element of the title panel; its timer counts down each frame.
void DrawBlinkElement();

void PlayTitleSound(int32_t id);

// Set while a link caption is what the mouse is over: the captions share
// their ids with panel elements, and a click on a caption always opens its
// link.
extern bool captionHovered;

// The creation panel of slot s (camera below 350).
void DrawCreationPanel(int32_t slot);
// Is arrow `id` of the creation panel usable for the character being made
// (not at its limit, and the class lets the look change)?
bool ArrowUsable(int32_t id);
// The release on arrow `id`: steps its value by `step` within its range.
void ApplyArrow(int32_t id, int32_t step);

// Every variable of the module back to its value at start.
void Reset();

}  // namespace login

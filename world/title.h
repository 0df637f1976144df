// Module login, the title screen: the classes of the title map, the three
// panels (title, character slots, character creation) that the camera moves
// between, creating, deleting and starting characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/codec.h"
#include "world/character.h"
#include "world/login.h"

// One selectable class, from a "Login" line of the title map.
struct TitleClass {
  std::string name;       // empty: no class at this index
  uint8_t fixedLook = 0;  // 1: the class has the look below and no starting equipment
  Appearance look;
  Location start;
};

namespace login {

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

}  // namespace login

// The title screen's state, its set-up and release with the title map, the
// class table of the title map's "Login" lines, and the panel camera.
#include <cstdio>

#include "base/round.h"
#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "story/npc.h"
#include "world/chibi_manager.h"
#include "world/login.h"
#include "world/map.h"

namespace login {

codec::GrowArray<TitleClass> classes;
int32_t classMin = 0;
int32_t classMax = -1;
int32_t creationSlot = -1;
std::array<int32_t, 2> titleImages{};
int32_t hoverId = 0;
int32_t pressedId = 0;
bool scrollUp = false;
bool scrollDown = false;
float blinkTimer = 0;
std::array<float, 2> markerPhases{};

namespace {

void ReleaseTitlePictures() {
  for (int32_t& slot : titleImages) {
    if (slot != 0) core::engine->Remove(slot);
    slot = 0;
  }
}

// The camera's speed factor by y, one row per band (both directions).
struct SpeedBand {
  int32_t from, to, c;
};
constexpr SpeedBand kSpeedBands[] = {
    {1720, 1725, 2},  {590, 595, 2},                                  //
    {1676, 1719, 3},  {596, 646, 3},                                  //
    {1626, 1675, 5},  {647, 697, 5},  {534, 582, 5},  {1, 50, 5},     //
    {1576, 1625, 10}, {698, 748, 10}, {484, 533, 10}, {51, 100, 10},  //
    {749, 1575, 20},  {101, 483, 20},                                 //
};
// Moving up through these rows snaps the panel onto the slot panel's rest.
constexpr int32_t kSnapFrom = 584, kSnapTo = 589;

}  // namespace

void EnterTitleScreen() {
  // A second set-up of the same title map must not load the pictures twice.
  if (titleImages[0] != 0 || titleImages[1] != 0) {
    ReleaseTitlePictures();
    chibiManager::ReleaseChibiData();
  }
  int32_t w = 0, h = 0;
  titleImages[0] = core::engine->LoadImage("map\\login\\Login (ui)", 0, 0, w, h);
  titleImages[1] = core::engine->LoadImage("map\\login\\Login (effect)", 0, 0, w, h);
  chibiManager::LoadChibiData();
  map::fadeState = map::Fade::None;
  map::SetMenuBarMode(5);
  core::screen = 18;
  core::cameraX = 0;
  core::cameraY = kTitleRest;
  creationSlot = -1;
  scrollUp = false;
  scrollDown = false;
  hoverId = 0;
  pressedId = 0;
  if (currentCharacter > 0) npc::SaveStory();
}

void LeaveTitleScreen() {
  ReleaseTitlePictures();
  classes.Free();
  classMin = 0;
  classMax = -1;
  chibiManager::ReleaseChibiData();
  if (core::textFieldId != 0) core::textFieldId = 0;
}

void AddClass(int32_t index, const std::string& name, uint8_t fixedLook, uint8_t worldIndex, uint8_t area,
              uint8_t sub, uint8_t gender, uint8_t faceVariant, uint8_t face, uint8_t hairColour,
              uint8_t hair, uint8_t body) {
  // A character keeps its class in one byte, so only indices 0..255 can be chosen.
  if (index < 0 || index > 255) {
    core::Warn("title map: class index " + std::to_string(index) + " outside 0..255 ignored");
    return;
  }
  classes.EnsureIndex(index, index);
  TitleClass& c = classes[index];
  c.name = name;
  c.fixedLook = fixedLook;
  c.start = Location{worldIndex, area, sub};
  c.look = Appearance{gender, body, face, hair, hairColour, faceVariant};
  classMin = classes.lower();
  classMax = classes.upper();
}

int32_t CameraSpeed(int32_t y, bool movingUp) {
  if (y == kSlotRest) return movingUp ? 5 : 0;
  if (y == kCreationRest) return movingUp ? 0 : 5;
  if (y >= kSnapFrom && y <= kSnapTo) return -1;
  for (const SpeedBand& b : kSpeedBands) {
    if (y >= b.from && y <= b.to) return b.c;
  }
  return 0;
}

void MoveTitleCamera() {
  int32_t& y = core::cameraY;
  if (scrollUp) {
    int32_t c = CameraSpeed(y, true);
    if (c < 0) {
      y = kSlotRest;
      scrollUp = false;
    } else if (c == 0) {
      if (y < kCreationRest) y = kCreationRest;
      scrollUp = false;
    } else {
      y -= RoundHalfEven(core::stepBase * static_cast<float>(c));
      if (y < kCreationRest) y = kCreationRest;
    }
  } else if (scrollDown) {
    int32_t c = CameraSpeed(y, false);
    if (c <= 0) {
      if (c < 0) y = kSlotRest;
      scrollDown = false;
    } else {
      y += RoundHalfEven(core::stepBase * static_cast<float>(c));
      if (y > kSlotRest) y = kSlotRest;
    }
  }
}

}  // namespace login

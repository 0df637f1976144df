// Module map: the current map's state (layer objects, gates, the event
// record), the map file, the map change with its fades, the overlays and
// the menu bar.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/codec.h"
#include "engine/d2d.h"
#include "world/character.h"
#include "world/skills.h"

namespace map {

// ------------------------------------------------------------ event record

// A floating progress note.
struct Notice {
  std::string text;
  int16_t x = 0;    // the note centred on x 400
  float timer = 0;  // 1 when shown, counting down while above 0
  int16_t key = 0;  // the tracker goal or event the note belongs to
};

// The event record of the current map. A cleared record is all zero; the
// unload sets the flags that start true.
struct MapEventRecord {
  std::array<Notice, 5> notices{};  // notices 1..5 at 0..4
  int16_t noticeBaseY = 0;
  int32_t shakeMode = 0;
  int16_t shakeStep = 0;
  Countdown timer;  // its id is the mode: 0 off, 1 first-visit survival, 2 timed challenge
  Location firstVisitLocation;
  bool combatLock = false;
  bool bannerShown = false;
  int16_t bannerIcon = 0;
  std::string bannerText;
  std::string bannerTitle;
  int32_t bannerTitleX = 0;
  int32_t challengeKills = 0;
  int32_t challengeKillsNeeded = 0;
  Location challengeFailLocation;
  Location challengeSuccessLocation;
  std::array<int32_t, 7> switches{};  // switch 0 is always 1
  bool expLossOnDeath = false;
  bool killEventActive = false;
  int16_t killEventQuest = 0;
  int16_t killEventDeathQuest = 0;
  int16_t killEventTracker = 0;
};
extern MapEventRecord MapEvent;
// The event record before any map was loaded: switch 0 and the flags that
// start true are set.
MapEventRecord InitialMapEvent();

// ------------------------------------------------------------ layer objects

// The kinds of layer object: how each is set up from its line and what it
// does every frame. Kinds 15, 16 and 17 load their picture mirrored and
// become -3, 2 and 5.
namespace LayerKind {
enum : int32_t {
  First = -20,
  FadedDriftLeft = -20,
  LightningFlash = -19,
  RandomFrames = -18,
  HiddenPauses = -17,
  Pulse = -16,
  RepeatingLoop = -15,
  ParallaxRowToMapEnd = -14,
  FixedPausedStrip = -13,
  ParallaxBandRight = -12,
  RandomPausedStrip = -11,
  PausedStrip = -10,
  Jiggle = -9,
  Bobbing = -8,
  ParallaxColumn = -7,
  DriftLeft = -6,
  Wallpaper = -5,
  LeaningToMouse = -4,
  ParallaxStatic = -3,
  WalkingStrip = -2,
  BandRight = -1,
  MainPicture = 0,
  BandLeft = 1,
  ParallaxStrip = 2,
  ScreenStatic = 3,
  MapStatic = 4,
  MapStrip = 5,
  DriftRight = 6,
  ParallaxRow = 7,
  TwoFrameIdle = 8,
  Swing = 9,
  CrossingPiece = 10,
  FallingParticle = 11,
  FullScreen = 12,
  DriftAcrossMap = 13,
  FadedParallaxStatic = 14,
  MirroredParallaxStatic = 15,
  MirroredParallaxStrip = 16,
  MirroredMapStrip = 17,
  HoverReveal = 18,
  FollowingVertically = 19,
  SetPiece = 20,
  FivePartFigure = 21,
  Last = 21,
};
}

struct LayerObject {
  int32_t count = 0;  // per kind: frame height, frame count, hold, spacing, restart x, ...
  int32_t aux = 0;    // per kind: picture x, source y of the shown frame, state
  float a = 0, b = 0;
  float x = 0, y = 0;
  float phase = 0;
  float step = 0;
  float timer = 0;
  float extraA = 0, extraB = 0;
  int32_t kind = 0;  // -20..21
  float opacity = 0;
  int16_t reverse = 0;
  int32_t image = 0;
  int32_t width = 0, height = 0;
  int32_t switchIndex = 0;  // the map switch that shows it; 0 = always
};

// Elements 1..count hold the lines in file order; Middle element 0 holds the
// main picture once a "Map" line was read.
extern codec::GrowArray<LayerObject> backLayer, middleLayer, frontLayer;
extern int32_t backCount, middleCount, frontCount;
extern int32_t middleFirst;  // 1, or 0 once the main picture is loaded

// The most layer objects one map holds, Back, Middle and Front together (the
// main picture not counted). Each one is a picture slot drawn every frame, so
// the lines past it are left out, with one message naming the map.
inline constexpr int32_t kMaxLayerObjects = 1024;

void AddBackObject(const std::string& file, int32_t kind, float a, float b, int32_t x, int32_t y, float rate,
                   float f, int32_t sw, int32_t switchValue);
void AddMiddleObject(const std::string& file, int32_t kind, float a, float b, int32_t x, int32_t y,
                     float rate, float f, int32_t sw, int32_t switchValue);
void AddFrontObject(const std::string& file, int32_t kind, float a, float b, int32_t x, int32_t y, float rate,
                    float f, int32_t sw, int32_t switchValue);
void InitLayerObject(LayerObject& o, int32_t kind, float a, float b, int32_t x, int32_t y, float rate,
                     float f, const std::string& file, int32_t sw, int32_t switchValue);
void LoadMainPicture(const std::string& file);
void UpdateLayerObject(LayerObject& o);
void DrawBackMiddleLayers();
void DrawFrontLayer();
void ClearLayerLists();
// Map switch n, 0 for an index outside 0..6.
int32_t MapSwitch(int32_t n);

// ------------------------------------------------------------ gates

struct Gate {
  int16_t x = 0, y = 0;
  int16_t targetCameraX = 0, targetCameraY = 0;
  float frame = 0;
  Location target;
  int16_t spriteX = 0;
  int16_t lastFrame = 0;
  int16_t spriteHeight = 0, spriteWidth = 0;
  int16_t hitLeft = 0, hitRight = 0, hitTop = 0, hitBottom = 0;
  int16_t condition = 0;
  int16_t visible = 0;
  float speed = 0;
  int16_t drawn = 0;
};

extern codec::GrowArray<Gate> gates;  // 1..gateCount
extern int16_t gateCount;

void AddGate(uint8_t world, uint8_t area, uint8_t sub, int16_t x, int16_t y, int16_t cameraX, int16_t cameraY,
             int16_t condition, int16_t invisible);
void AddSubGate(uint8_t sub, int16_t x, int16_t y, int16_t cameraX, int16_t cameraY, int16_t condition);
void AddTransGate(uint8_t world, uint8_t area, uint8_t sub, int16_t x, int16_t y, int16_t cameraX,
                  int16_t cameraY, int16_t condition);
void RefreshGateVisibility();
void DrawGates();
void DrawGatesForEditor();

// ------------------------------------------------------------ map change

extern std::string pendingPath;
extern int32_t pendingCameraX, pendingCameraY;
extern bool pendingBackToPlay;
extern float fadeStep;

extern int32_t hoveredGate, hoveredNpc, targetMob, reviveHovered;
// Whether the current map was entered with a character in play (any map but
// the title screen).
extern bool characterInPlay;
extern float combatTimer;

void RequestMapChange(const std::string& path, int32_t cameraX, int32_t cameraY, bool backToPlay, float step);
void LoadPendingMap();
void UnloadMap();
void ResetMapEvent(bool full);
std::string MapDisplayName(const std::string& path);
// The code the death screen hands to MapMouseDown for any mouse press (it
// revives the character when the revive button is hovered).
constexpr int32_t kDeathScreenPress = 3;
void MapMouseDown(int32_t code);
void EnterHoveredGate(int32_t code);

// Reads the map file's bytes into the map state (the lines of the file).
void ProcessMapFile(const std::vector<uint8_t>& bytes);

// ------------------------------------------------------------ fades and menu bar

// The values of map::fadeState.
namespace Fade {
enum : int16_t {
  None = 0,
  StartingGame = 2,
  LoadingStory = 3,
  OutBeforeMapChange = 4,  // fading out before a map change
  InAfterMapChange = 5,    // fading in after it
  ScriptedOut = 6,
  ScriptedIn = 7,
};
}
extern int16_t fadeState;
extern float fadeLevel;
// The scripted fade: the quest whose entry starts, and the progress action
// applied to the current entry, once the screen is black.
extern int16_t fadeQuest;
extern int32_t fadeProgressAction;
extern int16_t menuBarMode;
extern int16_t hoveredMenuButton, pressedMenuButton;
// The menu bar's press-then-release latch over those two.
inline d2d::ControlLatch<int16_t> menuBarLatch{hoveredMenuButton, pressedMenuButton};

void UpdateFadeAndMenuBar();
// Shows a floating note over the map: a showing note with the same key gets
// the new text and starts again, otherwise the lowest idle one of the five
// takes it (with none idle nothing is shown). The notes stack upwards from
// y 313 and fade out.
void ShowNotice(const std::string& text, int16_t key);
// The key of the note that says the game could not be saved.
inline constexpr int16_t kSaveNoticeKey = -1;
void DrawMapOverlays();
void AdvanceScreenShake();
// The menu-bar layout of the developer screens.
inline constexpr int32_t kEditorMenuBarMode = 6;
void SetMenuBarMode(int32_t mode);
void MenuBarMouseDown(int32_t code);
void MenuBarMouseUp(int32_t code);
// The menu bar of the current layout and the hovered button (part of
// UpdateFadeAndMenuBar when no fade runs).
void DrawMenuBar();

// ------------------------------------------------------------ vitals

// The element of UiTables.deathMessages the death screen shows.
extern int32_t deathMessageIndex;
// Experience for the current character, before the EXP rate.
void GiveExp(int32_t amount);
// A payment in tavos; more than the money leaves 0, a negative amount pays nothing.
void TakeTavos(int32_t amount);
// Damage to the current character by mob template `mobId` (0: no mob).
void DamageCharacter(int32_t damage, int32_t mobId);
// Uses the consumable in quick slot n (1..5).
void UseQuickSlotItem(int32_t n);
// The death screen, each frame of screen 8.
void DrawDeathScreen();
void ResetVitals();

// Every variable of the module back to its value at start.
void Reset();

}  // namespace map

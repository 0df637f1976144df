// Module config: the options window of the game (screen 5, with the
// on-screen keyboard for rebinding the character's actions) and of the title
// screen (screen 19, the settings only).
#pragma once

#include <cstdint>

namespace config {

// Kinds of the controls of the options panel (config::hoverKind).
namespace Control {
enum : int32_t {
  None = 0,
  MusicVolume = 1,
  Buttons = 2,  // window mode (values 0, 1, 6), menu bar (4, 5), quality (2, 3)
  TextSpeed = 4,
  ExpRate = 5,
  UpgradeRule = 6,
  SoundVolume = 7,
  Hardware = -1,
  Software = -2,
  Quit = -4,
  Resolution = -5,
};
}

// The lowest and highest virtual-key codes of the on-screen keyboard.
inline constexpr int32_t kFirstKey = 8;
inline constexpr int32_t kLastKey = 222;
// Key-cap actions 1..20 are skill hotkeys; command codes start here.
inline constexpr int32_t kFirstCommandCode = 1000;
inline constexpr int32_t kSkillHotkeys = 20;

// The control under the mouse this frame (set while drawing): its kind, the
// value a release would apply, and the row of the panel it sits in (two
// button rows share kind 2).
extern int32_t hoverKind;
extern int32_t hoverValue;
extern int32_t hoverRow;
// The control remembered at a mouse press, kept apart from a key pressed on
// the keyboard (pressedKey), which only highlights its cap.
extern int32_t pressedKind;
extern int32_t pressedRow;
extern int32_t pressedKey;
extern int32_t highlightFrames;
// The action being dragged on the keyboard (0 none), its skill and the key
// it was picked up from.
extern int32_t dragAction;
extern int32_t dragSkill;
extern int32_t dragOrigin;
extern int32_t textSpeedLevel;  // 1..10

// The key-map action of a command code, or -1 for a code that is none.
int32_t CommandAction(int32_t code);
// The text speeds of the levels 1..10, and the level of a speed.
int16_t TextSpeedOfLevel(int32_t level);
int32_t LevelOfTextSpeed(int32_t speed);

// Called when screen 5 or 19 opens: puts the character's bindings on the
// key caps and reads the text-speed level.
void OpenOptions();
void DrawOptionsWindow();
void DrawTitleOptions();
void OptionsMouseDown(int32_t code);
void OptionsMouseUp(int32_t code);
// Writes the actions on the key caps into the character's key map.
void ApplyKeyBindings();
void DrawOptionsPanel(int32_t baseY);
void DrawKeyCapIcon(int32_t code, int32_t x, int32_t y, bool hovered, int32_t skillId);
void HighlightKeyCap(int32_t keyCode);

// Every variable of the module back to its value at start.
void Reset();

}  // namespace config

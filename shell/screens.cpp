// The screen state machine: opening a screen closes the one being left,
// resets the input state and opens the requested screen with its sound and
// menu-bar layout (from its row of the screen table), or acts on the codes
// for quitting, the menu bar and the title map.
#include "engine/core.h"
#include "engine/directshow.h"
#include "items/inventory.h"
#include "shell/screen_table.h"
#include "shell/shell.h"
#include "world/map.h"

namespace core {
namespace {

// Going back to play: the closing sound of the screen being left.
void ReturnToPlay(bool special) {
  if (!special) map::SetMenuBarMode(4);
  audio->vncontrol(1);
  if (const ScreenRow* row = ScreenRowFor(screen)) {
    int8_t sound = special ? row->closeSoundSpecial : row->closeSound;
    if (sound >= 0) PlayScreenSound(sound);
  }
  if (!special) {
    screen = Screen::Play;
  } else {
    screen = mapBaseScreen == Screen::RestrictedMap ? Screen::Play : mapBaseScreen;
  }
}

}  // namespace

void PlayScreenSound(int32_t id) {
  audio->PlaySound(id);
}

void OpenScreen(int32_t n) {
  // Once the game is winding down, nothing opens any more.
  if (screen == Screen::Quitting) return;

  if (const ScreenRow* left = ScreenRowFor(screen); left && left->close) left->close();

  upHeld = downHeld = leftHeld = rightHeld = false;
  textFieldId = 0;
  inventory::heldItem = inventory::emptyItem;
  skipNextRelease = false;

  const bool special = mapBaseScreen < 0;
  if (special) map::SetMenuBarMode(developerMode ? 2 : 1);
  if (n == Screen::Play) {
    ReturnToPlay(special);
    return;
  }
  // A screen without a row (and the rows without opening actions: 15, 17,
  // 25 and the special maps) only changes the number.
  const ScreenRow* row = ScreenRowFor(n);
  const Opening o = row ? (special ? row->openSpecial : row->open) : Opening{};
  if (o.allow && !o.allow()) return;
  if (o.prepare) o.prepare();
  if (o.sound >= 0) PlayScreenSound(o.sound);
  if (o.mode > 0) map::SetMenuBarMode(o.mode);
  if (!o.keepScreen) screen = n;
}

}  // namespace core

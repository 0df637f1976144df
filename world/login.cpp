// Module login: the reset of its variables (the save file's records and the
// title screen's state).
#include "world/login.h"

namespace login {

// Every variable of the module back to its value at start.
void Reset() {
  characters = {};
  currentCharacter = 1;
  sharedSave = {};
  captionHovered = false;
  classes = {};
  classMin = 0;
  classMax = -1;
  creationSlot = -1;
  titleImages = {};
  hoverId = 0;
  pressedId = 0;
  scrollUp = false;
  scrollDown = false;
  blinkTimer = 0;
  markerPhases = {};
}

}  // namespace login

// The on-screen keyboard of the options window. Where each key cap stands is
// the key-cap table of the content sources ([ui keyCaps], in screen
// coordinates); the keyboard picture of atlas 7 is drawn from that table, so
// the caps the game hit-tests are the caps the player sees.
#pragma once

#include <string>
#include <vector>

namespace art {

// Where the options window draws the keyboard picture.
constexpr int kKeyboardScreenX = 80;
constexpr int kKeyboardScreenY = 245;
constexpr int kKeyCapHeight = 32;

struct KeyCapPlace {
  int vk = 0;        // the virtual-key code
  int x = 0, y = 0;  // top left on the screen
  int width = 0;
};

// The caps of the [ui keyCaps] section of a table source; throws with the
// file and line of a bad entry.
std::vector<KeyCapPlace> ReadKeyCaps(const std::string& tableFile);

// The name printed on the cap of a virtual key ("A", "F5", "SHIFT").
std::string KeyCapLabel(int vk);

}  // namespace art

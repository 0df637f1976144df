// The on-screen keyboard of the options window: where each key cap stands.
// The keyboard picture of atlas 7 is drawn from this layout, and the same
// places are written for the content compiler's key-cap table, so the caps
// the game hit-tests are the caps the player sees.
#pragma once

#include <string>
#include <vector>

namespace art {

// Where the options window draws the keyboard picture.
constexpr int kKeyboardScreenX = 80;
constexpr int kKeyboardScreenY = 245;
constexpr int kKeyCapHeight = 32;

struct KeyCapPlace {
  int vk = 0;          // the virtual-key code; 0 for a cap the game does not use
  int x = 0, y = 0;    // top left inside the keyboard picture
  int width = 0;
  std::string label;   // printed on the cap
};

const std::vector<KeyCapPlace>& KeyboardLayout();

// The text of the key-cap file: "key VK X Y WIDTH ICON_X" in screen
// coordinates, one line per cap with a code.
std::string KeyCapFile();

}  // namespace art

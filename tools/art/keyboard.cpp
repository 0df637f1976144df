// The keyboard layout: a function row, five rows of the main block and the
// cluster of editing and arrow keys on the right; key pitch 34 pixels.
#include "tools/art/keyboard.h"

#include <sstream>

namespace art {

namespace {

constexpr int kPitch = 34;
constexpr int kRowPitch = 36;
constexpr int kLeft = 8;
constexpr int kFunctionRowY = 8;
constexpr int kMainTop = 50;
constexpr int kClusterX = 522;

struct KeySpec {
  int vk;
  int width;
  const char* label;
};

std::vector<KeyCapPlace> Build() {
  std::vector<KeyCapPlace> keys;
  auto row = [&](int y, int x, std::initializer_list<KeySpec> specs) {
    for (const KeySpec& k : specs) {
      if (k.vk >= 0) keys.push_back({k.vk, x, y, k.width - 3, k.label});
      x += k.width;
    }
  };
  const int u = kPitch, gap = -1;
  // The function row: Escape, then F1..F12 in groups of four.
  row(kFunctionRowY, kLeft,
      {{27, u, "ESC"}, {gap, u / 2, ""}, {112, u, "F1"}, {113, u, "F2"}, {114, u, "F3"}, {115, u, "F4"},
       {gap, u / 2, ""}, {116, u, "F5"}, {117, u, "F6"}, {118, u, "F7"}, {119, u, "F8"}, {gap, u / 2, ""},
       {120, u, "F9"}, {121, u, "F10"}, {122, u, "F11"}, {123, u, "F12"}});
  int y = kMainTop;
  row(y, kLeft,
      {{192, u, "`"}, {49, u, "1"}, {50, u, "2"}, {51, u, "3"}, {52, u, "4"}, {53, u, "5"}, {54, u, "6"},
       {55, u, "7"}, {56, u, "8"}, {57, u, "9"}, {48, u, "0"}, {189, u, "-"}, {187, u, "="}, {8, 2 * u, "BKSP"}});
  y += kRowPitch;
  row(y, kLeft,
      {{9, 51, "TAB"}, {81, u, "Q"}, {87, u, "W"}, {69, u, "E"}, {82, u, "R"}, {84, u, "T"}, {89, u, "Y"},
       {85, u, "U"}, {73, u, "I"}, {79, u, "O"}, {80, u, "P"}, {219, u, "("}, {221, u, ")"}, {220, 51, "/"}});
  y += kRowPitch;
  row(y, kLeft,
      {{20, 60, "CAPS"}, {65, u, "A"}, {83, u, "S"}, {68, u, "D"}, {70, u, "F"}, {71, u, "G"}, {72, u, "H"},
       {74, u, "J"}, {75, u, "K"}, {76, u, "L"}, {186, u, ";"}, {222, u, "'"}, {13, 76, "ENTER"}});
  y += kRowPitch;
  row(y, kLeft,
      {{16, 77, "SHIFT"}, {90, u, "Z"}, {88, u, "X"}, {67, u, "C"}, {86, u, "V"}, {66, u, "B"}, {78, u, "N"},
       {77, u, "M"}, {188, u, ","}, {190, u, "."}, {191, u, "/"}, {0, 93, "SHIFT"}});
  y += kRowPitch;
  row(y, kLeft,
      {{17, 51, "CTRL"}, {91, 42, "WIN"}, {18, 51, "ALT"}, {32, 221, ""}, {0, 51, "ALT"}, {92, 42, "WIN"},
       {0, 52, "CTRL"}});
  // The editing keys and the arrows.
  row(kMainTop, kClusterX, {{45, u, "INS"}, {36, u, "HOME"}, {33, u, "PGUP"}});
  row(kMainTop + kRowPitch, kClusterX, {{46, u, "DEL"}, {35, u, "END"}, {34, u, "PGDN"}});
  row(kMainTop + 3 * kRowPitch, kClusterX + u, {{38, u, "^"}});
  row(kMainTop + 4 * kRowPitch, kClusterX, {{37, u, "<"}, {40, u, "v"}, {39, u, ">"}});
  return keys;
}

}  // namespace

const std::vector<KeyCapPlace>& KeyboardLayout() {
  static const std::vector<KeyCapPlace> layout = Build();
  return layout;
}

std::string KeyCapFile() {
  std::ostringstream out;
  out << "# Key caps of the options keyboard (screen coordinates, caps 32 high):\n"
         "# key VIRTUAL_KEY X Y WIDTH ICON_X\n";
  for (const KeyCapPlace& k : KeyboardLayout()) {
    if (k.vk == 0) continue;
    out << "key " << k.vk << ' ' << kKeyboardScreenX + k.x << ' ' << kKeyboardScreenY + k.y << ' ' << k.width << ' '
        << (k.width - 32) / 2 << '\n';
  }
  return out.str();
}

}  // namespace art

// Playtest scripts: one command a line, parsed before the game starts.
#pragma once

#include <string>
#include <vector>

namespace playtest {

enum class Verb {
  Frames,            // frames N
  KeyDown,           // key down CODE
  KeyUp,             // key up CODE
  Type,              // type TEXT
  Move,              // move X Y (game coordinates)
  Press,             // press BUTTON
  Release,           // release BUTTON
  Shot,              // shot FILE.png
  ExpectScreen,      // expect screen N
  ExpectMap,         // expect map PATH
  ExpectMessage,     // expect message TEXT
  ExpectNoMessages,  // expect no-messages
  ExpectSlot,        // expect slot N NAME (the saved character in slot N, 1..6)
  Book,              // book N (opens book N in the reader, as using its book item does)
  ExpectWorld,       // expect world N (the world the world map shows)
  ExpectSetting,     // expect setting NAME N (a setting of the shared save)
  ExpectKey,         // expect key SLOT ACTION CODE (a key-map entry of slot 1..6)
  Quit,
};

struct Command {
  int line = 0;
  Verb verb = Verb::Frames;
  int a = 0, b = 0;  // numbers: frames, key code, button, x and y, slot
  std::string text;  // type, shot, expect map, expect message and expect slot
  int c = 0;         // a third number: the key code of expect key
};

// Parses a script; false with a message naming the line on a bad command.
// "click X Y [BUTTON]" becomes a move, a frame, a press, a frame, a release.
bool ParseScript(const std::string& source, std::vector<Command>& out, std::string& error);

}  // namespace playtest

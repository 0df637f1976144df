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
  ExpectTalk,        // expect talk NPC (the NPC whose entry runs, by its key)
  ExpectPage,        // expect page N (the dialogue page shown: live, or in the history)
  ExpectCharacter,   // expect character level|exp|money|hp OP VALUE (text: the field, b: the OP, a: VALUE)
  ExpectItem,        // expect item ID COUNT (the character in play holds COUNT of item ID)
  ExpectNotice,      // expect notice TEXT (a map notice or the title screen's save line)
  SavesFail,         // saves fail: every save fails as on a full disk
  SavesWork,         // saves work: saves write again
  Cut,               // cut FILE N: the data folder's FILE keeps its first N bytes (run before a restart)
  Book,              // book N (opens book N in the reader, as using its book item does)
  ExpectWorld,       // expect world N (the world the world map shows)
  ExpectSetting,     // expect setting NAME N (a setting of the shared save)
  ExpectKey,         // expect key SLOT ACTION CODE (a key-map entry of slot 1..6)
  ExpectCard,        // expect card N NAME COUNT (quest card N: its name and its count text)
  ExpectBestiary,    // expect bestiary NAME (the mob whose bestiary page is open; "list": none)
  Quit,
  // The character's growth.
  GiveExp,         // exp N: experience as from a kill, before the EXP rate
  Damage,          // damage N: damage caused by no mob
  Equip,           // equip SLOT ID [COUNT]: the item is created straight into equipment slot 1..26
  Learn,           // learn ID: the skill of book ID is learnt, as from a dialogue reward
  ExpectEffect,    // expect effect ID: the timed effect is running
  ExpectNoEffect,  // expect no-effect ID
  ExpectSkill,     // expect skill SLOT ID LEVEL: skill slot 1..20 holds the skill at that level
  ExpectQuick,     // expect quick SLOT COUNT: quick slot 1..5 holds COUNT units (0: empty)
  // Quests.
  ExpectQuest,    // expect quest ID STATE: quest ID's progress (new 0, closed 255, or the number)
  ExpectSwitch,   // expect switch N VALUE: the character's switch N (1..999)
  ExpectJob,      // expect job N: the character's job (0..5)
  ExpectTracker,  // expect tracker QUEST met|unmet|none: the sign its quest state last stored
  Kill,           // kill MOB [COUNT]: kills of mob template MOB counted for the quests, as kills are
  // Items of the character window.
  Give,         // give ID [COUNT]: the item is created into the current character's inventory
  ExpectEquip,  // expect equip SLOT ID (equipment slot 1..26; ID 0: empty)
  ExpectTab,    // expect tab TAB SLOT ID [COUNT] (inventory tab 0..2, slot 1..75; ID 0: empty)
  // The reward popup.
  Reward,           // reward KIND ID AMOUNT: one reward listed as an entry's outcome gives it
  RewardShow,       // reward show: the outcome's end opens the popup when it holds lines
  ExpectPopup,      // expect popup N: the popup lists N lines
  ExpectPopupLine,  // expect popup-line N TEXT: line N of the popup reads TEXT
  // The item browser.
  ExpectBrowser,  // expect browser COUNT PAGE: the items listed and the page shown
  ExpectDetail,   // expect detail ID: the detail view shows item ID (0: closed)
  ExpectSources,  // expect sources ID MOBS SHOPS GACHAPONS QUESTS: the source lists built for item ID
  // The NPC editor.
  Developer,     // developer on|off: the next start (after a quit) is in developer mode or not (a: 1 on)
  ExpectNpc,     // expect npc KEY NAME: the story's NPC of that key has that display name
  ExpectReward,  // expect reward KEY ENTRY COMMAND COUNT: that REWARD command of the NPC's entry gives COUNT
  // The stash shared by the characters.
  ExpectStash,       // expect stash TAB SLOT ID [COUNT] (stash tab 0..2, slot 1..75; ID 0: empty)
  ExpectStashMoney,  // expect stash-money OP VALUE (a: VALUE, b: the OP)
  // The balloon editor.
  ExpectBubble,  // expect bubble KEY N TEXT: balloon N of the NPC of that key reads TEXT ("|" a line break)
  // The document editor.
  ExpectDocument,  // expect document KEY ENTRY TEXT: the document of that NPC's entry reads TEXT after its
                   // leading line break
  ExpectDocumentPage,  // expect document-page N/M: the document editor shows page N of M (a: N, b: M)
  // The jump-quest map.
  ExpectAvatar,  // expect avatar x|y|rope OP VALUE (text: the field, b: the OP, a: VALUE)
  // The foothold editor.
  ExpectFootholds,  // expect footholds COUNT: the current map's spawn record has COUNT nodes
  // The chibi manager.
  ExpectHair,  // expect hair GENDER ID back-x|back-y|front-x|front-y VALUE (a: gender 0|1, b: id, n: value)
  ExpectFace,  // expect face GENDER ID FRAME x|y VALUE (a: gender, b: id, c: frame 0..2, text: axis, n:
               // value)
  // The book editor.
  ExpectBook,  // expect book N text TEXT | assets COUNT | cover N (a: the book, text: the field)
  // File dialogs and the files exchanged through them (in the program's folder).
  Dialog,       // dialog NAME [FILTER] | dialog cancel | dialog shot FILE.png: the next dialog's answer,
                // typed into the prompt (b: 0 a name, 1 cancel, 2 the shot of the next prompt)
  ExpectFile,   // expect file NAME [BYTES]: the program's folder holds NAME (of BYTES bytes; a: -1 any)
  ExpectEntry,  // expect entry KEY N QUEST TITLE: entry N of that NPC has that quest id and title
  // The document editor's page commands.
  ExpectPageCommand,  // expect page-command KEY ENTRY PAGE SLOT KIND|none (a: entry, b: page, n: slot, name:
                      // kind)
};

// The comparisons of "expect character": =, !=, <, <=, >, >=.
enum class Compare { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
// Whether `value OP wanted` holds.
bool Compares(long long value, Compare op, long long wanted);

struct Command {
  int line = 0;
  Verb verb = Verb::Frames;
  int a = 0, b = 0;    // numbers: frames, key code, button, x and y, slot
  std::string text;    // type, shot, cut, expect map, message, slot and notice; expect npc's key
  std::string name{};  // expect npc's display name
  int n = 0;           // a third number: equip's count, expect skill's level, expect key's code
  int c = 0, d = -1;   // item id and count (-1: any count) of give, expect equip and expect tab
};

// Parses a script; false with a message naming the line on a bad command.
// "click X Y [BUTTON]" becomes a move, a frame, a press, a frame, a release.
bool ParseScript(const std::string& source, std::vector<Command>& out, std::string& error);

}  // namespace playtest

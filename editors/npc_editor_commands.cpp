// The command rows of a talk entry in the NPC editor's buttons view: two
// lines per command, with the controls its type needs.
#include "editors/npc_editor_controls.h"
#include "engine/core.h"
#include "world/mob.h"
#include "world/world.h"

namespace npc::editor {

namespace {

// Draws up to nine command rows for a talk entry and edits the commands in place. DrawCommandRows
// hands each command to DrawCommand, which picks the fields by type; the same members therefore
// hold different things from one type to the next. Buttons carry a control number built from a
// base and the row number, while fields write straight into the command through references.
constexpr int32_t kQuestLink = 100000;
constexpr int32_t kLimitless = 999999999;

const char* TypeName(int16_t type) {
  static const char* const kNames[] = {"GOTO", "WARP", "GIVE", "JUMP", "MISSION", "REWARD", "TRANS", "EXIT"};
  // The names must stand in the order of the CommandType values from GoTo to Exit. A type outside
  // that range is a quest number and reads RUN.
  return type >= CommandType::GoTo && type <= CommandType::Exit ? kNames[type - CommandType::GoTo] : "RUN";
}

void Key(Command& c, int32_t labelX, int32_t row) {
  Label("KEY", labelX, row);
  Field(c.key, labelX + 30, row, 10, 5, 32, 127);
}

void Caption(Command& c, int32_t x, int32_t row) {
  TextField(c.caption, x, row, 0, 1);
}

void TextAndCaption(Command& c, int32_t labelX, int32_t captionX, int32_t row) {
  Label("TEXT", labelX, row);
  Caption(c, captionX, row);
}

void Colours(Command& c, int32_t i, int32_t row) {
  Label("COLOR", 640, row);
  ListButton(Styles, c.style, 680, row, 60 + i);
  // The second colour is offered only once a nonzero style is chosen.
  if (c.style != 0) ListButton(SecondColours, c.captionColour, 740, row, 90 + i);
}

void GiveRow(Command& c, int32_t i, int32_t l2) {
  // The first argument holds the whole setting, and its kind decides how id and amount are read:
  // quest and page, quest and visibility, or an amount alone.
  CommandArg* a = c.args.Get(1);
  if (!a) return;
  ListButton(GiveKinds, a->kind, 377, l2, 320 + i);
  switch (a->kind) {
    case 0:
      // Looks like a label but reports a control that carries the quest number: quest 1234 gives
      // 101234. The large base keeps these clear of the row controls.
      Button("QUEST ID", 436, l2, 5, kQuestLink + a->id, 0, 6);
      Field(a->id, 491, l2, 40, 4, 0, 32767);
      Label("PAGE", 542, l2);
      Field(a->amount, 577, l2, 20, 2, 0, 255);
      break;
    case 1:
      Button("QUEST ID", 437, l2, 5, kQuestLink + a->id, 0, 6);
      Field(a->id, 492, l2, 40, 4, 0, 32767);
      ListButton(Visibility, a->amount, 544, l2, 330 + i);
      break;
    case 2:
      Field(a->amount, 447, l2, 25, 4, -999, 999);
      break;
    default:
      break;
  }
}

void MissionRow(Command& c, int32_t i, int32_t l2) {
  for (int32_t o = 1; o <= 3; ++o) {
    CommandArg* a = c.args.Get(o);
    if (!a) continue;
    // The three missions start at x 377, 515 and 653.
    const int32_t x0 = 239 + 138 * o;
    // Slot 2 of row 3 gives 100 + 20 + 3 = 123; the last digit is the row, so rows must stay below
    // 10.
    ListButton(MissionKinds, a->kind, x0, l2, 100 + 10 * o + i);
    switch (a->kind) {
      case 0:
        if (Field(a->id, x0 + 31, l2, 35, 4, 0, mob::templateCount)) ReportMob(a->id);
        Field(a->amount, x0 + 77, l2, 25, 4, 0, 1000);
        break;
      case 1:
        // Negative ids can be entered, but ReportItem ignores them, so they bring up no tooltip.
        if (Field(a->id, x0 + 33, l2, 35, 4, -10000, 10000)) ReportItem(a->id);
        Field(a->amount, x0 + 79, l2, 25, 4, 0, 1000);
        break;
      case 2:
        Field(a->id, x0 + 35, l2, 68, 3, 0, kLimitless);
        break;
      case 3:
        Field(a->id, x0 + 47, l2, 25, 4, -999, 999);
        Field(a->amount, x0 + 83, l2, 25, 4, -999, 999);
        break;
      default:
        break;
    }
  }
}

void RewardRow(Command& c, int32_t i, int32_t l2) {
  // A reward has no map, so the location's world byte holds the reward kind, and area and sub hold
  // small amounts of 0 to 255.
  ListButton(RewardKinds, c.target.world, 377, l2, 100 + i);
  uint8_t& b2 = c.target.area;
  uint8_t& b3 = c.target.sub;
  // Becomes the x just after the last field of the chosen kind, where the caption's label goes.
  int32_t text = 0;
  switch (c.target.world) {
    case 0:
      if (Field(c.value, 410, l2, 35, 3, -10000, 10000)) ReportItem(c.value);
      Field(c.value2, 456, l2, 25, 3, 0, 1000);
      text = 493;
      break;
    case 1:
      Field(b2, 420, l2, 20, 2, 0, 255);
      Field(b3, 451, l2, 20, 2, 0, 255);
      text = 482;
      break;
    case 2:
      if (Field(c.value, 414, l2, 35, 3, 0, 9000)) ReportItem(c.value);
      text = 460;
      break;
    case 3:
      Field(b2, 401, l2, 20, 2, 0, 255);
      text = 432;
      break;
    case 4:
      Field(b3, 401, l2, 11, 4, 0, 4);
      Field(b2, 423, l2, 20, 4, 0, 99);
      text = 454;
      break;
    case 5:
      Field(c.value, 420, l2, 68, 3, 0, kLimitless);
      text = 499;
      break;
    case 6:
      Field(c.value, 407, l2, 68, 3, 0, kLimitless);
      text = 486;
      break;
    default:
      // An unknown kind has no caption position, so just its kind button is drawn.
      return;
  }
  TextAndCaption(c, text, text + 33, l2);
}

void DrawCommand(Command& c, int32_t i) {
  // Row 3 has its lines at 100 and 120, and its band covers 100 to 140, where row 4 begins.
  const int32_t l1 = 40 * i - 20, l2 = 40 * i;
  Band(375, l1, 790, l1 + 40, i % 2 == 0 ? 8 : 6);
  Button("*", 377, l1, 9, 50 + i);
  Button(TypeName(c.type), 396, l1, 0, 30 + i);
  bool colours = true;
  switch (c.type) {
    case CommandType::GoTo:
      Key(c, 435, l1);
      TextAndCaption(c, 484, 517, l1);
      Label("GOTO PAGE", 377, l2);
      Field(c.value2, 441, l2, 30, 4, 0, 200);
      break;
    case CommandType::Warp:
      Key(c, 435, l1);
      Label("COST", 486, l1);
      Field(c.value, 520, l1, 44, 3, 1, 9999999);
      Label("NPC ID", 377, l2);
      Field(c.value2, 421, l2, 40, 4, 0, npcCount);
      // Drawing fills an empty caption with the NPC's name. It waits until textFieldId is 0, so
      // that a caption emptied during typing is not filled again at once.
      if (const Npc* n = NpcAt(c.value2); n && core::textFieldId == 0 && c.caption.empty()) {
        c.caption = n->look.displayName;
      }
      Caption(c, 472, l2);
      break;
    case CommandType::Give:
      Key(c, 430, l1);
      TextAndCaption(c, 481, 514, l1);
      GiveRow(c, i, l2);
      colours = false;
      break;
    case CommandType::Jump:
      Key(c, 433, l1);
      TextAndCaption(c, 484, 517, l1);
      Label("PAGE", 377, l2);
      // A jump holds at most six pages; at six the button goes away.
      if (c.jumpCount < 6) Button("+", 413, l2, 0, 200 + i);
      for (int32_t o = 1; o <= c.jumpCount; ++o) {
        uint8_t* page = c.jumpPages.Get(o);
        if (!page) break;
        Field(*page, 372 + 61 * o, l2, 20, 2, 0, 255);
        // Page 3 of row 2 gives 200 + 20 + 3 = 223. The "+" uses 201 to 209, below the first page
        // number, 211.
        Button("*", 404 + 61 * o, l2, 9, 200 + 10 * i + o);
      }
      colours = false;
      break;
    case CommandType::Mission: {
      Key(c, 445, l1);
      Label("TEXT", 496, l1);
      const bool overText = MouseInRow(496, 640, l1);
      Caption(c, 529, l1);
      MissionRow(c, i, l2);
      // The colour controls give way while the mouse is over the text part of this line.
      colours = !overText;
      break;
    }
    case CommandType::Reward:
      Key(c, 447, l1);
      RewardRow(c, i, l2);
      break;
    case CommandType::Trans: {
      Key(c, 437, l1);
      Label("COST", 488, l1);
      Field(c.value, 522, l1, 44, 3, 1, 9999999);
      Label("MAP", 377, l2);
      Field(c.target.world, 407, l2, 15, 2, 1, 99);
      Field(c.target.area, 433, l2, 15, 2, 1, 99);
      Field(c.target.sub, 459, l2, 13, 2, 1, 9);
      // An unknown map turns the caption into "?", shown as a label; a
      // known one fills a "?" caption with the map's name.
      if (world::ValidateLocation(c.target, c.caption))
        Caption(c, 483, l2);
      else
        Label(c.caption, 483, l2);
      break;
    }
    case CommandType::Exit:
      Key(c, 428, l1);
      Label("REPEAT", 479, l1);
      ListButton(Progress, c.value, 526, l1, 140 + i);
      // Choices 4 and 6 need a number as well, kept in value2; the two fields differ in x to
      // follow their button's text.
      if (c.value == 4) Field(c.value2, 555, l1, 20, 4, 0, 255);
      if (c.value == 6) Field(c.value2, 592, l1, 20, 4, 0, 255);
      TextAndCaption(c, 377, 410, l2);
      break;
    default:  // RUN: the type is the quest id to run
      Key(c, 426, l1);
      Label("REPEAT", 477, l1);
      ListButton(Progress, c.value, 524, l1, 140 + i);
      Label("FADE", 560, l1);
      ListButton(Progress, c.value2, 596, l1, 300 + i);
      Label("ID", 377, l2);
      // This edits the very member the switch reads, so a number equal to one of the CommandType
      // values makes the next draw show that type's row.
      Field(c.type, 397, l2, 40, 4, 0, 32767);
      TextAndCaption(c, 448, 481, l2);
      break;
  }
  if (colours) Colours(c, i, l1);
}

}  // namespace

void DrawCommandRows(Entry& e) {
  Document& d = e.document;
  const int32_t count = d.CommandCount();
  Label("BUTTON", 586, 0);
  // Stopping at nine keeps the row a single digit, which the combined control numbers of missions
  // and jump pages depend on.
  if (count < 9) Button("+", 634, 0, 0, 49);
  for (int32_t i = 1; i <= count; ++i) DrawCommand(d.commands[i], i);
}

}  // namespace npc::editor

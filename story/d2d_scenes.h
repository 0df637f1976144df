// Module d2d, its part that belongs with the story: the numbered portrait and
// event-picture lists ("ui\ui_sd.dat"), the scene player that shows a
// dialogue page with its picture layers, tint, dialogue box and rich text,
// the reward popup, and the information panels, balloons and tooltips.
// (The text primitives and widgets are the engine's: engine/d2d.h.)
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/codec.h"
#include "items/npc_info_card.h"
#include "story/npc_records.h"

namespace d2d {

// ------------------------------------------------------------ picture lists
struct Portrait {
  std::string name;  // the sheet under "SD\"
  int16_t anchor = 0;
  template <class IO>
  void Io(IO& io) {
    io(name, anchor);
  }
};

struct SceneImageLists {
  codec::GrowArray<Portrait> portraits;  // 1..portraitCount
  int16_t portraitCount = 0;
  codec::GrowArray<std::string> events;  // 1..eventCount
  int16_t eventCount = 0;
  template <class IO>
  void Io(IO& io) {
    io(portraits, portraitCount, events, eventCount);
  }
};

extern SceneImageLists sceneImages;
extern bool sceneImagesDirty;

void LoadSceneImageLists();
void SaveSceneImageLists();
void SetPortrait(int32_t number, const std::string& name, int32_t anchor);
void SetEventPicture(int32_t number, const std::string& name);
// Portrait or event picture n, nullptr outside 1..count.
const Portrait* PortraitAt(int32_t n);
const std::string* EventPictureAt(int32_t n);

// ------------------------------------------------------------ scene player
// Layer kinds.
namespace LayerKind {
enum : int32_t {
  Empty = 0,
  Portrait = 1,
  Portrait3 = 2,
  EventCell = 3,
  EventCells2 = 4,
  CellLoop = 5,
  CellHold = 6,
  CellOnce = 7,
  PlayerPortrait = 8,
  StripLoop = 9,
  StripHold = 10,
  StripOnce = 11,
  MoveLeft = 101,
  MoveRight = 102,
  MoveUp = 103,
  MoveDown = 104,
};
}

struct SceneLayer {
  float phase = 0;
  float speed = 0;
  int32_t kind = 0;
  int32_t a = 0, b = 0, c = 0, d = 0;
  float opacity = 0;
  bool visible = false;
  int32_t movedKind = 0;
  int32_t offsetX = 0, offsetY = 0;
};

extern std::array<SceneLayer, 9> sceneLayers;  // layers 1..8
extern int32_t scenePage;
extern std::string sceneTitle, sceneSubtitle;
extern int32_t sceneTint;
extern int32_t textStartX;
extern int32_t mcLayer;
extern int32_t revealedCell;
extern bool hideDialogueBox;
extern int32_t shakeOffset;

void PlayScenePage(const Document& doc, int32_t page, const std::string& title, const std::string& subtitle,
                   int32_t hideBox);
// Sets up the layers, tint and titles of a page's scene (what PlayScenePage
// does when the page changes); SND and BGM sound only with playSounds.
void PrepareScenePage(const Document& doc, int32_t page, const std::string& title,
                      const std::string& subtitle, bool playSounds);
// The player portrait layer of an MC page over the dialogue box.
void DrawPlayerPortraitLayer();
void DrawSceneLayers();
void ResetSceneLayers();
void SetSceneTint(int32_t level);
void SetPageTextStart(const Document& doc, int32_t page);
void DrawDialogueBox(const std::string& title, const std::string& subtitle, int32_t textRow);
void DrawPageNumber(int32_t number);
// A page cell's width in the text layout (a "$$" pair counts as two
// dollar signs here), the link a link cell names and the command an option
// marker or command button names (nullptr when none).
int32_t PageCellWidth(const Document& doc, const Cell& cell);
const LinkTarget* LinkOfCell(const Document& doc, const Cell& cell);
const Command* CommandOfCell(const Document& doc, const Cell& cell);
// A page cell drawn at (x, y) in its look at rest (a hovered option marker
// or command button is the caller's); the box and caption of command
// button `number` (done: a fulfilled MISSION).
void DrawPageCellLook(const Document& doc, const Cell& cell, int32_t x, int32_t y, int32_t width);
void DrawCommandButtonLook(const Command& cmd, int32_t number, int32_t x, int32_t y, int32_t width, bool done,
                           bool hoverLook, bool held);
// Returns the number of the command under the mouse (0 none).
int32_t DrawPageText(const Document& doc, const QuestState& quest, int32_t lineViewPage);

// ------------------------------------------------------------ reward popup
// Reward kinds: what d2d::GiveReward applies and lists (the icon of a line
// is its kind's cell).
namespace RewardKind {
enum : int32_t {
  None = -1,  // gives nothing: only the flags act
  Exp = 0,
  Tavos = 1,
  Item = 2,
  TavosTaken = 3,
  MaxHp = 4,
  MaxMp = 5,
  Skill = 6,
  AbilityPoints = 7,
  SkillPoints = 8,
  EmptyChest = 99,
};
}

// One line of the reward popup.
struct PopupLine {
  std::string text;
  int32_t iconX = 0;    // source x of its 18 x 18 icon in atlas 7
  bool narrow = false;  // drawn with the narrow outlined font
};

// The text x of a reward list (with icons) and of a chest message.
inline constexpr int32_t kRewardTextX = 305;
inline constexpr int32_t kChestTextX = 284;

extern GrowArray<PopupLine> popupLines;  // 1..popupLineCount
extern int32_t popupLineCount;
extern int32_t popupTextX;

// Applies reward `kind` to the character in play and lists its line, after
// emptying the list when reset is set; opens the popup (screen 10) when show
// is set and the list holds lines. With draw set, or in screen 10, it only
// draws the popup.
void GiveReward(int32_t kind, int32_t id, int32_t amount, int32_t reset, int32_t show, int32_t draw);
void AddPopupLine(const std::string& text, int32_t kind);
// Replaces the list by count (1..3) lines of the given texts.
void SetPopupLines(int32_t count, const std::string& first, const std::string& second,
                   const std::string& third);

// ------------------------------------------------------------ information panels
// The mob information panel as prepared for the mob last asked for: its
// texts, picture and layout numbers.
struct MobPanel {
  int32_t mobId = 0;  // 0: nothing prepared
  std::string title;
  // LEVEL, HP, EXP, TAVOS, WEAPON ATT, DEFENSE, ACCURACY, AVOIDABILITY, each
  // label followed by code 2 and the value.
  std::array<std::string, 8> lines;
  std::array<std::string, 3> elementLines;  // the ones in use first
  int32_t elementLineCount = 0;
  std::string picture;  // "mob\" + the picture name
  int32_t pictureLeft = 0, pictureTop = 0, pictureWidth = 0, pictureHeight = 0;
  int32_t width = 0;          // w: at least 192, the picture's width when wider
  int32_t secondColumn = 0;   // x of the second column from the text start
  int32_t pictureOffset = 0;  // x of the picture from the text start
  int32_t topHeight = 0;      // picture height + 26
  int32_t elementHeight = 0;  // 6 + 12 per element line
  int32_t totalHeight = 0;    // top + element lines
  int32_t outerWidth = 0;     // w + 26
};
extern MobPanel mobPanel;

// The elements (in the order "COLD", "FIRE", "LIGHTNING", "HOLY", joined by
// ",") whose factor is 0, in 0 < f <= 0.5, or at least 1.5; true when any.
bool ListImmunities(float cold, float fire, float lightning, float holy, std::string& text);
bool ListResistances(float cold, float fire, float lightning, float holy, std::string& text);
bool ListWeaknesses(float cold, float fire, float lightning, float holy, std::string& text);

// Near the mouse: a mob's panel (a new mob is prepared in the first call and
// drawn from the next), an NPC's or machine's card, the one-line place of a
// source row, the objectives of a MISSION button (the counts from the
// character's tracker |tracker|; 0: no tracker).
void DrawMobInfoPanel(int32_t mobId);
void DrawNpcInfoPanel(const NpcInfoCard& card);
void DrawNameTooltip(const QuestSourceRow& row);
void DrawObjectiveTooltip(const std::string& caption, const GrowArray<CommandArg>& args, int32_t tracker);
// A balloon whose bottom centre (its tail) is (x, y).
void DrawSpeechBubble(const Bubble& b, int32_t x, int32_t y);
// The balloon editor, drawn each frame in place of DrawSpeechBubble while
// the balloon text has the keyboard focus: a 96-pixel balloon centred on x
// with its bottom at y, the colour palette above it, and the key of
// core::lastKey applied (characters and Enter appended at the end,
// Backspace removes the last cell) and cleared. It keeps b.lineCount.
void DrawBalloonEditor(Bubble& b, int32_t x, int32_t y);
// The template tooltip of an item (a LINK ITEM link of a dialogue page).
void DrawItemTooltipById(int32_t itemId);

// Every story-side variable of the module back to its value at start.
void ResetScenes();

}  // namespace d2d

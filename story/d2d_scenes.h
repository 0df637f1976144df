// Module d2d, its part that belongs with the story: the numbered portrait and
// event-picture lists ("ui\ui_sd.dat"), the scene player that shows a
// dialogue page with its picture layers, tint, dialogue box and rich text,
// and the reward popup. (The text primitives and widgets are the engine's:
// engine/d2d.h.)
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/codec.h"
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
void DrawSceneLayers();
void ResetSceneLayers();
void SetSceneTint(int32_t level);
void SetPageTextStart(const Document& doc, int32_t page);
void DrawDialogueBox(const std::string& title, const std::string& subtitle, int32_t textRow);
void DrawPageNumber(int32_t number);
// Returns the number of the command under the mouse (0 none).
int32_t DrawPageText(const Document& doc, const QuestState& quest, int32_t lineViewPage);

// ------------------------------------------------------------ reward popup
// The kinds of reward GiveReward applies and lists (None gives nothing, for
// calls that only clear, open or draw the popup).
namespace RewardKind {
enum : int32_t {
  None = -1,
  Exp = 0,
  Tavos = 1,
  Item = 2,
  TavosTaken = 3,
  MaxHp = 4,
  MaxMp = 5,
  Skill = 6,
  AbilityPoints = 7,
  SkillPoints = 8,
  EmptyChest = 99
};
}

// ------------------------------------------------------------ not built yet
// Filled in by the reward popup.
void GiveReward(int32_t kind, int32_t id, int32_t amount, int32_t reset, int32_t show, int32_t draw);
// Filled in by the information panels: an idle speech bubble, the mob
// panel of a link and the objectives of a MISSION button.
void DrawSpeechBubble(const Bubble& b, int32_t x, int32_t y);
void DrawMobInfoPanel(int32_t mobId);
void DrawObjectiveTooltip(const std::string& caption, const GrowArray<CommandArg>& args, int32_t tracker);
// Filled in by the item tooltips.
void DrawItemTooltipById(int32_t itemId);

// Every story-side variable of the module back to its value at start.
void ResetScenes();

}  // namespace d2d

// Module npc: the story database (NPCs, their entries and dialogues), the
// story file of the current class, the NPCs on the current map, the
// dialogue runtime, the requirement trackers, the jump-quest and
// figure-puzzle maps, the gachapon window, and the NPC editor.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "items/npc_info_card.h"
#include "story/npc_records.h"

namespace npc {

// ------------------------------------------------------------ story table
// NPCs 1..npcCount; slot 0 exists and stays empty.
extern GrowArray<Npc> npcs;
extern int16_t npcCount;
// The second table of the story file, 1..storyExtraCount.
extern GrowArray<StoryExtra> storyExtras;
extern int16_t storyExtraCount;
extern bool storyDirty;
// Records read so far by a chunked load (shown by the loading ring).
extern int32_t storyLoaded;
// What runs once the whole table is in: the game entry (tests count it).
extern void (*enterGame)();

// The NPC at index n (1..npcCount), or nullptr.
Npc* NpcAt(int32_t n);
// The NPC whose entries NPC n offers: itself, or the NPC a linked copy
// names; 0 when a link points outside the table.
int32_t OwnerOf(int32_t n);
// Entry e of the entries NPC n offers, or nullptr.
Entry* EntryOf(int32_t owner, int32_t e);
// The number of entries NPC `owner` really holds.
int32_t EntryCountOf(int32_t owner);

// The story file of the current character's class, "ui\ui_story<N>.dat".
std::string StoryFileName(int32_t classIndex, const std::string& suffix);
void LoadStory();
void LoadStoryChunk();
void ReadStoryTail();
void DrawStoryLoadProgress();
void RepairEntryPages();
// Writes the story file when it is dirty; false when a write failed (the
// flag then stays set).
bool SaveStory();
void RotateStoryBackup(const std::string& oldName, const std::string& newName);
// The story file's bytes for the table in memory, and the decoding of such
// bytes (false with the reason and its byte offset when damaged).
std::vector<uint8_t> EncodeStory();
bool DecodeStory(const std::vector<uint8_t>& bytes, std::string* error);
// Every variable of the module back to its value at start (the table
// holds only the empty slot 0).
void Reset();

// ------------------------------------------------------------ NPCs on the map
struct Placement {
  int32_t image = 0;
  int32_t imageMirrored = 0;
  int32_t sheetWidth = 0;
  int16_t visible = 0;
  uint8_t bubbleShown = 0;
  float bubbleTimer = 0;
  uint8_t animKind = 0;
  int16_t nextRule = 0;
  float lastFrame = 0;
  float halfFrames = 0;
  int16_t rowY = 0;
  float frame = -0.4f;
  float duration = 0;
  float walkStep = 0;
  int16_t turnAtEnd = 0;
  float frameStep = 0;
  int16_t mirrored = 0;
  int16_t yoyoBack = 0;
  int16_t npcIndex = 0;
  int16_t ownerNpc = 0;
  int16_t keepActive = 0;
  float keepLastFrame = 0;
  int16_t keepRowY = 0;
  float keepFrame = 0;
  float keepStep = 0;
  // Levitation bobs the drawing only; the NPC's stored y stays its rest y.
  float bobOffset = 0;
};
extern std::vector<Placement> placements;  // placements 1..placementCount at [1..]
extern int32_t placementCount;
extern int32_t lastHoveredPlacement, tagPlacement, hoveredEntry;
extern float tagTimer;
extern int32_t editorPage, editorNpc;

// Reads a chibidata text into the NPC's look (size, speeds, levitation and
// animation slots).
void ParseChibidata(const std::vector<uint8_t>& text, NpcLook& look);
int32_t DefineNpc(const std::string& name, int32_t x, int32_t y, int32_t range, int32_t facing,
                  int32_t index);
bool ImportMapNpcSeeds();
void EnterMapNpcs();
void LoadMapNpcs();
void UnloadMapNpcs();
void InitPlacementFacing(Placement& p);
// Loads the NPC's sprite sheet and its mirror into the placement and sets
// its facing.
void LoadPlacementSprite(const Npc& n, Placement& p);
void StartKeepAnimation(const Npc& n, Placement& p);
int32_t GetKeepFrameRow(int32_t n);
void ChoosePlacementAnimation(Placement& p);
void AdvancePlacementAnimation(Placement& p);
// Chooses, draws and advances the animation of a sprite NPC's placement.
void AnimateSpritePlacement(const Npc& n, Placement& p);
void UpdateMapNpcs();
void UpdateMapNpcsPassive();
void DrawEntryMenu();
void DrawIdleBubbles();
// The region of NPC n's map (0 when there is no such NPC).
int16_t GetNpcRegion(int32_t n);

// ------------------------------------------------------------ dialogue runtime
extern int32_t talkNpc, talkEntry;
extern int32_t hoveredControl, pressedControl;
extern uint8_t historyPage, historyStart;

// The running entry, its document and its quest state (nullptr when none).
Entry* TalkEntry();
QuestState* TalkQuest();
void StartEntryByQuestId(int32_t questId, int32_t noFade);
void TalkToNpc(int32_t noFade);
void BeginEntry(int32_t owner, int32_t entry);
void DrawDialogue();
void DrawDialogueHistory();
void SetProgress(QuestState& q, int32_t progress, int32_t saved, int32_t mark, bool refresh);
void ApplyProgressAction(int32_t action, int32_t value);
bool SetupPageTrackers(const Document& d, QuestState& q, bool checkAll, bool save);
bool EnterPage(const Document& d, QuestState& q);
bool GoToPage(int32_t page);
void NextPage();
bool PageHasCommand(const Document& d, const Command& c, int32_t pageIndex);
void ContinueDialogue();
void RunCommand(int32_t n);
void DialogueMouseDown();
void DialogueMouseUp(int32_t code);
void DialogueConfirmKeyDown();
void DialogueHistoryConfirmKeyDown();
void OpenDialogueHistory();
void HistoryForward();
void HistoryBack();

// ------------------------------------------------------------ jump-quest and figure-puzzle maps

// One avatar sheet: 10 x 7 frames, with the sheet's fixed metrics.
struct AvatarSheet {
  int32_t sheetWidth = 0, sheetHeight = 0;
  int16_t frameWidth = 0, frameHeight = 0;
  int16_t footOffset = 0, leftMargin = 0, rightMargin = 0;
};
// The eight avatar sheets: 0..3 female, 4..7 male.
constexpr int32_t kAvatarSheetCount = 8;
// The picture of sheet 0..7 ("obj\tessaly\jpf1" ...).
std::string AvatarSheetPicture(int32_t sheet);
// Loads sheet 0..7 (flipped when asked) and fills its metrics; the image slot.
int32_t LoadAvatarSheet(int32_t sheet, bool flip, AvatarSheet& metrics);

// The frame steppers of the avatar and the figures: the walking columns
// 3..6, the breathing columns 0..2, the blinking rows 1 and 2.
void StepWalkFrame(float& timer, uint8_t& column);
void StepBreathFrame(float& timer, uint8_t& column);
void StepBlinkFrame(float& timer, uint8_t& row);

// The jump-quest avatar.
struct JumpAvatar {
  int32_t image = 0, imageFlipped = 0;
  AvatarSheet sheet;
  int32_t sheetNumber = 0;
  int32_t anchorX = 0;
  float x = 0, y = 0;  // the foot point, map coordinates
  uint8_t row = 0, column = 0;
  float animTimer = 0, blinkTimer = 0;
  int16_t facing = 0;  // 0 right (normal image), -1 left (flipped image)
  bool onRope = false;
};
extern JumpAvatar avatar;
// On entering a jump-quest map: a sheet for the character's gender, the start
// at the "PLAYER" marker.
void SetupJumpQuest();
// The jump key on the jump-quest map.
void StartJump();
// Every frame on the jump-quest map: keys, physics, animation, camera, drawing.
void UpdateJumpQuest();
// On every map entry: the avatar's images, the figures and the spots go.
void ClearSpecialMaps();

// The figure puzzle.
namespace FigureState {
enum : uint8_t { Idle = 0, Resting = 1, Hovered = 2, Leaving = 3, Dragged = 4, OnRope = 5, InBarrel = 6 };
}
namespace SpotKind {
enum : int32_t { Ladder = 1, Rope = 2, Barrel = 3 };
}
struct PuzzleFigure {
  int32_t image = 0;
  int32_t sheetWidth = 0, sheetHeight = 0;
  int16_t frameHeight = 0, frameWidth = 0;
  int16_t footOffset = 0;
  float x = 0, y = 0;  // the frame's top-left corner, map coordinates
  int16_t leftMargin = 0, rightMargin = 0;
  uint8_t row = 0, column = 0;
  float animTimer = 0, blinkTimer = 0;
  int32_t grabX = 0, grabY = 0;
  uint8_t state = FigureState::Idle;
  float stateTimer = 0;
  int16_t number = 0;
  int16_t sheet = 0;
};
struct PuzzleSpot {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t kind = 0;
  int32_t occupant = 0;
  int32_t homeOf = 0;
  int32_t width = 0;
  int32_t anchorX = 0, anchorY = 0;
  int32_t target = 0;  // -1: must hold a figure for the puzzle to be solved
};
extern std::vector<PuzzleFigure> figures;  // 1..figureCount at [1..]
extern int32_t figureCount;
extern std::vector<PuzzleSpot> spots;  // 1..spotCount at [1..]
extern int32_t spotCount;
extern int32_t puzzleQuest;
extern int32_t draggedFigure;

void SetupFigurePuzzle();
void AddFigure(int32_t x, int32_t y, int32_t width, int32_t height);
void AddSpot(int32_t x, int32_t y, int32_t width, int32_t height, int32_t figure, int32_t kind,
             int32_t anchorX, int32_t anchorY);
void UpdateFigurePuzzle();
// When the clicked NPC's own talk is the puzzle's quest and every target
// holds a figure, the quest's progress becomes 2.
void CheckPuzzleSolved();
bool IsMouseOverFigure(const PuzzleFigure& f);
// The occupant and kind of the first spot containing the point (0, 0 when none).
void FindSpotAt(int32_t x, int32_t y, int32_t& occupant, int32_t& kind);
void PlaceFigure(int32_t figure, int32_t x, int32_t y);
void ReturnFigureHome(int32_t figure);
void BringFigureToFront(int32_t i);
void StepRopeFrame(PuzzleFigure& f, uint8_t baseRow);
void SinkIntoBarrel(PuzzleFigure& f);

// ------------------------------------------------------------ the shop's catalogue
// The catalogue page 0..8 whose ids fill cells 1..30, the selected tab
// (layout 0) or quantity button 1..5 (layout 2), which pages have a tab,
// the y of the first tab.
extern int16_t shopPage, shopSelection;
extern std::array<int16_t, 9> shopTabFlags;
extern int32_t shopTabTop;
// The keeper's picture: its image, position and size, and the interior of
// the frame around it (left, top, half width, height); image 0 draws none.
struct ShopFrame {
  int32_t image = 0;
  int32_t pictureX = 0, pictureY = 0;
  int16_t width = 0, height = 0;
  int32_t left = 0, top = 0, half = 0, inner = 0;
};
extern ShopFrame shopFrame;

// Opens the shop of the running entry: screen 6, the first page and the
// tabs by the entry's layout, and the keeper's picture.
void OpenShop();
// Shows page p when it takes part (result false); true otherwise, so a
// chain of calls stops at the first page that takes part.
bool SelectShopPage(int32_t p);
// Page p of the running shop entry takes part (its setting is 0).
bool ShopPageUsed(int32_t p);
void DrawShopKeeper();
// The item id of catalogue cell 1..30 of the shown page (0 empty).
int16_t GetShopItemId(int32_t cell);
// The page tabs (layout 0) or quantity buttons (layout 2); the quantity
// of new catalogue copies (1 .. 10000 by the selected button; 0 otherwise).
int32_t DrawShopTabs();
void ResetShop();

// ------------------------------------------------------------ the gachapon
// One prize of the list, or one slot of the history (minimum then holds
// the quantity won; itemId 0 marks an empty slot).
struct GachaponPrize {
  int16_t itemId = 0;
  int16_t icon = 0;
  int64_t minimum = 0;
  int64_t span = 0;  // addition x step
  int64_t addition = 0;
  int64_t step = 0;
};
extern std::vector<GachaponPrize> gachaponPrizes;
extern std::array<GachaponPrize, 16> gachaponHistory;
extern int32_t gachaponLeft, gachaponColumns, gachaponLastHeight;
extern int32_t gachaponPrice;  // tavos per spin; 0: paid in items
extern int16_t gachaponPriceItem;
extern int32_t gachaponPriceCount;
extern int32_t gachaponColour;
extern std::string gachaponStatus;
extern bool gachaponAffordable;

// The machine's picture in atlas 7 by its colour (page 8's setting); only
// colours 0..2 have one (nullptr otherwise).
struct MachinePicture {
  int32_t x, y, w, h;
};
const MachinePicture* GachaponMachinePicture(int32_t colour);
// The step of a quantity rule's step index (0 outside 0..8).
int64_t GachaponStep(int32_t index);
void OpenGachapon();
void UpdateGachaponStatus();
// Takes the price and gives one prize; false (and nothing taken) when the
// machine has no prizes, the price cannot be paid or the prize's tab has
// no room for it.
bool SpinGachapon();
void DrawGachaponWindow();
void GachaponWindowMouseDown();
void GachaponWindowMouseUp();
void ResetGachapon();

// ------------------------------------------------------------ item sources
// Where the item last shown in the large tooltip can be obtained: the mobs
// that drop it (sorted by name), the shops and gachapon machines that hold
// it, and the NPCs whose dialogues give it (a card with a sprite, else a row).
struct MobSource {
  std::string name;  // the template's display name
  int16_t id = 0;    // the mob id
};
extern int16_t sourcesItemId;  // the item the lists were built for; 0 none
extern std::vector<MobSource> sourceMobs;
extern std::vector<NpcInfoCard> sourceShops, sourceGachapons, sourceQuestCards;
extern std::vector<QuestSourceRow> sourceQuestRows;

// Fills a card for NPC n: machine 0 for the NPC itself, colour + 1 for the
// gachapon machine of that colour.
void MakeSourceCard(NpcInfoCard& card, int32_t n, int32_t machine);
// Does the shop entry hold the item on the pages its sub-kind sells from
// (of those, the pages that take part in the shop)?
bool ShopSellsItem(int32_t n, const Entry& entry, int16_t item);
// Does the gachapon entry hold the item on any of its pages?
bool GachaponHasItem(int32_t n, const Entry& entry, int16_t item);
// Sorts mob sources first..last (0-based) by name, by character codes.
void SortSourcesByName(std::vector<MobSource>& list, int32_t first, int32_t last);
// Rebuilds the lists for an item from the mob and story tables.
void BuildItemSources(int16_t item);
// Draws the lists from y down (rebuilding them when the item changed), then
// the panel of the hovered word; y ends below the lists.
void DrawItemSources(int16_t item, int32_t& y);
// Forgets the lists (a new story table, tests).
void ResetItemSources();

// ------------------------------------------------------------ requirement trackers
// Trackers 1..trackerCount of the current character; index 0 means none.
// A new tracker (the first free one, or one appended), its release, the
// check of its goals (true when met; the index's sign records the result)
// and the hand-in of the running quest's tracker (the goals are checked
// first; held items and tavos are taken, kills are not).
int16_t AllocTracker();
void FreeTracker(int32_t n);
bool CheckTracker(int16_t& tracker);
void HandInTracker();
// A kill of mob `mobId` for the trackers and the kill counts, and a pick-up
// of item `itemId` (one per call, whatever the quantity).
void RecordKill(int16_t mobId);
void RecordPickup(int16_t itemId);
// Starts the map's kill-event quest when its tracker's first goal is met.
void CheckKillTarget();
// Shows or refreshes the floating progress note with this key.
void ShowProgressNote(const std::string& text, int16_t key);

// ------------------------------------------------------------ quests
// Entry conditions and quest states. The units of item `id` in the three
// inventory tabs (one per equipment-tab slot, the stacks of the use and etc
// tabs); whether a tab slot, or unless inventoryOnly an equipment slot
// 1..25, holds it; whether a condition code fails (switch on 1..999, off
// -999..-1, held item 1000..21000, not held -21000..-1000, TAKE
// 21001..31001 and -31001..-21001 counting the tabs only; others never).
int32_t CountItemInInventory(int16_t id);
bool HoldsItem(int16_t id, bool inventoryOnly);
bool ConditionFails(int32_t code);
// The item a TAKE condition code names (0 for any other code).
int32_t TakeConditionItem(int32_t code);
// Makes the first KILL link's mob template start quest `questId` on death.
void ArmKillEvent(const Document& d, int16_t questId);
// Every placement's entries get their availability (0 none, 1 in the menu,
// 2 started by clicking the NPC, 3 makes the NPC visible only) and the
// placements their visibility; the second form also starts the entries of
// visibility 2 (and 4 once after a revive) when autoStart is set; the third
// re-evaluates only the NPC that offers quest `questId`.
void RefreshMapNpcs();
void RefreshMapNpcsAndAutoStart(int32_t autoStart);
void RefreshQuestNpc(int32_t questId);
// Raises dormant quest q (visibility 1, progress below 2) to visibility v.
void EnableQuest(int32_t q, int32_t v);
void SizeQuestStates();
// An entry as the quest list sees it: whether its rules let the character
// take it, and whether it is ready (not waiting on an unmet tracker).
struct EntryCardState {
  bool available = false;
  bool ready = false;
};
EntryCardState GetEntryCardState(int32_t owner, int32_t entry);
bool IsEntryOpen(int32_t owner, int32_t entry);
bool NpcHasOpenEntry(int32_t n);
// Resets the quest list's cards and adds one per quest-giving NPC of the
// region (0: the character's), and one "MISC" card for the NPCs without a
// sprite; then lays them out.
void BuildQuestList(int32_t region);
// Entry outcomes: the running entry's switch changes (then a refresh when
// any), whether an outcome does anything, and the outcome of the running
// entry (rewards, job, switches, other quests, TAKE items, the progress
// action, a follow-up, a transfer and a warp).
void ApplyEntrySwitches();
bool OutcomeHasEffect(const Entry& e);
void ApplyEntryOutcome();
// Moves the character to a location, or next to NPC n, by a map change.
void WarpToLocation(const Location& location);
void WarpToNpc(int32_t n);

// ------------------------------------------------------------ NPC sprite catalog
// One sprite sheet of the data folder's "npc" folder, with the NPCs that use
// it (an NPC uses a sheet when its key is the sheet's name and it has a sprite).
struct CatalogSprite {
  std::string name;     // the file name without ".png", in upper case
  int16_t useFlag = 6;  // 6 unused, 0 used only on other maps, 9 used on this map
  int16_t userCount = 0;
  GrowArray<std::string> userMaps;  // 1-based: the map name of each user, "?" when unknown
  int16_t frameHeight = 0, frameWidth = 0;
  GrowArray<int16_t> users;  // 1-based: the NPC index of each user
};
struct EditorNpcRow {
  int16_t npc = 0;
  int16_t sprite = 0;  // catalog index, 0 none
};
// Sprites 1..spriteCatalogCount; slot 0 stays empty and stands for no sprite.
extern std::vector<CatalogSprite> spriteCatalog;
extern int16_t spriteCatalogCount;
// Rows 0..editorNpcListCount of the link page (count 0: not built).
extern std::vector<EditorNpcRow> editorNpcList;
extern int16_t editorNpcListCount;

// True when an NPC key may name files: A-Z, a-z, 0-9 and "_-.", without "..".
bool IsPlainNpcKey(const std::string& key);
void ScanNpcSprites();
void IndexNpcsBySprite();
int32_t FindCatalogSprite(const Npc& n);
void BuildEditorNpcList();
int32_t AllocNpcSlot();
// Both refuse an empty name (nothing is created); link is 0 or -1.
void CreateRectangleNpc(int32_t link);
void CreateSpriteNpc(int32_t link);
void DeleteEditorNpc();
void RedefineEditorNpc();

// ------------------------------------------------------------ NPC editor
struct EditorDrag {
  int32_t grabX = 0, grabY = 0;
  int16_t dragNpc = 0;  // -n while NPC n's rectangle is being sized
  int32_t shownMob = 0;
  std::string transferName;
};
extern int32_t editorSelection, editorSprite, editorPlacement, editorItemPage, editorGridPage;
extern std::string editorNewName;
extern bool editorButtonsView;
extern EditorDrag editorDrag;
// The editor's controls: the one under the mouse this frame and the one
// latched by the press (0 none for both).
extern int32_t editorHovered, editorPressed;

// The page groups of the editor; each has its own range of control ids.
enum class EditorGroup : int32_t {
  None = 0,
  NpcList,
  NpcPages,
  Create,
  Entry,
  Link,
  Bubbles,
  CharacterPanel
};
// The group of a page (None for a page that draws nothing).
EditorGroup GroupOfPage(int32_t page);
// The 32-bit control number of a group's local id (never 0), and back.
int32_t EditorControl(EditorGroup g, int32_t local);
EditorGroup GroupOfControl(int32_t control);
int32_t LocalOfControl(int32_t control);

// value + 1, and 0 once it reaches the limit.
template <class T>
void CycleValue(T& value, int32_t limit) {
  int64_t v = static_cast<int64_t>(value) + 1;
  value = v >= limit ? T{0} : static_cast<T>(v);
}
template <class T>
void BumpZeroForRun(T& value, int32_t commandType) {
  if (value == 0 && commandType >= 0) value = 1;
}

Npc* EditedNpc();
Entry* EditedEntry();
// The placement of the edited NPC on this map (0 none).
int32_t EditedPlacement();
int32_t FindEditorNpcSprite();
std::string GetEditorEntryTitle();
void SetEditorEntryTitle(const std::string& title);
void SelectEntryByQuestId(int32_t questId);
void OpenEditorEntry(int32_t e);
void TravelToEntryTransfer();
void AdjustWalkRange(int32_t delta);
void NewEntry();
void CycleEntryKind();
void DeleteEditorEntry();
void MoveEntryEarlier(int32_t e);
void MoveEntryLater(int32_t e);
int16_t AllocQuestId();
bool IsQuestIdUsed(int32_t questId);
void CycleShopType();
void AddCondition(int16_t code);
void DeleteCondition(int32_t index);
void AddLinkTarget(uint8_t type);
void DeleteLinkTarget(int32_t index);
void AddRandomReward(uint8_t type);
void DeleteRandomReward(int32_t index);
void AddQuestJump(uint8_t kind);
void DeleteQuestJump(int32_t index);
void AddCommand();
void DeleteCommand(int32_t index);
void CycleCommandType(int32_t index);
void AddJumpPage(int32_t command);
void DeleteJumpPage(int32_t command, int32_t page);
void AddBubble();
void DeleteBubble(int32_t index);

void DrawEditorMapNpcs();
void DrawNpcEditor();
// The panel frame; returns the content top.
int32_t DrawEditorPanel(int32_t height, const std::string& title, bool mayDock);
int32_t NpcEditorMouseDown();
void NpcEditorMouseUp();
// Acts on a control of the current page (what a release over the pressed control does).
void DispatchEditorControl(int32_t control);
// The editor's variables back to their start values.
void ResetEditor();

// ------------------------------------------------------------ character panel
// The item id field (-10000..10000), the NPC whose entries are listed (0
// none) and the switch number field (0..999); kept between visits.
extern int32_t panelItemId, panelNpc, panelSwitch;
// Draws the panel over the frozen map; a release over the control latched
// by NpcEditorMouseDown acts with the step of the mouse code (left 1,
// right 10, middle 100).
void DrawCharacterPanel();
void CharacterPanelMouseUp(int32_t& code);

}  // namespace npc

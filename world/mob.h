// Module mob: the mob database and the spawn and foothold tables, the live
// mobs of the current map with their behaviour, combat between the
// character and the mobs, and the foothold and spawn editor.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/byte_text.h"
#include "base/codec.h"
#include "world/mob_records.h"

namespace mob {

// ------------------------------------------------------------ tables

extern codec::GrowArray<MobTemplate> templates;  // 1..templateCount; the index is the mob id
extern int32_t templateCount;
extern codec::GrowArray<CollectionSet> collectionSets;  // 1..collectionSetCount
extern int32_t collectionSetCount;
extern codec::GrowArray<SpawnRecord> spawnRecords;  // 1..spawnRecordCount
extern int32_t spawnRecordCount;
extern int16_t currentSpawnRecord;  // the record of the current map, 0 none
extern bool footholdsDirty;         // "ui\ui_fh.dat" must be written at exit

// The template of a mob id, or nullptr for an id outside 1..templateCount.
const MobTemplate* Template(int32_t id);

void LoadMobAndFootholdData();
void SaveFootholdData();
// The mob file's and the foothold file's bytes, and their decoding into the
// tables (false, tables left empty, when the bytes are damaged).
std::vector<uint8_t> EncodeMobFile();
bool DecodeMobFile(const std::vector<uint8_t>& bytes, std::string& error);
std::vector<uint8_t> EncodeFootholdFile();
bool DecodeFootholdFile(const std::vector<uint8_t>& bytes, std::string& error);
// The first template id whose name equals the text exactly; 0 when none.
int32_t FindTemplateByName(const std::string& name);
// The picture name of a template name: the name cut before its first "!".
std::string GetMobSpriteName(const std::string& name);
void StringToByteText(const std::string& text, ByteText& target);
void ImportFootholdText(int32_t record);
// The import itself, on a text already read (for the importer and tests).
void ImportFootholdLines(SpawnRecord& record, const std::string& text);
void BuildBestiaryList(int32_t region);
// The eight number lines of a mob's panel and bestiary page: "LEVEL:",
// "HP:", "EXP:", "TAVOS:" (the least "-" the most), "WEAPON ATT:",
// "DEFENSE:", "ACCURACY:" and "AVOIDABILITY:", each label followed by the
// code 2 (the marker glyph, then the value in font 6) and the value.
std::array<std::string, 8> TemplateStatLines(const MobTemplate& t);

// ------------------------------------------------------------ live mobs

// Lifecycle states, the negative values of Mob::action.
namespace State {
enum : int32_t {
  DeadFinal = -5,  // dead for good after the icons fly: then dormant
  Spawn = -4,      // to be (re)spawned this frame
  Dormant = -3,    // a minion waiting for its summoner, or gone for good
  Waiting = -2,    // dead or not yet appeared: counting down to a spawn
  Died = -1,       // just died: drops, EXP, kill records
  Choose = 0,      // alive, choosing its next action
};
}

// Behaviour kinds of the action slots, and the two reactions combat starts.
namespace Kind {
enum : int32_t {
  Stand = 1,
  Pose = 2,
  Idle = 3,
  Stand4 = 4,
  Rise = 5,
  Walk = 6,
  Leap = 7,
  Roam = 8,
  Hop = 9,
  Dash = 10,
  Hover = 11,
  Once = 12,
  Stand13 = 13,
  SlowFrame = 14,
  PowerUp = 16,
  SkillAttack = 17,
  Summon = 18,
  Hurt = 19,
  Dying = 20,
  Falling = 30,
};
}

inline constexpr int32_t kHurtSlot = 19;
inline constexpr int32_t kDyingSlot = 20;

struct DamageText {
  std::string text;  // "-./" draws the miss glyphs
  float timer = 0;
  float delay = 0;  // second hit only
};

struct HitEffect {
  int32_t sourceX = 0, sourceY = 0;
  int32_t width = 0, height = 0;
  int16_t frames = 0;
  int32_t anchorX = 0, anchorY = 0;
  float frame = 0;
  float step = 0;
  bool active = false;
  int16_t chainRange = 0;
  int16_t hopsLeft = 0;
  // Live indices the chain already hit, 0 for an empty entry; a fixed array
  // so that a chain allocates nothing.
  std::array<int16_t, 16> hitList{};
  int16_t hitListSize = 0;
};

struct FlyingDrop {
  float timer = 0;
  int32_t icon = 0;
};

inline constexpr int32_t kMaxDrops = 10;

// One live mob of the current map.
struct Mob {
  std::string name;  // template name cut before "!"
  float scale = 1;
  int32_t templateId = 0;
  int32_t sprite = 0;
  int32_t parent = 0;  // live index of the summoner; 0 for a placed mob
  int32_t anchorLeft = 0, anchorRight = 0, hoverHalfWidth = 0;
  int32_t drawRise = 0;
  int32_t hoverHeight = 0;
  int32_t nameColour = 0;
  std::string shownName;
  int32_t maxHp = 0;
  int32_t dropChance = 0, grade = 0, exp = 0, moneyMin = 0, moneyRange = 0, maxDrops = 0;
  float x = 0, y = 0;
  float slope = 0;
  int16_t segLeftX = 0, segRightX = 0;
  int16_t segLeft = 0, segRight = 0;
  int16_t spawnNode = 0;
  int16_t node = 0;
  float height = 0;
  int32_t action = 0;
  int32_t nextHint = 0;
  float frame = -0.4f;
  float hopSpeed = 0;
  float walkSpeed = 0;
  int32_t rowY = 0;
  float frameStep = 0;
  float offsetX = 0, offsetY = 0;
  float actionValue = 0;
  int32_t hoverDirection = 0;
  DamageText damageText1, damageText2, damageToCharacter;
  int32_t dropCount = -1;  // highest drop index of the last death (-1 none)
  std::array<FlyingDrop, kMaxDrops> drops{};
  uint8_t summonSlot = 0;
  float timer = 0;
  float lastFrame = 0;
  float keyFrame = 0;
  bool facingRight = false;
  bool turnAfter = false;
  int32_t hp = 0;
  bool aggressive = false;
  int32_t jumpOdds = 2;
  int32_t defence = 0;
  float fireFactor = 0;
  float coldFactor = 0, lightningFactor = 0, holyFactor = 0;
  int32_t avoid = 0, accuracy = 0;
  bool poweredUp = false;
  bool calmNext = false;
  uint8_t attackStyle = 0;
  int32_t weaponAttack = 0, magicAttack = 0;
  int16_t stunAttack = 0;
  HitEffect hitEffect;
  int16_t lastAttackKind = 0;
  float attackCooldown = 0;
  int32_t respawnBase = 0;
  int16_t deathEvent = 0;
  bool bobbing = false;
  float bobSpeed = 0, bobAmplitude = 0, bobPhase = 0;
  int16_t neverFlip = 0;
};

struct MobSprite {
  std::string templateName;  // the full name
  int32_t image = 0;
  int32_t mirroredImage = 0;
  int32_t pictureWidth = 0;
  bool cardFlag = false;  // the character has not yet collected this mob's card
};

extern std::vector<Mob> liveMobs;  // live index i at [i - 1]
extern int32_t liveCount;
extern std::vector<MobSprite> sprites;  // cache index i at [i - 1]
extern int32_t ambusher;                // live index chosen by the 10-second tick, 0 none
extern int32_t hoveredMob;              // live index, 0 none
extern float hoverTime;

// The live mob of a live index, or nullptr outside 1..liveCount.
Mob* LiveMob(int32_t index);
// The live mob of an index the caller knows to be in 1..liveCount.
inline Mob& At(int32_t index) {
  return liveMobs[static_cast<size_t>(index - 1)];
}
// A live mob's template; an empty one for an id outside the table.
const MobTemplate& TemplateOf(const Mob& m);

void EnterMapMobs();
void SpawnMapMobs(int32_t record);
int32_t GetMobSprite(int32_t templateId, int32_t hitSound);
void UnloadMapMobs();
void UpdateMobs();
void UpdateMobsPassive();
void RunMobState(int32_t index);
void DrawMob(const Mob& m);
void DrawCombatOverlays();
void DrawCombatOverlaysPassive();
void DrawHpBar(const Mob& m);
void DrawMobMarkers();
void CalmAllMobs();
void WakeSummons(int32_t index);
void SetMobDeathEvent(int32_t templateId, int16_t questId);
void SummonMobs(int32_t templateId, int32_t count);
void StartAreaChallenge();
// Drops, each returning the icon that flies out (the item or money is given at once).
int32_t TavosDrop(const Mob& m);
int32_t OrderedDrop(const Mob& m, int32_t advanceChance);
int32_t RandomDrop(const Mob& m);

// ------------------------------------------------------------ behaviour

void ChooseAction(int32_t index);
void ApplyActionSlot(Mob& m, int32_t slot);
void StepAction(int32_t index);
void PlaceOnSpawnNode(Mob& m);
void SetSegment(Mob& m, bool keepX);
void AdvanceNode(Mob& m, bool keepX);
float JitterSpeed5(float v);
float JitterSpeed10(float v);

// ------------------------------------------------------------ combat

// Attack kinds of the character's hits.
namespace AttackKind {
enum : int16_t { Basic = 0, Left = 1, Right = 2, Plain = 3 };
}

void AttackMob(int32_t index, int32_t button);
int32_t DamageMob(int32_t index, int32_t hitBase, int32_t minimum, int32_t range, int32_t element,
                  int32_t skillId, int16_t attackKind, DamageText& text, float delay, bool withEffect,
                  int32_t stagger);
bool IsInSplashRange(int32_t source, int32_t other, int32_t radius);
void ChainHit(int32_t index);
bool SpendAmmunition(int32_t count);
void StartHitEffect(Mob& m, int32_t skillId);
void RunAttackCooldown(int32_t index);
void MobAttack(int32_t index);
void MobSkillAttack(int32_t index, int32_t slot);

// ------------------------------------------------------------ the jump-quest avatar

// The avatar's moves against the footholds of the current spawn record: x, y
// are its foot point in map coordinates. WALL segments (a WALL node to its
// next node) are walls and ceilings, ROPE segments ropes, chains from START
// nodes the ground.
// One step left (refused by a wall; never to 20 or less).
void MovePlayerLeft(float& x, float y);
// One step right (refused by a wall; never to the camera's x limit + 790).
void MovePlayerRight(float& x, float y);
// Rises by `step` unless the head (`headHeight` above the feet) meets a ceiling.
void MovePlayerUp(float x, float& y, float step, float headHeight);
// True when a rope is within 5 px and spans y; x then moves onto it (the last
// such rope among the nodes wins).
bool GrabRope(float& x, float y);
// One falling step by core::jumpCounter: lands on the ground it passes
// (counter 0) or falls on (counter one lower, never below -11).
void FallOrLand(float x, float& y);
// The fall step of a counter value.
float FallStep(int32_t counter);

// ------------------------------------------------------------ editor

// The foothold and spawn editor: edits the node graph of the current spawn
// record in place. Tools: 0 MOVE, 1 ADD DOT, 2 DEL DOT, 3 ADD NEW, 4 ADD
// NEXT, 5 MODE, 7 MOB. Commands: 2..6 node operations, 100 + tool, 108
// ERASE, 197 COPY, 198 PASTE, 199 UPDATE; -1 none.
extern int16_t hoveredNode, hoveredSegment, mobAssignNode, footholdTool;
extern int16_t footholdPending, footholdLatched, footholdClipboard;
void ResetFootholdEditor();
void DrawFootholdEditor();
void FootholdEditorMouseDown();
void FootholdEditorMouseUp();
// Runs one armed command (what a release over its latch does).
void RunFootholdCommand(int32_t command);
// Node operations on the current record; each needs its target (the
// hovered node or segment) and does nothing without it.
int16_t AllocFootholdNode();
void InsertFootholdNode();
void DeleteFootholdNode();
void AddFootholdChain();
void AppendFootholdNode();
void CycleFootholdNodeType();
void EraseFootholds();
void PasteFootholds();
void ApplyFootholds();
// The hover tests at the mouse: the last node under it, and the segment of
// a chain drawn left to right under it.
void HitTestFootholdNodes();
void HitTestFootholdChain();

// ------------------------------------------------------------ levels

// Pays the EXP of each level the character can leave, up to level 200, with
// its points and growth; then the sound and a recomputation with refill.
void LevelUp();
// The tooltip text of effect id 101..155 (100 + skill id) at `level`; with
// `apply` it also writes that effect's value, second value and factor. Code
// 0 in the text is the bitmap font's line break.
std::string SkillEffectText(int32_t effectId, int32_t level, bool apply);
// The same into `text`, whose capacity is kept (no allocation once it is
// large enough); with nullptr only the values are applied.
void WriteSkillEffectText(int32_t effectId, int32_t level, bool apply, std::string* text);

// Every variable of the module back to its value at start.
void Reset();

}  // namespace mob

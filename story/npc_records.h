// The records of the story database: NPCs with their look and animation
// slots, their entries (offers) with rules and outcomes, and the dialogue
// documents with pages, scene commands, links and commands, in file order.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "base/byte_text.h"
#include "base/codec.h"
#include "world/character.h"

using codec::GrowArray;

// Kinds of an animation slot.
namespace AnimKind {
enum : uint8_t { Empty = 0, Stand, Hold, Talk, Loop, Move, Once, YoYo, Short, Blink, Keep = 255 };
}

// Kinds of an entry.
namespace EntryKind {
enum : uint8_t { Dialogue = 0, Shop = 1, Stash = 2, Gachapon = 3 };
}

// Cell attributes with a meaning of their own.
namespace CellAttr {
enum : uint8_t {
  Icon = 9,
  SecondFace = 10,
  Link = 97,
  OptionMarker = 98,
  CommandButton = 99,
  LineBreak = 100
};
}

// Command types (0 and above: RUN of that quest id).
namespace CommandType {
enum : int16_t {
  GoTo = -8,
  Warp = -7,
  Give = -6,
  Jump = -5,
  Mission = -4,
  Reward = -3,
  Trans = -2,
  Exit = -1
};
}

// Page-command (scene command) kinds.
namespace SceneKind {
enum : uint8_t {
  Effect = 1,
  Opacity = 2,
  Title = 3,
  Sd = 4,
  Evt = 5,
  Evt2 = 6,
  Anim = 7,
  Sd3 = 8,
  Mc = 9,
  Mo = 10,
  Snd = 11,
  Bgm = 12,
  Anm2 = 13,
};
}

// Link types.
namespace LinkType {
enum : uint8_t { Item = 0, Monster = 1, Kill = 2 };
}

struct Cell {
  uint8_t glyph = 0;
  uint8_t attribute = 0;
  template <class IO>
  void Io(IO& io) {
    io(glyph, attribute);
  }
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct Levitation {
  int16_t active = 0;  // -1 on
  float phaseStep = 0;
  float amplitude = 0;
  float phase = 0;
  template <class IO>
  void Io(IO& io) {
    io(active, phaseStep, amplitude, phase);
  }
};

struct AnimationSlot {
  uint8_t kind = 0;
  uint8_t weight = 0;
  uint8_t frames = 0;
  uint8_t duration = 0;
  int16_t nextRule = 0;
  int16_t rowY = 0;
  float halfFrames = 0;
  float speed = 0;
  template <class IO>
  void Io(IO& io) {
    io(kind, weight, frames, duration, nextRule, rowY, halfFrames, speed);
  }
};

struct NpcLook {
  std::string spriteName;
  std::string displayName;
  int16_t hasSprite = 0;  // -1 when a sprite sheet was found
  float x = 0, y = 0;
  int16_t patrolLeft = 0, patrolRight = 0, patrolRange = 0;
  uint8_t facingRule = 0;
  int16_t frameWidth = 0, frameHeight = 0;
  int16_t anchorX = 0, anchorXMirrored = 0;
  int16_t hitWidth = 0, hitHalfWidth = 0;
  int16_t anchorY = 0;
  float walkSpeed = 0;
  Levitation levitation;
  std::array<AnimationSlot, 9> animations{};
  template <class IO>
  void Io(IO& io) {
    io(spriteName, displayName, hasSprite, x, y, patrolLeft, patrolRight, patrolRange, facingRule, frameWidth,
       frameHeight, anchorX, anchorXMirrored, hitWidth, hitHalfWidth, anchorY, walkSpeed, levitation,
       animations);
  }
};

struct Bubble {
  static constexpr codec::ArrayBounds kTextBounds{"Bubble.text", 0, 1, 32767};
  GrowArray<Cell> text;
  int16_t lineCount = 0;
  std::string name;
  uint8_t alignment = 0;
  template <class IO>
  void Io(IO& io) {
    io(codec::Bounded(text, kTextBounds), lineCount, name, alignment);
  }
};

struct EntryRules {
  static constexpr codec::ArrayBounds kConditionBounds{"EntryRules.conditions", 1, 1, 255};
  uint8_t minLevel = 1;
  uint8_t maxLevel = 200;
  uint8_t jobRule = 7;
  uint8_t gender = 0;
  uint8_t initialVisibility = 0;
  GrowArray<int16_t> conditions;
  uint8_t conditionCount = 0;
  template <class IO>
  void Io(IO& io) {
    io(minLevel, maxLevel, jobRule, gender, initialVisibility, codec::Bounded(conditions, kConditionBounds),
       conditionCount);
  }
};

struct RandomReward {
  int32_t value = 0;
  int16_t count = 0;
  uint8_t type = 0;
  template <class IO>
  void Io(IO& io) {
    io(value, count, type);
  }
};

struct QuestJump {
  int16_t questId = 0;
  uint8_t value = 0;
  uint8_t kind = 0;
  template <class IO>
  void Io(IO& io) {
    io(questId, value, kind);
  }
};

struct EntryOutcome {
  static constexpr codec::ArrayBounds kRandomRewardBounds{"EntryOutcome.randomRewards", 1, 1, 255};
  static constexpr codec::ArrayBounds kQuestJumpBounds{"EntryOutcome.questJumps", 1, 1, 255};
  uint8_t progressAction = 0;
  int16_t switchChange1 = 0;
  int16_t switchChange2 = 0;
  uint8_t fadeMode = 0;
  int16_t followUpQuest = 0;
  int32_t tavosGiven = 0;
  int32_t tavosTaken = 0;
  int16_t skillBookId = 0;
  uint8_t apGiven = 0;
  uint8_t spGiven = 0;
  uint8_t spTier = 0;
  uint8_t jobChange = 0;
  uint8_t hpGainTier = 0;
  uint8_t mpGainTier = 0;
  uint8_t spawnChoice = 0;
  std::array<int16_t, 3> itemIds{};
  std::array<uint8_t, 3> itemCounts{};
  int32_t expGiven = 0;
  Location transferTo;
  int16_t warpNpc = 0;
  GrowArray<RandomReward> randomRewards;
  uint8_t randomRewardCount = 0;
  GrowArray<QuestJump> questJumps;
  uint8_t questJumpCount = 0;
  uint8_t rewardWindowMode = 0;
  template <class IO>
  void Io(IO& io) {
    io(progressAction, switchChange1, switchChange2, fadeMode, followUpQuest, tavosGiven, tavosTaken,
       skillBookId, apGiven, spGiven, spTier, jobChange, hpGainTier, mpGainTier, spawnChoice, itemIds,
       itemCounts, expGiven, transferTo, warpNpc, codec::Bounded(randomRewards, kRandomRewardBounds),
       randomRewardCount, codec::Bounded(questJumps, kQuestJumpBounds), questJumpCount, rewardWindowMode);
  }
};

struct ItemPage {
  std::array<int16_t, 31> slots{};
  template <class IO>
  void Io(IO& io) {
    io(slots);
  }
};

struct PageCommand {
  static constexpr codec::ArrayBounds kTextsBounds{"PageCommand.texts", 0, 1, 255};
  static constexpr codec::ArrayBounds kParamBounds{"PageCommand.params", 0, 1, 255};
  uint8_t kind = 0;
  int16_t value = 0;
  GrowArray<std::string> texts;
  GrowArray<uint8_t> params;
  template <class IO>
  void Io(IO& io) {
    io(kind, value, codec::Bounded(texts, kTextsBounds), codec::Bounded(params, kParamBounds));
  }
  // Parameter i, 0 when the array does not hold it.
  int32_t Param(int32_t i) const {
    const uint8_t* p = params.Get(i);
    return p ? *p : 0;
  }
  // Text i, empty when the array does not hold it.
  std::string Text(int32_t i) const {
    const std::string* t = texts.Get(i);
    return t ? *t : std::string();
  }
};

struct Page {
  static constexpr codec::ArrayBounds kSceneCommandBounds{"Page.sceneCommands", 1, 1, 255};
  int16_t firstCell = 0;
  int16_t lastCell = 0;
  GrowArray<PageCommand> sceneCommands;
  uint8_t sceneCommandCount = 0;
  template <class IO>
  void Io(IO& io) {
    io(firstCell, lastCell, codec::Bounded(sceneCommands, kSceneCommandBounds), sceneCommandCount);
  }
  // The commands the page really holds (the smaller of the stored count and
  // the array), so a damaged count never reads past them.
  int32_t CommandCount() const {
    return sceneCommands.allocated()
               ? std::max(0, std::min<int32_t>(sceneCommandCount, sceneCommands.upper()))
               : 0;
  }
};

struct LinkTarget {
  std::string name;
  int16_t targetId = 0;
  uint8_t type = 0;
  template <class IO>
  void Io(IO& io) {
    io(name, targetId, type);
  }
};

struct CommandArg {
  uint8_t kind = 0;
  int32_t id = 0;
  int16_t amount = 0;
  template <class IO>
  void Io(IO& io) {
    io(kind, id, amount);
  }
};

struct Command {
  static constexpr codec::ArrayBounds kArgBounds{"Command.args", 1, 1, 255};
  static constexpr codec::ArrayBounds kJumpPageBounds{"Command.jumpPages", 1, 1, 255};
  uint8_t style = 0;
  uint8_t captionColour = 0;
  Location target;
  std::string caption;
  int32_t value = 0;
  int16_t value2 = 0;
  int16_t type = 0;
  uint8_t key = 0;
  GrowArray<CommandArg> args;
  uint8_t jumpCount = 0;
  GrowArray<uint8_t> jumpPages;
  template <class IO>
  void Io(IO& io) {
    io(style, captionColour, target, caption, value, value2, type, key, codec::Bounded(args, kArgBounds),
       jumpCount, codec::Bounded(jumpPages, kJumpPageBounds));
  }
};

struct Document {
  static constexpr codec::ArrayBounds kPageBounds{"Document.pages", 0, 0, 254};
  static constexpr codec::ArrayBounds kLinkBounds{"Document.links", 1, 1, 255};
  static constexpr codec::ArrayBounds kCommandBounds{"Document.commands", 1, 1, 255};
  GrowArray<Cell> cells;
  GrowArray<Page> pages;  // page k is shown while the progress is k + 1
  GrowArray<LinkTarget> links;
  uint8_t linkCount = 0;
  GrowArray<Command> commands;
  uint8_t commandCount = 0;
  template <class IO>
  void Io(IO& io) {
    io(cells, codec::Bounded(pages, kPageBounds), codec::Bounded(links, kLinkBounds), linkCount,
       codec::Bounded(commands, kCommandBounds), commandCount);
  }

  // A new document: one line-break cell and one empty page 0.
  static Document Fresh();
  // The links and commands the document really holds (the smaller of the
  // stored count and the array), so a damaged count never reads past them.
  int32_t LinkCount() const;
  int32_t CommandCount() const;
  const Command* CommandAt(int32_t n) const;
  // Page index p (0-based), or nullptr.
  const Page* PageAt(int32_t p) const { return pages.Get(p); }
  // The number of pages (the highest progress that shows a page).
  int32_t PageCount() const { return pages.allocated() ? pages.upper() + 1 : 0; }
  // A page counts as empty when its bounds are equal and the one cell is a
  // line break (or missing), or when there is no such page.
  bool PageIsEmpty(int32_t p) const;
};

struct Entry {
  static constexpr codec::ArrayBounds kItemPageBounds{"Entry.itemPages", 0, 0, 8};
  std::string title;
  int16_t questId = 0;
  uint8_t kind = 0;
  uint8_t subKind = 0;
  EntryRules rules;
  EntryOutcome outcome;
  GrowArray<ItemPage> itemPages;  // pages 0..8
  uint8_t reserved1 = 0;
  uint8_t reserved2 = 0;
  uint8_t availability = 0;
  Document document;
  template <class IO>
  void Io(IO& io) {
    io(title, questId, kind, subKind, rules, outcome, codec::Bounded(itemPages, kItemPageBounds), reserved1,
       reserved2, availability, document);
  }
};

struct Npc {
  static constexpr codec::ArrayBounds kEntryBounds{"Npc.entries", 1, 1, 32767};
  static constexpr codec::ArrayBounds kBubbleBounds{"Npc.bubbles", 1, 1, 255};
  std::string key;  // empty: a free slot
  Location location;
  int16_t entryCount = 0;  // -n: a linked copy of NPC n
  GrowArray<Entry> entries;
  NpcLook look;
  uint8_t bubbleCount = 0;
  GrowArray<Bubble> bubbles;
  template <class IO>
  void Io(IO& io) {
    io(key, location, entryCount, codec::Bounded(entries, kEntryBounds), look, bubbleCount,
       codec::Bounded(bubbles, kBubbleBounds));
  }
};

struct StoryExtraItem {
  int16_t number = 0;
  uint8_t mark = 0;
  template <class IO>
  void Io(IO& io) {
    io(number, mark);
  }
};

struct StoryExtra {
  static constexpr codec::ArrayBounds kItemBounds{"StoryExtra.items", 0, 1, 255};
  ByteText first, second, third;
  GrowArray<StoryExtraItem> items;
  uint8_t itemCount = 0;
  template <class IO>
  void Io(IO& io) {
    io(first, second, third, codec::Bounded(items, kItemBounds), itemCount);
  }
};

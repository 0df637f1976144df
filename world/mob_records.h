// The stored records of the mob module: mob types with their action slots,
// the monster-card collection sets, and the per-map spawn records with their
// foothold node graphs. Each record lists its fields once, in file order, for
// the record codec.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "base/codec.h"
#include "world/character.h"

namespace mob {

// A mob's monster card: the card item, its drop chance and the kills of this
// mob the character needs before it can drop.
struct CollectionDrop {
  int16_t itemId = 0;
  uint8_t chance = 0;       // percent
  uint8_t killsNeeded = 0;  // kills of this mob before the card can drop
  template <class IO>
  void Io(IO& io) {
    io(itemId, chance, killsNeeded);
  }
};

// The portrait cut from a mob's picture for the bestiary and the panels.
struct SpriteRect {
  int16_t left = 0, top = 0, width = 0, height = 0;
  template <class IO>
  void Io(IO& io) {
    io(left, top, width, height);
  }
};

// The arguments of the POWER-UP and SUMMON action kinds. A SUMMON slot's
// list of template ids is kept beside the slots, in MobTemplate::summonLists.
struct [[gnu::packed]] MobActionArgs {
  // POWER-UP: the defence bonus. SUMMON: the upper index of the slot's
  // summon list, kept equal to the list's own bounds when written (the
  // bounds are what counts).
  int16_t value;
  float reduction;  // POWER-UP: taken from all four element factors
  int16_t avoidBonus;
  int16_t accuracyBonus;
};

// One of the 21 action slots of a mob type; slot 19 is the hurt reaction and
// slot 20 the dying animation. Kept as the file holds it (27 bytes, in file
// order), so loading a slot is one copy. No member initialisers, so a
// template built for decoding leaves its slots to the reader: `MobAction{}`
// and a template's own slots start all zero.
struct [[gnu::packed]] MobAction {
  static constexpr bool kFileImage = true;
  uint8_t kind;  // behaviour kind 1..18
  // The slot that follows: > 0 slot next - 1; 0 a weighted choice; < 0 the
  // first or last decimal digit of its absolute value, minus 1.
  int16_t next;
  uint8_t weight;  // percent points in the weighted choices
  uint8_t frames;
  float keyFrame;
  float frameSpeed;  // frames per step unit
  int16_t rowY;      // y of the animation strip in the picture
  uint8_t parameter;
  // Kind 17: 0 stomp, 1 magic, 2 stun. Slot 19: the style of the ordinary
  // attacks (0..6, 99 never attacks).
  uint8_t attackStyle;
  MobActionArgs args;
};
static_assert(sizeof(MobAction) == 27, "an action slot is kept as its 27 bytes in the file");

inline constexpr int32_t kActionSlots = 21;

// The template ids a SUMMON slot calls, elements 0..upper.
using SummonList = codec::SmallArray<int16_t>;

// The action slots of a template with the summon lists beside them, as the
// file holds them: each slot's fields followed by its summon list.
struct ActionSlots {
  std::array<MobAction, kActionSlots>& actions;
  codec::SideArrays<SummonList>& summonLists;
  template <class IO>
  void Io(IO& io) {
    for (int32_t i = 0; i < kActionSlots; ++i) {
      if constexpr (std::is_same_v<IO, codec::Reader>) {
        // The slots without a summon list (nearly all) are copied as a run.
        const int32_t run = io.ImagesBeforeEmptyArrays(actions.data() + i, kActionSlots - i);
        // Their lists are none: one held for them (by a record read over) goes.
        if (!summonLists.empty() && (summonLists.end() - 1)->first >= i) {
          for (int32_t k = i; k < i + run; ++k) summonLists.Erase(k);
        }
        i += run;
        if (i == kActionSlots) break;
      }
      io(actions[static_cast<size_t>(i)], codec::Beside(summonLists, i));
    }
  }
};

// A mob type; its index in mob::templates is the mob id used everywhere.
struct MobTemplate {
  std::string name;  // key name, upper case; the picture is "mob\" + the name cut before "!"
  std::string displayName;
  uint8_t level = 0;
  int32_t hp = 0;
  int32_t exp = 0;
  int16_t weaponAttack = 0;
  int16_t magicAttack = 0;
  int16_t stunAttack = 0;
  int16_t defence = 0;
  int16_t accuracy = 0;
  int16_t avoid = 0;
  float fireFactor = 0;
  int16_t reserved1 = 0;
  float coldFactor = 0;
  float lightningFactor = 0;
  float holyFactor = 0;
  int16_t kind = 0;  // spawn and death behaviour; > 0 also delays the first appearance
  uint8_t dropChance = 0;
  uint8_t maxDrops = 0;  // also the stun seconds of its stun skill attack
  uint8_t grade = 0;
  uint8_t nameColour = 0;
  int16_t moneyMin = 0;
  int16_t moneyRange = 0;
  codec::SmallArray<int16_t> orderedDrops;  // 1-based, walked in order
  uint8_t orderedDropCount = 0;
  codec::SmallArray<int16_t> randomDrops;  // 1-based, one taken at random
  uint8_t randomDropCount = 0;
  CollectionDrop card;
  int16_t frameWidth = 0;
  int16_t frameHeight = 0;
  int16_t footOffset = 0;
  int16_t reserved2 = 0;
  int16_t anchorLeft = 0;
  int16_t anchorRight = 0;
  int16_t hoverHalfWidth = 0;
  int16_t barWidth = 0;
  int16_t height = 0;
  float walkSpeed = 0;
  SpriteRect picture;
  std::array<MobAction, kActionSlots> actions;
  // The SUMMON slots' lists of template ids (elements 0..upper), by slot;
  // the slots without one hold none.
  codec::SideArrays<SummonList> summonLists;
  int32_t hitSound = 0;
  float bobAmplitude = 0;
  float bobSpeed = 0;
  int16_t neverFlip = 0;

  MobTemplate() : actions{} {}
  // For the reader, which writes every slot.
  explicit MobTemplate(codec::ForDecoding) {}

  template <class IO>
  void Io(IO& io) {
    io(name, displayName, level, hp, exp, weaponAttack, magicAttack, stunAttack, defence, accuracy, avoid,
       fireFactor, reserved1, coldFactor, lightningFactor, holyFactor, kind, dropChance, maxDrops, grade,
       nameColour, moneyMin, moneyRange, orderedDrops, orderedDropCount, randomDrops, randomDropCount, card,
       frameWidth, frameHeight, footOffset, reserved2, anchorLeft, anchorRight, hoverHalfWidth, barWidth,
       height, walkSpeed, picture, ActionSlots{actions, summonLists}, hitSound, bobAmplitude, bobSpeed,
       neverFlip);
  }
  // A slot's summon list; never allocated for a slot that has none.
  const SummonList& Summons(int32_t slot) const {
    static const SummonList kNone{};
    const SummonList* list = summonLists.Find(slot);
    return list ? *list : kNone;
  }
};

// One card of a collection set.
struct CollectionMember {
  int16_t mobId = 0;
  uint8_t iconColumn = 0;
  uint8_t unused = 0;
  template <class IO>
  void Io(IO& io) {
    io(mobId, iconColumn, unused);
  }
};

// A monster-card collection set; which statistic it raises is fixed by its
// position in mob::collectionSets.
struct CollectionSet {
  codec::GrowArray<CollectionMember> members;  // 0-based, 0..lastMember
  uint8_t lastMember = 0;
  uint8_t bonusCaption = 0;  // the label the character window shows for the bonus
  uint8_t fullBonus = 0;
  template <class IO>
  void Io(IO& io) {
    io(members, lastMember, bonusCaption, fullBonus);
  }
};

// Node types of the foothold graph.
namespace NodeType {
enum : uint8_t {
  Plain = 0,
  Start = 1,      // left end: a walker going left turns
  End = 2,        // right end: a walker going right turns
  Wall = 3,       // plain for mobs; the jump-quest avatar cannot pass it
  Rope = 4,       // plain for mobs; the jump-quest avatar may grab it
  EndOrGo = 5,    // right ledge: turn, or jump down
  StartOrGo = 6,  // left ledge: turn, or jump down
  Fork = 7,       // next leads on at the same height, alt is a second branch
  Merge = 8,      // prev is one incoming chain, alt the other
};
}

// One point of a map's foothold graph, kept as its 13 bytes in the file, so
// a map's nodes load in one copy. No member initialisers, so they are not
// zeroed before that copy: `FootholdNode{}` and a new array's nodes are all
// zero.
struct [[gnu::packed]] FootholdNode {
  static constexpr bool kFileImage = true;
  uint8_t type;
  int16_t mob;  // template id placed on this node, 0 none
  int16_t x, y;
  int16_t prev;  // node to the left, 0 none
  int16_t next;  // node to the right, 0 none
  int16_t alt;   // second link of a fork or a merge, 0 none
};
static_assert(sizeof(FootholdNode) == 13, "a foothold node is kept as its 13 bytes in the file");

// The spawn and foothold record of one map.
struct SpawnRecord {
  codec::GrowArray<FootholdNode> nodes;  // 1-based; walks go over 1..nodeCount
  int16_t nodeCount = 0;
  Location map;
  int16_t region = 0;
  template <class IO>
  void Io(IO& io) {
    io(nodes, nodeCount, map, region);
  }
};

}  // namespace mob

// The mob compiler: `[mob NAME]`, `[collection N]` and `[spawn NAME]`
// sections into MobTemplate, CollectionSet and SpawnRecord records.
#include "tools/contentc/mob_file.h"

#include <functional>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "world/mob.h"

namespace content {

namespace {

using mob::MobAction;
using mob::MobTemplate;

// One field of a record as the source names it: the value's fields in
// order, each stored into one member.
using Setter = std::function<void(MobTemplate&, const std::string&, const Entry&)>;

// Makes the setter for a plain member. The member's own type picks the parser and the range, so a
// uint8_t member asks for 0..255 and an int16_t member for -32768..32767; changing a member's type
// changes what the source may hold.
template <class T>
Setter Num(T MobTemplate::*member) {
  return [member](MobTemplate& t, const std::string& s, const Entry& e) {
    if constexpr (std::is_floating_point_v<T>) {
      t.*member = static_cast<T>(ParseNumber(s, e));
    } else {
      t.*member =
          static_cast<T>(ParseInt(s, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), e));
    }
  };
}

// Does the same for a member of a record inside the template, reached through two member pointers.
// It suits integer members only: for a floating type, min() is the smallest positive value, not
// the lowest.
template <class R, class T>
Setter Sub(R MobTemplate::*record, T R::*member) {
  return [record, member](MobTemplate& t, const std::string& s, const Entry& e) {
    (t.*record).*member =
        static_cast<T>(ParseInt(s, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), e));
  };
}

// The template fields by their source keys; a key with several members
// takes that many "|" fields.
const std::vector<std::pair<std::string_view, std::vector<Setter>>>& Fields() {
  // Built on the first call and shared from then on. The order of the setters is the order of the
  // "|" fields in the source, and their number is the number of fields the key demands, so adding,
  // removing or moving one changes the source format.
  static const std::vector<std::pair<std::string_view, std::vector<Setter>>> kFields = {
      {"level", {Num(&MobTemplate::level)}},
      {"hp", {Num(&MobTemplate::hp)}},
      {"exp", {Num(&MobTemplate::exp)}},
      {"attack",
       {Num(&MobTemplate::weaponAttack), Num(&MobTemplate::magicAttack), Num(&MobTemplate::stunAttack)}},
      {"defence", {Num(&MobTemplate::defence)}},
      {"accuracy", {Num(&MobTemplate::accuracy)}},
      {"avoid", {Num(&MobTemplate::avoid)}},
      {"elements",
       {Num(&MobTemplate::fireFactor), Num(&MobTemplate::coldFactor), Num(&MobTemplate::lightningFactor),
        Num(&MobTemplate::holyFactor)}},
      {"kind", {Num(&MobTemplate::kind)}},
      {"drops", {Num(&MobTemplate::dropChance), Num(&MobTemplate::maxDrops), Num(&MobTemplate::grade)}},
      {"nameColour", {Num(&MobTemplate::nameColour)}},
      {"money", {Num(&MobTemplate::moneyMin), Num(&MobTemplate::moneyRange)}},
      {"card",
       {Sub(&MobTemplate::card, &mob::CollectionDrop::itemId),
        Sub(&MobTemplate::card, &mob::CollectionDrop::chance),
        Sub(&MobTemplate::card, &mob::CollectionDrop::killsNeeded)}},
      {"frame",
       {Num(&MobTemplate::frameWidth), Num(&MobTemplate::frameHeight), Num(&MobTemplate::footOffset)}},
      {"anchor", {Num(&MobTemplate::anchorLeft), Num(&MobTemplate::anchorRight)}},
      {"hover", {Num(&MobTemplate::hoverHalfWidth), Num(&MobTemplate::barWidth), Num(&MobTemplate::height)}},
      {"walkSpeed", {Num(&MobTemplate::walkSpeed)}},
      {"picture",
       {Sub(&MobTemplate::picture, &mob::SpriteRect::left), Sub(&MobTemplate::picture, &mob::SpriteRect::top),
        Sub(&MobTemplate::picture, &mob::SpriteRect::width),
        Sub(&MobTemplate::picture, &mob::SpriteRect::height)}},
      {"hitSound", {Num(&MobTemplate::hitSound)}},
      {"bob", {Num(&MobTemplate::bobAmplitude), Num(&MobTemplate::bobSpeed)}},
      {"neverFlip", {Num(&MobTemplate::neverFlip)}},
  };
  return kFields;
}

// Behaviour kinds by their source names.
const std::map<std::string, uint8_t, std::less<>> kKinds = {
    {"stand", 1},  {"pose", 2},    {"idle", 3},     {"stand4", 4}, {"rise", 5},
    {"walk", 6},   {"leap", 7},    {"roam", 8},     {"hop", 9},    {"dash", 10},
    {"hover", 11}, {"once", 12},   {"stand13", 13}, {"slow", 14},  {"powerup", 16},
    {"skill", 17}, {"summon", 18}, {"hurt", 19},    {"dying", 20},
};

// These names are matched exactly, and "-" stands for type 0.
const std::map<std::string, uint8_t, std::less<>> kNodeTypes = {
    {"-", 0},       {"START", 1},     {"END", 2},  {"WALL", 3},  {"ROPE", 4},
    {"ENDORGO", 5}, {"STARTORGO", 6}, {"FORK", 7}, {"MERGE", 8},
};

// Splits at white space. Runs of blanks give no empty words, and a blank text gives an empty list.
std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Stores the ids from index 1 and their number in count: "12 40" puts 12 at 1 and 40 at 2, with
// count 2. An empty value gives an empty list and count 0.
void FillList(codec::SmallArray<int16_t>& list, uint8_t& count, const Entry& e) {
  std::vector<std::string> ids = Words(e.value);
  // The count is kept in one byte, so a longer list could not be represented.
  if (ids.size() > 255) e.Fail("a drop list of more than 255 items");
  list.Allocate(1, static_cast<int32_t>(ids.size()));
  for (size_t i = 0; i < ids.size(); ++i)
    list[static_cast<int32_t>(i + 1)] = static_cast<int16_t>(ParseInt(ids[i], 1, 32767, e));
  count = static_cast<uint8_t>(ids.size());
}

// "slot.N = kind | next | weight | frames | keyFrame | frameSpeed | strip | parameter | attackStyle";
// the strip is the animation row, counted in frame heights.
void ParseSlot(MobTemplate& t, const Entry& e, int32_t slot) {
  // The template's frameHeight must be set before this is called, because the strip is turned into
  // pixels here.
  std::vector<std::string> f = e.Fields();
  if (f.size() != 9) e.Fail("an action slot has 9 fields");
  auto kind = kKinds.find(f[0]);
  // The next lines use `kind` without another test, so they rely on Fail not returning. The number
  // 15 has no name in kKinds and so cannot be written in a source.
  if (kind == kKinds.end()) e.Fail("unknown behaviour kind \"" + f[0] + "\"");
  MobAction& a = t.actions[static_cast<size_t>(slot)];
  a.kind = kind->second;
  a.next = static_cast<int16_t>(ParseInt(f[1], -32768, 32767, e));
  a.weight = static_cast<uint8_t>(ParseInt(f[2], 0, 255, e));
  a.frames = static_cast<uint8_t>(ParseInt(f[3], 0, 255, e));
  a.keyFrame = static_cast<float>(ParseNumber(f[4], e));
  a.frameSpeed = static_cast<float>(ParseNumber(f[5], e));
  // Strip 3 with a frame height of 60 gives rowY 180.
  a.rowY = static_cast<int16_t>(ParseInt(f[6], 0, 100, e) * t.frameHeight);
  a.parameter = static_cast<uint8_t>(ParseInt(f[7], 0, 255, e));
  a.attackStyle = static_cast<uint8_t>(ParseInt(f[8], 0, 255, e));
}

// A summon line put aside until all templates are built. It holds the template's index, not a
// pointer, because the vector of templates still grows and may move its elements. The entry is
// kept so that a later error can point at its line.
struct PendingSummons {
  int32_t templateIndex;
  int32_t slot;
  std::vector<std::string> names;
  Entry where;
};

// "args.N = defence | reduction | avoid | accuracy" (POWER-UP) or
// "args.N = summon NAME NAME ..." (SUMMON).
void ParseArgs(MobTemplate& t, const Entry& e, int32_t slot, int32_t templateIndex,
               std::vector<PendingSummons>& out) {
  mob::MobActionArgs& a = t.actions[static_cast<size_t>(slot)].args;
  std::vector<std::string> w = Words(e.value);
  // The first word decides which form is read, not the kind of the slot. The names are just
  // collected here; BuildMobTables looks them up and refuses an empty list.
  if (!w.empty() && w[0] == "summon") {
    out.push_back({templateIndex, slot, std::vector<std::string>(w.begin() + 1, w.end()), e});
    return;
  }
  std::vector<std::string> f = e.Fields();
  if (f.size() != 4) e.Fail("POWER-UP arguments are defence | reduction | avoid | accuracy");
  a.value = static_cast<int16_t>(ParseInt(f[0], -32768, 32767, e));
  a.reduction = static_cast<float>(ParseNumber(f[1], e));
  a.avoidBonus = static_cast<int16_t>(ParseInt(f[2], -32768, 32767, e));
  a.accuracyBonus = static_cast<int16_t>(ParseInt(f[3], -32768, 32767, e));
}

// "slot.12" with the prefix "slot." gives 12. The range 0..20 keeps the result inside the action
// table, which ParseSlot and ParseArgs index without a test.
int32_t SlotOf(const Entry& e, std::string_view prefix) {
  return static_cast<int32_t>(ParseInt(e.key.substr(prefix.size()), 0, 20, e));
}

// Builds one template in two steps: the entries are read in source order, but slots and arguments
// are set aside and parsed after the loop. `index` is the template's place in the output, needed
// for the summons.
MobTemplate BuildTemplate(const Section& s, int32_t index, std::vector<PendingSummons>& summons) {
  MobTemplate t;
  t.name = s.name;
  // CheckFootholdTexts raises names to upper case before its lookup, so a key name with lower-case
  // letters could not be matched there.
  for (char c : t.name) {
    if (c >= 'a' && c <= 'z') s.Fail("a mob's key name is upper case");
  }
  std::set<std::string> seen;
  // Slots are read after the frame size, which their strips are counted in.
  std::vector<const Entry*> slots, args;
  for (const Entry& e : s.entries) {
    // Keys are compared as whole texts, slot and argument keys included, so a repeated field is
    // refused and cannot silently replace the first.
    if (!seen.insert(e.key).second) e.Fail("\"" + e.key + "\" is given twice");
    if (e.key == "displayName") {
      CheckPrintable(e.value, e);
      t.displayName = e.value;
    } else if (e.key == "ordered") {
      FillList(t.orderedDrops, t.orderedDropCount, e);
    } else if (e.key == "random") {
      FillList(t.randomDrops, t.randomDropCount, e);
    } else if (e.key.rfind("slot.", 0) == 0) {
      slots.push_back(&e);
    } else if (e.key.rfind("args.", 0) == 0) {
      args.push_back(&e);
    } else {
      bool known = false;
      for (const auto& [key, setters] : Fields()) {
        if (e.key != key) continue;
        std::vector<std::string> f = e.Fields();
        // The count is compared before any setter runs, since setters[i] is paired with field i.
        // "attack" takes three fields: weapon, magic and stun.
        if (f.size() != setters.size())
          e.Fail("\"" + e.key + "\" takes " + std::to_string(setters.size()) + " fields");
        for (size_t i = 0; i < f.size(); ++i) setters[i](t, f[i], e);
        known = true;
      }
      if (!known) e.Fail("unknown mob field \"" + e.key + "\"");
    }
  }
  // The "frame" key may stand below the slots in the source; reading them here makes frameHeight
  // final by then.
  for (const Entry* e : slots) ParseSlot(t, *e, SlotOf(*e, "slot."));
  for (const Entry* e : args) ParseArgs(t, *e, SlotOf(*e, "args."), index, summons);
  // The weighted choices must end inside slots 0..20.
  int32_t up = 0, down = 0;
  // Two sums are needed because a choice may run upwards from 0 or downwards from 19, and the
  // downward run does not reach slot 20. A weight of 100 on slot 20 alone gives up = 100 but down
  // = 0, and is refused.
  for (int32_t i = 0; i <= 20; ++i) up += t.actions[static_cast<size_t>(i)].weight;
  for (int32_t i = 19; i >= 0; --i) down += t.actions[static_cast<size_t>(i)].weight;
  if (up < 100 || down < 100) s.Fail("the slot weights add up to less than 100");
  if (t.actions[mob::kHurtSlot].frames == 0 || t.actions[mob::kDyingSlot].frames == 0) {
    s.Fail("slots 19 (hurt) and 20 (dying) need their frames");
  }
  // A zero height would also have put the row of each slot at 0, whatever its strip.
  if (t.frameWidth <= 0 || t.frameHeight <= 0) s.Fail("a mob needs its frame size");
  return t;
}

// Builds one collection set. `ids` must already hold the mobs of the whole source, so a set may
// stand above the mobs it names.
mob::CollectionSet BuildSet(const Section& s, const std::map<std::string, int16_t>& ids) {
  mob::CollectionSet set;
  s.CheckKeys({"caption", "fullBonus", "members"}, false);
  if (const Entry* e = s.Find("caption")) set.bonusCaption = static_cast<uint8_t>(e->Int(0, 255));
  if (const Entry* e = s.Find("fullBonus")) set.fullBonus = static_cast<uint8_t>(e->Int(0, 255));
  const Entry* m = s.Find("members");
  if (!m) s.Fail("a collection set needs its members");
  // "NAME:COLUMN" per member.
  std::vector<std::string> w = Words(m->value);
  if (w.empty() || w.size() > 11) m->Fail("a set has 1..11 members");
  // Members are numbered from 0, unlike the drop lists and nodes, which start at 1.
  set.members.Allocate(0, static_cast<int32_t>(w.size()) - 1);
  for (size_t i = 0; i < w.size(); ++i) {
    // "SNAIL:4" gives the name "SNAIL" and column 4. Without a colon, substr takes the whole word
    // and iconColumn keeps its default.
    size_t colon = w[i].find(':');
    std::string name = w[i].substr(0, colon);
    auto id = ids.find(name);
    if (id == ids.end()) m->Fail("unknown mob \"" + name + "\"");
    mob::CollectionMember& cm = set.members[static_cast<int32_t>(i)];
    cm.mobId = id->second;
    if (colon != std::string::npos)
      cm.iconColumn = static_cast<uint8_t>(ParseInt(w[i].substr(colon + 1), 0, 255, *m));
  }
  // This is the last index, not the count: three members give 2. The test for an empty list above
  // keeps it from wrapping round to 255.
  set.lastMember = static_cast<uint8_t>(w.size() - 1);
  return set;
}

// "[spawn NAME]": map = world | area | sub, region = N, and one line per node:
// "N = TYPE | MOB or - | x | y | prev | next | alt".
mob::SpawnRecord BuildSpawn(const Section& s, const std::map<std::string, int16_t>& ids) {
  // Reads a record in three passes: find the highest node number, fill the nodes, then compare
  // their positions. The name of the section is not stored in the record.
  mob::SpawnRecord rec;
  const Entry* map = s.Find("map");
  if (!map) s.Fail("a spawn record needs its map");
  std::vector<std::string> f = map->Fields();
  if (f.size() != 3) map->Fail("map = world | area | sub");
  // World and area start at 1, while sub may be 0 for the area's own map.
  rec.map = {static_cast<uint8_t>(ParseInt(f[0], 1, 255, *map)),
             static_cast<uint8_t>(ParseInt(f[1], 1, 255, *map)),
             static_cast<uint8_t>(ParseInt(f[2], 0, 255, *map))};
  if (const Entry* r = s.Find("region")) rec.region = static_cast<int16_t>(r->Int(0, 32767));
  // The true lets the numbered node lines through beside the two named keys.
  s.CheckKeys({"map", "region"}, true);
  int32_t count = 0;
  for (const Entry& e : s.entries) {
    // The highest number gives the size, so the lines may come in any order.
    if (e.IsIndex()) count = std::max(count, e.Index());
  }
  // A record without nodes is valid and keeps its map and region.
  if (count == 0) {
    rec.nodeCount = 0;
    return rec;
  }
  rec.nodes.Allocate(1, count);
  std::set<int32_t> given;
  for (const Entry& e : s.entries) {
    if (!e.IsIndex()) continue;
    int32_t n = e.Index();
    // Together with the highest number found above, this keeps n within 1..count, the bounds the
    // nodes were allocated with.
    if (n < 1 || !given.insert(n).second) e.Fail("node numbers run 1.. and each is given once");
    std::vector<std::string> v = e.Fields();
    if (v.size() != 7) e.Fail("a node is TYPE | MOB | x | y | prev | next | alt");
    auto type = kNodeTypes.find(v[0]);
    if (type == kNodeTypes.end()) e.Fail("unknown node type \"" + v[0] + "\"");
    mob::FootholdNode& node = rec.nodes[n];
    node.type = type->second;
    // With "-" the node's mob keeps its default.
    if (v[1] != "-") {
      auto id = ids.find(v[1]);
      if (id == ids.end()) e.Fail("unknown mob \"" + v[1] + "\"");
      node.mob = id->second;
    }
    node.x = static_cast<int16_t>(ParseInt(v[2], -32768, 32767, e));
    node.y = static_cast<int16_t>(ParseInt(v[3], -32768, 32767, e));
    // A link may name a node that is read later, so just its range is tested here. 0 means no
    // link.
    node.prev = static_cast<int16_t>(ParseInt(v[4], 0, count, e));
    node.next = static_cast<int16_t>(ParseInt(v[5], 0, count, e));
    node.alt = static_cast<int16_t>(ParseInt(v[6], 0, count, e));
  }
  // The numbers are distinct and within 1..count, so fewer than count of them means a gap: nodes
  // 1, 2 and 4 give count 4 but three numbers.
  if (static_cast<int32_t>(given.size()) != count)
    s.Fail("nodes 1.." + std::to_string(count) + " are not all given");
  rec.nodeCount = static_cast<int16_t>(count);
  // Walkers rely on chains that run strictly to the right.
  for (int32_t n = 1; n <= count; ++n) {
    // Positions are compared in a pass of their own, because links may point forward to nodes that
    // the loop above had not filled yet.
    const mob::FootholdNode& node = rec.nodes[n];
    // Equal x is refused too: a node at x 100 needs a next at 101 or more. The test for 0 comes
    // first, as there is no node 0 to index.
    if (node.next && rec.nodes[node.next].x <= node.x)
      s.Fail("node " + std::to_string(n) + "'s next is not to its right");
    if (node.prev && rec.nodes[node.prev].x >= node.x)
      s.Fail("node " + std::to_string(n) + "'s prev is not to its left");
    // The meaning of alt depends on the type: for a fork it starts a branch to the right, for a
    // merge it ends a second chain from the left. On other types its position is not compared.
    if (node.alt && node.type == mob::NodeType::Fork && rec.nodes[node.alt].x <= node.x) {
      s.Fail("fork " + std::to_string(n) + "'s branch is not to its right");
    }
    if (node.alt && node.type == mob::NodeType::Merge && rec.nodes[node.alt].x >= node.x) {
      s.Fail("merge " + std::to_string(n) + "'s second chain is not to its left");
    }
  }
  return rec;
}

}  // namespace

// Numbers all mobs first, so that sets and spawns may name mobs given further down, then builds
// the records in source order, and fills in the summon lists last.
MobTables BuildMobTables(const std::vector<Section>& sections) {
  MobTables out;
  std::map<std::string, int16_t> ids;
  for (const Section& s : sections) {
    if (s.kind != "mob") continue;
    if (ids.count(s.name)) s.Fail("mob " + s.name + " is given twice");
    // The right side is evaluated before ids[s.name] inserts the key, so the first mob gets 1, the
    // second 2. These ids match the order in which the templates are appended below and the places
    // EncodeMobTables gives them.
    ids[s.name] = static_cast<int16_t>(ids.size() + 1);
  }
  std::vector<PendingSummons> summons;
  for (const Section& s : sections) {
    if (s.kind == "mob") {
      // The size before the push is the zero-based index of the new template, one less than its
      // id.
      out.templates.push_back(BuildTemplate(s, static_cast<int32_t>(out.templates.size()), summons));
    } else if (s.kind == "collection") {
      out.sets.push_back(BuildSet(s, ids));
    } else if (s.kind == "spawn") {
      out.spawns.push_back(BuildSpawn(s, ids));
    } else {
      s.Fail("a mob source holds only [mob NAME], [collection N] and [spawn NAME] sections");
    }
  }
  // The templates are complete and no longer move, so references into them stay valid here.
  for (const PendingSummons& p : summons) {
    MobTemplate& t = out.templates[static_cast<size_t>(p.templateIndex)];
    mob::MobActionArgs& a = t.actions[static_cast<size_t>(p.slot)].args;
    // Must come before the allocation, whose upper bound would otherwise be -1.
    if (p.names.empty()) p.where.Fail("a summon list needs its mobs");
    // The list is stored under the slot's number, so several slots of one mob can each summon
    // their own mobs.
    mob::SummonList& summons = t.summonLists.Put(p.slot);
    summons.Allocate(0, static_cast<int32_t>(p.names.size()) - 1);
    for (size_t i = 0; i < p.names.size(); ++i) {
      auto id = ids.find(p.names[i]);
      if (id == ids.end()) p.where.Fail("unknown mob \"" + p.names[i] + "\"");
      summons[static_cast<int32_t>(i)] = id->second;
    }
    // For a summon slot, value holds the last index of the list: three names give 2. In the other
    // form of the arguments the same field holds the defence.
    a.value = static_cast<int16_t>(summons.upper());
  }
  return out;
}

// Both files are written by the game's own encoders, from the tables
// installed as the game would hold them.
std::vector<uint8_t> EncodeMobTables(const MobTables& t) {
  // Clears the game's tables so that nothing from an earlier call reaches the file. Whatever the
  // mob globals held before is lost.
  mob::Reset();
  // The vector counts from 0 and the game's table from 1, so element i goes to i + 1, which is the
  // id BuildMobTables gave that mob.
  mob::templates.Allocate(1, static_cast<int32_t>(t.templates.size()));
  for (size_t i = 0; i < t.templates.size(); ++i)
    mob::templates[static_cast<int32_t>(i + 1)] = t.templates[i];
  mob::templateCount = static_cast<int32_t>(t.templates.size());
  mob::collectionSets.Allocate(1, static_cast<int32_t>(t.sets.size()));
  for (size_t i = 0; i < t.sets.size(); ++i) mob::collectionSets[static_cast<int32_t>(i + 1)] = t.sets[i];
  mob::collectionSetCount = static_cast<int32_t>(t.sets.size());
  return mob::EncodeMobFile();
}

// Works from `t` alone and resets the tables again, so it does not depend on EncodeMobTables
// having run. Afterwards the globals hold the spawn records and no longer the templates installed
// there.
std::vector<uint8_t> EncodeFootholdTables(const MobTables& t) {
  mob::Reset();
  mob::spawnRecords.Allocate(1, static_cast<int32_t>(t.spawns.size()));
  for (size_t i = 0; i < t.spawns.size(); ++i) mob::spawnRecords[static_cast<int32_t>(i + 1)] = t.spawns[i];
  mob::spawnRecordCount = static_cast<int32_t>(t.spawns.size());
  return mob::EncodeFootholdFile();
}

}  // namespace content

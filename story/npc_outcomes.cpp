// What finishing an entry does: its rewards (listed in the reward popup), a
// job change, switches, changes to other quests, the items its TAKE
// conditions name, its progress action, a chained follow-up entry (at once
// or after a scripted fade), and moves of the character to a map or next
// to an NPC.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/round.h"
#include "engine/core.h"
#include "engine/directshow.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"
#include "world/world.h"

namespace npc {

namespace {

constexpr int32_t kHighestSwitch = 999;
constexpr int32_t kWarpSound = 5;
constexpr float kWarpFadeStep = 0.03f;
constexpr int32_t kTabSlots = 75;
// The key of the note that says an outcome found no room for its items.
constexpr int16_t kNoRoomNoticeKey = -2;

// Random reward types.
namespace Random {
// The value order matters because pick->type is compared with these numbers; renumbering an entry
// would change what existing reward records give.
enum : uint8_t { Item = 0, Gold = 1, Exp = 2, Summon = 3, Empty = 4 };
}

// Accepts 1 to 999, so 0, which stands for no change, never reaches the switch table, and neither
// does an index past the highest switch.
bool ValidSwitch(int32_t n) {
  return n >= 1 && n <= kHighestSwitch;
}

// The hit-point or mana gain of a tier (0 for none), drawn from the game's
// random numbers.
int32_t TierGain(int32_t tier, const std::array<int32_t, 3>& base, const std::array<int32_t, 3>& spread) {
  // A tier outside 1 to 3 returns before the draw, so it uses up no random number. Hit-point tier
  // 2 picks base 200 and spread 50.
  if (tier < 1 || tier > 3) return 0;
  size_t t = static_cast<size_t>(tier - 1);
  return base[t] + core::RandomInt(spread[t]);
}

// Whether the inventory can take one more of each item, so that no reward
// is listed that the tabs could not hold.
bool RoomFor(const std::vector<int16_t>& ids) {
  Character& c = login::Current();
  std::array<int32_t, 3> needed{};
  for (int16_t id : ids) {
    const ItemTemplate* t = itemManager::TemplateOf(id);
    // Skipping an unknown item or a tab above 2 also keeps the index into needed within its three
    // elements.
    if (!t || t->tab > 2) continue;
    // Ammunition with the id already equipped is counted as joining that slot, so it needs no free
    // one.
    if (t->type == ItemType::Ammunition && c.Equip(inventory::Slot::Ammunition).id == id) continue;
    bool quick = false;
    for (int32_t s = inventory::Slot::FirstEquipment; s <= inventory::Slot::LastQuick; ++s)
      quick = quick || (t->type == ItemType::Consumable && c.Equip(s).id == id);
    if (quick) continue;
    // Tab 0 items never share a slot, tab 1 items do unless they are skill books, and tab 2 items
    // do in every case.
    bool stacks = t->tab == 2 || (t->tab == 1 && t->type != ItemType::SkillBook);
    bool stack = false;
    for (int32_t s = 1; s <= kTabSlots && stacks; ++s) stack = stack || c.Inv(t->tab, s).id == id;
    // Slots are counted per listed item, not per distinct id: the same tab 0 item listed twice
    // needs two free slots.
    if (!stack) ++needed[static_cast<size_t>(t->tab)];
  }
  for (int32_t tab = 0; tab < 3; ++tab) {
    int32_t free = 0;
    for (int32_t s = 1; s <= kTabSlots; ++s) free += c.Inv(tab, s).id == 0 ? 1 : 0;
    if (free < needed[static_cast<size_t>(tab)]) return false;
  }
  return true;
}

// Clearing runs before setting, so the order of the two fields does not matter: changes of 5 and
// -5 leave switch 5 at 1 either way round.
void ApplySwitches(const EntryOutcome& o) {
  auto& sw = login::Current().switches;
  for (int32_t change : {static_cast<int32_t>(o.switchChange1), static_cast<int32_t>(o.switchChange2)}) {
    if (change < 0 && ValidSwitch(-change)) sw[static_cast<size_t>(-change)] = 0;
  }
  for (int32_t change : {static_cast<int32_t>(o.switchChange1), static_cast<int32_t>(o.switchChange2)}) {
    if (change > 0 && ValidSwitch(change)) sw[static_cast<size_t>(change)] = 1;
  }
}

void ApplyQuestJumps(const EntryOutcome& o) {
  // The stored count is capped by the array's upper bound, and an unallocated array counts as
  // empty, so the loop below stays within 1 to upper.
  int32_t count = o.questJumps.allocated() ? std::min<int32_t>(o.questJumpCount, o.questJumps.upper()) : 0;
  for (int32_t i = 1; i <= count; ++i) {
    const QuestJump* j = o.questJumps.Get(i);
    QuestState* q = j ? login::Current().questStates.Get(j->questId) : nullptr;
    if (!q) continue;
    if (j->kind == 0) q->progress = j->value;
    if (j->kind == 1) q->visibility = j->value;
    // Refreshing after each jump makes the NPC's menu and visibility follow the state just
    // written; a jump to a quest without a state is skipped above.
    RefreshQuestNpc(j->questId);
  }
}

void TakeConditionItems(const EntryRules& r) {
  int32_t count = r.conditions.allocated() ? std::min<int32_t>(r.conditionCount, r.conditions.upper()) : 0;
  for (int32_t i = 1; i <= count; ++i) {
    const int16_t* code = r.conditions.Get(i);
    // Codes of 21001 to 31001 and their negatives yield an item: 21501 gives 500, and -21501 gives
    // -500. Other codes yield 0, and nothing is taken for them. One piece goes per condition.
    int32_t item = code ? TakeConditionItem(*code) : 0;
    if (item != 0) inventory::TakeItemsById(static_cast<int16_t>(item), 1);
  }
}

void PlayWarpSound() {
  core::audio->PlaySound(kWarpSound);
}

}  // namespace

// The progress action, the fade mode and the reward window mode do not count as effects by
// themselves. A new kind of reward has to be added to this test as well as to ApplyEntryOutcome.
bool OutcomeHasEffect(const Entry& e) {
  const EntryOutcome& o = e.outcome;
  bool items = o.itemIds[0] != 0 || o.itemIds[1] != 0 || o.itemIds[2] != 0;
  return o.apGiven != 0 || o.expGiven > 0 || o.hpGainTier != 0 || items || o.switchChange1 != 0 ||
         o.switchChange2 != 0 || o.followUpQuest > 0 || o.tavosGiven > 0 || o.tavosTaken > 0 ||
         o.skillBookId > 0 || o.spGiven != 0 || o.spTier != 0 || o.jobChange != 0 || o.mpGainTier != 0 ||
         o.spawnChoice != 0 || o.transferTo.area != 0 || o.warpNpc > 0 || o.randomRewardCount != 0 ||
         o.questJumpCount != 0;
}

// Applies the switches alone, without rewards or progress. The map's NPCs are refreshed afterwards
// because entry conditions read the switches.
void ApplyEntrySwitches() {
  const Entry* e = TalkEntry();
  if (!e) return;
  ApplySwitches(e->outcome);
  if (e->outcome.switchChange1 != 0 || e->outcome.switchChange2 != 0) RefreshMapNpcs();
}

void ApplyEntryOutcome() {
  Entry* e = TalkEntry();
  if (!e || !TalkQuest()) {
    core::SetScreen(Screen::Play);
    return;
  }
  const EntryOutcome& o = e->outcome;
  Character& ch = login::Current();

  // The random draws come in the order the rewards are given.
  int32_t hp = TierGain(o.hpGainTier, {125, 200, 300}, {75, 50, 50});
  int32_t mp = TierGain(o.mpGainTier, {100, 150, 450}, {50, 50, 50});
  int32_t randomCount =
      o.randomRewards.allocated() ? std::min<int32_t>(o.randomRewardCount, o.randomRewards.upper()) : 0;
  // The draw starts at zero while the rewards are numbered from 1, hence the added 1.
  const RandomReward* pick =
      randomCount > 0 ? o.randomRewards.Get(1 + core::RandomInt(randomCount)) : nullptr;

  // Without room for the items nothing is given: the quest stays where it
  // is, so finishing it again gives everything once there is room.
  std::vector<int16_t> itemRewards;
  for (size_t i = 0; i < 3; ++i) {
    if (o.itemIds[i] != 0) itemRewards.push_back(o.itemIds[i]);
  }
  if (pick && pick->type == Random::Item && pick->value != 0)
    itemRewards.push_back(static_cast<int16_t>(pick->value));
  // This check must stay ahead of the first GiveReward and every state change. The random draws
  // are already made by now, so a later attempt draws again and may pick another reward.
  if (!RoomFor(itemRewards)) {
    map::ShowNotice("Your inventory is full.", kNoRoomNoticeKey);
    core::SetScreen(Screen::Play);
    return;
  }

  if (o.apGiven != 0) d2d::GiveReward(d2d::RewardKind::AbilityPoints, 0, o.apGiven, 0, 0, 0);
  if (o.tavosGiven > 0) d2d::GiveReward(d2d::RewardKind::Tavos, 0, o.tavosGiven, 0, 0, 0);
  if (o.tavosTaken > 0) d2d::GiveReward(d2d::RewardKind::TavosTaken, 0, o.tavosTaken, 0, 0, 0);
  if (o.expGiven > 0) d2d::GiveReward(d2d::RewardKind::Exp, 0, o.expGiven, 0, 0, 0);
  if (hp > 0) d2d::GiveReward(d2d::RewardKind::MaxHp, 0, hp, 0, 0, 0);
  if (mp > 0) d2d::GiveReward(d2d::RewardKind::MaxMp, 0, mp, 0, 0, 0);
  if (o.skillBookId > 0) d2d::GiveReward(d2d::RewardKind::Skill, o.skillBookId, 0, 0, 0, 0);
  if (o.spGiven != 0) d2d::GiveReward(d2d::RewardKind::SkillPoints, o.spTier, o.spGiven, 0, 0, 0);
  for (size_t i = 0; i < 3; ++i) {
    if (o.itemIds[i] != 0) d2d::GiveReward(d2d::RewardKind::Item, o.itemIds[i], o.itemCounts[i], 0, 0, 0);
  }
  if (pick) {
    switch (pick->type) {
      case Random::Item:
        d2d::GiveReward(d2d::RewardKind::Item, pick->value, pick->count, 0, 0, 0);
        break;
      case Random::Gold:
        d2d::GiveReward(d2d::RewardKind::Tavos, 0, pick->value, 0, 0, 0);
        break;
      case Random::Exp:
        d2d::GiveReward(d2d::RewardKind::Exp, 0, pick->value, 0, 0, 0);
        break;
      case Random::Empty:
        d2d::GiveReward(d2d::RewardKind::EmptyChest, 0, 0, 0, 0, 0);
        break;
      default:
        break;
    }
  }
  // The field holds the job number plus one, so that 0 can mean no change: a value of 3 makes the
  // job 2.
  if (o.jobChange != 0) ch.job = static_cast<uint8_t>(o.jobChange - 1);
  ApplySwitches(o);
  ApplyQuestJumps(o);
  TakeConditionItems(e->rules);
  inventory::RecalcCharacterStats(false);

  if (o.followUpQuest <= 0) {
    ApplyProgressAction(o.progressAction, 0);
    if (o.rewardWindowMode != 0) {
      d2d::GiveReward(d2d::RewardKind::None, 0, 0, -1, 0, 0);
      core::SetScreen(Screen::Play);
    } else {
      d2d::GiveReward(d2d::RewardKind::None, 0, 0, 0, -1, 0);
      // The progress action may have moved on to another screen; only a dialogue still showing is
      // closed.
      if (core::screen == Screen::Dialogue) core::SetScreen(Screen::Play);
    }
  } else {
    // The popup's lines carry on into the follow-up, which finishes it.
    core::screen = Screen::Frozen;
    // In modes 1 and 3 the follow-up and the progress action are only handed to the fade, and
    // neither runs here. In other modes the action is applied first, so the follow-up starts from
    // the updated progress.
    if (o.fadeMode == 1 || o.fadeMode == 3) {
      map::fadeState = map::Fade::ScriptedOut;
      map::fadeQuest = o.followUpQuest;
      map::fadeProgressAction = o.progressAction;
    } else {
      ApplyProgressAction(o.progressAction, 0);
      StartEntryByQuestId(o.followUpQuest, 0);
    }
  }

  // The outcome reference was bound at the top, so the moves below still come from the finished
  // entry even when a follow-up has started. A location that fails validation is skipped without a
  // message.
  if (o.transferTo.area != 0) {
    std::string why;
    if (world::ValidateLocation(o.transferTo, why)) WarpToLocation(o.transferTo);
  }
  if (o.warpNpc > 0 && NpcAt(o.warpNpc)) WarpToNpc(o.warpNpc);
}

void WarpToNpc(int32_t n) {
  const Npc* rec = NpcAt(n);
  if (!rec) return;
  // The position passed is 400 left of and 300 above the NPC's own: an NPC at 1000.5, 700 gives
  // 600, 400, as a half rounds to the even number.
  map::RequestMapChange(world::SetLocation(rec->location), RoundHalfEven(rec->look.x - 400.0),
                        RoundHalfEven(rec->look.y - 300.0), true, kWarpFadeStep);
  PlayWarpSound();
}

void WarpToLocation(const Location& location) {
  map::RequestMapChange(world::SetLocation(location), 0, 0, true, kWarpFadeStep);
  PlayWarpSound();
}

}  // namespace npc

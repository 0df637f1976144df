// The NPC editor's entry pages: the header, the rules column and the switch
// changes of every entry; the outcome, link targets and transfer and reward
// column of a talk entry; the shop's and the gachapon's item pages; and the
// dispatch of the entry pages' controls (the command rows included).
#include <algorithm>

#include "base/byte_text.h"
#include "editors/d2d_document_editor.h"
#include "editors/npc_editor_controls.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "world/mob.h"
#include "world/world.h"

namespace npc::editor {

namespace {

// Ids from this value up carry a quest id: a jump to quest 250 gets control id 100250, and the
// dispatch subtracts the base to find the entry. Every other control id must stay below it.
constexpr int32_t kQuestLink = 100000;
// The control ids are laid out around these limits: deletes use 81-88 for conditions, 71-79 for
// links, 150-179 for rewards and 181-188 for quest jumps. A ninth condition would get id 89, which
// already adds a monster link, so raising a limit means moving ids as well.
constexpr int32_t kMaxConditions = 8, kMaxLinks = 9, kMaxRewards = 30, kMaxQuestJumps = 8;
constexpr int32_t kLimitless = 999999999;

// Division rounded up: with four per row, 0 items take 0 rows, 4 take 1 and 5 take 2.
int32_t Rows(int32_t count, int32_t perRow) {
  return (count + perRow - 1) / perRow;
}

// ------------------------------------------------------------ header and rules

void DrawHeader(Entry& e) {
  static const char* const kKinds[] = {"INFO", "SHOP", "STASH", "GACHAPON"};
  static const int32_t kRemoveX[] = {382, 385, 390, 410};
  // Kinds above 3 are shown as GACHAPON, which keeps the index inside both four-element tables.
  const int32_t kind = std::min<int32_t>(e.kind, 3);
  Button(kKinds[kind], 346, 0, 0, 2);
  Button("REMOVE QUEST", kRemoveX[kind], 0, 3, 9);
  Label("ID: " + std::to_string(e.questId), 789, 0, 0, true);
  Button("bGO BACK", 12, 0, 3, 0);
  // Id -1 matches no case in the dispatch, so this button serves only as a caption.
  Button("NAME:", 76, 0, 2, -1);
  TextField(e.title, 113, 0, 218, 1);
}

// One condition code's field, decoded by its range; the code is written
// back while the field is hovered.
void DrawCondition(int16_t& c, int32_t x, int32_t row) {
  int32_t v = 0;
  // A code between -999 and 999 is a plain switch number, stored as it is. The field's limits
  // equal the band's, so an edit can't turn it into an item code.
  if (c >= -999 && c <= 999) {
    v = c;
    if (IntField(v, x, row, 25, 4, -999, 999)) c = static_cast<int16_t>(v);
    return;
  }
  // Item conditions are centred on 11000 (ITEM) and -11000 (NOITEM), which leaves room for
  // negative item ids. 11500 shows 500 and so does -10500. Ids from -10000 to 10000 fill
  // 1000..21000 or -21000..-1000 exactly, so an edit stays in its band.
  if ((c >= 1000 && c <= 21000) || (c >= -21000 && c <= -1000)) {
    const int32_t offset = c > 0 ? 11000 : -11000;
    v = c - offset;
    if (IntField(v, x, row, 35, 4, -10000, 10000)) {
      c = static_cast<int16_t>(v + offset);
      ReportItem(v);
    }
    return;
  }
  // TAKE codes push the item id away from zero by 21001, keeping its sign: 21051 shows 50 and
  // -21051 shows -50. Codes outside all three bands get no field.
  if ((c >= 21001 && c <= 31001) || (c >= -31001 && c <= -21001)) {
    v = c > 0 ? c - 21001 : c + 21001;
    if (IntField(v, x, row, 35, 4, -10000, 10000)) {
      // Zero has no sign to keep, so item 0 is written as 21001, the same code a new TAKE
      // condition starts with.
      c = static_cast<int16_t>(v > 0 ? v + 21001 : v < 0 ? v - 21001 : 21001);
      ReportItem(v);
    }
  }
}

// The rules column; returns the number of condition rows.
int32_t DrawRules(Entry& e) {
  EntryRules& r = e.rules;
  Band(11, 19, 249, 177, 7);
  const struct {
    const char* text;
    int32_t x, row;
  } labels[] = {{"VISIBILITY", 12, 20}, {"REPEATABLE", 12, 40}, {"REQUIREMENTS", 12, 60}, {"LEVEL", 12, 80},
                {"TO", 81, 80},         {"JOB", 12, 100},       {"GENDER", 131, 100},     {"SWITCH", 12, 120},
                {"ITEM", 78, 120},      {"NOITEM", 130, 120},   {"TAKE", 194, 120}};
  for (const auto& l : labels) Label(l.text, l.x, l.row);
  ListButton(Visibility, r.initialVisibility, 72, 20, 20);
  ListButton(Progress, e.outcome.progressAction, 82, 40, 1);
  Field(r.minLevel, 52, 80, 18, 2, 1, 200);
  Field(r.maxLevel, 103, 80, 18, 2, 1, 200);
  ListButton(Jobs, r.jobRule, 42, 100, 6);
  ListButton(Genders, r.gender, 179, 100, 7);
  // The list is 1-based. The stored count is capped by the array's upper bound, so a count larger
  // than the array can't lead the loop past its end.
  const int32_t count =
      std::min<int32_t>(r.conditionCount, r.conditions.allocated() ? r.conditions.upper() : 0);
  if (count < kMaxConditions) {
    Button("+", 59, 120, 0, 26);
    Button("+", 111, 120, 0, 27);
    Button("+", 175, 120, 0, 28);
    Button("+", 229, 120, 0, 29);
  }
  for (int32_t i = 1; i <= count; ++i) {
    // Four conditions fit on a line, 60 apart: the fifth goes back to x 12 on row 160.
    const int32_t x = 12 + 60 * ((i - 1) % 4), row = 140 + 20 * ((i - 1) / 4);
    DrawCondition(r.conditions[i], x, row);
    Button("*", x + 37, row, 9, 80 + i);
  }
  // The links table starts below the conditions, so its position depends on this number.
  return Rows(count, 4);
}

// The bounds match the plain switch band of the conditions, so every switch that can be changed
// here can also be tested there.
void DrawSwitchChanges(Entry& e) {
  Label("POST-OPTIONS", 250, 20);
  Label("SET SWITCH", 250, 40);
  Label("SET SWITCH", 250, 60);
  Field(e.outcome.switchChange1, 319, 40, 25, 4, -999, 999);
  Field(e.outcome.switchChange2, 319, 60, 25, 4, -999, 999);
}

// ------------------------------------------------------------ the talk entry

void DrawOutcome(Entry& e) {
  EntryOutcome& o = e.outcome;
  const struct {
    const char* text;
    int32_t x, row;
  } labels[] = {{"SET JOB", 197, 80},    {"EXP", 250, 100},     {"GIVE$", 250, 120},   {"TAKE$", 250, 140},
                {"SETSKILL", 250, 160},  {"GIVE AP", 250, 180}, {"GIVE SP", 250, 200}, {"GIVE HP", 250, 220},
                {"GIVE MP", 250, 240},   {"ITEM", 250, 260},    {"ITEM", 250, 280},    {"ITEM", 250, 300},
                {"REWARD GUI", 250, 320}};
  for (const auto& l : labels) Label(l.text, l.x, l.row);
  // Tiers run from 0 to 3. A larger stored value is reset in the entry itself before the lists
  // below use it, so just showing the page changes such an entry.
  if (o.hpGainTier > 3) o.hpGainTier = 0;
  if (o.mpGainTier > 3) o.mpGainTier = 0;
  ListButton(JobChanges, o.jobChange, 250, 80, 5);
  Field(o.expGiven, 279, 100, 68, 3, 0, kLimitless);
  Field(o.tavosGiven, 290, 120, 68, 3, 0, kLimitless);
  Field(o.tavosTaken, 291, 140, 68, 3, 0, kLimitless);
  if (Field(o.skillBookId, 303, 160, 35, 3, 0, 9000)) ReportItem(o.skillBookId);
  Field(o.apGiven, 301, 180, 20, 4, 0, 99);
  Field(o.spTier, 301, 200, 11, 4, 0, 4);
  Field(o.spGiven, 323, 200, 20, 4, 0, 99);
  ListButton(HpTiers, o.hpGainTier, 301, 220, 30);
  ListButton(MpTiers, o.mpGainTier, 302, 240, 120);
  // The three item slots sit on rows 260, 280 and 300, level with the three ITEM labels. A
  // gachapon entry uses the same itemIds for its MISC settings instead.
  for (size_t k = 0; k < 3; ++k) {
    const int32_t row = 260 + 20 * static_cast<int32_t>(k);
    if (Field(o.itemIds[k], 282, row, 35, 4, -10000, 10000)) ReportItem(o.itemIds[k]);
    Field(o.itemCounts[k], 328, row, 20, 2, 0, 255);
  }
  ListButton(RewardWindow, o.rewardWindowMode, 322, 320, 23);
}

void DrawLinks(Document& d, int32_t g) {
  core::engine->FillRectangle(11, 202, 249, 402, 7, 0);
  // g is the number of condition rows: with two of them the heading moves from row 140 to 180 and
  // the first link to 200.
  const int32_t head = 140 + 20 * g;
  Label("LINK ITEM", 12, head);
  Label("MONSTER", 90, head);
  Label("KILL", 163, head);
  const int32_t count = d.LinkCount();
  // Once the document holds a kill link, the button for adding another is hidden.
  const bool hasKill = std::any_of(d.links.begin(), d.links.end(),
                                   [](const LinkTarget& l) { return l.type == LinkType::Kill; });
  if (count < kMaxLinks) {
    Button("+", 71, head, 0, 70);
    Button("+", 144, head, 0, 89);
    if (!hasKill) Button("+", 194, head, 0, 90);
  }
  for (int32_t l = 1; l <= count; ++l) {
    LinkTarget& t = d.links[l];
    const int32_t row = 160 + 20 * (g + l - 1);
    switch (t.type) {
      case LinkType::Item:
        // The name comes from the held item's template, not straight from targetId. It is replaced
        // only while a text field is active and a template is found; otherwise the stored name
        // stays.
        if (Field(t.targetId, 12, row, 35, 4, -10000, 10000) && t.targetId != 0) {
          ReportItem(t.targetId);
          const ItemTemplate* held = itemManager::TemplateOf(inventory::heldItem.id);
          if (core::textFieldId != 0 && held) t.name = d2d::ByteTextToString(held->name);
        }
        TextField(t.name, 78, row, 0, 99, 160);
        break;
      case LinkType::Monster:
        if (Field(t.targetId, 12, row, 35, 4, 0, mob::templateCount)) {
          // The name is looked up only when the id differs from the last mob shown, so a name
          // typed by hand isn't overwritten on each frame with the same id. shownMob is shared by
          // all monster links. An id below 1 or without a template gives an empty name.
          if (t.targetId != editorDrag.shownMob) {
            editorDrag.shownMob = t.targetId;
            const auto* m = mob::Template(t.targetId);
            t.name = t.targetId < 1 || !m ? std::string() : ProperCaseLatin1(m->name);
          }
          ReportMob(editorDrag.shownMob);
        }
        TextField(t.name, 78, row, 0, 99, 160);
        break;
      case LinkType::Kill:
        if (Field(t.targetId, 12, row, 35, 4, 0, mob::templateCount)) ReportMob(t.targetId);
        Label("USED FOR KILL MODE ONLY", 78, row);
        break;
      default:
        break;
    }
    // Drawn for every link, even one of an unknown type that got no field, so that it can still be
    // deleted.
    Button("*", 59, row, 9, 70 + l);
  }
}

// The type decides what value means: an item id, an amount of gold or experience, a mob id, or the
// number of an EMPTY reward. Only items and mobs use count. star places the delete button after
// the fields of that type, and an unknown type draws nothing, not even that button.
void DrawRandomReward(RandomReward& r, int32_t x0, int32_t row, int32_t id) {
  int32_t star = 0;
  switch (r.type) {
    case 0:
      Label("ITEM", x0, row);
      if (Field(r.value, x0 + 32, row, 35, 4, -10000, 10000)) ReportItem(r.value);
      Field(r.count, x0 + 78, row, 25, 3, 0, 1000);
      star = 115;
      break;
    case 1:
      Label("GOLD", x0, row);
      Field(r.value, x0 + 34, row, 68, 3, 0, kLimitless);
      star = 114;
      break;
    case 2:
      Label("EXP", x0, row);
      Field(r.value, x0 + 30, row, 68, 3, 0, kLimitless);
      star = 110;
      break;
    case 3:
      Label("MOB", x0, row);
      if (Field(r.value, x0 + 30, row, 35, 4, 0, mob::templateCount)) ReportMob(r.value);
      Field(r.count, x0 + 76, row, 20, 2, 0, 255);
      star = 108;
      break;
    case 4:
      Label("EMPTY", x0, row);
      Field(r.value, x0 + 42, row, 63, 3, 0, kLimitless);
      star = 117;
      break;
    default:
      return;
  }
  Button("*", x0 + star, row, 9, id);
}

void DrawTransferColumn(Entry& e) {
  EntryOutcome& o = e.outcome;
  Band(376, 20, 785, 40, 8);
  Label("TRANSFER", 377, 20);
  Label("MAP", 435, 20);
  Field(o.transferTo.world, 465, 20, 15, 2, 1, 99);
  Field(o.transferTo.area, 491, 20, 15, 2, 1, 99);
  Field(o.transferTo.sub, 517, 20, 13, 2, 1, 9);
  // The name is reset on each draw, so one from an earlier location can't linger. The travel
  // button appears only when the location is valid, with the name ValidateLocation was given to
  // fill.
  editorDrag.transferName = "?";
  if (world::ValidateLocation(o.transferTo, editorDrag.transferName))
    Button(editorDrag.transferName, 541, 20, 5, 999, 0, 6);

  Band(376, 40, 785, 60, 6);
  Label("WARP", 377, 40);
  Field(o.warpNpc, 443, 40, 25, 4, 0, 32000);
  if (const Npc* w = NpcAt(o.warpNpc)) Label(w->look.displayName, 505, 40);

  const int32_t rewards =
      std::min<int32_t>(o.randomRewardCount, o.randomRewards.allocated() ? o.randomRewards.upper() : 0);
  // Everything below the rewards moves down by h. Seven rewards take three rows, so h is 60, SPAWN
  // lands on row 140 and the quest jumps' heading on 180.
  const int32_t h = 20 * Rows(rewards, 3);
  Band(376, 60, 785, 80 + h, 8);
  Label("RANDOM REWARD ITEM", 376, 60);
  Label("GOLD", 516, 60);
  Label("EXP", 570, 60);
  Label("SUMMON", 619, 60);
  Label("EMPTY", 688, 60);
  // The add ids don't follow the order of the types; the dispatch maps 19, 8, 4, 110 and 21 to
  // types 0 to 4.
  if (rewards < kMaxRewards) {
    Button("+", 497, 60, 0, 19);
    Button("+", 551, 60, 0, 8);
    Button("+", 600, 60, 0, 4);
    Button("+", 669, 60, 0, 110);
    Button("+", 731, 60, 0, 21);
  }
  static const int32_t kRewardX[] = {377, 514, 651};
  for (int32_t r = 1; r <= rewards; ++r) {
    // Three rewards share a row: the fourth is drawn at x 377 on row 100 with delete id 153, from
    // which the dispatch takes 149 again.
    DrawRandomReward(o.randomRewards[r], kRewardX[(r - 1) % 3], 80 + 20 * ((r - 1) / 3), 149 + r);
  }

  Band(376, h + 80, 785, h + 100, 6);
  Label("SPAWN", 377, h + 80);
  ListButton(Spawns, o.spawnChoice, 423, h + 80, 50);

  Band(376, h + 100, 785, h + 120, 8);
  Label("RUN ID", 377, h + 100);
  Field(o.followUpQuest, 421, h + 100, 40, 4, 0, 32767);
  Label("FADE", 472, h + 100);
  ListButton(Fades, o.fadeMode, 508, h + 100, 22);

  Band(376, h + 120, 785, h + 140, 6);
  Label("QUEST CHANGE JUMP", 376, h + 120);
  Label("VISIBILITY", 509, h + 120);
  const int32_t jumps =
      std::min<int32_t>(o.questJumpCount, o.questJumps.allocated() ? o.questJumps.upper() : 0);
  if (jumps < kMaxQuestJumps) {
    Band(376, h + 140, 785, h + 140 + 20 * jumps, 6);
    Button("+", 490, h + 120, 0, 24);
    Button("+", 569, h + 120, 0, 25);
  }
  for (int32_t j = 1; j <= jumps; ++j) {
    QuestJump& q = o.questJumps[j];
    const int32_t row = h + 120 + 20 * j;
    Button("*", 376, row, 9, 180 + j);
    // The caption is also a link: pressing it opens the entry with that quest id.
    Button("QUEST ID", 395, row, 5, kQuestLink + q.questId, 0, 6);
    Field(q.questId, 450, row, 40, 4, 0, 32767);
    // value depends on kind: a page number for 0, a visibility choice for 1. The choice's ids 191
    // to 198 lead the dispatch back to the same jump.
    if (q.kind == 0) {
      Label("PAGE", 501, row);
      Field(q.value, 536, row, 20, 2, 0, 255);
    } else if (q.kind == 1) {
      ListButton(Visibility, q.value, 502, row, 190 + j);
    }
  }
}

// ------------------------------------------------------------ shop and gachapon

int16_t* Slot(Entry& e, int32_t page, int32_t slot) {
  // Null when the page doesn't exist, so callers must test the result. The slot number isn't
  // checked: 0 is the page's own setting and 1 to 30 are the grid's item ids.
  ItemPage* p = e.itemPages.Get(page);
  return p ? &p->slots[static_cast<size_t>(slot)] : nullptr;
}

void DrawItemGrid(Entry& e) {
  for (int32_t r = 0; r <= 5; ++r) {
    for (int32_t c = 1; c <= 5; ++c) {
      // Six rows of five cells map to slots 1 to 30: row 2, column 3 is slot 13. A missing page
      // has no slots at all, so the first null ends the drawing.
      int16_t* id = Slot(e, editorItemPage, 5 * r + c);
      if (!id) return;
      const int32_t x = 470 + 44 * c;
      core::engine->Render(2, x, top + 60 * r, 456, 80, 40, 40, 1);
      Field(*id, x, 60 * r + 40, 30, 4, -10000, 10000);
      if (*id != 0) core::engine->RenderItem(itemManager::GetItemIcon(*id), x - 2, top + 60 * r - 3, 1, 46);
      if (core::mouseX > x && core::mouseX < x + 40 && core::mouseY > top + 60 * r &&
          core::mouseY < top + 60 * r + 40) {
        ReportItem(*id);
      }
    }
  }
}

void DrawTab(const std::string& text, int32_t page, int32_t right, int32_t row) {
  // The tab of the open page gets a different colour. Ids 10 to 18 select pages 0 to 8.
  Button(text, right, row, page == editorItemPage ? 7 : 2, 10 + page, 0, 0, true);
}

void DrawShop(Entry& e) {
  static const char* const kTypes[] = {"ARMOR (+GENDER)", "ARMOR", "POTION/PROJECTILE", "WEAPON/ARMOR/MISC",
                                       "ARMOR (ONLY GENDER)"};
  Label("TYPE", 250, 80);
  if (e.subKind <= 4) Button(kTypes[e.subKind], 286, 80, 0, 3);
  struct Tab {
    const char* text;
    int32_t page, row;
  };
  static const Tab kGendered[] = {
      {"HAT", 0, 180},           {"MALE TOP", 1, 200},   {"MALE OVERALL", 2, 220},
      {"MALE BOTTOM", 3, 240},   {"FEMALE TOP", 4, 260}, {"FEMALE OVERALL", 5, 280},
      {"FEMALE BOTTOM", 6, 300}, {"SHOES", 7, 320},      {"SHIELD", 8, 340}};
  // These tabs keep the page numbers of the gendered layout, so SHOES and SHIELD are pages 7 and 8
  // in both, and pages 4 to 6 have no tab here.
  static const Tab kArmor[] = {{"HAT", 0, 240},    {"TOP", 1, 260},   {"OVERALL", 2, 280},
                               {"BOTTOM", 3, 300}, {"SHOES", 7, 320}, {"SHIELD", 8, 340}};
  auto tabs = [&](const Tab* list, size_t n) {
    for (size_t i = 0; i < n; ++i) {
      const Tab& t = list[i];
      DrawTab(t.text, t.page, 495, t.row);
      // Slot 0 is turned into a sign through its character code: 0 gives '+' (43) and 2 gives '-'
      // (45). The dispatch switches between these two values, so others would show a different
      // character.
      if (int16_t* s = Slot(e, t.page, 0))
        Button(std::string(1, static_cast<char>(*s + 43)), 495, t.row, 0, 40 + t.page, 3);
    }
  };
  if (e.subKind == 0) {
    tabs(kGendered, std::size(kGendered));
  } else if (e.subKind == 1) {
    tabs(kArmor, std::size(kArmor));
  } else if (e.subKind == 4) {
    DrawTab("MALE", 0, 508, 320);
    DrawTab("FEMALE", 1, 508, 340);
  }
  const int16_t* first = Slot(e, editorItemPage, 0);
  // The item grid shows only while the page's slot 0 is 0; switching the tab to '-' hides it.
  if (first && *first == 0) DrawItemGrid(e);
}

void DrawGachapon(Entry& e) {
  EntryOutcome& o = e.outcome;
  // On a gachapon, slot 0 of each page stores one setting of the whole machine, unrelated to that
  // page's items. Page 6 holds the item to pay with, so it has the item id limit of 10000; the
  // others go up to 30000. A missing page draws no field.
  auto pageField = [&](int32_t page, int32_t x, int32_t row, int32_t width, int32_t minimum) {
    int16_t* s = Slot(e, page, 0);
    return s && Field(*s, x, row, width, 4, minimum, page == 6 ? 10000 : 30000);
  };
  auto pageList = [&](int32_t page, int32_t list, int32_t x, int32_t row, int32_t id) {
    if (int16_t* s = Slot(e, page, 0)) ListButton(list, *s, x, row, id);
  };
  Label("POTION MIN", 250, 80);
  pageField(0, 319, 80, 40, 0);
  Label("POTION ADD", 250, 100);
  pageField(1, 319, 100, 40, 0);
  pageList(2, GachaponSteps, 371, 100, 130);
  Label("AMMO MIN", 250, 120);
  pageField(3, 319, 120, 40, 0);
  Label("AMMO ADD", 250, 140);
  pageField(4, 319, 140, 40, 0);
  pageList(5, GachaponSteps, 371, 140, 140);
  Label("MISC MIN", 250, 160);
  Field(o.itemIds[0], 319, 160, 40, 4, 0, 30000);
  Label("MISC ADD", 250, 180);
  Field(o.itemIds[1], 319, 180, 40, 4, 0, 30000);
  ListButton(GachaponSteps, o.itemIds[2], 371, 180, 200);
  Label("PAY MONEY", 250, 200);
  Field(o.tavosTaken, 319, 200, 80, 3, 0, 1000000000);
  Label("PAY ITEM", 250, 220);
  pageField(6, 319, 220, 30, -10000);
  if (const int16_t* s = Slot(e, 6, 0); s && MouseInRow(318, 359, 220)) ReportItem(*s);
  pageField(7, 361, 220, 40, 0);
  Label("GACHAPON", 250, 240);
  pageList(8, GachaponModes, 319, 240, 180);
  for (int32_t page = 0; page <= 8; ++page) {
    Button("PAGE" + std::to_string(page + 1), 508, 180 + 20 * page, page == editorItemPage ? 7 : 2, 10 + page,
           0, 0, true);
  }
  // Unlike the shop's, this grid is drawn whatever slot 0 holds, because here that slot is a
  // setting and not a switch.
  DrawItemGrid(e);
}

// ------------------------------------------------------------ dispatch helpers

Command* CommandAt(Entry& e, int32_t i) {
  // Commands count from 1. A row outside the document gives null, so a control id without a
  // command behind it does nothing.
  return i >= 1 && i <= e.document.CommandCount() ? e.document.commands.Get(i) : nullptr;
}

CommandArg* ArgOf(Entry& e, int32_t i, int32_t a) {
  Command* c = CommandAt(e, i);
  return c ? c->args.Get(a) : nullptr;
}

void StepProgress(uint8_t& action) {
  // The steps are 0, 1, 2, 7 and back to 0. A stored 3 to 6 climbs by one until it reaches 7.
  action = action == 2 ? 7 : action >= 7 ? 0 : static_cast<uint8_t>(action + 1);
}

// The ids of the command rows; false when the id is none of theirs.
bool CommandControl(Entry& e, int32_t id) {
  // The last digit is the command row in the argument ids, and the jump page in ids 211 to 296.
  const int32_t i = id % 10;
  // Nine commands at most, since the row has to fit in one digit of the id.
  if (id == 49) {
    if (e.document.CommandCount() < 9) AddCommand();
  } else if (id > 30 && id < 40) {
    CycleCommandType(id - 30);
  } else if (id > 50 && id < 60) {
    DeleteCommand(id - 50);
  } else if (id > 60 && id < 70) {
    if (Command* c = CommandAt(e, id - 60)) {
      CycleValue(c->style, 9);
      BumpZeroForRun(c->style, c->type);
    }
  } else if (id > 90 && id < 100) {
    if (Command* c = CommandAt(e, id - 90)) CycleValue(c->captionColour, 12);
  } else if (id > 100 && id < 110) {
    if (Command* c = CommandAt(e, id - 100)) {
      CycleValue(c->target.world, 7);
      // The area and sub numbers belong to the world just left, so they are cleared along with the
      // value.
      c->value = 0;
      c->target.area = c->target.sub = 0;
    }
  } else if (id > 110 && id < 140 && i != 0) {
    if (CommandArg* a = ArgOf(e, i, (id - 100) / 10)) {
      CycleValue(a->kind, 4);
      // id and amount mean something else under each kind, so the old ones are dropped.
      a->id = a->amount = 0;
    }
  } else if (id > 140 && id < 150) {
    if (Command* c = CommandAt(e, id - 140)) CycleValue(c->value, 8);
  } else if (id > 200 && id < 210) {
    if (Command* c = CommandAt(e, id - 200); c && c->jumpCount < 6) AddJumpPage(id - 200);
  } else if (id > 210 && id < 297 && i >= 1 && i <= 6) {
    // Id 234 deletes jump page 4 of command 3. Last digits other than 1 to 6 name no page and fall
    // through.
    DeleteJumpPage((id - 200) / 10, i);
  } else if (id > 300 && id < 310) {
    if (Command* c = CommandAt(e, id - 300)) CycleValue(c->value2, 2);
  } else if (id > 320 && id < 330) {
    if (CommandArg* a = ArgOf(e, id - 320, 1)) {
      CycleValue(a->kind, 3);
      a->id = a->amount = 0;
    }
  } else if (id > 330 && id < 340) {
    if (CommandArg* a = ArgOf(e, id - 330, 1)) CycleValue(a->amount, 13);
  } else {
    return false;
  }
  // True even when the row or argument was missing: the id belongs to the command rows, so the
  // dispatch must not try it elsewhere.
  return true;
}

}  // namespace

void DrawEntryPage(Npc& n, Entry& e) {
  DrawHeader(e);
  const int32_t g = DrawRules(e);
  DrawSwitchChanges(e);
  switch (editorPage) {
    case 5:
      DrawOutcome(e);
      DrawLinks(e.document, g);
      // The command rows and the transfer column are never drawn together; control 100 flips the
      // flag, and its caption names the view it leads to.
      if (editorButtonsView)
        DrawCommandRows(e);
      else
        DrawTransferColumn(e);
      Button(editorButtonsView ? "MORE POST-OPTIONS" : "BUTTONS PANEL", 470, 0, 0, 100);
      // The document editor runs last, below the page's controls.
      d2d::DrawDocumentEditor(e.document, n.look.displayName, e);
      break;
    case 6:
      DrawShop(e);
      break;
    case 8:
      DrawGachapon(e);
      break;
    default:
      break;
  }
}

void DispatchEntryControl(int32_t id) {
  Entry* entry = EditedEntry();
  if (!entry) return;
  Entry& e = *entry;
  EntryRules& r = e.rules;
  EntryOutcome& o = e.outcome;
  if (id >= kQuestLink) {
    SelectEntryByQuestId(id - kQuestLink);
    return;
  }
  if (id >= 10 && id <= 18) {
    editorItemPage = id - 10;
    return;
  }
  if (id >= 40 && id <= 48) {
    if (int16_t* s = Slot(e, id - 40, 0)) *s = *s == 0 ? 2 : 0;
    return;
  }
  if (id > 70 && id < 80) {
    DeleteLinkTarget(id - 70);
    return;
  }
  // Stops before 89, which is the button that adds a monster link.
  if (id > 80 && id < 89) {
    DeleteCondition(id - 80);
    return;
  }
  if (id >= 150 && id <= 179) {
    DeleteRandomReward(id - 149);
    return;
  }
  if (id > 180 && id < 189) {
    DeleteQuestJump(id - 180);
    return;
  }
  if (id > 190 && id < 199) {
    if (QuestJump* q = o.questJumps.Get(id - 190)) CycleValue(q->value, 13);
    return;
  }
  // Asked only on the talk page, after the ranges above have taken their ids. Ids it declines,
  // such as 30, 50, 100 and 120, go on to the switch.
  if (editorPage == 5 && CommandControl(e, id)) return;
  const bool roomForCondition = r.conditionCount < 8;
  switch (id) {
    case 0:
      editorPage = 1;
      // Gives up the text focus along with the page, whose fields are no longer drawn.
      core::textFieldId = 0;
      break;
    case 1:
      StepProgress(o.progressAction);
      break;
    case 2:
      CycleEntryKind();
      break;
    case 3:
      CycleShopType();
      break;
    case 4:
    case 8:
    case 19:
    case 21:
    case 110:
      if (o.randomRewardCount < kMaxRewards) {
        AddRandomReward(id == 19 ? 0 : id == 8 ? 1 : id == 4 ? 2 : id == 110 ? 3 : 4);
      }
      break;
    case 5:
      CycleValue(o.jobChange, 7);
      break;
    case 6:
      CycleValue(r.jobRule, 13);
      break;
    case 7:
      CycleValue(r.gender, 3);
      break;
    case 9:
      DeleteEditorEntry();
      break;
    case 20:
      CycleValue(r.initialVisibility, 13);
      break;
    case 22:
      CycleValue(o.fadeMode, 4);
      break;
    case 23:
      CycleValue(o.rewardWindowMode, 2);
      break;
    case 24:
    case 25:
      if (o.questJumpCount < kMaxQuestJumps) AddQuestJump(id == 25 ? 1 : 0);
      break;
    case 26:
    case 27:
    case 28:
    case 29:
      // Each new condition starts at the neutral code of its band: switch 0, or item 0 as 11000,
      // -11000 or 21001.
      if (roomForCondition) AddCondition(id == 26 ? 0 : id == 27 ? 11000 : id == 28 ? -11000 : 21001);
      break;
    case 30:
      CycleValue(o.hpGainTier, 4);
      break;
    case 50:
      CycleValue(o.spawnChoice, 4);
      break;
    case 70:
    case 89:
    case 90:
      if (e.document.LinkCount() < kMaxLinks) AddLinkTarget(id == 70 ? 0 : id == 89 ? 1 : 2);
      break;
    case 100:
      editorButtonsView = !editorButtonsView;
      break;
    case 120:
      CycleValue(o.mpGainTier, 4);
      break;
    case 130:
    case 140:
    case 180:
      // Controls 130, 140 and 180 change slot 0 of pages 2, 5 and 8, the ones DrawGachapon shows
      // as lists.
      if (int16_t* s = Slot(e, id == 130 ? 2 : id == 140 ? 5 : 8, 0)) CycleValue(*s, id == 180 ? 3 : 9);
      break;
    case 200:
      CycleValue(o.itemIds[2], 3);
      break;
    case 999:
      TravelToEntryTransfer();
      break;
    default:
      break;
  }
}

}  // namespace npc::editor

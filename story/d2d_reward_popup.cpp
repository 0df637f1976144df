// The reward popup (screen 10): each reward applied to the character in play
// and listed as one line with its icon, or one of the empty chest's jokes,
// in a small window that any mouse release closes.
#include <algorithm>
#include <array>

#include "base/random.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "story/d2d_scenes.h"
#include "world/login.h"
#include "world/map.h"

namespace d2d {

GrowArray<PopupLine> popupLines;
int32_t popupLineCount = 0;
int32_t popupTextX = kRewardTextX;

namespace {

constexpr int32_t kWindowAtlas = 5;
constexpr int32_t kBoxAtlas = 7;
constexpr int32_t kChestAtlas = 2;
// widgetState element that holds the chest animation's phase.
constexpr size_t kChestPhase = 14;
// A line this wide in font 14 or wider is drawn in the narrow font.
constexpr int32_t kNarrowFrom = 213;

// The lines of the empty chest's messages, one of them chosen at random.
struct ChestMessage {
  int32_t count;
  const char* lines[3];
};
constexpr std::array<ChestMessage, 8> kChestMessages{{
    {2, {"You found riches that would bene-", "fit a homeless man!", ""}},
    {2, {"You hope this chest contains your", "hopes and dreams!", ""}},
    {2, {"You hope to find something to", "stab that guy over there.", ""}},
    {2, {"How am I even carrying all this", "crap?", ""}},
    {2, {"You found disappointment.", "Life's greatest treasure.", ""}},
    {2, {"This chest contains your hopes", "and dreams. It's empty.", ""}},
    {3, {"You found a garbage can disguis-", "ed as a treasure chest.", "You found garbage!"}},
    {1, {"There's a baby in here...", "", ""}},
}};

// The skill-point tiers by their number 1..4.
constexpr std::array<const char*, 4> kTierNames{" SP(basic)", " SP(advanced)", " SP(expert)", " SP(master)"};

int16_t AddSaturated16(int16_t value, int32_t amount) {
  return static_cast<int16_t>(std::clamp<int64_t>(int64_t(value) + amount, INT16_MIN, INT16_MAX));
}
int32_t AddSaturated32(int32_t value, int32_t amount) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t(value) + amount, INT32_MIN, INT32_MAX));
}

std::string Plus(int32_t amount, const char* unit) {
  return "+" + std::to_string(amount) + unit;
}

// Applies one reward and lists its line; an argument out of range gives
// nothing and lists nothing.
void ApplyReward(int32_t kind, int32_t id, int32_t amount) {
  Character& ch = login::Current();
  switch (kind) {
    case RewardKind::Exp:
      if (amount < 1) return;
      map::GiveExp(amount);
      AddPopupLine(Plus(amount, " experience"), kind);
      return;
    case RewardKind::Tavos:
      if (amount < 1) return;
      ch.money += codec::Decimal::FromInt(amount);
      AddPopupLine(Plus(amount, " tavos"), kind);
      return;
    case RewardKind::Item: {
      // A negative count would store an item with a negative quantity.
      if (id == 0 || id < INT16_MIN || id > INT16_MAX || amount < 0) return;
      const int16_t item = static_cast<int16_t>(id);
      if (!itemManager::TemplateOf(item)) return;
      const std::string name = itemManager::GetItemName(item);
      // A full tab would store nothing: the item is not given, and the line
      // says so instead of listing it.
      if (!itemManager::HasRoomFor(item)) {
        AddPopupLine("No room for " + name, kind);
        return;
      }
      itemManager::CreateItem(item, 0, 0, amount, 0);
      AddPopupLine(amount > 1 ? std::to_string(amount) + " " + name : name, kind);
      return;
    }
    case RewardKind::TavosTaken: {
      if (amount < 1) return;
      const codec::Decimal asked = codec::Decimal::FromInt(amount);
      const std::string taken = asked > ch.money ? ch.money.Whole().ToString() : std::to_string(amount);
      map::TakeTavos(amount);
      AddPopupLine("-" + taken + " tavos", kind);
      return;
    }
    case RewardKind::MaxHp:
      if (amount < 1) return;
      ch.baseMaxHp = AddSaturated32(ch.baseMaxHp, amount);
      AddPopupLine(Plus(amount, " HP"), kind);
      return;
    case RewardKind::MaxMp:
      if (amount < 1) return;
      ch.baseMaxMp = AddSaturated32(ch.baseMaxMp, amount);
      AddPopupLine(Plus(amount, " MP"), kind);
      return;
    case RewardKind::Skill:
      if (id < 1 || id > INT16_MAX) return;
      inventory::LearnSkillById(static_cast<int16_t>(id));
      AddPopupLine(itemManager::GetItemName(static_cast<int16_t>(id)), kind);
      return;
    case RewardKind::AbilityPoints:
      if (amount < 1) return;
      ch.abilityPoints = AddSaturated16(ch.abilityPoints, amount);
      AddPopupLine(Plus(amount, " AP"), kind);
      return;
    case RewardKind::SkillPoints: {
      if (amount < 1 || id < 1 || id > 4) return;
      int16_t& points = ch.skillPoints[static_cast<size_t>(id - 1)];
      points = AddSaturated16(points, amount);
      AddPopupLine(Plus(amount, kTierNames[static_cast<size_t>(id - 1)]), kind);
      return;
    }
    case RewardKind::EmptyChest: {
      const ChestMessage& m = kChestMessages[static_cast<size_t>(core::RandomInt(8))];
      SetPopupLines(m.count, m.lines[0], m.lines[1], m.lines[2]);
      popupTextX = kChestTextX;
      return;
    }
    default:
      return;
  }
}

// The chest's frame for the phase of its animation: closed, half open,
// open, half open again.
int32_t ChestFrameY(float phase) {
  if (phase <= 25) return 102;
  if (phase > 50 && phase < 75) return 212;
  return 157;
}

void DrawPopupWindow() {
  EngineD2D& e = *core::engine;
  const int32_t n = popupLineCount;
  const int32_t t = 246 - 8 * n;
  const bool rewards = popupTextX == kRewardTextX;
  e.Render(kWindowAtlas, 270, t, 1735, 250, 260, 62, 1);
  e.Render(kBoxAtlas, 277, t + 7, 234, 1712, 246, 16, 1);
  if (rewards) {
    e.Render(kWindowAtlas, 377, t + 10, 1241, 138, 45, 12, 1);
  } else {
    e.Render(kWindowAtlas, 380, t + 10, 1241, 150, 39, 17, 1);
  }
  for (int32_t i = 0; i < n; ++i) e.Render(kWindowAtlas, 270, t + 62 + 16 * i, 1735, 312, 260, 16, 1);
  e.Render(kWindowAtlas, 270, t + 62 + 16 * n, 1735, 328, 260, 46, 1);

  float& phase = widgetState[kChestPhase].single;
  phase += core::stepBase;
  if (phase > 100) phase = 0;
  e.Render(kChestAtlas, 366, t + 30, 801, ChestFrameY(phase), 68, 55, 1);

  e.Render(kBoxAtlas, 277, t + 90, 234, 1728, 246, 6, 1);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t y = t + 96 + 16 * i;
    e.Render(kBoxAtlas, 277, y, 234, 1734, 246, 16, 1);
    const PopupLine* line = popupLines.Get(i + 1);
    if (rewards && line) e.Render(kBoxAtlas, 283, y, line->iconX, 1891, 18, 18, 1);
  }
  e.Render(kBoxAtlas, 277, t + 96 + 16 * n, 234, 1750, 246, 5, 1);

  for (int32_t i = 0; i < n; ++i) {
    const PopupLine* line = popupLines.Get(i + 1);
    if (!line) continue;
    const int32_t y = t + 96 + 16 * i;
    if (line->narrow) {
      DrawOutlinedTextNarrow(line->text, popupTextX, y, 1107);
    } else {
      DrawOutlinedText(line->text, popupTextX, y, 350, 459);
    }
  }
}

void ClearPopup() {
  popupLines = {};
  popupLineCount = 0;
}

}  // namespace

void AddPopupLine(const std::string& text, int32_t kind) {
  PopupLine line;
  line.text = text;
  line.iconX = 432 + 19 * kind;
  line.narrow = MeasureText(FontNumber::Outlined, text) >= kNarrowFrom;
  ++popupLineCount;
  popupLines.EnsureIndex(popupLineCount);
  popupLines[popupLineCount] = std::move(line);
}

void SetPopupLines(int32_t count, const std::string& first, const std::string& second,
                   const std::string& third) {
  ClearPopup();
  const std::string* texts[3] = {&first, &second, &third};
  count = std::clamp(count, 1, 3);
  popupLines.Allocate(1, count);
  for (int32_t i = 0; i < count; ++i) popupLines[i + 1].text = *texts[i];
  popupLineCount = count;
}

void GiveReward(int32_t kind, int32_t id, int32_t amount, int32_t reset, int32_t show, int32_t draw) {
  if (draw != 0 || core::screen == Screen::RewardPopup) {
    DrawPopupWindow();
    return;
  }
  if (reset != 0) {
    ClearPopup();
    popupTextX = kRewardTextX;
  }
  ApplyReward(kind, id, amount);
  if (show != 0 && popupLineCount > 0) core::SetScreen(Screen::RewardPopup);
}

}  // namespace d2d

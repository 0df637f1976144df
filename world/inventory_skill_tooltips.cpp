// The two tooltips of skills: a learned skill's slot with its current and
// next level, and a skill book with the effect at the book's maximum level.
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "world/login.h"
#include "world/mob.h"
#include "world/skills.h"

namespace inventory {
namespace {

constexpr int32_t kInterfaceAtlas = 2;
constexpr int32_t kFontAtlas = 5;
constexpr int32_t kLongName = 30;  // names this long use the narrower font
constexpr int32_t kNameFont = d2d::FontNumber::Outlined;
constexpr int32_t kLongNameFont = d2d::FontNumber::OutlinedNarrow;
constexpr int32_t kTextFont = d2d::FontNumber::Tag;
constexpr int32_t kCaptionFont = 7;

// An empty strip is skipped: DrawSkillTooltip passes height 0 when a slot has neither a current
// nor a next level.
void Draw(int32_t atlas, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  if (w > 0 && h > 0) core::engine->Render(atlas, x, y, sx, sy, w, h, 1);
}

const ByteText& Caption(int32_t n) {
  // Static, so the reference handed out for an index outside the table stays valid after the
  // return.
  static const ByteText kNone;
  const ByteText* t = itemManager::uiTables.characterLabels.Get(n);
  return t ? *t : kNone;
}

// The upper part both tooltips share: name, icon, caption by the maximum
// level, description, at the given rows.
void DrawHead(const ByteText& name, int32_t skillId, int32_t maxLevel, const ByteText& description, int32_t x,
              int32_t nameY, int32_t iconY, int32_t captionY, int32_t descriptionY, int32_t separatorY) {
  d2d::DrawBulletWrappedByteText(name.length >= kLongName ? kLongNameFont : kNameFont, name, x + 9, nameY, 0);
  core::engine->RenderSkill(skillId, x + 9, iconY, 64);
  d2d::DrawWrappedByteText(kTextFont, Caption(maxLevel == 10 ? 23 : 24), x + 80, captionY, 0, 125);
  d2d::DrawWrappedByteText(kTextFont, description, x + 80, descriptionY, 0, 140);
  Draw(kFontAtlas, x + 7, separatorY, 670, 90, 220, 1);
}

}  // namespace

void DrawSkillTooltip(int32_t slot, bool fixedPlacement) {
  if (slot < 1 || slot > 20) return;
  const SkillSlot& s = login::Current().skills[static_cast<size_t>(slot - 1)];
  const int32_t l = s.level, m = s.maxLevel, h = s.lineHeight;
  const bool current = l > 0, next = l < m;
  // The strip below the 108-pixel head holds one or two level blocks. At level 3 of 10 with h = 30
  // it is 53 + 30 + 30 = 113 high; at level 10 of 10 it is 24 + 30 = 54.
  int32_t H = current && next ? 53 : (current || next ? 24 : 0);
  if (current) H += h;
  if (next) H += h;
  // The box is 234 wide and flips to the left of the mouse from 486 on: at 485 it starts at 495,
  // at 486 it spans 249 to 483.
  const int32_t x = core::mouseX < 486 ? core::mouseX + 10 : core::mouseX - 237;
  int32_t y;
  if (fixedPlacement) {
    y = 450 - H;
  } else {
    // Both branches give 444 - H at mouseY = 426 - H, so the box stops there without a jump, its
    // bottom edge at 552.
    y = core::mouseY > 426 - H ? 444 - H : core::mouseY + 18;
  }
  Draw(kInterfaceAtlas, x, y, 468, 445, 234, 108);
  // The source is cut upwards from row 637, so the same bottom edge shows at any height.
  Draw(kInterfaceAtlas, x, y + 108, 468, 637 - H, 234, H);
  DrawHead(s.name, s.skillId, m, s.description, x, y + 9, y + 28, y + 30, y + 41, y + 97);
  int32_t line = y + 102;
  if (current) {
    d2d::DrawByteText(kCaptionFont, Caption(next ? 26 : 25), x + 6, y + 102);
    if (next) d2d::DrawText(kTextFont, std::to_string(l), x + 97, y + 102);
    d2d::DrawText(kTextFont, skillLevelTexts[static_cast<size_t>(slot - 1)], x + 9, y + 114);
    // The next level's block moves below the current one; without a current level it keeps the
    // first row.
    line = y + h + 131;
  }
  if (next) {
    d2d::DrawByteText(kCaptionFont, Caption(27), x + 7, line);
    d2d::DrawText(kTextFont, skillNextTexts[static_cast<size_t>(slot - 1)], x + 9, line + 12);
  }
}

void DrawSkillBookTooltip(int16_t itemId) {
  // The held item serves as a cache: the book is created only when the id changes, and nothing is
  // drawn if it still differs afterwards.
  if (heldItem.id != itemId) itemManager::CreateItem(itemId, -2, 0, 1, 0);
  const Item& book = heldItem;
  if (book.id != itemId) return;
  const int32_t x = core::mouseX > 485 ? core::mouseX - 237 : core::mouseX + 10;
  // The low byte gives 0..255, so the strip is 12 to 267 high; its bottom edge stays 10 pixels
  // above the mouse.
  const int32_t s = (book.stats[10] & 0xFF) + 12;
  const int32_t y = core::mouseY - s;
  Draw(kInterfaceAtlas, x, y - 118, 468, 445, 234, 108);
  Draw(kInterfaceAtlas, x, y - 10, 468, 637 - s, 234, s);
  // Measured from the box top at y - 118, these rows equal those of DrawSkillTooltip, so a change
  // to one layout belongs in both.
  DrawHead(book.name, book.target, book.param, book.description, x, y - 109, y - 90, y - 88, y - 77, y - 21);
  d2d::DrawText(kTextFont, mob::SkillEffectText(skills::Effect::FirstSkill + book.target, book.param, false),
                x + 9, y - 16);
}

}  // namespace inventory

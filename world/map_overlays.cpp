// What lies over the map in play: the banner, the floating progress notes,
// the screen shake and the map timer's digits.
#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "items/item_manager.h"
#include "story/d2d_scenes.h"
#include "world/map.h"
#include "world/skills.h"

namespace map {

namespace {

void DrawBanner() {
  if (!MapEvent.bannerShown) return;
  core::engine->Render(7, 275, 10, 0, 2536, 251, 117, 1);
  // The icons lie side by side in one row, 125 px each, so bannerIcon 3 is cut from x 375.
  core::engine->Render(2, 262, 0, 882, MapEvent.bannerIcon * 125, 125, 125, 1);
  d2d::DrawText(d2d::FontNumber::IconText, MapEvent.bannerTitle, MapEvent.bannerTitleX, 11);
  d2d::DrawWrappedOutlinedText(14, MapEvent.bannerText, 390, 36, 275, 476, 130);
}

void DrawNotices() {
  int32_t y = MapEvent.noticeBaseY;
  for (Notice& n : MapEvent.notices) {
    if (n.timer <= 0) continue;
    // Drawing is also what ages a notice, so this must run once per frame; an expired entry takes
    // no row and those after it move up.
    n.timer -= core::step0_004;
    d2d::DrawBannerText(n.text, n.x, y, n.timer);
    y += 25;
  }
}

void DrawMapTimer() {
  const Countdown& t = MapEvent.timer;
  const int32_t digits[4] = {t.minuteTens, t.minuteUnits, t.secondTens, t.secondUnits};
  if (t.id == 1) {
    static constexpr int32_t kX[4] = {337, 358, 404, 425};
    core::engine->Render(2, 322, 5, 428, 236, 156, 56, 1);
    // The digit glyphs are 17 px apart from x 320, so a 7 is cut from x 439.
    for (int32_t i = 0; i < 4; ++i) core::engine->Render(2, kX[i], 17, 320 + 17 * digits[i], 380, 17, 30, 1);
  } else if (t.id == 2) {
    static constexpr int32_t kX[4] = {471, 481, 497, 507};
    for (int32_t i = 0; i < 4; ++i) core::engine->Render(5, kX[i], 11, 192 + 12 * digits[i], 112, 12, 21, 1);
    // The separator follows the ten digits in the same strip: 192 + 12 * 10 = 312.
    core::engine->Render(5, 491, 11, 312, 112, 12, 21, 1);
  }
}

}  // namespace

// A live notice with the same key is rewritten in place; otherwise an idle entry is taken. The
// base rises 25 px per live notice, so the bottom row stays at 288: two live and one new give 238,
// 263 and 288.
void ShowNotice(const std::string& text, int16_t key) {
  MapEvent.noticeBaseY = 313;
  Notice* chosen = nullptr;
  Notice* idle = nullptr;
  for (size_t i = MapEvent.notices.size(); i-- > 0;) {
    Notice& n = MapEvent.notices[i];
    if (n.timer > 0) {
      MapEvent.noticeBaseY -= 25;
      if (n.key == key) chosen = &n;
    } else {
      idle = &n;  // the scan runs downwards, so the last idle one is the lowest
    }
  }
  if (chosen == nullptr) {
    // With every entry live under other keys the new text is dropped.
    if (idle == nullptr) return;
    MapEvent.noticeBaseY -= 25;
    chosen = idle;
    chosen->key = key;
  }
  chosen->timer = 1;
  chosen->text = text;
  // Centres the text on x 400; a width of 101 gives 349.5, which rounds to the even 350.
  chosen->x = RoundHalfEven16(400 - d2d::MeasureBannerText(text) / 2.0);
}

void AdvanceScreenShake() {
  if (MapEvent.shakeMode <= 0) return;
  const int16_t* offset = itemManager::uiTables.shakeOffsets.Get(MapEvent.shakeStep);
  const int32_t value = offset ? *offset : 0;
  if (MapEvent.shakeMode == 1) {
    core::engine->Shake(value);
  } else {
    d2d::shakeOffset = value;
  }
  ++MapEvent.shakeStep;
  // Step 31 is the last one read from the table; reaching 32 ends the shake.
  if (MapEvent.shakeStep >= 32) MapEvent.shakeMode = 0;
}

void DrawMapOverlays() {
  DrawBanner();
  DrawNotices();
  AdvanceScreenShake();
  DrawMapTimer();
}

}  // namespace map

// The title screen's frame: the title panel, the slot panel with its figures
// and cards, the passive drawing under the options window, and the two link
// captions.
#include <string>

#include "base/random.h"
#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
#include "items/item_manager.h"
#include "world/chibi_manager.h"
#include "world/login.h"

namespace login {

using namespace titleArt;

// Tells the mouse code that the hovered id belongs to a link caption, since ids 6 and 7 are also
// used on the panels. Both frame functions clear it, so DrawLinkCaptions must run after them in a
// frame.
bool captionHovered = false;

namespace {

// Figures of the slot panel.
constexpr int32_t kFigureY = 897;
constexpr int32_t kNameTagY = 966;
// The left edge of a slot's figure, from 170 for slot 1 to 620 for slot 6. Callers add 19 to reach
// the middle of the figure.
constexpr int32_t FigureX(int32_t slot) {
  return 90 * slot + 80;
}
// Slot panel buttons.
constexpr int32_t kSlotButtonX = 633;
constexpr int32_t kSlotStartY = 738;
constexpr int32_t kSlotCreateY = 776;
constexpr int32_t kSlotDeleteY = 825;
constexpr int32_t kCloneX = 600, kCloneY = 687;

// The link captions: caption element, icon position, hover rectangle, id.
struct LinkCaption {
  // An index into miscLabels for the visible text; the address to open is a separate entry, chosen
  // from the id on release.
  int32_t label;
  int32_t iconX, iconY;
  int32_t x0, x1, y0, y1;
  int32_t id;
};
constexpr LinkCaption kLinkCaptions[] = {
    {12, 36, 572, 35, 763, 573, 589, 6},
    {11, 74, 4, 73, 727, 5, 21, 7},
};
// Font 14's glyphs in gold for a hovered caption, and in black for the copy
// one pixel lower that sets the caption off the picture behind it.
constexpr int32_t kCaptionHoverRow = 290;
constexpr int32_t kCaptionShadowRow = 425;

// Slot 0 means that nothing is chosen, 7 is the scratch copy, and level 0 marks an empty slot;
// none of them enables start or delete.
bool HasSelection() {
  return currentCharacter >= 1 && currentCharacter <= 6 && Current().level > 0;
}

std::string LabelText(const codec::GrowArray<ByteText>& list, int32_t i) {
  const ByteText* t = list.Get(i);
  return t != nullptr ? t->ToString() : std::string();
}

void DrawCard(int32_t slot) {
  const Character& ch = characters[static_cast<size_t>(slot)];
  // Centres the card on the figure, then shifts it back inside the frame so that the outer slots'
  // cards are not cut off.
  int32_t x = FigureX(slot) + 19 - kCard.w / 2;
  if (x < 0) x = 0;
  if (x + kCard.w > core::kFrameWidth) x = core::kFrameWidth - kCard.w;
  const int32_t y = kNameTagY + 36;
  DrawPanelCell(titleImages[0], kCard, x, y);
  // DrawPanelCell subtracts the camera itself, but the text calls take screen rows, so they need
  // this converted y.
  const int32_t sy = y - core::cameraY;
  const TitleClass* tc = classes.Get(ch.classIndex);
  if (tc != nullptr) d2d::DrawText(kCardFont, tc->name, x + kCardClassX, sy + kCardClassY);
  d2d::DrawText(kCardFont, LabelText(itemManager::uiTables.jobNames, ch.job), x + kCardJobX, sy + kCardJobY);
  // The numbers stand on the same line as the card's larger printed labels.
  const int32_t drop = 3;
  d2d::DrawText(kCardFont, std::to_string(ch.level), x + kCardLevelX, sy + kCardLevelY + drop);
  // The order fills the card row by row: i % 2 picks the column and i / 2 the row, so intelligence
  // (i = 2) stands in the first column of the second row.
  const int16_t stats[4] = {ch.strength, ch.dexterity, ch.intelligence, ch.luck};
  for (int i = 0; i < 4; ++i) {
    d2d::DrawText(kCardFont, std::to_string(stats[i]), x + kCardStatX[i % 2], sy + kCardStatY[i / 2] + drop);
  }
}

// Looks for a free slot while creationSlot is still -1, then draws the buttons and the figures.
// Within a slot the order sets the layers: the glow lies behind the figure, the name tag and
// marker in front.
void DrawSlotPanel() {
  if (creationSlot == -1) FindFreeSlot();
  const bool selected = HasSelection();
  DrawPanelButton(kSlotCreate, kSlotButtonX, kSlotCreateY, creationSlot > 0, 2);
  DrawPanelButton(kSlotStart, kSlotButtonX, kSlotStartY, selected, 3);
  DrawPanelButton(kSlotDelete, kSlotButtonX, kSlotDeleteY, selected, 4);
  if (selected && core::developerMode) {
    DrawPanelButton(kClone, kCloneX, kCloneY, true, 1, {601, 656, 687, 731});
    d2d::DrawTextCentered(kCardFont, "CLONE", kCloneX + kClone.normal.w / 2, kCloneY + 16 - core::cameraY);
  }

  int32_t hovered = 0;
  for (int32_t i = 1; i <= 6; ++i) {
    const Character& ch = characters[static_cast<size_t>(i)];
    if (ch.level == 0) continue;
    const int32_t x = FigureX(i);
    if (i == currentCharacter) {
      float& glow = markerPhases[0];
      glow += core::step0_05;
      // Wrapping before the frame is cut keeps the row inside the picture strip: a phase of 2.7
      // shows frame 2, and the phase stays below kGlowFrames.
      if (glow >= kGlowFrames) glow = 0;
      const Cell frame = {0, static_cast<int16_t>(Truncate(glow) * kGlowFrameHeight), kGlowWidth,
                          kGlowFrameHeight};
      DrawPanelCell(titleImages[1], frame, x + 19 - kGlowWidth / 2, kFigureY - 76, 0.7f);
    }
    chibiManager::DrawChibi(i, x, kFigureY - core::cameraY, ch.look);
    d2d::DrawNameTag(ch.upperName, x + 19, kNameTagY - core::cameraY, kNameTagRow);
    if (i == currentCharacter) {
      float& bob = markerPhases[1];
      bob += core::step0_05;
      if (bob >= 4) bob = 0;
      // Turns the phase from 0 to 4 into a movement down and back up: 1.5 gives 1, 2 gives 2, 2.5
      // gives 1 and 3.5 gives 0.
      const int32_t offset = Truncate(bob < 2 ? bob : 4 - bob);
      DrawPanelCell(titleImages[0], kMarker, x + 19 - kMarker.w / 2, kNameTagY + 22 + offset);
    }
    // The area is 38 columns wide and the figures stand 90 apart, so at most one slot is hovered.
    if (MouseInPanel(x, x + 37, 896, 962)) {
      // Slots use negative ids to stay apart from the buttons' positive ones; OtherPanelRelease
      // turns -3 back into slot 3.
      titleLatch.Hover(true, -i);
      hovered = i;
    }
  }
  // Drawn after the loop so that the card lies over the neighbouring figures.
  if (hovered != 0) DrawCard(hovered);
}

// Without live the buttons get id 0, which DrawPanelButton draws in the normal state and keeps
// from the latch.
void DrawTitleButtons(bool withStart, bool live) {
  DrawPanelCell(titleImages[0], kLogo, kLogoX, kTitleRest + kLogoY);
  if (withStart) DrawPanelButton(kTitleStart, kTitleButtonX, kTitleRest + kTitleStartY, true, live ? 2 : 0);
  DrawPanelButton(kTitleLink, kTitleButtonX, kTitleRest + kTitleLinkY, true, live ? 6 : 0);
  DrawPanelButton(kTitleQuit, kTitleButtonX, kTitleRest + kTitleQuitY, true, live ? 5 : 0);
  DrawBlinkElement();
}

}  // namespace

// Converts a panel row to a screen row. Image 0 stands for no picture, as after
// ReleaseTitlePictures, and draws nothing.
void DrawPanelCell(int32_t image, const Cell& c, int32_t x, int32_t panelY, float opacity) {
  if (image == 0) return;
  core::engine->Render(image, x, panelY - core::cameraY, c.x, c.y, c.w, c.h, opacity);
}

// Adds the camera's y to the mouse so that it can be compared with panel rows: mouse y 100 with
// the camera at 800 tests row 900. All four edges are inclusive.
bool MouseInPanel(int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
  const int32_t my = core::mouseY + core::cameraY;
  return core::mouseX >= x0 && core::mouseX <= x1 && my >= y0 && my <= y1;
}

// For elements that stay in place on the screen while the panels scroll, such as the link
// captions.
bool MouseInScreen(int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
  return core::mouseX >= x0 && core::mouseX <= x1 && core::mouseY >= y0 && core::mouseY <= y1;
}

// Draws the button and reports it to the latch in the same call, so a button is clickable only in
// frames that draw it enabled and with a nonzero id. A negative hover.x0 means that the whole cell
// is the hover area.
bool DrawPanelButton(const ButtonCells& b, int32_t x, int32_t y, bool enabled, int32_t id, HoverRect hover) {
  int state = kNormal;
  bool hovered = false;
  if (!enabled) {
    // A button without a picture for the disabled state shows its normal one instead.
    state = b.states > kDisabled ? kDisabled : kNormal;
  } else if (id != 0) {
    // The edges are inclusive, hence the - 1: a cell 10 wide at x 100 covers 100 to 109.
    hovered = hover.x0 < 0 ? MouseInPanel(x, x + b.normal.w - 1, y, y + b.normal.h - 1)
                           : MouseInPanel(hover.x0, hover.x1, hover.y0, hover.y1);
    titleLatch.Hover(hovered, id);
    if (hovered) state = core::mouseHeld ? kPressed : kHovered;
  }
  DrawPanelCell(titleImages[0], b.State(state), x, y);
  return hovered;
}

// The timer counts down from at least 500 and the element stays open until the last 40 units: 35
// shows it half shut, 20 shut and 5 half shut again. At 0 or below, the next call draws a new
// random wait.
void DrawBlinkElement() {
  if (blinkTimer <= 0) blinkTimer = static_cast<float>(500 + core::RandomInt(1000));
  blinkTimer -= core::stepBase;
  const int32_t t = Truncate(blinkTimer);
  int16_t row = kBlinkOpenRow;
  if (t >= 30 && t <= 40) {
    row = kBlinkHalfRow;
  } else if (t >= 10 && t <= 29) {
    row = kBlinkShutRow;
  } else if (t >= 0 && t <= 9) {
    row = kBlinkHalfRow;
  }
  DrawPanelCell(titleImages[0], {kBlinkX, row, kBlinkWidth, kBlinkHeight}, kBlinkPosX,
                kTitleRest + kBlinkPosY);
}

void PlayTitleSound(int32_t id) {
  core::audio->PlaySound(id);
}

namespace {

// The line about the save file at the foot of the title screen: a damaged
// file kept aside, or a save that failed.
void DrawSaveNotice() {
  if (saveNotice.empty()) return;
  float opacity = 1.0f;
  // Centres the line on x 400: a width of 300 starts at 250. Dividing by 2.0 keeps the half of an
  // odd width for the rounding.
  d2d::DrawBannerText(saveNotice, RoundHalfEven(400 - d2d::MeasureBannerText(saveNotice) / 2.0), 540,
                      opacity);
}

}  // namespace

// The camera's y picks the panel: below 350 creation, from 1200 to kTitleRest the title, otherwise
// the slots. The camera moves only after the panel is drawn, so drawing and hover tests within it
// use the same position.
void DrawTitleScreen() {
  titleLatch.BeginFrame();
  captionHovered = false;
  const int32_t y = core::cameraY;
  // Gives up the focus once the panel leaves its rest, but only if the name field holds it;
  // DrawNameField takes it again on return.
  if (y != kCreationRest && core::textFieldId == kNameFieldId) core::textFieldId = 0;
  if (y < 350) {
    if (creationSlot > 0) DrawCreationPanel(creationSlot);
  } else if (y < 1200 || y > kTitleRest) {
    DrawSlotPanel();
  } else {
    DrawTitleButtons(true, true);
  }
  MoveTitleCamera();
  DrawSaveNotice();
}

// Draws buttons only at the three exact rest positions and passes id 0 throughout, so nothing
// drawn here can be hovered or pressed.
void DrawTitleScreenPassive() {
  titleLatch.BeginFrame();
  captionHovered = false;
  const int32_t y = core::cameraY;
  if (y == kCreationRest) {
    if (creationSlot < 1 || creationSlot > 6) return;
    const std::string& name = characters[static_cast<size_t>(creationSlot)].name;
    if (!name.empty()) d2d::DrawText(kLabelFont, name, 520, 187);
    DrawPanelButton(kCreate, 515, 373, !name.empty(), 0);
    DrawPanelButton(kCancel, 588, 372, true, 0);
  } else if (y == kSlotRest) {
    DrawPanelButton(kSlotStart, kSlotButtonX, kSlotStartY, HasSelection(), 0);
    DrawPanelButton(kSlotCreate, kSlotButtonX, kSlotCreateY, creationSlot > 0, 0);
  } else if (y == kTitleRest) {
    DrawTitleButtons(false, false);
  }
  DrawSaveNotice();
}

void DrawLinkCaptions() {
  for (const LinkCaption& c : kLinkCaptions) {
    if (titleImages[0] != 0) {
      core::engine->Render(titleImages[0], c.iconX, c.iconY, kLinkIcon.x, kLinkIcon.y, kLinkIcon.w,
                           kLinkIcon.h, 1.0f);
    }
    const std::string* text = itemManager::uiTables.miscLabels.Get(c.label);
    const bool hovered = MouseInScreen(c.x0, c.x1, c.y0, c.y1);
    // Comes before the check for a missing text, so a caption without one still reacts to the
    // mouse.
    titleLatch.Hover(hovered, c.id);
    if (hovered) captionHovered = true;
    if (text == nullptr) continue;
    const int32_t tx = c.iconX + kLinkIcon.w + 4;
    const int32_t ty = c.iconY + 1;
    // The shadow goes first so that the caption itself covers it.
    d2d::DrawTextAtRow(kCaptionFont, *text, tx + 1, ty + 1, kCaptionShadowRow);
    if (hovered) {
      d2d::DrawTextAtRow(kCaptionFont, *text, tx, ty, kCaptionHoverRow);
    } else {
      d2d::DrawText(kCaptionFont, *text, tx, ty);
    }
  }
}

}  // namespace login

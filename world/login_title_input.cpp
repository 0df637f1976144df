// The title screen's mouse: a press latches the element under the mouse and
// the release acts on it when it is still the one under the mouse.
#include <string>

#include "engine/core.h"
#include "items/item_manager.h"
#include "platform/platform.h"
#include "world/login.h"

namespace login {

namespace {

// Whether the latched element is a link caption.
bool pressedCaption = false;

// Opens link element `label` of the table file's labels; only https links
// are opened, and only through the platform's browser call.
void OpenTitleLink(int32_t label) {
  const std::string* url = itemManager::uiTables.miscLabels.Get(label);
  if (url == nullptr || url->rfind("https://", 0) != 0) return;
  if (platform::System* system = platform::Get().system) system->OpenLink(*url);
}

void CreationPanelRelease(int32_t button) {
  const int32_t step = button == 2 ? 10 : button;
  switch (hoverId) {
    case 6:
      CreateCharacter();
      [[fallthrough]];
    case 5:
      scrollDown = true;
      PlayTitleSound(2);
      break;
    default:
      if (hoverId >= Arrow::ClassMinus && hoverId <= Arrow::BodyPlus) ApplyArrow(hoverId, step);
      break;
  }
}

void OtherPanelRelease() {
  if (hoverId <= -1 && hoverId >= -6) {
    const int32_t slot = -hoverId;
    if (currentCharacter == slot) {
      currentCharacter = 0;
    } else {
      currentCharacter = slot;
      PlayTitleSound(12);
    }
    return;
  }
  switch (hoverId) {
    case 1:
      if (!core::developerMode || currentCharacter < 1 || currentCharacter > 6) break;
      characters[7] = Current();
      currentCharacter = 7;
      StartGame();
      break;
    case 2:
      scrollUp = true;
      PlayTitleSound(2);
      break;
    case 3:
      StartGame();
      break;
    case 4:
      DeleteCharacter();
      PlayTitleSound(2);
      break;
    case 5:
      core::SetScreen(97);
      break;
    case 6:
    case 7:
      PlayTitleSound(2);
      OpenTitleLink(hoverId == 6 ? 13 : 14);
      break;
    default:
      break;
  }
}

}  // namespace

void TitleMouseDown(int32_t) {
  titleLatch.Press();
  pressedCaption = captionHovered;
}

void TitleMouseUp(int32_t button) {
  if (scrollUp || scrollDown) return;
  if (!titleLatch.ReleasedOnPressed() || captionHovered != pressedCaption) return;
  if (captionHovered) {
    PlayTitleSound(2);
    OpenTitleLink(hoverId == 6 ? 13 : 14);
  } else if (core::cameraY < 350) {
    CreationPanelRelease(button);
  } else {
    OtherPanelRelease();
  }
}

}  // namespace login

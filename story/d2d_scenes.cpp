// Module d2d, its story part: the reset of its story-side variables.
#include "story/d2d_scenes.h"

namespace d2d {

void ResetScenes() {
  hideDialogueBox = false;
  shakeOffset = 0;
  sceneLayers = {};
  scenePage = -1;
  sceneTitle.clear();
  sceneSubtitle.clear();
  sceneTint = 0;
  textStartX = 6;
  mcLayer = 0;
  revealedCell = 0;
  sceneImages = {};
  sceneImagesDirty = false;
  popupLines = {};
  popupLineCount = 0;
  popupTextX = kRewardTextX;
  mobPanel = {};
}

}  // namespace d2d

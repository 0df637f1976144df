// Module d2d, its story part: the story-side reset, and the routines of later
// features (the reward popup, the information panels, the item tooltips).
#include "story/d2d_scenes.h"

namespace d2d {

void GiveReward(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void DrawSpeechBubble(const Bubble&, int32_t, int32_t) {}
void DrawMobInfoPanel(int32_t) {}
void DrawObjectiveTooltip(const std::string&, const GrowArray<CommandArg>&, int32_t) {}
void DrawItemTooltipById(int32_t) {}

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
}

}  // namespace d2d

// Module d2d, its story part: the dialogue scenes and the reward popup (not built yet).
#include "story/d2d_scenes.h"

namespace d2d {

// Filled in by the dialogue scene player.
bool hideDialogueBox = false;
// Filled in by the reward popup.
void GiveReward(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
// Filled in by the scene picture lists.
void LoadSceneImageLists() {}
void SaveSceneImageLists() {}
int32_t shakeOffset = 0;

// Every story-side variable of the module back to its value at start.
void ResetScenes() {
  hideDialogueBox = false;
  shakeOffset = 0;
}

}  // namespace d2d

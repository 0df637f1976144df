// Module d2d, its part that belongs with the story: the dialogue scenes and
// their pictures, and the reward popup. (The text primitives and widgets are
// the engine's: engine/d2d.h.)
#pragma once

#include <cstdint>

namespace d2d {

// Filled in by the dialogue scene player.
extern bool hideDialogueBox;
// Filled in by the reward popup.
void GiveReward(int32_t kind, int32_t id, int32_t amount, int32_t reset, int32_t show, int32_t draw);
// Filled in by the scene picture lists.
void LoadSceneImageLists();
void SaveSceneImageLists();
// The dialogue scenes fill this in: the offset of the scene pictures while
// a scene-only shake runs.
extern int32_t shakeOffset;

// Every story-side variable of the module back to its value at start.
void ResetScenes();

}  // namespace d2d

// The fade state machine that sequences map changes, the start of the game
// and scripted fades, run at the end of every frame with the menu bar and
// the cursor.
#include <algorithm>

#include "engine/core.h"
#include "engine/engine_d2d.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"
#include "world/skills.h"

namespace map {

int16_t fadeState = Fade::None;
float fadeLevel = 0;
int16_t fadeQuest = 0;
int32_t fadeProgressAction = 0;

void UpdateFadeAndMenuBar() {
  // Nothing can be hovered on a bar that is not drawn this frame.
  menuBarLatch.BeginFrame();
  if (fadeState == Fade::None) {
    DrawMenuBar();
    core::engine->mouse(skills::effectValues[skills::Effect::Stun] == 1);
    return;
  }
  if (fadeState == Fade::StartingGame) {
    fadeLevel += 0.09f;
    if (fadeLevel > 1) {
      fadeLevel = 1;
      login::PrepareCharacter();
    }
  }
  if (fadeState == Fade::OutBeforeMapChange) {
    fadeLevel += fadeStep;
    if (fadeLevel > 1) LoadPendingMap();
  }
  if (fadeState == Fade::InAfterMapChange) {
    fadeLevel -= fadeStep;
    if (fadeLevel <= 0) {
      fadeLevel = 0;
      fadeState = Fade::None;
    }
  }
  if (fadeState == Fade::ScriptedIn) {
    fadeLevel -= 0.03f;
    if (fadeLevel < 0) {
      fadeLevel = 0;
      fadeState = Fade::None;
    }
  }
  if (fadeState == Fade::ScriptedOut) {
    fadeLevel += 0.03f;
    if (fadeLevel > 1) {
      fadeLevel = 1;
      fadeState = Fade::ScriptedIn;
      npc::ApplyProgressAction(fadeProgressAction, 0);
      npc::StartEntryByQuestId(fadeQuest, -1);
    }
  }
  // Levels above 1 draw as fully black.
  core::engine->brushalpha(11, std::clamp(fadeLevel, 0.0f, 1.0f));
  core::engine->FillRectangle(0, 0, core::kFrameWidth, core::kFrameHeight, 11, 0);
  if (fadeState == Fade::LoadingStory) npc::LoadStoryChunk();
}

}  // namespace map

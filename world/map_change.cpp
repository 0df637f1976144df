// The map change: the request, the load sequence run once the screen is
// black, the unload of the previous map, and the map screens' press handlers.
#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"
#include "world/world.h"

namespace map {

// Carries out a map change in two stages. A request stores the target and starts the fade-out.
// Once the screen is black, UpdateFadeAndMenuBar calls LoadPendingMap, which unloads the old map,
// reads the new file and starts the fade-in. The press handlers turn what the last drawn frame
// marked as hovered into requests, talks or attacks, then clear the marks.
std::string pendingPath;
int32_t pendingCameraX = 0, pendingCameraY = 0;
bool pendingBackToPlay = false;
float fadeStep = 0;

bool characterInPlay = false;

int32_t hoveredGate = 0, hoveredNpc = 0, targetMob = 0, reviveHovered = 0;
float combatTimer = 0;

// Leaves fadeLevel alone, so the fade starts from the current level; from 0 with step 0.03 the
// load comes on the 34th frame. A second request before the load replaces the first. A step of 0
// would never reach black.
void RequestMapChange(const std::string& path, int32_t cameraX, int32_t cameraY, bool backToPlay,
                      float step) {
  pendingPath = path;
  pendingCameraX = cameraX;
  pendingCameraY = cameraY;
  pendingBackToPlay = backToPlay;
  fadeStep = step;
  fadeState = Fade::OutBeforeMapChange;
}

void LoadPendingMap() {
  if (core::screen == Screen::StoryLoading) login::LeaveTitleScreen();
  if (pendingBackToPlay && core::screen != Screen::Bestiary) core::screen = Screen::Play;
  login::SaveCharacters();
  core::skipNextRelease = true;
  core::mapBaseScreen = 0;
  UnloadMap();
  npc::UnloadMapNpcs();
  mob::UnloadMapMobs();

  core::cameraX = pendingCameraX;
  core::cameraY = pendingCameraY;
  core::mapPath = pendingPath;
  core::windowTitle = "VORLA.X - " + MapDisplayName(core::mapPath);

  std::vector<uint8_t> bytes;
  // A location that names no map gives a path ending in "\\"; the message
  // then names what is really missing (most often the world file).
  if (!core::mapPath.empty() && core::mapPath.back() == '\\') {
    core::CriticalMessage(world::NoMapMessage(login::Current().location));
  } else {
    EngineLoader::LoadTextAsset(core::mapPath, bytes, false);
  }
  ProcessMapFile(bytes);
  // Runs after the whole file is read, because a later layer line can still set a switch that an
  // earlier gate depends on.
  RefreshGateVisibility();

  // The upper limit comes first: a picture 500 high gives cameraMaxY -100, and the check against 0
  // then brings the camera back to 0.
  if (core::cameraX > core::cameraMaxX) core::cameraX = core::cameraMaxX;
  if (core::cameraY > core::cameraMaxY) core::cameraY = core::cameraMaxY;
  if (core::cameraX < 0) core::cameraX = 0;
  if (core::cameraY < 0) core::cameraY = 0;

  fadeState = Fade::InAfterMapChange;
  // Above 1 so that the screen stays black a little longer: with step 0.03 the first three fade-in
  // frames are still fully black.
  fadeLevel = 1.09f;

  // Set after the file is read, since the "Login" option still needs the old map's value to decide
  // whether to save the story.
  characterInPlay = core::screen != Screen::Title;
  if (core::screen == Screen::Title) {
    login::EnterTitleScreen();
    login::SetDefaultClass();
  } else {
    core::SetScreen(Screen::ResetMenuBar);
    // A gate taken from the NPC editor keeps the editor's layout: the play
    // bar would lie over the editor's panel and its buttons.
    if (core::screen == Screen::NpcEditor) SetMenuBarMode(kEditorMenuBarMode);
    mob::EnterMapMobs();
    npc::EnterMapNpcs();
    // A timer of 100 keeps the gates away until DrawGates has counted it down.
    combatTimer = world::RecordMapEntry() ? 0 : 100;
    core::audio->PlaySound(13);
  }
  core::RefreshWindow();
}

void UnloadMap() {
  // Must run before ClearLayerLists, which drops the image numbers without releasing the pictures.
  auto release = [](codec::GrowArray<LayerObject>& list, int32_t first, int32_t count) {
    for (int32_t i = first; i <= count; ++i) {
      if (LayerObject* o = list.Get(i); o && o->image > 0) core::engine->Remove(o->image);
    }
  };
  release(backLayer, 1, backCount);
  release(middleLayer, middleFirst, middleCount);
  release(frontLayer, 1, frontCount);
  MapEvent.switches.fill(0);
  // Switch 0 stays 1 so that objects naming no switch are drawn.
  MapEvent.switches[0] = 1;
  ClearLayerLists();
  gates.Allocate(1, 0);
  gateCount = 0;
  hoveredNpc = 0;
  targetMob = 0;
  hoveredGate = 0;
  core::cameraMaxX = 0;
  core::cameraMaxY = 0;
  core::upHeld = core::downHeld = core::leftHeld = core::rightHeld = false;
  ResetMapEvent(false);
  world::SetMapDeathReturn(false, 0, 0, 0);
  inventory::heldItem = inventory::emptyItem;
}

void ResetMapEvent(bool full) {
  MapEvent.timer.id = 0;
  MapEvent.combatLock = true;
  MapEvent.bannerShown = false;
  MapEvent.expLossOnDeath = true;
  if (MapEvent.killEventActive) {
    if (MapEvent.killEventTracker > 0) npc::FreeTracker(MapEvent.killEventTracker);
    MapEvent.killEventActive = false;
  }
  if (full) {
    // The kill tracker is freed above, because this assignment loses its number. It also leaves
    // combatLock and expLossOnDeath false.
    MapEvent = MapEventRecord{};
    MapEvent.switches[0] = 1;
  }
}

namespace {
// The path and camera of the hovered gate's target.
const Gate* HoveredGate() {
  return hoveredGate > 0 && hoveredGate <= gateCount ? gates.Get(hoveredGate) : nullptr;
}
}  // namespace

void MapMouseDown(int32_t code) {
  if (code == Key::LeftButton) {
    if (const Gate* g = HoveredGate()) {
      RequestMapChange(world::SetLocation(g->target), g->targetCameraX, g->targetCameraY, true, 0.03f);
      core::audio->PlaySound(5);
    }
    if (hoveredNpc != 0 && combatTimer < 1) npc::TalkToNpc(0);
    if (targetMob != 0) {
      combatTimer = 100;
      mob::AttackMob(targetMob, 1);
    }
  } else if (code == Key::RightButton || code == Key::MiddleButton) {
    if (targetMob != 0) {
      mob::AttackMob(targetMob, code == Key::RightButton ? 2 : 0);
      combatTimer = 100;
    }
  } else if (code == kDeathScreenPress) {
    if (reviveHovered == 1) world::Revive();
  }
  // Cleared after each press, so a second press before the next drawn frame finds no target.
  hoveredGate = 0;
  hoveredNpc = 0;
  targetMob = 0;
  reviveHovered = 0;
}

void EnterHoveredGate(int32_t code) {
  if (code == Key::LeftButton) {
    if (const Gate* g = HoveredGate()) {
      // Passes false for backToPlay, so the load does not switch to the play screen.
      RequestMapChange(world::SetLocation(g->target), g->targetCameraX, g->targetCameraY, false, 0.03f);
    }
  }
  hoveredGate = 0;
}

}  // namespace map

// Start-up: every engine-wide value, the tables, the save file, the renderer
// and the audio player, then each game module's own data, in a fixed order.
#include "base/round.h"
#include "engine/core.h"
#include "engine/d2d.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "items/item_manager.h"
#include "shell/main_form.h"
#include "shell/shell.h"
#include "story/book_manager.h"
#include "story/d2d_scenes.h"
#include "story/npc.h"
#include "world/login.h"
#include "world/map.h"
#include "world/mob.h"
#include "world/world.h"

namespace core {

void ConnectShell() {
  shellRoutines.setScreen = &OpenScreen;
  shellRoutines.refreshWindow = &mainForm::Form_Refresh;
}

void SetStepConstants(int32_t refresh) {
  halfRefresh = RoundHalfEven(refresh * 0.5);
  const float k = 140.0f / static_cast<float>(refresh);
  stepBase = k;
  // Each multiple is k times the decimal factor, rounded once to a float
  // (a float factor such as 0.05f would add its own rounding error).
  auto times = [k](double factor) { return static_cast<float>(static_cast<double>(k) * factor); };
  step0_001 = times(0.001);
  step0_004 = times(0.004);
  step0_01 = times(0.01);
  step0_015 = times(0.015);
  step0_02 = times(0.02);
  step0_03 = times(0.03);
  step0_04 = times(0.04);
  step0_05 = times(0.05);
  step0_08 = times(0.08);
  step0_2 = times(0.2);
  step0_25 = times(0.25);
  step0_75 = times(0.75);
  step1_5 = times(1.5);
  step2 = times(2);
  step2_5 = times(2.5);
  step3 = times(3);
  step5 = times(5);
}

void StartUp() {
  ConnectShell();
  platform::Services& services = platform::Get();
  // A second run in the same process starts afresh.
  screen = Screen::Play;
  loopCode = 0;

  // The refresh rate (a display that reports 0 or 1 runs at 60) and the
  // desktop, which is the first full-screen resolution.
  int32_t refresh = startOptions.refreshRate;
  if (refresh == 0 && services.window) refresh = services.window->RefreshRate();
  refreshRate = refresh < 2 ? 60 : refresh;
  int32_t dw = kFrameWidth, dh = kFrameHeight;
  if (services.window) services.window->DesktopSize(dw, dh);
  desktopSize = {static_cast<int16_t>(dw), static_cast<int16_t>(dh)};
  resolutions.clear();
  resolutionCount = 0;
  AddResolution(dw, dh);

  taskbarShown = true;
  SetStepConstants(refreshRate);

  // The data and dev folders beside the executable.
  std::string base = services.system ? services.system->ExecutableFolder() : std::string("./");
  dataFolder = startOptions.dataFolder.empty() ? base + "data/" : startOptions.dataFolder;
  devFolder = startOptions.devFolder.empty() ? base + "dev/" : startOptions.devFolder;
  EngineLoader::ForgetFolders();

  developerMode = false;
  // Only the content authors' program switches it back on.
  developerMode = startOptions.developerMode;

  SeedRandomFraction(services.system ? services.system->SecondsSinceMidnight() : 0.0);

  EnumResolutions();
  itemManager::LoadTables();
  login::LoadCharacters();
  ValidateResolution();

  engine.Own(std::make_unique<EngineD2D>());
  engine->Init(login::sharedSave.renderType);
  engine->LoadAssets();
  engine->Quality(login::sharedSave.quality);
  audio.Own(std::make_unique<directshow>());

  d2d::fadeAlpha = 1;
  map::ClearLayerLists();
  world::LoadWorlds();
  npc::ScanNpcSprites();
  d2d::GiveReward(-1, 0, 0, -1, 0, 0);
  mob::LoadMobAndFootholdData();
  bookManager::LoadBooks();
  audio->initVolume(login::sharedSave.musicLevel, login::sharedSave.soundLevel);
  d2d::LoadSceneImageLists();
}

}  // namespace core

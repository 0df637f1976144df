// Start-up: every engine-wide value, the tables, the save file, the renderer
// and the audio player, then each game module's own data, in a fixed order.
#include "editors/pending.h"
#include "engine/core.h"
#include "engine/directshow.h"
#include "engine/engine_d2d.h"
#include "engine/engine_loader.h"
#include "engine/round.h"
#include "engine/table_files.h"
#include "story/pending.h"
#include "world/pending.h"
#include "world/login.h"
#include "world/map.h"
#include "world/world.h"

namespace core {

void SetStepConstants(int32_t refresh) {
  halfRefresh = RoundHalfEven(refresh * 0.5);
  const float k = 140.0f / static_cast<float>(refresh);
  stepBase = k;
  step0_001 = k * 0.001f;
  step0_004 = k * 0.004f;
  step0_01 = k * 0.01f;
  step0_015 = k * 0.015f;
  step0_02 = k * 0.02f;
  step0_03 = k * 0.03f;
  step0_04 = k * 0.04f;
  step0_05 = k * 0.05f;
  step0_08 = k * 0.08f;
  step0_2 = k * 0.2f;
  step0_25 = k * 0.25f;
  step0_75 = k * 0.75f;
  step1_5 = k * 1.5f;
  step2 = k * 2.0f;
  step2_5 = k * 2.5f;
  step3 = k * 3.0f;
  step5 = k * 5.0f;
}

void StartUp() {
  platform::Services& services = platform::Get();
  // A second run in the same process starts afresh.
  screen = Screen::Play;
  loopCode = 0;

  // The refresh rate (a display that reports 0 or 1 runs at 60) and the
  // desktop, which is the first full-screen resolution.
  int32_t refresh = startOptions.refreshRate;
  if (refresh == 0 && services.window) refresh = services.window->RefreshRate();
  refreshRate = refresh < 2 ? 60 : refresh;
  int32_t dw = 800, dh = 600;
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

  engine = new EngineD2D();
  engine->Init(login::sharedSave.renderType);
  engine->LoadAssets();
  engine->Quality(login::sharedSave.quality);
  audio = new directshow();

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

// The game's entry point: the window, start-up, the main loop until quit and
// the shutdown all run inside mainForm::Run.
#include "engine/core.h"
#include "shell/main_form.h"
#include "shell/shell.h"

int main() {
#ifdef VORLA_DEVELOPER_BUILD
  // The content authors' program: start-up switches developer mode on.
  core::startOptions.developerMode = true;
#endif
  return mainForm::Run();
}

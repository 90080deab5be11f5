// The program: the title window first, which creates the main window.
#pragma once

#include "startup/mainwindow.h"
#include "startup/titlewindow.h"

namespace vh {

// What a test of the whole program puts in place of the real thing; empty fields keep it.
struct ProgramOptions {
  Dialogs* dialogs = nullptr;
  QString programDir;
  // Runs once the title window is shown, before the event loop starts.
  std::function<void(TitleWindow&)> started;
};

// Runs the game until it ends; returns the process's exit status.
int runVornhelm(int argc, char** argv, const ProgramOptions& options = {});

// Ends the program from inside any handler: every window disappears and the event loops stop.
void endVornhelm();

}  // namespace vh

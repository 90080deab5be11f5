// The program: the title window first, which creates the main window.
#pragma once

#include "startup/qt/mainwindow.h"
#include "startup/qt/titlewindow.h"

namespace vh {

// Runs the game until it ends; returns the process's exit status.
int runVornhelm(int argc, char** argv);

// Ends the program from inside any handler: every window disappears and the event loops stop.
void endVornhelm();

}  // namespace vh
